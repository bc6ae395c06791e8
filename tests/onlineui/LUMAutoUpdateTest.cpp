/*
 * Checks what the software update component shows and answers for an offer, measured against an
 * installed version 1.15.3. A test puts the offer into m_props and then calls ShowUpdatePrompt,
 * which compares the versions, fills the info view and asks the user. CountingUpdate replaces the
 * dialog with a counter and a fixed answer, so the texts and answers can be checked without a
 * modal loop. The last test opens the real dialog and presses its buttons from a timer, which
 * needs an X display.
 */
#include "online/UpdatePromptTexts.h"
#include "onlineui/LUMAutoUpdate.h"
#include "OwnTitleBar.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

// Last: it brings the X11 headers.
#include "QuietDisplay.h"
#include "support/EditorSkin.h"

using onlineui::LUMAutoUpdate;

namespace
{
// The editor's component; its dialog only counts how often it was asked for.
struct CountingUpdate : LUMAutoUpdate
{
    CountingUpdate() : LUMAutoUpdate(&testsupport::EditorSkin(), 0, { 1, 15, 3 }, "Corvane") {}
    // Answers at once; true stands for the OK button, as in the real dialog.
    bool ShowInfoDialog() override
    {
        ++dialogs;
        return dialogAnswer;
    }
    int dialogs = 0;
    bool dialogAnswer = false;
};

// Both notes are filled with different texts, so a test can tell which of them the view took.
online::UpdateOffer Offer(juce::uint32 major, juce::uint32 minor, juce::uint32 revision, bool compatible, bool eol)
{
    online::UpdateOffer offer;
    offer.major = major;
    offer.minor = minor;
    offer.revision = revision;
    offer.compatibility = compatible;
    offer.eol = eol;
    offer.releaseNotes = "Release notes.";
    offer.eolNotes = "Last notes.";
    return offer;
}
}

TEST(LUMAutoUpdate, TheInfoViewComesFromTheSkinSection)
{
    CountingUpdate update;
    auto* view = update.GetInfoView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getName(), "Update Info");
    EXPECT_EQ(view->getWidth(), 550);
    EXPECT_EQ(view->getHeight(), 440);
    // The casts bring the four widget types to one pointer type, which the braced list needs for
    // the loop to compile.
    for (auto* widget : { (juce::Component*) update.GetInfoLabel(), (juce::Component*) update.GetInfoNotes(),
                          (juce::Component*) update.GetOkButton(), (juce::Component*) update.GetCancelButton() })
    {
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->getParentComponent(), view);
        EXPECT_TRUE(widget->isVisible());
        EXPECT_TRUE(view->getLocalBounds().contains(widget->getBounds())) << widget->getName();
    }
    EXPECT_EQ(update.GetInfoButtonLabel(), nullptr); // our skin shows no instruction line
    EXPECT_TRUE(update.GetInfoNotes()->isReadOnly());

    const LUMAutoUpdate skinless(nullptr, 0, { 1, 15, 3 }, "Corvane");
    EXPECT_EQ(skinless.GetInfoView(), nullptr);
}

