/*
 * Prepares preset dumps for sending and reports how far a transfer got. PlanPresetImport cuts a
 * file into dumps, converts each to the connected model, writes its destination into the header
 * and counts its messages. After the transfer, DescribeImportOutcome matches the accepted message
 * total against those counts, which relies on the items having been sent in plan order.
 */
#include "device/jobs/PresetImport.h"
#include "comm/wire/DumpBuilders.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExStreamSplitter.h"
#include "device/jobs/LeadingMessage.h"
#include "effects/presets/PresetTranslator.h"

namespace device::jobs
{
namespace
{
constexpr int kPresetsPerBank = 128;

const char* const kConvertError = "Import Preset Error: Unable to convert preset data.";
const char* const kDestinationError = "Import Preset Error: Unable to set destination preset number.";

// Takes only differing models, since the caller has already passed equal ones. The relation is not
// symmetric: a connected 6 takes data of 3, but a connected 3 takes no other model.
bool AcceptsModel(uint8_t connected, uint8_t data)
{
    switch (connected)
    {
        case 5: return data == 10;
        case 6: return data == 3 || data == 7;
        case 7: return data == 3 || data == 6;
        case 10: return data == 5;
        case 16: return data == 17 || data == 18;
        case 17: return data == 16 || data == 18;
        case 18: return data == 16 || data == 17;
        default: return false;
    }
}

const uint8_t* Bytes(const juce::MemoryBlock& block)
{
    return static_cast<const uint8_t*>(block.getData());
}

bool StartsWithMaker(const juce::MemoryBlock& data)
{
    // Six bytes are required so that callers can read the model at index 4 and the function at
    // index 5.
    return data.getSize() >= 6 && comm::HasMakerHeader(Bytes(data), data.getSize());
}

uint32_t CountMessages(const juce::MemoryBlock& data)
{
    uint32_t count = 0;
    // Data bytes inside a SysEx message stay below 0x80, so each end byte closes one message.
    for (size_t i = 0; i < data.getSize(); ++i)
        count += Bytes(data)[i] == comm::kSysExEnd ? 1u : 0u;
    return count;
}

// A whole dump: its last message is a preset footer.
bool EndsWithFooter(const juce::MemoryBlock& data)
{
    const auto* b = Bytes(data);
    const size_t size = data.getSize();
    if (size < 7 || b[size - 1] != comm::kSysExEnd)
        return false;
    // Walks back from the final end byte to the nearest start byte, which opens the last message.
    // The loop also stops at index 0, hence the second check for a start byte below.
    size_t start = size - 1;
    while (start > 0 && b[start] != comm::kSysExStart)
        --start;
    return b[start] == comm::kSysExStart && start + 5 < size && b[start + 5] == comm::FN_PRESET_FOOTER;
}

// The preset dumps of a file: each from its header up to and including its footer.
bool SplitPresets(const juce::MemoryBlock& file, std::vector<juce::MemoryBlock>& presets)
{
    if (!StartsWithMaker(file))
        return false;
    std::vector<juce::MemoryBlock> pieces;
    // The first message's model byte is used to split the whole file.
    comm::SplitSysExStream(Bytes(file), file.getSize(), comm::FN_PRESET_HEADER, Bytes(file)[4], pieces);
    for (auto& piece : pieces)
    {
        // One piece that does not open with a preset header rejects the file, even if earlier
        // pieces were already added to presets.
        if (piece.getSize() < 6 || Bytes(piece)[5] != comm::FN_PRESET_HEADER)
            return false;
        presets.push_back(std::move(piece));
    }
    return !presets.empty();
}
}

bool CheckSysExHeader(uint8_t connectedModel, juce::MemoryBlock& data, effects::presets::PresetTranslator* translator)
{
    if (!StartsWithMaker(data))
        return false;
    const uint8_t dataModel = Bytes(data)[4];
    if (dataModel == connectedModel)
        return true;
    if (!AcceptsModel(connectedModel, dataModel))
        return false;
    if (translator == nullptr)
        return true;
    juce::MemoryBlock converted;
    // Load, translate and write must run in this order, and the first failure ends the chain. The
    // result goes to a separate block, so data keeps its original bytes when conversion fails.
    if (!translator->LoadSysEx(data, dataModel) || !translator->TranslateToModel(connectedModel)
        || !translator->WriteSysEx(converted) || converted.isEmpty())
        return false;
    data = std::move(converted);
    return true;
}

bool SetPresetDestination(uint8_t model, uint16_t bank, uint16_t number, juce::MemoryBlock& data)
{
    const auto length = LeadingMessageLength(data);
    if (data.getSize() < 6 || Bytes(data)[5] != comm::FN_PRESET_HEADER || length == 0)
        return false;
    comm::PresetDumpHeader header;
    if (!comm::ParsePresetDumpHeader(juce::MidiMessage(data.getData(), static_cast<int>(length)), header))
        return false;
    juce::MidiMessage rebuilt;
    // The word count is carried over from the old header because only the destination and model
    // are being set.
    comm::BuildPresetDumpHeader(rebuilt, model, bank, number, static_cast<uint16_t>(header.wordCount));
    return ReplaceLeadingMessage(data, rebuilt);
}

ImportPlan PlanPresetImport(const juce::MemoryBlock& file, int firstSlot, int slotCount, uint8_t connectedModel,
                            effects::presets::PresetTranslator* translator)
{
    ImportPlan plan;
    std::vector<juce::MemoryBlock> presets;
    if (!SplitPresets(file, presets))
    {
        plan.error = kDestinationError;
        return plan;
    }
    plan.presetsInFile = static_cast<int>(presets.size());
    // Clamped at 0 so that a firstSlot past slotCount does not become a huge unsigned count; the
    // plan is then empty, without an error. With firstSlot 510, slotCount 512 and five presets,
    // two are planned, for slots 510 and 511, while presetsInFile stays 5.
    const size_t wanted = firstSlot < 0 ? 1 : static_cast<size_t>(std::max(0, slotCount - firstSlot));
    for (size_t i = 0; i < presets.size() && i < wanted; ++i)
    {
        ImportItem item;
        item.bytes = presets[i];
        item.slot = firstSlot < 0 ? -1 : firstSlot + static_cast<int>(i);
        // Slot 300 becomes bank 2, number 44. For the current preset, bank and number both carry
        // kCurrentPresetLocation.
        const auto bank = static_cast<uint16_t>(item.slot < 0 ? kCurrentPresetLocation : item.slot / kPresetsPerBank);
        const auto number = static_cast<uint16_t>(item.slot < 0 ? kCurrentPresetLocation : item.slot % kPresetsPerBank);
        // Conversion comes first because it replaces the bytes, and with them any destination
        // already written.
        if (!CheckSysExHeader(connectedModel, item.bytes, translator))
            plan.error = kConvertError;
        else if (!EndsWithFooter(item.bytes) || !SetPresetDestination(connectedModel, bank, number, item.bytes))
            plan.error = kDestinationError;
        if (plan.error.isNotEmpty())
        {
            // Items prepared earlier are dropped too, so a failed plan never holds a partial
            // import.
            plan.items.clear();
            return plan;
        }
        // Counted on the final bytes, since conversion may change the number of messages.
        item.messageCount = CountMessages(item.bytes);
        plan.items.push_back(std::move(item));
    }
    return plan;
}

ImportOutcome DescribeImportOutcome(const ImportPlan& plan, uint32_t acceptedMessages)
{
    ImportOutcome outcome;
    uint32_t used = 0;
    for (const auto& item : plan.items)
    {
        // A running total: an item counts only when all messages up to its end were accepted. With
        // two items of 6 messages and 10 accepted, the first counts (6) and the second does not
        // (12).
        used += item.messageCount;
        if (used > acceptedMessages)
            break;
        ++outcome.written;
        outcome.writtenSlots.add(item.slot);
    }
    outcome.complete = outcome.written == static_cast<int>(plan.items.size());
    if (outcome.complete)
        return outcome;
    juce::StringArray slots;
    for (const auto slot : outcome.writtenSlots)
        slots.add(slot < 0 ? juce::String("current preset") : juce::String(slot));
    // The number shown is the preset's position in the plan, counted from 1, whereas the written
    // list shows slot numbers as stored.
    outcome.message = "Import Preset Error: The device did not accept preset " + juce::String(outcome.written + 1)
                      + " of " + juce::String(plan.items.size()) + ". "
                      + (outcome.written == 0 ? juce::String("No preset was written.")
                                              : "Written: " + slots.joinIntoString(", ") + ".");
    return outcome;
}
}
