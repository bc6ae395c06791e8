/*
 * Exercises the installer's dialogs and its slot choice as a user would see them. The dialog tests
 * give NamInstallerDialogs a bare host component and scripted prompts, then look at painted
 * pixels, the progress panel and the record of prompts shown. The slot choice tests run on a
 * picker fixture: Show fills the picker with rows, a simulated press or key ends the choice, and a
 * change message tells the listener to ask GetSelectedItems for the result. Those messages are
 * queued, so the tests deliver them before they check the listener's count.
 */
#include "app/UiPrompts.h"
#include "naminstallui/NamInstallerDialogs.h"
#include "naminstallui/PickerSlotChoice.h"
#include "controls/ParamChangeCode.h"
#include "picker/PickerFixture.h"
#include <gtest/gtest.h>

using namespace naminstallui;

namespace
{
// Renders the component with its children into an image at scale 1, so x and y are plain component
// coordinates. Where nothing was painted the pixel keeps alpha 0, which lets a test tell a bare
// host from a covered one.
juce::Colour PixelAt(juce::Component& c, int x, int y)
{
    return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f).getPixelAt(x, y);
}

// Counts the messages the slot choice passes on.
struct Heard : juce::ChangeListener
{
    void changeListenerCallback(juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

class SlotChoice : public pickertest::PickerFixture
{
protected:
    // Two taken slots with a free one between them. The bool marks the free slot, which has no
    // gear type, so a test can check that greying and missing icons follow the slot and not its
    // place at the end.
    std::vector<LUM_NAM::NamSlotEntry> Slots()
    {
        return { { "1 ", "Clean Lead", false, "amp" },
                 { "2 ", "<EMPTY>", true, {} },
                 { "3 ", "Fuzz", false, "pedal" } };
    }
    // Works on the fixture's own picker. That picker belongs to the base class, so it is built
    // before this member and destroyed after it.
    PickerSlotChoice choice { *picker };
    Heard heard;
};
}

TEST(NamInstallerDialogs, TheProgressPanelCoversTheHostUntilItsTextIsEmpty)
{
    juce::Component host;
    host.setSize(400, 300);
    app::ScriptedUiPrompts prompts;
    NamInstallerDialogs dialogs(host, prompts);
    EXPECT_EQ(PixelAt(host, 10, 10).getAlpha(), 0) << "nothing over the host before";

    dialogs.ShowProgress("Checking \"A\" (1 of 2)...");
    auto* panel = dialogs.GetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getBounds(), host.getLocalBounds());
    EXPECT_EQ(panel->GetText(), "Checking \"A\" (1 of 2)...");
    EXPECT_EQ(panel->GetBar().findColour(juce::ProgressBar::foregroundColourId), juce::Colour(0xFF3B82D6));
    EXPECT_EQ(panel->GetBar().findColour(juce::ProgressBar::backgroundColourId), juce::Colour(0xFE2A2A2A));
    EXPECT_TRUE(host.getLocalBounds().contains(panel->GetBar().getBounds()));
    EXPECT_GT(PixelAt(host, 10, 10).getAlpha(), 0) << "the panel shades the host";

    // Moves the bar off its indeterminate value first; otherwise the -1.0 expected after the next
    // ShowProgress would prove nothing.
    dialogs.SetProgress(0.5);
    EXPECT_DOUBLE_EQ(panel->GetProgress(), 0.5);
    dialogs.ShowProgress("Writing \"A\" to NAM slot 1 (1 of 1)...");
    EXPECT_EQ(dialogs.GetPanel(), panel) << "one panel, new text";
    EXPECT_DOUBLE_EQ(panel->GetProgress(), -1.0) << "a new text starts indeterminate";

    host.setSize(500, 200);
    EXPECT_EQ(panel->getBounds(), host.getLocalBounds()) << "the panel follows the host";

    dialogs.ShowProgress({});
    EXPECT_EQ(dialogs.GetPanel(), nullptr);
    EXPECT_EQ(host.getNumChildComponents(), 0);
    dialogs.SetProgress(0.3); // no panel: nothing happens
}

TEST(NamInstallerDialogs, AlertsAndTheQuestionGoThroughThePrompts)
{
    juce::Component host;
    app::ScriptedUiPrompts prompts;
    // Used up in order: the first question is answered with OK, the second with Cancel.
    prompts.okCancelAnswers = { true, false };
    NamInstallerDialogs dialogs(host, prompts);
    // The first argument picks the icon: false gives Info, true gives Warning.
    dialogs.ShowAlert(false, "Corvane", "errors");
    dialogs.ShowAlert(true, "Corvane", "\"A\" could not be sent to the device.");
    EXPECT_TRUE(dialogs.AskOkCancel("Install NAM Model", "Overwrite?"));
    EXPECT_FALSE(dialogs.AskOkCancel("Install NAM Model", "Overwrite?"));
    // Two alerts and two questions make four entries, in call order. The check is fatal because
    // the lines below index into the list.
    ASSERT_EQ(prompts.shown.size(), 4u);
    EXPECT_EQ(prompts.shown[0].icon, app::UiPrompts::Icon::Info);
    EXPECT_EQ(prompts.shown[1].icon, app::UiPrompts::Icon::Warning);
    EXPECT_EQ(prompts.shown[1].message, "\"A\" could not be sent to the device.");
    EXPECT_EQ(prompts.shown[2].icon, app::UiPrompts::Icon::Warning);
    EXPECT_EQ(prompts.shown[2].title, "Install NAM Model");
}

