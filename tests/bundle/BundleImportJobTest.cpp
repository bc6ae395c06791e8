#include "BundleJobFixture.h"
#include "comm/wire/CommandIds.h"
#include "nam/NamModel.h"
#include "nam/NamSysEx.h"
#include <cmath>

namespace
{
using namespace bundletest;

constexpr int kUser1 = 2;
constexpr int kSourceCab = 5;
constexpr int kTargetCab = 40;
constexpr int kSourceNam = 1;
constexpr int kTargetNam = 7;
constexpr int kTargetPreset = 10;
constexpr juce::uint32 kChangePreset = 39;
constexpr juce::uint32 kSavePreset = 38;

// The model of a NAM transfer packed for one slot, to compare transfers read from different slots.
juce::MemoryBlock ModelAt(const juce::MemoryBlock& transfer, int slot)
{
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint8 bank = 0;
    juce::uint16 readSlot = 0;
    if (!LUM_NAM::ParseNamModelSyx(transfer, *model, bank, readSlot))
        return {};
    std::vector<juce::MidiMessage> messages;
    LUM_NAM::PackNamModelSysEx(*model, 0, slot, 16, messages);
    juce::MemoryBlock bytes;
    for (const auto& message : messages)
        bytes.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    return bytes;
}

class BundleImportRoundTrip : public BundleJobFixture
{
protected:
    // Exports Cab 1 (slots 1 and 2 of channel A on one User 1 IR) and NAM Player 1 (all channels on one model), then
    // gives every item a new destination, as the import table does.
    void ExportAndRetarget()
    {
        Arrange({ { kCab1, { { 0, { { 0, kUser1 }, { 4, kSourceCab }, { 1, kUser1 }, { 5, kSourceCab } } } } },
                  { kNamPlayer1,
                    { { 0, { { 0, kSourceNam } } },
                      { 1, { { 0, kSourceNam } } },
                      { 2, { { 0, kSourceNam } } },
                      { 3, { { 0, kSourceNam } } } } } });
        Device().Emulator().WithState([](emulator::DeviceState& state) { state.working.name = "Shared Tone"; });
        ASSERT_TRUE(Export());
        ASSERT_EQ(record.nams.size(), 4);
        exported = record;
        record.location = kTargetPreset;
        record.importPreset = true;
        int userIrs = 0;
        for (auto* cab : record.cabs)
            if (cab->bank == kUser1 && cab->number == kSourceCab)
            {
                cab->number = kTargetCab;
                cab->selected = true;
                ++userIrs;
            }
        ASSERT_EQ(userIrs, 2);
        for (auto* nam : record.nams)
        {
            nam->slot = kTargetNam;
            nam->selected = true;
        }
        Device().Emulator().WithState([](emulator::DeviceState& state) {
            state.cabDumps.erase(kUser1 * 1024 + kTargetCab);
            state.fullResIrDumps.erase(kUser1 * 16384 + kTargetCab);
            state.namDumps.erase(kTargetNam);
            state.namRecords.erase(kTargetNam);
        });
        Device().Emulator().Tally().Reset();
    }

    // A whole-number parameter of the stored preset as the player sees it; -1 when the preset does not hold it.
    long Stored(int effectId, int channel, int param)
    {
        long value = -1;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& blocks = state.presets[static_cast<size_t>(kTargetPreset)].blocks;
            const auto block = blocks.find(effectId);
            if (block == blocks.end())
                return;
            const auto& values = block->second.values[static_cast<size_t>(channel)];
            const auto found = values.find(param);
            const auto* definition = emulator::EffectCatalogue::BuiltIn().FindParam(effectId, param);
            if (found != values.end() && definition != nullptr)
                value = std::lround(definition->minimum + (definition->maximum - definition->minimum) * found->second);
        });
        return value;
    }

    // Whether the device received an IR for the target slot, in either of the formats the firmware takes.
    bool HoldsTargetIr()
    {
        bool held = false;
        Device().Emulator().WithState([&held](emulator::DeviceState& state) {
            held = state.cabDumps.count(kUser1 * 1024 + kTargetCab) != 0
                   || state.fullResIrDumps.count(kUser1 * 16384 + kTargetCab) != 0;
        });
        return held;
    }

    juce::MemoryBlock NamDumpAt(int slot)
    {
        juce::MemoryBlock dump;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto found = state.namDumps.find(slot);
            if (found != state.namDumps.end())
                dump = juce::MemoryBlock(found->second.data(), found->second.size());
        });
        return dump;
    }

    juce::String PresetName(int preset)
    {
        juce::String name;
        Device().Emulator().WithState(
            [&](emulator::DeviceState& state) { name = state.presets[static_cast<size_t>(preset)].name; });
        return name;
    }

    bundle::BUNDLE_DATA exported;
};

