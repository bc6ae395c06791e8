/*
 * Checks the functions that decide, from plain values, what the block editor shows: the link
 * indicator, whether the page reacts to the user, the perform overlay, and whether something
 * covers the editor. The functions get all they need as arguments, so no editor is built and the
 * tests share no state.
 */
#include <gtest/gtest.h>
#include "blockeditor/requests/EditorCover.h"
#include "blockeditor/requests/EditorIndicators.h"

namespace
{
using namespace blockeditor::requests;

TEST(EditorIndicators, LinkIndicatorFollowsTheGlobalBlockNumber)
{
    struct Case
    {
        juce::uint16 block;
        juce::int32 number;
        bool visible;
        const char* text;
        bool on;
    };
    // Blocks 36 and 210, next to 37 and 209, hide the indicator even with a link number. Where a
    // block can be linked, the number picks the state: -1 hides the indicator, 0 shows it unlinked
    // and off, and 3 shows "Linked to: G3" switched on.
    const Case cases[] = {
        { 37, 0, true, "(Unlinked)", false },  { 37, 3, true, "Linked to: G3", true },
        { 37, -1, false, "", false },          { 36, 3, false, "", false },
        { 2, 1, true, "Linked to: G1", true }, { 209, 0, true, "(Unlinked)", false },
        { 210, 2, false, "", false },
    };
    for (const auto& c : cases)
    {
        const auto indicator = LinkIndicatorFor(c.block, c.number);
        EXPECT_EQ(indicator.visible, c.visible) << c.block << " " << c.number;
        EXPECT_EQ(indicator.text, juce::String(c.text)) << c.block << " " << c.number;
        EXPECT_EQ(indicator.on, c.on) << c.block << " " << c.number;
    }
}

TEST(EditorIndicators, PerformancePanelTakesThePageControlsUnlessShiftIsHeld)
{
    EXPECT_TRUE(PageInteractionAllowed(false, false));
    EXPECT_FALSE(PageInteractionAllowed(true, false));
    EXPECT_TRUE(PageInteractionAllowed(true, true));
    // The overlay needs both a block and the flag: block 0 or a false flag is enough to hide it.
    EXPECT_TRUE(PerformOverlayVisible(58, true));
    EXPECT_FALSE(PerformOverlayVisible(0, true));
    EXPECT_FALSE(PerformOverlayVisible(58, false));
}

TEST(EditorIndicators, EditorIsCoveredByDialogsExceptItsOwnPicker)
{
    EditorCoverState state;
    EXPECT_FALSE(IsEditorCovered(state));

    state.dialogVisible[static_cast<size_t>(CoverDialog::Picker)] = true;
    EXPECT_TRUE(IsEditorCovered(state)) << "the picker open for someone else";
    state.pickerParamId = 12;
    EXPECT_FALSE(IsEditorCovered(state)) << "the picker open for one of the editor's drop-downs";
    // The picker comes before this dialog in the search and is exempt while it has a parameter id,
    // so the search ends there and the second flag is not reached.
    state.dialogVisible[static_cast<size_t>(CoverDialog::SongSetListDlg)] = true;
    EXPECT_FALSE(IsEditorCovered(state)) << "only the first shown dialog counts";

    EditorCoverState tuner;
    tuner.pickerParamId = 12;
    // The exemption belongs to the picker alone: a parameter id that is set does not excuse the
    // tuner.
    tuner.dialogVisible[static_cast<size_t>(CoverDialog::Tuner)] = true;
    EXPECT_TRUE(IsEditorCovered(tuner));

    // The pointer to member repeats the check for each panel flag on a new state, so each flag has
    // to cover the editor by itself.
    for (bool EditorCoverState::*flag :
         { &EditorCoverState::quickBuildVisible, &EditorCoverState::fcSwitchEditorVisible,
           &EditorCoverState::sceneManagerVisible })
    {
        EditorCoverState panel;
        panel.*flag = true;
        EXPECT_TRUE(IsEditorCovered(panel));
    }
}
}
