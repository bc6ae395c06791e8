/*
 * Checks the table that gives library names a colour, kept apart by block kind. Assigning moves a
 * name from its old colour's list to the new one, and colour 0 stands for none.
 */
#include "effects/library/ColorAssignmentTable.h"
#include <gtest/gtest.h>

using effects::ColorAssignmentTable;

TEST(LibraryColorTable, AssignMovesAndRemoves)
{
    ColorAssignmentTable table;
    table.Assign(0, "A", 3);
    table.Assign(0, "A", 5);
    EXPECT_EQ(table.FindColor(0, "A"), 5u);
    ASSERT_EQ(table.GetGroups().size(), 1u);
    // The list of colour 3 stays in place after its only name has moved to 5, so callers must
    // expect empty lists.
    EXPECT_TRUE(table.GetGroups()[0].GetLists()[0].names.isEmpty());

    table.Assign(0, "A", 0);
    EXPECT_EQ(table.FindColor(0, "A"), 0u);
    EXPECT_EQ(table.GetGroups()[0].GetLists().size(), 2u);
}

TEST(LibraryColorTable, EmptyNamesAndTheEmptyCabAreNeverColoured)
{
    ColorAssignmentTable table;
    table.Assign(11, "EMPTY", 2);
    table.Assign(0, "", 2);
    EXPECT_EQ(table.FindColor(11, "EMPTY"), 0u);
    // "EMPTY" is refused only for kind 11; for kind 0 it is an ordinary name.
    table.Assign(0, "EMPTY", 2);
    EXPECT_EQ(table.FindColor(0, "EMPTY"), 2u);
}

TEST(LibraryColorTable, KindsAreIndependentAndReassignMovesToTheEnd)
{
    ColorAssignmentTable table;
    table.Assign(0, "A", 1);
    table.Assign(11, "A", 4);
    table.Assign(0, "B", 3);
    table.Assign(0, "A", 3);
    table.Assign(0, "B", 3);
    EXPECT_EQ(table.FindColor(0, "A"), 3u);
    EXPECT_EQ(table.FindColor(11, "A"), 4u);
    EXPECT_EQ(table.FindColor(0, "a"), 0u);
    const auto& lists = table.GetGroups()[0].GetLists();
    // List 1 is colour 3, the second colour used for this kind. It grows to B, A; assigning B
    // again moves it to the end, giving A, B.
    EXPECT_EQ(lists[1].names, juce::StringArray({ "A", "B" }));
}

TEST(LibraryColorTable, FileTreeRoundTrip)
{
    ColorAssignmentTable table;
    table.Assign(0, "A", 1);
    table.Assign(11, "Cab", 7);
    ColorAssignmentTable again;
    again.LoadFrom(table.ToFile());
    EXPECT_EQ(again.FindColor(0, "A"), 1u);
    EXPECT_EQ(again.FindColor(11, "Cab"), 7u);
    again.Clear();
    EXPECT_TRUE(again.GetGroups().empty());
}
