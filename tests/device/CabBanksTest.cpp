/*
 * Tests which cab banks a unit has, how slots are named, found and typed, and how cabs are
 * exported and imported. The rules are asked of a GateModel, whose answers depend on the firmware
 * and unit size given to Identify. The transfers run against an emulated device: the unit is
 * identified, a call starts the operation and returns whether it was taken, and RunToEnd carries
 * it to its end. Results, status, prompts and slot names are read after that.
 */
#include "DeviceTestFixture.h"
#include "GateModel.h"
#include "emulator/DumpWriter.h"

namespace
{
using devicetest::GateModel;

// Firmware and unit size decide together: 33 with 512 has no second user bank, 33 with 1024 has
// one, and 32 with 512 still counts it as a user bank.
TEST(CabBanks, SecondUserBankOnlyOnTheLargerUnitFromFirmware33)
{
    GateModel small;
    small.Identify(33, 0, 512);
    juce::String name = "unchanged";
    EXPECT_FALSE(small.GetCabBankName(device::CAB_BANK_USER_2, false, name));
    // A refused lookup leaves the caller's string alone, so the return value has to be checked
    // before the name is used.
    EXPECT_EQ(name, "unchanged");
    EXPECT_FALSE(small.IsUserCabBank(device::CAB_BANK_USER_2));
    EXPECT_FALSE(small.IsWritableCabBank(device::CAB_BANK_USER_2));
    EXPECT_FALSE(small.ExportUserCab(device::CAB_BANK_USER_2, 0));
    juce::Array<juce::uint32> banks;
    small.GetCabBanks(true, true, true, banks);
    // Arrays compare position by position, so the order in which the banks are listed is checked
    // along with their number.
    EXPECT_EQ(banks, juce::Array<juce::uint32>({ 2u, 6u, 5u }));

    GateModel large;
    large.Identify(33, 0, 1024);
    EXPECT_TRUE(large.GetCabBankName(device::CAB_BANK_USER_2, true, name));
    EXPECT_EQ(name, "U2");
    EXPECT_TRUE(large.IsWritableCabBank(device::CAB_BANK_USER_2));

    GateModel older;
    older.Identify(32, 0, 512);
    EXPECT_TRUE(older.IsUserCabBank(device::CAB_BANK_USER_2));
    EXPECT_FALSE(older.GetCabBankName(7, false, name));
}

TEST(CabBanks, NamesAndFreeSlots)
{
    EXPECT_EQ(device::DisplayedCabName("  "), "<EMPTY>");
    EXPECT_EQ(device::DisplayedCabName(" Vintage 4x12 "), "Vintage 4x12");
    EXPECT_TRUE(device::IsFreeCabName("EMPTY"));
    EXPECT_TRUE(device::IsFreeCabName("<EMPTY>"));
    // The match is case-sensitive: a cab that a player named "empty" still occupies its slot.
    EXPECT_FALSE(device::IsFreeCabName("empty"));

    GateModel model;
    model.Identify(33, 0);
    juce::Array<device::CabNameEntry> entries;
    for (const auto& entry :
         { device::CabNameEntry { "Room", 1 }, device::CabNameEntry { "", 255 }, device::CabNameEntry { "EMPTY", 0 } })
        entries.add(entry);
    model.SetScratchpadCabNames(entries);
    // The search includes its starting slot and goes by name, whatever the type. From 0 it passes
    // "Room" and stops at the blank slot 1; from 2 it returns 2, named "EMPTY" with type 0. From 3
    // it is past the three entries and gives 0xFFFFFFFF, the same answer as for a factory bank.
    EXPECT_EQ(model.FindEmptyCabSlot(device::CAB_BANK_SCRATCHPAD, 0), 1u);
    EXPECT_EQ(model.FindEmptyCabSlot(device::CAB_BANK_SCRATCHPAD, 2), 2u);
    EXPECT_EQ(model.FindEmptyCabSlot(device::CAB_BANK_SCRATCHPAD, 3), 0xFFFFFFFFu);
    EXPECT_EQ(model.FindEmptyCabSlot(device::CAB_BANK_FACTORY_1, 0), 0xFFFFFFFFu);
    juce::StringArray names;
    juce::Array<juce::uint32> types;
    juce::Array<juce::uint16> locations;
    EXPECT_EQ(model.GetCabNames(device::CAB_BANK_SCRATCHPAD, names, types, locations), 3);
    EXPECT_EQ(names[1], "<EMPTY>");
    // A location is the bank number times 1024 plus the slot: 5 * 1024 + 2 = 5122.
    EXPECT_EQ(locations[2], 5122);
}

TEST(CabBanks, SlotTypeMapping)
{
    GateModel model;
    // Before Identify there is no firmware to choose a mapping by, so even 1 gives 255, the answer
    // for an unknown type. Afterwards the same value can differ by version: 2 maps to 2 on
    // firmware 17 but to 255 on 16.
    EXPECT_EQ(model.MapCabSlotType(1), 255u);
    model.Identify(17, 0);
    EXPECT_EQ(model.MapCabSlotType(2), 2u);
    EXPECT_EQ(model.MapCabSlotType(3), 255u);
    model.Identify(16, 0);
    EXPECT_EQ(model.MapCabSlotType(0x10), 1u);
    EXPECT_EQ(model.MapCabSlotType(0), 0u);
    EXPECT_EQ(model.MapCabSlotType(2), 255u);
    EXPECT_EQ(device::CabTypeOfMarker(176), 2u);
    EXPECT_EQ(device::CabTypeOfMarker(7), 255u);
}

class CabExport : public devicetest::DeviceModelFixture
{
};

TEST_F(CabExport, ExportedCabArrivesAsTheLastCabImage)
{
    ASSERT_TRUE(Identify());
    ASSERT_TRUE(manager->ExportUserCab(device::CAB_BANK_USER_1, 0));
    // Refused although it names another slot, because one export runs at a time. This has to be
    // asked before RunToEnd, while the first is still under way.
    EXPECT_FALSE(manager->ExportUserCab(device::CAB_BANK_USER_1, 1));
    ASSERT_TRUE(RunToEnd(device::OP_EXPORT_USER_CAB));
    EXPECT_EQ(manager->Operations().Get(device::OP_EXPORT_USER_CAB).m_result, app::kStateMachineCompleted);
    EXPECT_GT(manager->GetLastCabImage().getSize(), 0u);
}

TEST_F(CabExport, ShortDumpLeavesTheImageAlone)
{
    ASSERT_TRUE(Identify());
    Device().Faults().shortDumps = true;
    ASSERT_TRUE(manager->ExportUserCab(device::CAB_BANK_USER_1, 0));
    // The callable has RunToEnd move the clock on to the time-out, as for the silent device in the
    // import tests.
    ASSERT_TRUE(RunToEnd(device::OP_EXPORT_USER_CAB, [] { return true; }));
    EXPECT_EQ(manager->GetLastCabImage().getSize(), 0u);
}

// Uploads of a packed cab into scratchpad slot 3.
class CabImport : public devicetest::DeviceModelFixture
{
protected:
    static constexpr int kSlot = 3;
    // The number the dump is built with and the key under which the emulator is searched for it: 5
    // * 1024 + 3 = 5123. It has to agree with the bank and slot that Import passes separately.
    static constexpr int kCabNumber = 5 * 1024 + kSlot;

