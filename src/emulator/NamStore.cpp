/*
 * Keeps received NAM models in the device state and plays them back as dumps. Both directions turn
 * bank and slot into one map key through TargetKey, and a negative key means the target is
 * refused. A dump prefers the transfer as it was received, then a model rebuilt from the slot's
 * name record, and last an empty slot's frames.
 */
#include "emulator/NamStore.h"
#include "nam/NamSysEx.h"
#include <cstring>
#include <memory>

namespace emulator
{
namespace
{
// The key of a target in the state's NAM maps; -1 when the device has no such target.
int TargetKey(const DeviceState& state, int bank, int slot)
{
    const int slotCount = state.identity.NamSlotCount();
    if (slotCount == 0)
        return -1;
    if (bank == LUM_NAM::kNamSlotBank)
        return slot <= slotCount ? slot : -1;
    // The scratch pad has the single slot 0 and is kept under the slot count as its key.
    if (bank == LUM_NAM::kNamScratchPadBank)
        return slot == 0 ? slotCount : -1;
    return -1;
}

Frames EmptySlotDump(int selector, int slot)
{
    Frames frames;
    // SysEx data bytes must stay below 0x80, so the slot goes out as two 7-bit halves, low first:
    // slot 200 becomes 0x48, 0x01.
    frames.push_back(BuildFrame(kKestrelModel, fn::kNamHeader,
                                { static_cast<uint8_t>(selector & 0x7F), static_cast<uint8_t>(slot & 0x7F),
                                  static_cast<uint8_t>((slot >> 7) & 0x7F), 0, 0, 1 }));
    Bytes data(2 + 5 * LUM_NAM::kNamWordsPerMessage, 0);
    data[1] = 1;
    for (size_t k = 0; k < LUM_NAM::kNamDataMessageCount; ++k)
        frames.push_back(BuildFrame(kKestrelModel, fn::kNamHeader + 1, data));
    frames.push_back(BuildFrame(kKestrelModel, fn::kNamHeader + 2, Bytes(5, 0)));
    return frames;
}
}

bool StoreNamUpload(DeviceState& state, const Frames& frames)
{
    const auto joined = JoinFrames(frames);
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    if (!LUM_NAM::ParseNamModelSyx(juce::MemoryBlock(joined.data(), joined.size()), *model, bank, slot))
        return false;
    const int key = TargetKey(state, bank, slot);
    if (key < 0)
        return false;
    // The whole transfer is kept, so a later dump returns the bytes that came in.
    state.namDumps[key] = joined;
    // A transfer marked as not valid is still stored and accepted, but the old name record has to
    // go, or the slot would keep the name of its former model.
    if (model->valid == 0)
    {
        state.namRecords.erase(key);
        return true;
    }
    Bytes record(kNamRecordSize, 0);
    // Guards the copy below: the record must be exactly as large as the metadata.
    static_assert(kNamRecordSize == LUM_NAM::kNamMetadataSize);
    std::memcpy(record.data(), &model->metadata, LUM_NAM::kNamMetadataSize);
    state.namRecords[key] = record;
    return true;
}

Frames NamSlotDump(const DeviceState& state, int selector, int slot)
{
    const int key = TargetKey(state, selector, slot);
    if (key < 0)
        return {};
    const auto stored = state.namDumps.find(key);
    if (stored != state.namDumps.end())
        return SplitFrames(stored->second);
    const auto record = state.namRecords.find(key);
    if (record == state.namRecords.end())
        return EmptySlotDump(selector, slot);
    // Only the record is known here, so the dump carries its name in an otherwise reset model. The
    // reset must come before the name is copied in.
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    std::memcpy(model->metadata.name, record->second.data(), LUM_NAM::kNamTextSize - 1);
    juce::MemoryBlock block;
    LUM_NAM::PackNamModelBlock(*model, selector, slot, kKestrelModel, block);
    const auto* bytes = static_cast<const uint8_t*>(block.getData());
    return SplitFrames(Bytes(bytes, bytes + block.getSize()));
}
}
