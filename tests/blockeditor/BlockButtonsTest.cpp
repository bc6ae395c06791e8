#include "blockeditor/EditorRig.h"
#include "blockeditor/cabs/CabSlotRules.h"
#include "comm/wire/CommandIds.h"
#include "effects/EffectTypes.h"

namespace blockbuttonstest
{
constexpr juce::uint16 kBlockButton = 65520; // the Amplifier's Zero EQ and Tone Match's Start Both

// The buttons of the Amplifier's EQ page, Tone Match's main page, the Cabinet's and the IR Player's slots, clicked on their pages
// over an emulated Kestrel whose preset holds those blocks.
class BlockButtons : public blockeditortest::EditorRig
{
protected:
    void SetUp() override
    {
        Device().Emulator().WithState([this](emulator::DeviceState& state) {
            int cell = 0;
            for (const auto id : { Amp(), Cabinet(), ToneMatch(), IrPlayer() })
            {
                if (emulator::FindLiveBlock(state, id) != nullptr)
                    continue;
                state.working.grid[static_cast<size_t>(5 + emulator::kGridRows * (2 + cell++))].effectId = id;
                state.working.blocks[id] = emulator::BlockState {};
            }
        });
        EditorRig::SetUp();
    }

    static juce::uint16 Amp() { return static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(10)); }
    static juce::uint16 Cabinet() { return static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(11)); }
    static juce::uint16 ToneMatch() { return static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(51)); }
    static juce::uint16 IrPlayer() { return static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(55)); }

    // The block on the page a click on its tab shows, once the page's values have come.
    void OpenOnPage(juce::uint16 effectId, int pageNumber, const juce::String& pageName)
    {
        editor->SelectBlock(effectId, true);
        ASSERT_TRUE(RefreshUntil([&] { return manager->Operations().ActiveCount() == 0; }));
        auto* tab = editor->GetPageTab(pageNumber);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        EXPECT_EQ(tab->getText(), pageName);
        tab->PostChangeOf(Activated, 0, true);
        ASSERT_NE(editor->GetPage(), nullptr);
        ASSERT_EQ(editor->GetPage()->name, pageName);
    }

    // The page's button, once it takes clicks: the editor enables its page when it takes the end of the operation
    // it was disabled for, from the message loop, so it can still be disabled after the device model has ended every
    // operation, and a click on a disabled button is dropped.
    juce::Button* ButtonOf(juce::uint16 effectId, juce::uint16 paramId)
    {
        auto* button = dynamic_cast<juce::Button*>(ComponentOf(editor->FindParamControl(effectId, paramId)));
        EXPECT_NE(button, nullptr) << paramId;
        if (button != nullptr)
        {
            EXPECT_TRUE(button->isVisible()) << paramId;
            EXPECT_TRUE(RefreshUntil([button] { return button->isEnabled(); })) << paramId;
        }
        return button;
    }

    emulator::RequestTally& Tally() { return Device().Emulator().Tally(); }

    // The slot's mute state on the device: 0 normal, 1 muted, 2 solo.
    int MuteState(int slot)
    {
        return juce::roundToInt(EmulatorValue(Cabinet(), blockeditor::cabs::CabMuteParam(slot), 0) * 2.0f);
    }
};

TEST_F(BlockButtons, ZeroEqOnTheAmplifiersEqPageResetsItsEightBands)
{
    OpenOnPage(Amp(), 2, "EQ");
    auto* zero = ButtonOf(Amp(), kBlockButton);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(editor->FindParamControl(Amp(), kBlockButton)->paramName, "Zero EQ");
    Tally().Reset();
    zero->triggerClick();
    ASSERT_TRUE(RefreshUntil([&] { return Tally().CommandCount(comm::CommandIds::kResetValue) >= 8; }));
    for (juce::uint16 band = 55; band <= 62; ++band)
        EXPECT_EQ(Tally().CommandCount(comm::CommandIds::kResetValue, Amp(), band), 1) << band;
    EXPECT_EQ(Tally().CommandCount(comm::CommandIds::kResetValue), 8) << "the bands only";
}

TEST_F(BlockButtons, StartBothOnToneMatchsMainPageStartsBothCaptures)
{
    OpenOnPage(ToneMatch(), 0, "Main");
    auto* start = ButtonOf(ToneMatch(), kBlockButton);
    ASSERT_NE(start, nullptr);
    Tally().Reset();
    start->triggerClick();
    ASSERT_TRUE(RefreshUntil([&] { return EmulatorValue(ToneMatch(), 3, 0) == 1.0f; }));
    EXPECT_EQ(EmulatorValue(ToneMatch(), 2, 0), 1.0f) << "the reference capture";
    EXPECT_EQ(Tally().CommandCount(comm::CommandIds::kSetValue, ToneMatch(), 2), 1);
    EXPECT_EQ(Tally().CommandCount(comm::CommandIds::kSetValue, ToneMatch(), 3), 1);
}

