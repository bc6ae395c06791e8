/*
 * Opens the shared picker from a row of the import dialog, over an emulated device, and checks
 * what it lists and how a name refresh affects it. SetUp identifies the device, joins dialog and
 * picker, and loads a bundle whose IR is row 1. A click in the picker takes effect once Deliver
 * has run the pending messages. A refresh is an operation of the device manager, which the tests
 * run to its end before they look at the picker again.
 */
#include "app/OperationStatusCodes.h"
#include "bundleui/PresetCabBundleImport.h"
#include "device/DeviceTestFixture.h"
#include "emulator/DeviceState.h"
#include "picker/PickerWindow.h"
#include "support/EditorSkin.h"
#include <gtest/gtest.h>

using namespace bundleui;

namespace
{
// Unsigned because SetCabName takes the bank that way; the bundle entry and CabDestination work
// with int, hence the casts.
constexpr juce::uint32 kUser1 = 2;
constexpr int kRoomSlot = 5;

// The import dialog with the shared picker over an identified emulated Kestrel, holding a bundle of one standard
// IR that names User 1, slot 6.
class ImportPicker : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the helper returns from the helper alone. The wrapper ends SetUp
        // too, so the lines below do not run on a device that was not identified.
        ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedModel());

        picker = std::make_unique<PickerWindow>(1280, 932, "PickerWindow", &testsupport::EditorSkin(), prompts);
        picker->SetClock(clock);
        owner.setSize(1280, 932);
        // addChildComponent leaves the picker hidden, so a visible picker later on means that the
        // dialog opened it.
        owner.addChildComponent(*picker);
        ImportDialogLinks links;
        links.prompts = &prompts;
        links.skin = &testsupport::EditorSkin();
        links.device = manager.get();
        links.effects = &effects;
        dialog = std::make_unique<PresetCabBundleImport>(links);
        dialog->SetPicker(picker.get());

        bundle::BUNDLE_DATA bundle;
        bundle.name = "Lead";
        auto* cab = bundle.cabs.add(new bundle::BUNDLE_CAB_DATA());
        cab->bank = static_cast<int>(kUser1);
        cab->number = kRoomSlot;
        cab->name = "Room";
        cab->file = "Room.syx";
        dialog->SetBundle(&bundle);
        ASSERT_EQ(dialog->GetModel().rows.size(), 2) << "the preset and the IR";
    }

    void TearDown() override
    {
        // The dialog holds a plain pointer to the picker and has to go first. The picker is then
        // taken out of its parent before it is destroyed.
        dialog.reset();
        owner.removeAllChildren();
        picker.reset();
    }

    // Delivers the picker's pending answer, as the message loop would.
    void Deliver()
    {
        picker->dispatchPendingMessages();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    }

    // Compares the packed bank and slot, so the same slot number in another bank does not match.
    // Null entries in the list are skipped, and the result is null when the slot is not listed.
    const SLC_ITEM* Item(int slot) const
    {
        for (const auto* item : picker->GetItems())
            if (item != nullptr
                && static_cast<int>(item->number) == bundle::CabDestination(static_cast<int>(kUser1), slot))
                return item;
        return nullptr;
    }

    // Runs the refresh to its end and one heartbeat more, which tells the listeners of its end.
    bool RefreshEnds()
    {
        if (!RunToEnd(device::OP_REFRESH_CAB_NAMES))
            return false;
        manager->Pump();
        return true;
    }

    bool RefreshCabNames()
    {
        // Starts the operation at the manager directly, so the picker has not asked for this
        // refresh. The argument is written after Start but before RefreshEnds runs the operation.
        auto& op = manager->Operations().Get(device::OP_REFRESH_CAB_NAMES);
        manager->Operations().Start(&op);
        op.m_argumentA = 0xFFFFFFFFu;
        return RefreshEnds();
    }

    juce::Component owner;
    std::unique_ptr<PickerWindow> picker;
    std::unique_ptr<PresetCabBundleImport> dialog;
};
}

