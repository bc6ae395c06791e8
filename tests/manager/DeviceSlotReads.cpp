#include "ManagerOverRig.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "nam/NamModel.h"

namespace managerrig
{
juce::String StoredPresetName(mwtest::EmulatedRig& rig, int preset)
{
    juce::String name;
    rig.backend->Device(1).Emulator().WithState(
        [&](emulator::DeviceState& s) { name = s.presets[(size_t) preset].name.trim(); });
    return name;
}

juce::String StoredCabName(mwtest::EmulatedRig& rig, int cab)
{
    juce::MemoryBlock dump, image;
    // The firmware takes standard-bank uploads in the full-resolution form.
    rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
        const int fullRes = cab / 1024 * 16384 + cab % 1024;
        const auto* stored = s.cabDumps.count(cab) != 0             ? &s.cabDumps[cab]
                             : s.fullResIrDumps.count(fullRes) != 0 ? &s.fullResIrDumps[fullRes]
                                                                    : nullptr;
        if (stored != nullptr)
            dump = juce::MemoryBlock(stored->data(), stored->size());
    });
    juce::String name;
    if (!dump.isEmpty() && ir::ParseCabSysex(static_cast<const uint8_t*>(dump.getData()), dump.getSize(), image))
        ir::GetCabIrName(static_cast<const uint32_t*>(image.getData()), name);
    return name.trim();
}

juce::String StoredNamName(mwtest::EmulatedRig& rig, int slot)
{
    juce::String name = "(no record)";
    rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) {
        const auto record = s.namRecords.find(slot);
        if (record != s.namRecords.end())
            name = juce::String(reinterpret_cast<const char*>(record->second.data()),
                                juce::jmin<size_t>(record->second.size(), LUM_NAM::kNamTextSize))
                       .trim();
    });
    return name;
}
}
