#include "blockeditor/cabs/CabPickerBanks.h"
#include "device/CabBanks.h"
#include "device/DeviceTestFixture.h"
#include "emulator/DeviceState.h"
#include "ircapture/IrCaptureDialog.h"
#include "ircapture/CipherKeyAdvice.h"
#include "ir/CaptureCipher.h"
#include "ircapture/IrCaptureSlotList.h"
#include "paramctrl/records/CabPickerBadges.h"
#include "picker/PickerWindow.h"
#include "support/EditorSkin.h"
#include "support/EngineIdle.h"
#include <gtest/gtest.h>

namespace
{
// The wizard's slot list and closing over an identified emulated Kestrel.
class CaptureSlotsOverRig : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedModel()); }

    device::KvDeviceManager& Kv() { return dynamic_cast<device::KvDeviceManager&>(*manager); }

    // The capture wizard open over the rig, asking the player through prompts.
    struct Wizard
    {
        Wizard(CaptureSlotsOverRig& rig, app::UiPrompts& prompts) : m_rig(rig), dialog(LinksOf(rig, prompts))
        {
            parent.setSize(ircapture::IrCaptureDialog::kWidth, ircapture::IrCaptureDialog::kHeight);
            parent.addChildComponent(dialog);
            dialog.Open(nullptr);
        }
        static ircapture::IrCaptureLinks LinksOf(CaptureSlotsOverRig& rig, app::UiPrompts& prompts)
        {
            ircapture::IrCaptureLinks links;
            links.skin = &testsupport::EditorSkin();
            links.device = rig.manager.get();
            links.engine = rig.engine.get();
            links.clock = &rig.clock;
            links.prompts = &prompts;
            return links;
        }
        // Heartbeats of the wizard until done() holds (bounded).
        bool BeatUntil(const std::function<bool()>& done)
        {
            for (int beat = 0; beat < 200 && !done(); ++beat)
            {
                m_rig.clock.Advance(101);
                dialog.Refresh(static_cast<juce::uint32>(m_rig.clock.NowMs()));
                testsupport::WaitUntilEngineIdle(*m_rig.engine, 5000);
                dialog.CollectReplies();
            }
            return done();
        }
        // Waits until the wizard is ready, then starts a capture.
        bool StartCapture()
        {
            auto& session = dialog.GetSession();
            if (!BeatUntil([&] {
                    return session.GetStatus() == 0 && session.GetState() == ircapturejobs::CaptureState::Idle;
                }))
                return false;
            session.StartTestOrCapture(true);
            return true;
        }

        CaptureSlotsOverRig& m_rig;
        juce::Component parent;
        ircapture::IrCaptureDialog dialog;
    };
};

struct Items
{
    ~Items() { PickerWindow::ClearPickerItems(items, banks); }
    const SLC_ITEM* At(int number) const
    {
        for (const auto* item : items)
            if (item != nullptr && item->number == number)
                return item;
        return nullptr;
    }
    juce::Array<SLC_ITEM*> items;
    juce::Array<PICKER_BANK> banks;
};
}

// In the standard slot list a stored cab shows the badge of its resolution, an empty slot none and grey numbers
// and names.
TEST_F(CaptureSlotsOverRig, StoredSlotsCarryTheirResolutionBadgeAndEmptyOnesAreGrey)
{
    paramctrl::CabPickerSettings icons;
    ASSERT_TRUE(paramctrl::ReadCabPickerSettings(&testsupport::EditorSkin(), icons));
    const struct
    {
        int slot;
        const char* name;
        juce::uint32 type;
        const char* badge; // "": unmarked and grey
    } slots[] = {
        { 0, "Standard IR", 0, "S" },
        { 1, "Velvet IR", 1, "V" },
        { 2, "Lumen IR", 2, "L" },
        { 3, "<EMPTY>", 255, "" },
    };
    for (const auto& s : slots)
        Kv().SetCabName(device::CAB_BANK_USER_1, s.slot, s.name, s.type);

    Items list;
    ircapture::FillCaptureSlotList(Kv(), false, &icons, list.items, list.banks);
    ASSERT_FALSE(list.banks.isEmpty());
    EXPECT_EQ(list.banks[0].name, "User 1");
    for (const auto& s : slots)
    {
        const auto* item = list.At(static_cast<int>(device::CAB_BANK_USER_1) * 1024 + s.slot);
        ASSERT_NE(item, nullptr) << s.name;
        EXPECT_EQ(item->name, s.name);
        const bool stored = juce::String(s.badge).isNotEmpty();
        EXPECT_EQ(item->showBadge, stored) << s.name;
        EXPECT_EQ(item->badgeText, s.badge) << s.name;
        EXPECT_EQ(item->hasNameColour, !stored) << s.name;
        EXPECT_EQ(item->hasNumberColour, !stored) << s.name;
    }
}

