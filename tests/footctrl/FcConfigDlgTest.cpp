#include "controls/knobs/LUMRotaryKnob.h"
#include "device/DeviceTestFixture.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/DeviceState.h"
#include "footctrl/dialogs/FcConfigDlg.h"
#include "paramctrl/KvControlManager.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"

using footctrl::FcConfigDlg;

namespace fcconfigtest
{
constexpr juce::uint16 kGlobal = 1;
constexpr juce::uint16 kBankSize = 67;
constexpr juce::uint16 kCs1Exclusive = 7107;

skin::KvSkinManager& DialogSkin()
{
    static skin::KvSkinManager manager;
    static const bool loaded = skin::LoadEditorSkin(manager).wasOk();
    EXPECT_TRUE(loaded);
    return manager;
}

// The settings dialog over the device model of an identified emulated Kestrel (firmware 33.02), with our skin
// and layouts.
class FcConfigRig : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        paramctrl::ControlManagerServices services;
        services.skin = &DialogSkin();
        services.effects = &effects;
        services.layouts = &layouts;
        services.device = manager.get();
        controls = std::make_unique<paramctrl::KvControlManager>(services);
        controls->LoadGenericControls(&DialogSkin());
        ASSERT_TRUE(Identify());
        ASSERT_TRUE(manager->OnDeviceIdentified()); // the definitions give the controls their ranges
        ASSERT_TRUE(PumpUntil([this] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            return manager->GetActiveOperationCount() == 0;
        }));
        dialog = std::make_unique<FcConfigDlg>(Links(&DialogSkin()));
    }

    void TearDown() override
    {
        dialog.reset();
        manager->StopThreads();
    }

    footctrl::FcDialogLinks Links(const skin::SkinManager* skin)
    {
        footctrl::FcDialogLinks links;
        links.skin = skin;
        links.device = manager.get();
        links.effects = &effects;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.layouts = &layouts;
        links.controls = controls.get();
        return links;
    }

    // Heartbeats of 33 ms at the 100 ms refresh until done() holds (bounded in real time).
    bool BeatUntil(const std::function<bool()>& done)
    {
        return PumpUntil([&] {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            dialog->Refresh(static_cast<juce::uint32>(clock.NowMs()), 100);
            return done();
        });
    }

    // The emulator keeps a Global value as a fraction of its range.
    float GlobalValue(int paramId)
    {
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (auto* block = emulator::FindLiveBlock(state, kGlobal))
            {
                const auto found = block->values[0].find(paramId);
                value = found == block->values[0].end() ? -1.0f : found->second;
            }
        });
        return value;
    }

    void SetGlobalValue(int paramId, float value)
    {
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (auto* block = emulator::FindLiveBlock(state, kGlobal))
            {
                block->values[0][paramId] = value;
                ++block->changeCounter;
            }
        });
    }

    LUMRotaryKnob* BankSize() const { return dynamic_cast<LUMRotaryKnob*>(dialog->FindControl(kGlobal, kBankSize)); }

    effects::KvEffectLayoutManager layouts;
    std::unique_ptr<paramctrl::KvControlManager> controls;
    std::unique_ptr<FcConfigDlg> dialog;
};
}

using fcconfigtest::FcConfigRig;
using fcconfigtest::kBankSize;
using fcconfigtest::kCs1Exclusive;
using fcconfigtest::kGlobal;

// Opened on firmware 33.02 the dialog shows the newest page's Global settings on its body, below the title strip.
TEST_F(FcConfigRig, OpensWithTheNewestPagesGlobalSettingsOnItsBody)
{
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_NE(dialog->GetTitleLabel(), nullptr);
    EXPECT_EQ(dialog->GetTitleLabel()->getText(), "FC Edit: Config");
    EXPECT_EQ(dialog->GetTitleLabel()->getBounds(), juce::Rectangle<int>(245, 231, 790, 28));
    ASSERT_NE(dialog->GetCloseButton(), nullptr);
    EXPECT_EQ(dialog->GetCloseButton()->getPosition(), juce::Point<int>(1005, 237));

    dialog->Open();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_NE(BankSize(), nullptr);
    EXPECT_NE(dialog->FindControl(kGlobal, 8460), nullptr) << "Invert Mini Displays comes with 19.02";
    for (auto* control : dialog->GetControls())
        if (control->paramId != FcConfigDlg::kUnbound)
        {
            EXPECT_EQ(control->effectId, kGlobal) << control->paramId;
        }
    // Placed at (552, 158) on the page: moved by the panel's corner and the title strip.
    EXPECT_EQ(BankSize()->getPosition(), juce::Point<int>(245 + 552, 231 + 28 + 158));

    dialog->CloseDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->GetControls().isEmpty());
}

