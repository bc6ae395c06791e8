/*
 * Drives the capture wizard with no engine or device behind it and checks the widgets, prompts and
 * session state that result. The fixture opens the dialog inside a plain parent component. Device
 * answers are made up and delivered straight to the session's reply handlers: statuses through
 * ReportStatus, the capture method through a lambda in the last test. Button clicks are posted to
 * JUCE's message queue, so a test that clicks runs the dispatch loop before it looks at the
 * prompts.
 */
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExFrame.h"
#include "ircapture/IrCaptureDialog.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

namespace
{
// The wizard from our skin, without an engine or a device: nothing leaves it.
class CaptureWizard : public ::testing::Test
{
protected:
    CaptureWizard()
    {
        ircapture::IrCaptureLinks links;
        links.skin = &testsupport::EditorSkin();
        links.prompts = &prompts;
        dialog = std::make_unique<ircapture::IrCaptureDialog>(links);
        parent.setSize(ircapture::IrCaptureDialog::kWidth, ircapture::IrCaptureDialog::kHeight);
        parent.addChildComponent(*dialog);
        dialog->Open(nullptr);
    }

    // The device reports a capture status.
    void ReportStatus(int status)
    {
        comm::SysExTransaction transaction(3000);
        transaction.request = comm::RequestIrCapture(comm::MODEL_KESTREL, ircapturejobs::kCaptureStatus, 0).request;
        const uint8_t body[] = { 0x40, static_cast<uint8_t>(status) };
        juce::MidiMessage reply;
        comm::BuildSysExMessage(reply, 0x64, body, 2, 16);
        transaction.AddReply(reply, 0);
        // Nothing is sent: the transaction, already holding its request and reply, goes directly
        // to the handler for such replies. The Refresh after it stands in for a heartbeat, so
        // callers can check the buttons and progress bar at once.
        dialog->GetSession().Conversation().Replies().otherFunction.Deliver(transaction);
        dialog->Refresh(1000);
    }

    // The order matters: members are destroyed in reverse, so the dialog goes first, while its
    // parent component and the prompts it was given a pointer to still exist.
    app::ScriptedUiPrompts prompts;
    juce::Component parent;
    std::unique_ptr<ircapture::IrCaptureDialog> dialog;
};
}

TEST_F(CaptureWizard, TheSkinPlacesTheStepsWidgetsInTheBody)
{
    for (auto* button :
         { dialog->GetTestButton(), dialog->GetCaptureButton(), dialog->GetSaveButton(), dialog->GetExportButton() })
    {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
    }
    // These rectangles repeat the skin's layout, so moving a widget there means changing the
    // numbers here too.
    EXPECT_EQ(dialog->GetTestButton()->getBounds(), juce::Rectangle<int>(615, 235, 91, 35));
    ASSERT_NE(dialog->GetNameField(), nullptr);
    EXPECT_EQ(dialog->GetNameField()->getBounds(), juce::Rectangle<int>(615, 170, 280, 35));
    ASSERT_NE(dialog->GetProgressBar(), nullptr);
    EXPECT_FALSE(dialog->GetProgressBar()->isVisible());
    ASSERT_NE(dialog->GetGraph(0), nullptr);
    // Both time graphs occupy the same place, so only one of them may be visible at a time.
    EXPECT_EQ(dialog->GetGraph(1)->getBounds(), dialog->GetGraph(2)->getBounds());
    EXPECT_TRUE(dialog->GetGraph(1)->isVisible());
    EXPECT_FALSE(dialog->GetGraph(2)->isVisible()) << "the full-resolution time graph waits for its IR type";
}

// While the device reports a capture running, nothing can be started or saved and the progress bar shows; when
// it is idle again Test and Capture come back, Save only with a capture.
TEST_F(CaptureWizard, ABusyDeviceDisablesTheButtonsAndShowsTheProgressBar)
{
    // Status 1 is a running capture, and the 0 reported further down is an idle device.
    ReportStatus(1);
    for (auto* button :
         { dialog->GetTestButton(), dialog->GetCaptureButton(), dialog->GetSaveButton(), dialog->GetExportButton() })
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(dialog->GetProgressBar()->isVisible());

    ReportStatus(0);
    EXPECT_TRUE(dialog->GetTestButton()->isEnabled());
    EXPECT_TRUE(dialog->GetCaptureButton()->isEnabled());
    EXPECT_FALSE(dialog->GetSaveButton()->isEnabled()) << "nothing captured yet";
    EXPECT_FALSE(dialog->GetProgressBar()->isVisible());
}

