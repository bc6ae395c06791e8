#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>
#include <vector>

namespace effects::presets
{
class PresetTranslator;
}

// Preparing preset SysEx data for the device: model conversion, destination rewrite, and the plan of a
// file import that sends each preset of a file to its own slot.
namespace device::jobs
{
constexpr uint16_t kCurrentPresetLocation = 127;

// True when data is a dump of the connected model, or of a related model it was converted from (data is
// then replaced by the converted bytes). Without a translator related models pass unchanged.
bool CheckSysExHeader(uint8_t connectedModel, juce::MemoryBlock& data, effects::presets::PresetTranslator* translator);
// Writes bank and number into the preset dump header at the start of data; false (data unchanged) when
// data does not start with a whole preset dump header.
bool SetPresetDestination(uint8_t model, uint16_t bank, uint16_t number, juce::MemoryBlock& data);

// One preset of a file, ready to send: its bytes with the destination written in, and its slot
// (-1: the current preset).
struct ImportItem
{
    juce::MemoryBlock bytes;
    int slot = -1;
    uint32_t messageCount = 0;
};

struct ImportPlan
{
    std::vector<ImportItem> items;
    int presetsInFile = 0;
    juce::String error; // set when the plan cannot be made; nothing may be sent then
};

// Cuts the file into its preset dumps and gives them consecutive slots from firstSlot (-1: only the first
// preset, into the current preset); presets past slotCount are left out. Any preset that cannot be
// converted or addressed fails the whole plan.
ImportPlan PlanPresetImport(const juce::MemoryBlock& file, int firstSlot, int slotCount, uint8_t connectedModel,
                            effects::presets::PresetTranslator* translator);

// What a transfer of the plan achieved, from the number of messages the device accepted.
struct ImportOutcome
{
    int written = 0; // leading items whose every message was accepted
    bool complete = false;
    juce::Array<int> writtenSlots;
    juce::String message; // for the user; empty when every planned preset was written
};

ImportOutcome DescribeImportOutcome(const ImportPlan& plan, uint32_t acceptedMessages);
}