// Turning Bank Size writes the Global parameter 67 on the device; a knob without a range sends 0.
TEST_F(FcConfigRig, TurningBankSizeWritesTheDevicesParameter)
{
    dialog->Open();
    auto* knob = BankSize();
    ASSERT_NE(knob, nullptr);
    knob->SetAngle(knob->minAngle + 0.25f * (knob->maxAngle - knob->minAngle));
    knob->PostChange(ValueChanged, true, 0);
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(kBankSize) == 0.25f; })) << GlobalValue(kBankSize);

    knob->maxAngle = knob->minAngle;
    knob->PostChange(ValueChanged, true, 0);
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(kBankSize) == 0.0f; })) << GlobalValue(kBankSize);
}

// The refresh shows the device's values on a knob and a switch; a reply for another effect's parameter of the same id changes nothing.
TEST_F(FcConfigRig, RepliesLandOnTheControlOfTheirEffectAndParameter)
{
    SetGlobalValue(kBankSize, 0.75f);
    SetGlobalValue(kCs1Exclusive, 1.0f);
    dialog->Open();
    auto* knob = BankSize();
    ASSERT_NE(knob, nullptr);
    auto* toggle = dynamic_cast<paramctrl::KvToggleCtrl*>(dialog->FindControl(kGlobal, kCs1Exclusive));
    ASSERT_NE(toggle, nullptr);
    const auto fraction = [&] { return (knob->GetAngle() - knob->minAngle) / (knob->maxAngle - knob->minAngle); };
    ASSERT_TRUE(BeatUntil([&] { return std::abs(fraction() - 0.75f) < 0.01f && toggle->GetState() != 0; }))
        << fraction();

    comm::ParamValueEntry other;
    other.effectId = 199;
    other.parameterId = kBankSize;
    other.value = 0.1f;
    other.text = "other";
    dialog->OnParamValue(other);
    EXPECT_NEAR(fraction(), 0.75f, 0.01f);
}

// Escape, the close button and a press outside the panel close the dialog; a press on the panel does not.
TEST_F(FcConfigRig, EscapeTheCloseButtonAndAnOutsidePressClose)
{
    dialog->Open();
    EXPECT_FALSE(dialog->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());

    dialog->Open();
    dialog->buttonClicked(dialog->GetCloseButton());
    EXPECT_FALSE(dialog->isVisible());

    const auto press = [&](juce::Point<int> at) {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        dialog->mouseDown(juce::MouseEvent(source, at.toFloat(), {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, dialog.get(),
                                           dialog.get(), now, at.toFloat(), now, 1, false));
    };
    dialog->Open();
    press({ 245, 400 });
    EXPECT_TRUE(dialog->isVisible()) << "the left edge is inside";
    press({ 1035, 400 });
    EXPECT_FALSE(dialog->isVisible()) << "the right edge is outside";
    EXPECT_TRUE(dialog->GetControls().isEmpty());
}

// Without its skin section the dialog has no title or close button, and still opens with its settings.
TEST_F(FcConfigRig, WithoutItsSkinSectionTheDialogStillOpens)
{
    skin::KvSkinManager emptySkin;
    FcConfigDlg bare(Links(&emptySkin));
    EXPECT_EQ(bare.GetTitleLabel(), nullptr);
    EXPECT_EQ(bare.GetCloseButton(), nullptr);
    EXPECT_TRUE(bare.GetFrame().panel.isEmpty());
    bare.Open();
    EXPECT_TRUE(bare.isVisible());
    EXPECT_FALSE(bare.GetControls().isEmpty());
    EXPECT_TRUE(bare.keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(bare.isVisible());
}