TEST_F(BlockButtons, CabinetSlotsMuteAndSoloFromTheirButtons)
{
    using namespace blockeditor::cabs;
    OpenOnPage(Cabinet(), 2, "Cabinet");
    auto* mute2 = ButtonOf(Cabinet(), CabMuteButtonParam(2));
    auto* solo2 = ButtonOf(Cabinet(), CabSoloButtonParam(2));
    ASSERT_TRUE(mute2 != nullptr && solo2 != nullptr);
    auto* name1 = ComponentOf(editor->FindParamControl(Cabinet(), CabNameLabelParam(1)));
    auto* name2 = ComponentOf(editor->FindParamControl(Cabinet(), CabNameLabelParam(2)));
    ASSERT_TRUE(name1 != nullptr && name2 != nullptr);
    for (auto* control : editor->GetParamControls())
    {
        auto* other = ComponentOf(control);
        const bool apart = other == nullptr || other == mute2 || !other->isVisible()
                           || !other->getBounds().intersects(mute2->getBounds());
        EXPECT_TRUE(apart) << control->paramName;
    }

    // Mute: the slot's state becomes 1 and its controls dim.
    mute2->triggerClick();
    ASSERT_TRUE(RefreshUntil([&] { return MuteState(2) == CabMuted && mute2->getToggleState(); }))
        << "device " << MuteState(2) << ", button " << mute2->getToggleState() << ", sent "
        << Tally().CommandCount(comm::CommandIds::kSetValue, Cabinet(), CabMuteParam(2));
    EXPECT_FALSE(solo2->getToggleState());
    EXPECT_LT(name2->getAlpha(), 1.0f);
    EXPECT_EQ(name1->getAlpha(), 1.0f);

    // Solo, which an on/off state cannot express: 2; the soloed slot is opaque.
    solo2->triggerClick();
    ASSERT_TRUE(RefreshUntil([&] { return MuteState(2) == CabSolo && solo2->getToggleState(); }));
    EXPECT_FALSE(mute2->getToggleState());
    EXPECT_EQ(name2->getAlpha(), 1.0f);
    // Beside a soloed slot every other slot dims, the slot under the solo stays opaque.
    EXPECT_TRUE(RefreshUntil([&] {
        for (const int slot : { 1, 3, 4 })
            if (!(ComponentOf(editor->FindParamControl(Cabinet(), CabNameLabelParam(slot)))->getAlpha() < 1.0f))
                return false;
        return true;
    })) << "slot 1 alpha "
        << name1->getAlpha();
    EXPECT_EQ(name2->getAlpha(), 1.0f);

    // A second click on the lit solo button sets the slot back to normal, and every slot comes back.
    solo2->triggerClick();
    ASSERT_TRUE(RefreshUntil([&] { return MuteState(2) == CabNormal && !solo2->getToggleState(); }));
    EXPECT_FALSE(mute2->getToggleState());
    EXPECT_TRUE(RefreshUntil([&] { return name1->getAlpha() == 1.0f; })) << "slot 1 alpha " << name1->getAlpha();
}

// The IR Player's slot shows the name of the IR it plays, as the device names it, and its button says what it
// picks.
TEST_F(BlockButtons, TheIrPlayersSlotShowsItsIrsNameBesideItsPickButton)
{
    SetEmulatorValue(IrPlayer(), 0, 0, 0.0f); // bank: Factory 1
    OpenOnPage(IrPlayer(), 2, "IR");
    juce::String expected;
    juce::uint32 type = 0;
    ASSERT_TRUE(RefreshUntil([&] { return manager->GetCabBankInfo(0, 0, expected, type) && expected.isNotEmpty(); }));
    auto* name = dynamic_cast<LUMLabelComponent*>(ComponentOf(editor->FindParamControl(IrPlayer(), 23)));
    ASSERT_NE(name, nullptr) << "the slot's name is a label of the device's IR names";
    EXPECT_TRUE(RefreshUntil([&] { return name->getText() == expected; })) << name->getText() << " for " << expected;
    auto* pick = editor->FindParamControl(IrPlayer(), 21);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->paramName, "Pick IR 1");
}
}