TEST_F(SlotChoice, ShowsOneRowPerSlotUnderThePrompt)
{
    choice.Show(Slots(), 2, "Select a location to save 2 captures.", heard);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->GetControls().GetTitleLabel()->isVisible());
    EXPECT_EQ(picker->GetControls().GetTitleLabel()->getText(), "Select a location to save 2 captures.");
    EXPECT_EQ(picker->GetControls().GetTitleLabel()->findColour(juce::Label::textColourId), juce::Colour(0xFF00FFFF));
    EXPECT_TRUE(picker->GetControls().GetSaveButton()->isVisible());
    EXPECT_TRUE(picker->GetControls().GetCancelButton()->isVisible());
    const auto& items = picker->GetItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->numberText, "1 ");
    EXPECT_EQ(items[0]->name, "Clean Lead");
    EXPECT_FALSE(items[0]->hasNameColour);
    // The number counts from 0, while the text shown in the row counts from 1: the second row has
    // number 1 and text "2 ".
    EXPECT_EQ(items[1]->number, 1);
    EXPECT_TRUE(items[1]->hasNameColour);
    EXPECT_EQ(items[1]->nameColour, juce::Colour(0xFF666666)) << "a free slot is greyed";
}

TEST_F(SlotChoice, PassesOnTheAcceptedBlockAndACancel)
{
    choice.Show(Slots(), 2, "Select a location to save 2 captures.", heard);
    clock.Advance(300);
    PressCell(0);
    EXPECT_EQ(heard.count, 0) << "a press only selects";
    auto* save = picker->GetControls().GetSaveButton();
    // Posting only queues the click. The button's queue is emptied first so the picker hears it,
    // and Deliver then lets the picker's own message reach the listener.
    save->PostChangeOf(ButtonClicked);
    save->dispatchPendingMessages();
    Deliver();
    ASSERT_EQ(heard.count, 1);
    juce::Array<int> chosen;
    EXPECT_EQ(choice.GetSelectedItems(chosen), LUM_NAM::NamSlotPicker::Accepted);
    // The choice was opened for 2 captures, so pressing cell 0 takes a block of two neighbouring
    // slots, 0 and 1. Slot 0 is already taken, which does not stop it being chosen.
    EXPECT_EQ(chosen, juce::Array<int>({ 0, 1 }));
    choice.Close();
    EXPECT_FALSE(picker->isVisible());

    choice.Show(Slots(), 1, "Select a location to save 1 capture.", heard);
    picker->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    Deliver();
    // The same listener serves both rounds, so the cancel raises the count from 1 to 2. A cancel
    // is passed on just as an accept is; only the result of GetSelectedItems tells them apart.
    ASSERT_EQ(heard.count, 2);
    EXPECT_EQ(choice.GetSelectedItems(chosen), LUM_NAM::NamSlotPicker::Cancelled);
}

TEST_F(SlotChoice, RowsShowTheGearTypeAndItsIcons)
{
    paramctrl::CellIconSet icons;
    icons.amp = juce::Image(juce::Image::ARGB, 16, 16, true);
    icons.cab = juce::Image(juce::Image::ARGB, 16, 16, true);
    icons.pedal = juce::Image(juce::Image::ARGB, 16, 16, true);
    icons.iconSize = 22;
    icons.iconSpacing = 3;
    // Keeps to the same picker but is handed the address of the icon set, which is declared
    // earlier and so outlives it.
    PickerSlotChoice withIcons { *picker, &icons };
    withIcons.Show(Slots(), 1, "Select a location to save 1 capture.", heard);

    // Which of the three icon slots of a row hold an image, and which one.
    auto pattern = [&](const SLC_COLUMN& cell) {
        std::string out;
        for (const auto& icon : cell.icons)
        {
            // Comparing two juce::Image objects asks whether they share the same pixel data, not
            // whether they look alike. The three blank 16 by 16 images therefore stay distinct,
            // and a cab image or a stranger shows up as '?'.
            const auto* image = dynamic_cast<const juce::DrawableImage*>(icon.get());
            out += image == nullptr || !image->getImage().isValid() ? '-'
                   : image->getImage() == icons.amp                 ? 'A'
                   : image->getImage() == icons.pedal               ? 'P'
                                                                    : '?';
        }
        return out;
    };
    const auto& items = picker->GetItems();
    ASSERT_EQ(items.size(), 3);
    const struct
    {
        // The icon's position depends on the gear: "amp" fills the first place and gives "A--",
        // "pedal" fills the third and gives "--P". A free slot still has its three places, all
        // without an image.
        const char* type;
        const char* icons;
    } expected[] = { { "Amp Head", "A--" }, { "", "---" }, { "Pedal", "--P" } };
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_EQ(items[i]->columns.size(), 2u) << "the type cell, then the icon cell";
        EXPECT_EQ(items[i]->columns[0].text, expected[i].type) << "a free slot shows no type";
        EXPECT_EQ(pattern(items[i]->columns[1]), expected[i].icons);
        EXPECT_EQ(items[i]->columns[1].iconSize, 22);
        EXPECT_EQ(items[i]->columns[1].gap, 3);
    }
    withIcons.Close();
}