// Closing the wizard reads the scratchpad names again (the device left its capture in scratchpad 1); before the
// device's version is known nothing is asked.
TEST_F(CaptureSlotsOverRig, ClosingReadsTheScratchpadNamesAgainOnceTheDeviceIsKnown)
{
    app::ScriptedUiPrompts wizardPrompts;
    ircapture::IrCaptureLinks links;
    links.skin = &testsupport::EditorSkin();
    links.prompts = &wizardPrompts;
    links.device = manager.get();
    juce::Component parent;
    parent.setSize(ircapture::IrCaptureDialog::kWidth, ircapture::IrCaptureDialog::kHeight);
    {
        ircapture::IrCaptureDialog dialog(links);
        parent.addChildComponent(dialog);

        Device().Emulator().WithState(
            [](emulator::DeviceState& state) { state.cabNames[device::CAB_BANK_SCRATCHPAD * 1024] = "Fresh Capture"; });
        dialog.Open(nullptr);
        ASSERT_TRUE(dialog.isVisible());
        ASSERT_FALSE(manager->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES));
        ASSERT_TRUE(dialog.CloseDialog());
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_TRUE(manager->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES));
        EXPECT_EQ(manager->Operations().Get(device::OP_REFRESH_CAB_NAMES).m_argumentA, 0xFFFFFFFEu)
            << "the scratchpads only";
        ASSERT_TRUE(RunToEnd(device::OP_REFRESH_CAB_NAMES));
        juce::String name;
        juce::uint32 type = 0;
        ASSERT_TRUE(Kv().GetCabBankInfo(device::CAB_BANK_SCRATCHPAD, 0, name, type));
        EXPECT_EQ(name, "Fresh Capture");
    }

    ircapture::IrCaptureLinks unknown = links;
    UseModel<device::KvDeviceManager>(); // a device model that has not heard from the device yet
    unknown.device = manager.get();
    ircapture::IrCaptureDialog early(unknown);
    parent.addChildComponent(early);
    early.Open(nullptr);
    ASSERT_TRUE(early.CloseDialog());
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES));
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);
}

// A capture saved to U1.0003 takes the name the device reads back into the device model, where the block
// editor's cab picker for a Cabinet slot lists it.
TEST_F(CaptureSlotsOverRig, ASavedCaptureIsListedByNameInTheBlockEditorsCabPicker)
{
    const ir::CaptureKey key = ir::CipherKey { 0x0BADCAFEu, 0x12345678u, 0x9ABCDEF0u, 0x0F1E2D3Cu };
    manager->SetCaptureKey(key);
    Device().Emulator().SetCaptureKey(key);
    Wizard wizard(*this, prompts);
    auto& session = wizard.dialog.GetSession();
    ASSERT_TRUE(wizard.StartCapture());
    ASSERT_TRUE(wizard.BeatUntil([&] { return !session.GetSamples().empty(); }));

    constexpr int kThirdUserSlot = device::CAB_BANK_USER_1 * 1024 + 2;
    session.SaveTo(ircapturejobs::CaptureSlot::OfRowNumber(kThirdUserSlot), "  My Capture ",
                   manager->Identity().firmware.major);
    juce::String stored;
    juce::uint32 type = 0;
    ASSERT_TRUE(wizard.BeatUntil([&] {
        return Kv().GetCabBankInfo(device::CAB_BANK_USER_1, 2, stored, type) && stored == "My Capture";
    })) << stored;

    // The Cabinet's first slot picker, as the block editor builds it from the device model.
    namespace cabs = blockeditor::cabs;
    const auto context = cabs::CabPickerContextFor(11, 65280, Kv().Features().SupportsFw17A());
    cabs::CabDeviceFacts facts;
    facts.user2Present = Kv().IsCabBankPresent(device::CAB_BANK_USER_2);
    facts.largeMemory = Kv().Features().SupportsFw17LargeMemory();
    facts.fw1701 = Kv().Features().SupportsFw1701();
    Items list;
    cabs::BuildCabPickerItems(
        cabs::PlanCabBanks(context.flags, facts),
        [this](juce::uint32 bank, juce::StringArray& n, juce::Array<juce::uint32>& t, juce::Array<juce::uint16>& l) {
            return Kv().GetCabNames(bank, n, t, l);
        },
        0, nullptr, list.items, list.banks);
    const auto* item = list.At(kThirdUserSlot);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "My Capture");
    EXPECT_EQ(item->numberText.trim(), "U1.0003");
}

// The emulated Kestrel enciphers its capture with a key the editor was not given: the wizard says what cannot work
// once, as it opens, and a capture the device makes all the same (started from the device's side, not by the
// greyed buttons) leaves no samples and no second notice, while the device in the same process holds its own key.
TEST_F(CaptureSlotsOverRig, ACaptureTheEditorHasNoKeyForIsToldOnceAndLeavesNoSamples)
{
    Device().Emulator().SetCaptureKey(ir::CipherKey { 0x0BADCAFEu, 0x12345678u, 0x9ABCDEF0u, 0x0F1E2D3Cu });
    ASSERT_FALSE(manager->GetCaptureKey().has_value());
    app::ScriptedUiPrompts wizardPrompts;
    Wizard wizard(*this, wizardPrompts);
    ASSERT_EQ(wizardPrompts.shown.size(), 1u) << "nothing said as the window opened";
    EXPECT_EQ(wizardPrompts.shown[0].title, "IR Capture");
    EXPECT_EQ(wizardPrompts.shown[0].message, ircapture::MissingCaptureKeyNotice());
    auto& session = wizard.dialog.GetSession();
    ASSERT_TRUE(wizard.StartCapture());
    // The capture runs its course on the device and its results come back enciphered (the heartbeats' limit).
    wizard.BeatUntil([] { return false; });
    EXPECT_TRUE(session.GetSamples().empty());
    EXPECT_EQ(wizardPrompts.shown.size(), 1u) << "told again within one opening";
    ASSERT_TRUE(wizard.dialog.CloseDialog());
}