// The IR row's picker lists the user slots; a stored cab carries the badge of its resolution, an empty slot none
// and is drawn grey.
TEST_F(ImportPicker, CabRowsListUserSlotsMarkedByResolution)
{
    // Types 0, 1 and 2 give the badges S, V and L. The badge column also serves as a flag: an
    // empty text means that no badge is shown and that the name has its own colour, as for slot 3.
    const struct
    {
        int slot;
        const char* name;
        juce::uint32 type;
        const char* badge; // "": unmarked
    } slots[] = {
        { 0, "Standard IR", 0, "S" },
        { 1, "Velvet IR", 1, "V" },
        { 2, "Lumen IR", 2, "L" },
        { 3, "<EMPTY>", 255, "" },
    };
    // The cast is to a reference, so a manager of another type throws here instead of giving a
    // null pointer.
    auto& kestrel = dynamic_cast<device::KvDeviceManager&>(*manager);
    for (const auto& s : slots)
        kestrel.SetCabName(kUser1, s.slot, s.name, s.type);

    // Return on a row opens its picker. Row 0 is the preset, so the IR is row 1.
    dialog->GetModel().returnKeyPressed(1);
    ASSERT_TRUE(picker->isVisible());
    ASSERT_TRUE(dialog->GetModel().IsPickerOpen());
    for (const auto& s : slots)
    {
        const auto* item = Item(s.slot);
        ASSERT_NE(item, nullptr) << s.name;
        EXPECT_EQ(item->name, s.name);
        EXPECT_EQ(item->showBadge, juce::String(s.badge).isNotEmpty()) << s.name;
        EXPECT_EQ(item->badgeText, s.badge) << s.name;
        EXPECT_FALSE(item->showImage) << s.name;
        EXPECT_EQ(item->hasNameColour, juce::String(s.badge).isEmpty()) << s.name << ": only empty slots are grey";
    }
}

// "Refresh Cabinet Names" ending shows an open picker again with the device's names; a closed one stays closed.
TEST_F(ImportPicker, NameRefreshesReopenOnlyAnOpenPicker)
{
    auto& model = dialog->GetModel();
    model.returnKeyPressed(1);
    ASSERT_TRUE(picker->isVisible());
    // The click leaves an answer pending, and Deliver brings it to the model, which then clears
    // its open flag. Both the window and the flag must be closed before the refresh below can show
    // that it reopens nothing.
    picker->buttonClicked(picker->GetControls().GetCloseButton());
    Deliver();
    ASSERT_FALSE(picker->isVisible());
    ASSERT_FALSE(model.IsPickerOpen());

    ASSERT_TRUE(RefreshCabNames());
    // The status proves that the refresh really ran to its end, so the picker did not stay closed
    // merely because nothing happened.
    EXPECT_EQ(Status(), app::kStatusRefreshCabNamesEnd);
    EXPECT_FALSE(picker->isVisible()) << "a refresh the picker did not ask for leaves it closed";
    EXPECT_FALSE(model.IsPickerOpen());

    model.returnKeyPressed(1);
    ASSERT_TRUE(picker->isVisible());
    // The name changes inside the emulated device and nowhere else, so the picker can learn it
    // only by reading the names again.
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.cabNames[bundle::CabDestination(static_cast<int>(kUser1), kRoomSlot)] = "Renamed On Device";
    });
    picker->buttonClicked(picker->GetControls().GetRefreshButton());
    Deliver();
    // Shows that the picker's own button started the operation; RefreshEnds then just carries it
    // through.
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_REFRESH_CAB_NAMES));
    ASSERT_TRUE(RefreshEnds());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(model.IsPickerOpen());
    ASSERT_NE(Item(kRoomSlot), nullptr);
    EXPECT_EQ(Item(kRoomSlot)->name, "Renamed On Device") << "shown again with the refreshed names";
    // The reopened picker still belongs to the IR row, so a choice made now goes to the same entry
    // as before the refresh.
    EXPECT_EQ(model.GetPickRow(), 1);
}