// The preset lands at its destination with its IR and NAM references pointed at the new slots, which then hold
// the IR and the model the bundle carried.
TEST_F(BundleImportRoundTrip, WritesTheItemsAndPointsThePresetAtThem)
{
    ASSERT_NO_FATAL_FAILURE(ExportAndRetarget());
    ASSERT_TRUE(Import());

    EXPECT_EQ(PresetName(kTargetPreset), exported.name);
    EXPECT_EQ(Stored(kCab1, 0, 0), kUser1);
    EXPECT_EQ(Stored(kCab1, 0, 4), kTargetCab);
    EXPECT_EQ(Stored(kCab1, 0, 1), kUser1) << "the shared entry is a reference of its own";
    EXPECT_EQ(Stored(kCab1, 0, 5), kTargetCab);
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ(Stored(kNamPlayer1, channel, 0), kTargetNam) << channel;

    EXPECT_TRUE(HoldsTargetIr());
    juce::String name;
    juce::uint32 type = 0;
    ASSERT_TRUE(manager->GetCabBankInfo(kUser1, kTargetCab, name, type));
    EXPECT_EQ(name, record.cabs[0]->name);
    const auto model = NamDumpAt(kTargetNam);
    ASSERT_FALSE(model.isEmpty());
    EXPECT_EQ(ModelAt(model, kTargetNam), ModelAt(exported.nams[0]->data, kTargetNam));
    Device().Emulator().WithState(
        [](emulator::DeviceState& state) { EXPECT_EQ(state.namRecords.count(kTargetNam), 1u); });
}

// A member that is not what it claims to be is never sent, and the rest still goes; a preset change the device
// refuses leaves the destination's preset unchanged and unstored, while the IRs and models still go.
TEST_F(BundleImportRoundTrip, SendsNoUncheckedMemberAndStoresNothingAfterAFailedPresetChange)
{
    struct Case
    {
        const char* what;
        bool foreignPresetMessage;
        bool foreignNamMessage;
        bool refuseChange;
        int changes;
        bool presetStored;
        bool modelWritten;
    };
    const Case cases[] = {
        { "preset message of another function", true, false, false, 0, false, true },
        { "NAM message of another function", false, true, false, 1, true, false },
        { "refused preset change", false, false, true, 1, false, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(ExportAndRetarget());
        const auto before = PresetName(kTargetPreset);
        // The function byte of the second message: a preset data message, or the NAM model's first data message.
        const auto foreign = [](juce::MemoryBlock& data) {
            auto* bytes = static_cast<juce::uint8*>(data.getData());
            for (size_t i = 1; i + 5 < data.getSize(); ++i)
                if (bytes[i] == 0xF0)
                {
                    bytes[i + 5] = 0x33;
                    return;
                }
        };
        if (c.foreignPresetMessage)
            foreign(record.data);
        if (c.foreignNamMessage)
            foreign(record.nams[0]->data);
        if (c.refuseChange)
            Device().Emulator().Faults().refusedCommand = static_cast<int>(kChangePreset);
        ASSERT_TRUE(Import());
        Device().Emulator().Faults().Clear();

        EXPECT_EQ(Device().Emulator().Tally().CommandCount(kChangePreset), c.changes);
        EXPECT_EQ(Device().Emulator().Tally().CommandCount(kSavePreset), c.presetStored ? 1 : 0);
        EXPECT_EQ(Device().Emulator().Tally().CommandCount(comm::CommandIds::kSetValue) > 0, c.presetStored);
        EXPECT_EQ(PresetName(kTargetPreset), c.presetStored ? exported.name : before);
        EXPECT_EQ(!NamDumpAt(kTargetNam).isEmpty(), c.modelWritten);
        EXPECT_TRUE(HoldsTargetIr()) << "the IR goes all the same";
    }
}

// Unselected items are left alone, and without importPreset no preset is touched.
TEST_F(BundleImportRoundTrip, WritesOnlySelectedItemsAndThePresetOnlyWhenAsked)
{
    ASSERT_NO_FATAL_FAILURE(ExportAndRetarget());
    record.importPreset = false;
    for (auto* nam : record.nams)
        nam->selected = false;
    ASSERT_TRUE(Import());
    EXPECT_EQ(Device().Emulator().Tally().CommandCount(kChangePreset), 0);
    EXPECT_TRUE(NamDumpAt(kTargetNam).isEmpty());
    EXPECT_TRUE(HoldsTargetIr());
}
}