    void SetUp() override
    {
        ASSERT_TRUE(Identify());
        juce::Array<device::CabNameEntry> entries;
        for (int i = 0; i < device::kScratchpadCabSlots; ++i)
            entries.add({ "EMPTY", 255 });
        // Marks each scratchpad slot free, so SlotName starts as "EMPTY" and a later change of
        // name can come only from the import.
        manager->SetScratchpadCabNames(entries);
        // The dump is several frames; they are joined in order into the single block that the
        // import takes.
        for (const auto& frame : emulator::BuildCabDump(16, kCabNumber, std::vector<uint32_t>(2048, 7)))
            upload.append(frame.data(), frame.size());
    }

    bool Import() { return manager->ImportPackedUserCab(device::CAB_BANK_SCRATCHPAD, kSlot, upload, "Room Mic", 2); }

    bool DeviceHoldsTheCab()
    {
        bool held = false;
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { held = state.cabDumps.count(kCabNumber) != 0; });
        return held;
    }

    juce::String SlotName()
    {
        juce::String name;
        juce::uint32 type = 0;
        manager->GetCabBankInfo(device::CAB_BANK_SCRATCHPAD, kSlot, name, type);
        return name;
    }

    juce::MemoryBlock upload;
};

TEST_F(CabImport, AcceptedUploadNamesTheSlot)
{
    ASSERT_TRUE(Import());
    EXPECT_FALSE(Import()) << "an import is already running";
    ASSERT_TRUE(RunToEnd(device::OP_IMPORT_USER_CAB));
    EXPECT_EQ(manager->Operations().Get(device::OP_IMPORT_USER_CAB).m_result, app::kStateMachineCompleted);
    EXPECT_EQ(Status(), 82u);
    EXPECT_TRUE(DeviceHoldsTheCab());
    EXPECT_EQ(SlotName(), "Room Mic");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(CabImport, RefusedOrDroppedUploadFailsWithTheAlertAndKeepsTheName)
{
    // Both passes share one fixture, so the prompts and faults of the first are cleared before the
    // second. That the second import starts at all shows that a failed one does not block the
    // next.
    for (const bool refuse : { true, false })
    {
        SCOPED_TRACE(refuse ? "refused" : "dropped");
        prompts.shown.clear();
        Device().Faults().Clear();
        if (refuse)
            Device().Faults().refuseAcknowledgements = true;
        else
            Device().Faults().dropReplies = true;
        ASSERT_TRUE(Import());
        // Only the silent device needs the clock moved on to its time-out: moving it while the refusal is on
        // its way would time the upload out before the answer arrives.
        ASSERT_TRUE(refuse ? RunToEnd(device::OP_IMPORT_USER_CAB)
                           : RunToEnd(device::OP_IMPORT_USER_CAB, [] { return true; }));
        EXPECT_EQ(manager->Operations().Get(device::OP_IMPORT_USER_CAB).m_result, app::kStateMachineFailed);
        ASSERT_EQ(prompts.shown.size(), 1u);
        // A refusal is the device's answer, told in its words; a silent device is the time-out.
        EXPECT_TRUE(prompts.shown[0].message.contains(refuse
                                                          ? "The Kestrel refused the data sent for \"Import User Cab\""
                                                          : "Import User Cab : multimsg_timer_check"))
            << prompts.shown[0].message;
        // The name must not change on failure, or the list would show a cab that the device does
        // not hold.
        EXPECT_EQ(SlotName(), "EMPTY");
        EXPECT_EQ(Status(), app::kStatusOperationEnded);
    }
    EXPECT_FALSE(DeviceHoldsTheCab());
}

TEST_F(CabImport, OnlyUserBanksTakeImports)
{
    EXPECT_FALSE(manager->ImportPackedUserCab(device::CAB_BANK_FACTORY_1, 0, upload, "Factory", 2));
    // This bank does take imports; here it is the empty upload that is refused. Both calls fail
    // before an operation starts, so none is left active.
    EXPECT_FALSE(manager->ImportPackedUserCab(device::CAB_BANK_USER_1, 0, {}, "Nothing", 2));
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);
}
}
