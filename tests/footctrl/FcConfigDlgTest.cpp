#include "FcDialogRig.h"
#include "comm/wire/CommandIds.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "footctrl/dialogs/FcConfigDlg.h"
#include "paramctrl/widgets/KvToggleCtrl.h"

using footctrl::FcConfigDlg;

namespace fcconfigtest
{
using fcdialogtest::kGlobal;
constexpr juce::uint16 kBankSize = 67;
constexpr juce::uint16 kCs1Exclusive = 7107;

class FcConfigRig : public fcdialogtest::FcDialogRig<FcConfigDlg>
{
protected:
    float GlobalValue(int paramId) { return EmulatorValue(kGlobal, paramId); }
    void SetGlobalValue(int paramId, float value) { SetEmulatorValue(kGlobal, paramId, value); }
    LUMRotaryKnob* BankSize() const { return dynamic_cast<LUMRotaryKnob*>(dialog->FindControl(kGlobal, kBankSize)); }
};
}

using fcconfigtest::FcConfigRig;
using fcconfigtest::kBankSize;
using fcconfigtest::kCs1Exclusive;
using fcdialogtest::kGlobal;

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
    knob->PostChangeOf(ValueChanged, 0, true);
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(kBankSize) == 0.25f; })) << GlobalValue(kBankSize);

    knob->maxAngle = knob->minAngle;
    knob->PostChangeOf(ValueChanged, 0, true);
    ASSERT_TRUE(BeatUntil([&] { return GlobalValue(kBankSize) == 0.0f; })) << GlobalValue(kBankSize);
}

namespace fcconfigtest
{
using FcConfigWithHold = fcdialogtest::WithRefreshHold<FcConfigRig>;
}
using fcconfigtest::FcConfigWithHold;

// Bank Size turned again before the device has answered its first value holds the polls back, so that no poll turns
// the knob back under the mouse; the hold falls once the last value is sent and answered.
TEST_F(FcConfigWithHold, ATurnWaitingBehindTheLastHoldsThePollsUntilItIsSent)
{
    dialog->Open();
    auto* knob = BankSize();
    ASSERT_NE(knob, nullptr);
    ASSERT_EQ(hold.count, 0);
    knob->SetAngle(knob->minAngle + 0.25f * (knob->maxAngle - knob->minAngle));
    knob->PostChangeOf(ValueChanged, 0, true);
    knob->SetAngle(knob->minAngle + 0.5f * (knob->maxAngle - knob->minAngle));
    knob->PostChangeOf(ValueChanged, 0, true);
    EXPECT_EQ(hold.count, 1) << "the second value waits behind the first";
    EXPECT_TRUE(BeatUntil([&] { return hold.count == 0 && GlobalValue(kBankSize) == 0.5f; }))
        << hold.count << " holds, " << GlobalValue(kBankSize) << " on the device";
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
    dialog->Conversation().Replies().value.Deliver(other);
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

// A switch clicked just before the heartbeat takes a reply to the dialog's read of it (the switch off on the device):
// the heartbeat runs before the message loop hands the click to the dialog. The click still reaches the device.
TEST_F(FcConfigRig, ASwitchClickedJustBeforeItsReadIsAnsweredReachesTheDevice)
{
    dialog->Open();
    auto* toggle = dynamic_cast<paramctrl::KvToggleCtrl*>(dialog->FindControl(kGlobal, kCs1Exclusive));
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->GetButton(), nullptr);
    ASSERT_NE(GlobalValue(kCs1Exclusive), 1.0f) << "the switch is off on the device";

    toggle->GetButton()->setToggleState(true, juce::sendNotificationSync);
    // The heartbeat: the dialog's replies, then the read's answer among them.
    dialog->CollectReplies();
    comm::ParamValueEntry off;
    off.effectId = kGlobal;
    off.parameterId = kCs1Exclusive;
    dialog->Conversation().Replies().value.Deliver(off);
    toggle->dispatchPendingMessages();
    const auto written = [&] {
        const auto& tally = Device().Emulator().Tally();
        return tally.CommandCount(comm::CommandIds::kSetValue, kGlobal, kCs1Exclusive)
                   + tally.CommandCount(comm::CommandIds::kSetValueAsPanel, kGlobal, kCs1Exclusive)
               > 0;
    };
    ASSERT_TRUE(BeatUntil(written));
    EXPECT_EQ(GlobalValue(kCs1Exclusive), 1.0f);
}