TEST(LUMAutoUpdate, AnswersAndTextsFollowTheOffer)
{
    const struct
    {
        const char* what;
        online::UpdateOffer offer;
        bool userAccepts;
        // Not simply the user's choice: the end-of-life row accepts and still gets
        // kDeclinedOrNotice, as a notice has nothing to install.
        int answer;
        int prompts; // asked through m_onShowPrompt
        int dialogs; // asked through the dialog
        const char* headlineStart;
        // OK sits at 336 beside a visible Cancel and moves to 227 when it stands alone.
        int okX;
        bool cancelVisible;
    } cases[] = {
        { "equal", Offer(1, 15, 3, true, false), true, LUMAutoUpdate::kNothingShown, 0, 0, "", 336, true },
        { "newer, accepted: installed by hand here", Offer(1, 16, 0, true, false), true,
          LUMAutoUpdate::kInstallManually, 1, 0, "IMPORTANT!\n", 336, true },
        { "newer, not compatible", Offer(2, 0, 0, false, false), true, LUMAutoUpdate::kInstallManually, 1, 0,
          "IMPORTANT!\n", 336, true },
        { "newer, declined", Offer(1, 16, 0, true, true), false, LUMAutoUpdate::kDeclinedOrNotice, 1, 0, "IMPORTANT!\n",
          336, true },
        { "older, end of life", Offer(1, 15, 2, true, true), true, LUMAutoUpdate::kDeclinedOrNotice, 0, 1,
          "1.15.2 is the final version of Corvane. No future updates are planned.", 227, false },
    };
    for (const auto& c : cases)
    {
        // A new component for each row, because a final-version notice moves OK and hides Cancel.
        CountingUpdate update;
        update.dialogAnswer = c.userAccepts;
        int prompts = 0;
        update.m_onShowPrompt = [&] {
            ++prompts;
            return c.userAccepts;
        };
        update.m_props = c.offer;
        EXPECT_EQ(update.ShowUpdatePrompt(), c.answer) << c.what;
        EXPECT_EQ(prompts, c.prompts) << c.what;
        EXPECT_EQ(update.dialogs, c.dialogs) << c.what;
        EXPECT_TRUE(update.GetInfoLabel()->getText().startsWith(c.headlineStart)) << c.what;
        EXPECT_EQ(update.GetOkButton()->getX(), c.okX) << c.what;
        EXPECT_EQ(update.GetCancelButton()->isVisible(), c.cancelVisible) << c.what;
        // With an equal version nothing is shown, so there are no notes to compare.
        if (c.answer != LUMAutoUpdate::kNothingShown)
        {
            // End of life alone does not choose the last notes. The declined row has eol set as
            // well, but its 1.16.0 is newer than 1.15.3, so it is offered as an update with the
            // release notes.
            EXPECT_EQ(update.GetInfoNotes()->getText(), c.offer.eol && !c.prompts ? "Last notes." : "Release notes.")
                << c.what;
        }
    }
}

// The real dialog: its OK button ends it with 1 and Cancel with 0.
TEST(LUMAutoUpdate, TheDialogEndsWithItsButtons)
{
    if (!onlineuitest::PrepareDisplay())
        GTEST_SKIP() << "no X display";
    for (const bool ok : { true, false })
    {
        LUMAutoUpdate update(&testsupport::EditorSkin(), 0, { 1, 15, 3 }, "Corvane");
        update.m_props = Offer(1, 16, 0, true, false);
        juce::String title;
        bool oneTitleBar = false;
        // Clicks once the dialog is up: a timer keeps running inside the modal loop.
        struct Clicker : juce::Timer
        {
            std::function<void()> click;
            void timerCallback() override { click(); }
        } clicker;
        clicker.click = [&] {
            // Early ticks may come before the view has a dialog around it or before that dialog is
            // modal; they return and leave the work to a later tick.
            auto* dialog = update.GetInfoView()->findParentComponentOfClass<juce::DialogWindow>();
            if (dialog == nullptr || !dialog->isCurrentlyModal())
                return;
            // Stopped before the click, so that no further tick presses a button while the dialog
            // is closing.
            clicker.stopTimer();
            // The title and title bar are read here because the dialog is off the screen once
            // ShowUpdatePrompt has returned.
            title = dialog->getName();
            oneTitleBar = onlineuitest::DrawsItsOnlyTitleBar(*dialog);
            (ok ? update.GetOkButton() : update.GetCancelButton())->triggerClick();
        };
        // Has to start before the prompt, which blocks until the dialog ends.
        clicker.startTimer(20);
        EXPECT_EQ(update.ShowUpdatePrompt(), ok ? LUMAutoUpdate::kInstallManually : LUMAutoUpdate::kDeclinedOrNotice);
        EXPECT_EQ(title, online::kUpdateTitle);
        EXPECT_TRUE(oneTitleBar) << "the dialog draws the skin's title bar, alone";
        EXPECT_FALSE(update.IsShowingOnScreen());
    }
}
