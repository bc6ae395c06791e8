/*
 * Covers the list that holds the manager's slots, from name ordering to the bookkeeping of unsaved
 * changes. Flags on a slot make it pending; MarkSaved removes them, Resize wipes them, and
 * RefillKeepingPending carries pending slots over while the kind stays the same. Cab slots are
 * further tested for the resolution derived from a marker byte in their image. Several checks pass
 * indices outside the list, which must be harmless.
 */
#include "ir/CabImage.h"
#include "managerjobs/MemoryLocationList.h"
#include <gtest/gtest.h>

using managerjobs::CompareLocationNames;
using managerjobs::MemoryLocationList;

namespace
{
// Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not on its size.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Builds a zero-filled image of 8192 bytes in which the marker is the one byte set.
juce::MemoryBlock CabImage(juce::uint8 marker)
{
    juce::MemoryBlock image(8192, true);
    static_cast<juce::uint8*>(image.getData())[ir::kCabMarkerByte] = marker;
    return image;
}
}

TEST(MemoryLocationList, NamesOrderNaturallyWithPlaceholdersLast)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    // Digits compare as numbers, so 2 comes before 10. The placeholder is recognised by its exact
    // capitals: "empty" is an ordinary name and sorts before "EMPTY", as does a name without any
    // text before "<EMPTY>".
    const Case cases[] = {
        { "Clean 2", "clean 10", -1 }, { "clean 10", "Clean 2", 1 }, { "LEAD", "lead", 0 },    { "Zed", "EMPTY", -1 },
        { "<EMPTY>", "Alpha", 1 },     { "EMPTY", "<EMPTY>", 0 },    { "empty", "EMPTY", -1 }, { "", "<EMPTY>", -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sign(CompareLocationNames(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
}

TEST(MemoryLocationList, ResizeEmptiesEverySlotWhetherTheCountChangesOrNot)
{
    MemoryLocationList list;
    list.Resize(managerjobs::KIND_CABS, 4);
    list.Get(1)->name = "Cab";
    list.Get(1)->flags = managerjobs::LOCATION_CHANGED;
    list.Get(1)->data = CabImage(ir::MARKER_VELVET);
    list.Get(1)->cabResolution = 1;
    // Kept to show that the records are reused in place; the checks below then read the same
    // object after it has been emptied.
    auto* kept = list.Get(1);

    list.Resize(managerjobs::KIND_NAM_MODELS, 4);
    EXPECT_EQ(list.GetKind(), managerjobs::KIND_NAM_MODELS);
    ASSERT_EQ(list.Get(1), kept) << "an unchanged count keeps the records";
    EXPECT_EQ(kept->flags, 0u);
    EXPECT_TRUE(kept->name.isEmpty());
    EXPECT_TRUE(kept->data.isEmpty());
    EXPECT_EQ(kept->cabResolution, -1);

    // A negative count is treated as 0.
    for (const int count : { 2, 0, -3 })
    {
        list.Resize(managerjobs::KIND_PRESETS, count);
        EXPECT_EQ(list.GetCount(), std::max(count, 0));
    }
}

// A list filled again from the device for the same tab keeps what the player changed and has not saved; filled
// for another kind or length, it keeps nothing.
TEST(MemoryLocationList, RefillKeepsPendingSlotsOfTheSameListOnly)
{
    MemoryLocationList list;
    list.Resize(managerjobs::KIND_PRESETS, 4);
    list.Get(1)->name = "Listed";
    list.Get(2)->name = "Pasted";
    list.Get(2)->flags = managerjobs::LOCATION_CHANGED;
    list.Get(2)->data.setSize(10, true);

    list.RefillKeepingPending(managerjobs::KIND_PRESETS, 4);
    EXPECT_TRUE(list.Get(1)->name.isEmpty()) << "a slot without changes is listed afresh";
    EXPECT_EQ(list.Get(2)->name, "Pasted");
    EXPECT_EQ(list.ReadFlags(2), (juce::uint32) managerjobs::LOCATION_CHANGED);
    EXPECT_EQ(list.Get(2)->data.getSize(), 10u);

    // The count shrinks to 0, as when a listing fails, so slot 2 no longer exists and its change
    // has to be held outside the visible slots.
    list.RefillKeepingPending(managerjobs::KIND_PRESETS, 0);
    EXPECT_FALSE(list.HasPending()) << "a list read short shows no changes";
    EXPECT_EQ(list.CountKeptChanges(), 1) << "and still keeps them";
    list.RefillKeepingPending(managerjobs::KIND_PRESETS, 4);
    EXPECT_EQ(list.Get(2)->name, "Pasted") << "the whole list again shows them";
    EXPECT_EQ(list.ReadFlags(2), (juce::uint32) managerjobs::LOCATION_CHANGED);

    list.RefillKeepingPending(managerjobs::KIND_CABS, 4);
    EXPECT_FALSE(list.HasPending()) << "another kind of list keeps nothing";
    // Going back to presets, first short and then whole, shows that the switch to cabs really
    // dropped the held change and did not merely hide it.
    list.RefillKeepingPending(managerjobs::KIND_PRESETS, 0);
    list.RefillKeepingPending(managerjobs::KIND_PRESETS, 4);
    EXPECT_FALSE(list.HasPending());

    list.Get(2)->flags = managerjobs::LOCATION_CHANGED;
    // The change is set aside again, so that the Resize that follows has something to discard.
    list.RefillKeepingPending(managerjobs::KIND_PRESETS, 0);
    list.Resize(managerjobs::KIND_PRESETS, 4);
    EXPECT_FALSE(list.HasPending()) << "a resize drops what was set aside";
}

TEST(MemoryLocationList, ClearedAndEditedSlotsArePendingInOrder)
{
    MemoryLocationList list;
    list.Resize(managerjobs::KIND_PRESETS, 6);
    list.Get(4)->flags = managerjobs::LOCATION_NAME_CHANGED;
    list.Get(1)->name = "Old";
    list.Get(1)->hasColour = true;
    list.ClearLocation(1);
    // Valid indices are 0 to 5, so these two calls must do nothing; otherwise the pending list
    // below would differ.
    list.ClearLocation(6);
    list.ClearLocation(-1);

    EXPECT_EQ(list.Get(1)->flags, managerjobs::LOCATION_CLEARED);
    EXPECT_TRUE(list.Get(1)->name.isEmpty());
    EXPECT_FALSE(list.Get(1)->hasColour);

    // The array starts with a value of its own because GetPendingIndices appends and does not
    // clear. The caller must empty a reused array.
    juce::Array<int> pending { 99 };
    list.GetPendingIndices(pending);
    EXPECT_EQ(pending, juce::Array<int>({ 99, 1, 4 })) << "appended after what the array held";
    EXPECT_TRUE(list.HasPending());

    list.MarkSaved(1);
    list.MarkSaved(4);
    EXPECT_FALSE(list.HasPending());
    // Reading past the end gives no flags, where Get would have no record to offer.
    EXPECT_EQ(list.ReadFlags(17), 0u);
}

TEST(MemoryLocationList, VelvetCabsAreToldByTheImageMarker)
{
    MemoryLocationList list;
    list.Resize(managerjobs::KIND_CABS, 5);
    list.Get(0)->data = CabImage(ir::MARKER_VELVET);
    list.Get(1)->data = CabImage(ir::MARKER_STANDARD);
    list.Get(2)->data.append("\xF0\x00\x01\xF7", 4); // SysEx that is no cab dump
    list.Get(3)->data.setSize(20, true); // shorter than a header

    EXPECT_TRUE(list.IsFlaggedCab(0));
    EXPECT_FALSE(list.IsFlaggedCab(1));
    EXPECT_FALSE(list.IsFlaggedCab(2));
    EXPECT_FALSE(list.IsFlaggedCab(3));
    EXPECT_FALSE(list.IsFlaggedCab(4)) << "no data";
    EXPECT_FALSE(list.IsFlaggedCab(5)) << "outside the list";
}

// A slot's resolution is worked out from its data only while it is unknown, and then kept.
TEST(MemoryLocationList, CabResolutionComesFromTheDataOnlyWhileUnknown)
{
    struct Case
    {
        int known;
        juce::uint8 marker; // 0: no data
        int expected;
    };
    // With no data the result stays -1, so a later call can still work it out. The last row shows
    // that a known 0 wins over a velvet marker that would give 1.
    const Case cases[] = {
        { -1, ir::MARKER_VELVET, 1 },  { -1, ir::MARKER_STANDARD, 0 }, { -1, 0, -1 },
        { 2, ir::MARKER_STANDARD, 2 }, // a Lumen cab the device listed
        { 0, ir::MARKER_VELVET, 0 },
    };
    for (const auto& c : cases)
    {
        MemoryLocationList list;
        list.Resize(managerjobs::KIND_CABS, 1);
        list.Get(0)->cabResolution = c.known;
        if (c.marker != 0)
            list.Get(0)->data = CabImage(c.marker);
        // This call also stores its result in the slot, which the next line relies on.
        EXPECT_EQ(list.ResolveCabResolution(0), c.expected) << c.known << "/" << (int) c.marker;
        EXPECT_EQ(list.Get(0)->cabResolution, c.expected) << "kept";
        EXPECT_EQ(list.ResolveCabResolution(1), -1) << "outside the list";
    }
}
