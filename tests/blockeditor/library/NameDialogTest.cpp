/*
 * Drives the library's save dialog through its public calls and child components and checks what
 * it shows and reports. The fixture builds a new dialog and a counting listener for each test. A
 * test calls Show with that listener, a mode, an id and a proposed name, then sends input or reads
 * the state back. Show has to come first, since it sets the mode, the name and the listener. The
 * last test puts the dialog in a desktop window, because keyboard focus needs one.
 */
#include "blockeditor/EditorRig.h"
#include "panelkit/library/BlockLibrarySaveDlg.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/ScreenChecks.h"
#include <gtest/gtest.h>

namespace librarytest
{
// Counts and never closes the dialog, so one Show can be answered several times in a row, as the
// Return and Escape test does.
struct AnswerCounter : BlockLibrarySaveDlg::Listener
{
    void LibraryNameAccepted() override { ++accepted; }
    void LibraryNameCancelled() override { ++cancelled; }
    int accepted = 0, cancelled = 0;
};

class NameDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog = panelkit::library::CreateBlockLibrarySaveDlg(&testsupport::EditorSkin(), nullptr, { 0, 0, 1280, 932 });
        // The tests use these components without checking them again. A fatal failure in SetUp
        // keeps the test body from running, so a null pointer stops here.
        ASSERT_NE(dialog->GetEditBox(), nullptr);
        ASSERT_NE(dialog->GetSaveButton(), nullptr);
        ASSERT_NE(dialog->GetCurrentChannelBox(), nullptr);
        ASSERT_NE(dialog->GetEntireBlockBox(), nullptr);
    }

    std::unique_ptr<BlockLibrarySaveDlg> dialog;
    AnswerCounter answers;
};

TEST_F(NameDialog, ModesTitleAndChannelChoice)
{
    const struct
    {
        juce::uint32 mode;
        const char* title;
        bool choice;
    } cases[] = { { 1, "Library: Save", true }, { 2, "Library: Save As", true }, { 3, "Library: Rename", false } };
    for (const auto& c : cases)
    {
        // Switched on before each Show, so the check for the current channel below proves that
        // Show resets the choice and does not just find an untouched default.
        dialog->GetEntireBlockBox()->setToggleState(true, juce::sendNotification);
        dialog->Show(&answers, c.mode, juce::Uuid::null(), "Lead");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->GetTitleText(), c.title);
        EXPECT_EQ(dialog->GetName(), "Lead");
        EXPECT_EQ(dialog->GetCurrentChannelBox()->isVisible(), c.choice);
        EXPECT_EQ(dialog->GetEntireBlockBox()->isVisible(), c.choice);
        EXPECT_TRUE(dialog->IsCurrentChannelOnly()); // every opening starts on the current channel
        EXPECT_EQ(dialog->GetMode(), c.mode);
        dialog->Close();
        EXPECT_FALSE(dialog->isVisible());
        // Close puts the mode back to 0, a value none of the three cases uses, so the mode also
        // tells a closed dialog from an open one.
        EXPECT_EQ(dialog->GetMode(), 0u);
    }
}

// The name field, its proposed name selected, is drawn in the skin's dark edit colours like the editor's other
// fields, not as a white strip across the dialog.
TEST_F(NameDialog, NameFieldIsDrawnDarkLikeTheOtherFields)
{
    dialog->Show(&answers, 2, juce::Uuid::null(), "Glass Clean");
    dialog->GetEditBox()->selectAll();
    // Each patch adds its own non-fatal failure, so one run lists them all.
    for (const auto& fault : testsupport::LightPatches(*dialog))
        ADD_FAILURE() << fault.Text();
}

TEST_F(NameDialog, NameTakesOnly31PrintableCharacters)
{
    dialog->Show(&answers, 1, juce::Uuid::null(), {});
    auto* box = dialog->GetEditBox();
    // The tab and the accented letter lie outside printable ASCII and are dropped, while the space
    // and the tilde, the two ends of that range, stay.
    box->insertTextAtCaret(juce::String::fromUTF8("Tab\there \xc3\xa9~"));
    EXPECT_EQ(box->getText(), "Tabhere ~");
    // Emptied first, so that the 40 letters alone run into the length limit and the excess is cut.
    box->setText({}, false);
    box->insertTextAtCaret(juce::String::repeatedString("x", 40));
    EXPECT_EQ(box->getText().length(), BlockLibrarySaveDlg::kMaxNameLength);
}

TEST_F(NameDialog, ReturnAndSaveAcceptEscapeCloseAndCancelCancel)
{
    dialog->Show(&answers, 2, juce::Uuid::null(), {});
    // Accepting has three routes: the key on the dialog, the name field's own callback and the
    // Save button. Each must tell the listener exactly once, and the three cancelling routes below
    // mirror them.
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    dialog->GetEditBox()->onReturnKey();
    dialog->buttonClicked(dialog->GetSaveButton());
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    dialog->GetEditBox()->onEscapeKey();
    dialog->buttonClicked(dialog->GetCancelButton());
    EXPECT_EQ(answers.accepted, 3);
    EXPECT_EQ(answers.cancelled, 3);
    // A key the dialog does not use is reported as unhandled, which lets JUCE offer it to other
    // components.
    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(dialog->isVisible()); // the listener hides it
}

// In a window on the desktop, the name field has the keys as soon as the dialog shows, also when a component behind
// it takes them back (as the library menu restores the focus it found): typing replaces the proposed name at once.
TEST_F(NameDialog, TheNameFieldTakesTheKeysAtOnce)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    juce::Component window;
    juce::TextButton behind { "Behind" };
    window.setBounds(0, 0, 1280, 932);
    behind.setBounds(10, 900, 80, 24);
    window.addAndMakeVisible(behind);
    // Added without being shown, so that Show itself makes the dialog visible and takes the focus,
    // which is the step under test.
    window.addChildComponent(*dialog);
    window.addToDesktop(0);
    window.setVisible(true);
    window.toFront(true);
    // Focus can arrive only while messages are dispatched, so this runs the loop in 5 ms slices
    // until the field has it, for 10 seconds at most, and returns the final state.
    const auto waitForTheKeys = [&] {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (!dialog->GetEditBox()->hasKeyboardFocus(false) && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        return dialog->GetEditBox()->hasKeyboardFocus(false);
    };
    dialog->Show(&answers, 1, juce::Uuid::null(), "Glass Clean");
    ASSERT_TRUE(waitForTheKeys());
    behind.grabKeyboardFocus();
    ASSERT_TRUE(waitForTheKeys()) << "the keys come back to the name";
    // Sent through the window's peer and not to the field, so the key goes where the focus really
    // is. The result "C", not "Glass CleanC", shows that the proposed name was selected.
    window.getPeer()->handleKeyPress(juce::KeyPress('C', {}, 'C'));
    EXPECT_EQ(dialog->GetName(), "C");
    dialog->Close();
    // The window is a local of this test while the fixture still owns the dialog, so the dialog is
    // taken out before the window is destroyed.
    window.removeChildComponent(dialog.get());
}
}
