#include "app/KvGlobalConfiguration.h"
#include "device/DeviceTestFixture.h"
#include "ir/CaptureCipher.h"
#include "ir/IrResampler.h"
#include "ircapture/CipherKeyAdvice.h"
#include "ircapture/IrCaptureDialog.h"
#include "support/EditorSkin.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace
{
// The capture wizard opened over an identified emulated Kestrel by an editor that has, or has not, the key the
// device enciphers its captures with, with the settings of a folder of its own.
class CaptureKeyOverRig : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedModel());
        app::SettingsLocations locations;
        locations.applicationData = folder.child("config");
        locations.documents = folder.child("documents");
        settings = std::make_unique<app::KvGlobalConfiguration>(wizardPrompts, locations);
    }

    std::unique_ptr<ircapture::IrCaptureDialog> OpenWizard()
    {
        ircapture::IrCaptureLinks links;
        links.skin = &testsupport::EditorSkin();
        links.device = manager.get();
        links.engine = engine.get();
        links.clock = &clock;
        links.prompts = &wizardPrompts;
        links.settings = settings.get();
        auto dialog = std::make_unique<ircapture::IrCaptureDialog>(links);
        parent.setSize(ircapture::IrCaptureDialog::kWidth, ircapture::IrCaptureDialog::kHeight);
        parent.addChildComponent(*dialog);
        dialog->Open(nullptr);
        return dialog;
    }

    testsupport::TempFolder folder;
    app::ScriptedUiPrompts wizardPrompts;
    std::unique_ptr<app::KvGlobalConfiguration> settings;
    juce::Component parent;
};

// Without the key the window says so as it opens, Test and Capture are greyed with the reason, and the player can
// take what works: the Normal format for cabs brought in from files.
TEST_F(CaptureKeyOverRig, WithoutTheKeyTheWindowSaysSoGreysTestAndCaptureAndOffersTheNormalFormat)
{
    ASSERT_NE(settings->m_irOutputFormat, ir::CAB_TYPE_STANDARD) << "the factory setting is already Normal";
    wizardPrompts.okCancelAnswers.push_back(true); // "Use Normal Format"
    const auto dialog = OpenWizard();

    ASSERT_EQ(wizardPrompts.shown.size(), 1u) << "nothing said when the window opened";
    EXPECT_EQ(wizardPrompts.shown[0].message, ircapture::MissingCaptureKeyNotice());
    for (auto* button : { dialog->GetTestButton(), dialog->GetCaptureButton() })
    {
        EXPECT_FALSE(button->isEnabled()) << button->getButtonText();
        EXPECT_EQ(button->getTooltip(), ircapture::MissingCaptureKeyReason());
    }
    EXPECT_EQ(settings->m_irOutputFormat, ir::CAB_TYPE_STANDARD);

    dialog->Refresh(static_cast<juce::uint32>(clock.NowMs()));
    EXPECT_FALSE(dialog->GetTestButton()->isEnabled()) << "a heartbeat switched Test back on";
    EXPECT_EQ(wizardPrompts.shown.size(), 1u) << "told again within one opening";
}

TEST_F(CaptureKeyOverRig, WithTheKeyNothingIsSaidAndTestAndCaptureWork)
{
    const auto key = ir::ParseCipherKeyText("0123456789ABCDEF0123456789ABCDEF");
    ASSERT_TRUE(key.has_value());
    manager->SetCaptureKey(key);
    const auto dialog = OpenWizard();
    EXPECT_TRUE(wizardPrompts.shown.empty());
    EXPECT_TRUE(dialog->GetTestButton()->isEnabled());
    EXPECT_TRUE(dialog->GetCaptureButton()->isEnabled());
    EXPECT_TRUE(dialog->GetTestButton()->getTooltip().isEmpty());
}
}