// Test or Capture with a blank name shows the IR NAME help and starts nothing.
TEST_F(CaptureWizard, ABlankNameShowsTheNameHelpInstead)
{
    // Spaces rather than an empty string: a name made only of blanks has to count as no name.
    dialog->GetNameField()->SetText("   ");
    dialog->GetCaptureButton()->triggerClick();
    // triggerClick only posts the click. Without running the loop the prompt would not have been
    // shown yet.
    juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.startsWith("IR NAME\n\n"));
    EXPECT_EQ(dialog->GetSession().GetState(), ircapturejobs::CaptureState::Idle);

    dialog->GetNameField()->SetText("A");
    // Called directly, so no dispatch loop is needed. With a one-letter name the prompt count
    // stays at 1 and the session goes from Idle to Started.
    dialog->StartTestOrCapture(true);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(dialog->GetSession().GetState(), ircapturejobs::CaptureState::Started);
}

// Escape closes the wizard.
TEST_F(CaptureWizard, EscapeCloses)
{
    // The result tells JUCE whether the key was used. An unused key is offered on to the parent
    // components, so a plain letter has to give false.
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));
}

// Each of the thirteen info buttons sits in the body and shows its own help; the diagram's help and the wiring
// diagram shown follow the capture method the device reports.
TEST_F(CaptureWizard, InfoButtonsShowTheirHelpAndTheMethodPicksTheDiagram)
{
    using ircapture::HelpTopic;
    // The Diagram entry expects MIC ONLY because no method has been reported when this table is
    // used; the last loop covers the other heading.
    const std::pair<HelpTopic, const char*> headings[] = {
        { HelpTopic::Method, "CAPTURE METHOD" },
        { HelpTopic::Type, "IR TYPE" },
        { HelpTopic::Processing, "IR PROCESSING" },
        { HelpTopic::Deconvolution, "DECONVOLUTION" },
        { HelpTopic::Delay, "DELAY COMPENSATION" },
        { HelpTopic::Diagram, "MIC ONLY" },
        { HelpTopic::PlotFrequency, "FREQUENCY PLOT" },
        { HelpTopic::PlotTime, "TIME PLOT" },
        { HelpTopic::Name, "IR NAME" },
        { HelpTopic::Test, "TEST" },
        { HelpTopic::Capture, "CAPTURE" },
        { HelpTopic::Save, "SAVE CAB TO KESTREL" },
        { HelpTopic::Export, "SAVE FILES TO COMPUTER" },
    };
    const juce::Rectangle<int> body(ircapture::IrCaptureDialog::kBodyX, ircapture::IrCaptureDialog::kBodyY, 1278, 904);
    for (const auto& [topic, heading] : headings)
    {
        auto* button = dialog->GetHelpButton(topic);
        ASSERT_NE(button, nullptr) << heading;
        EXPECT_TRUE(button->isVisible()) << heading;
        EXPECT_TRUE(body.contains(button->getBounds())) << heading;
        EXPECT_NE(button->getNormalImage(), nullptr) << "the info icon is missing from the skin";
        // Emptied for each topic, so that a count of 1 below belongs to this button's click alone.
        prompts.shown.clear();
        button->triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
        ASSERT_EQ(prompts.shown.size(), 1u) << heading;
        // The blank line is part of the match. Without it the heading CAPTURE would also accept
        // the help that begins with CAPTURE METHOD.
        EXPECT_TRUE(prompts.shown[0].message.startsWith(juce::String(heading) + "\n\n")) << prompts.shown[0].message;
    }

    const auto reportMethod = [&](int method) {
        comm::ParamValueEntry entry;
        entry.effectId = ircapturejobs::kGlobalEffectId;
        entry.parameterId = ircapturejobs::kCaptureMethodParam;
        entry.integerValue = method;
        // No Refresh follows this, unlike in ReportStatus: the diagram has to change as the value
        // arrives, because the loop below checks it immediately.
        dialog->GetSession().Conversation().Replies().value.Deliver(entry);
    };
    ASSERT_NE(dialog->GetMethodImage(0), nullptr);
    ASSERT_NE(dialog->GetMethodImage(1), nullptr);
    EXPECT_FALSE(dialog->GetMethodImage(0)->isVisible()) << "no diagram before the device reports its method";
    EXPECT_EQ(dialog->GetMethodImage(1)->getBounds(), juce::Rectangle<int>(41, 321, 518, 570));
    for (const int method : { 0, 1 })
        EXPECT_NE(dialog->GetMethodImage(method)->icon, nullptr) << "the skin has no diagram " << method;
    // The order makes each report count: 1 brings up the second diagram where none was shown, 0
    // swaps it for the first, and 2 shows that a value other than 0 and 1 is treated like 1.
    for (const int method : { 1, 0, 2 })
    {
        reportMethod(method);
        EXPECT_EQ(dialog->GetMethodImage(0)->isVisible(), method == 0) << method;
        EXPECT_EQ(dialog->GetMethodImage(1)->isVisible(), method != 0) << method;
        prompts.shown.clear();
        dialog->GetHelpButton(HelpTopic::Diagram)->triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown[0].message.startsWith(method == 0 ? "MIC ONLY\n\n" : "MIC + DI\n\n")) << method;
    }
}
