#pragma once
#include "device/DeviceRecords.h"
#include <juce_core/juce_core.h>
#include <cstdint>
#include <vector>

namespace device::jobs
{
// One command exchange as a job sees it.
struct CommandReply
{
    bool completed = false; // a reply arrived
    uint32_t status = 0;
    uint32_t arg3 = 0;
    std::vector<uint8_t> payload;

    bool Ok() const { return completed && status == 0; }
};

// What an editing job needs of the worker that runs it: the exit request, the progress text, the device
// facts it asks about and the worker's request routines. Every request waits for its reply (3000 ms).
// Called on the worker's thread.
class JobLink
{
public:
    virtual ~JobLink() = default;

    virtual bool ShouldExit() const = 0;
    virtual void SetProgressText(const juce::String& text) = 0;
    virtual uint8_t ModelByte() const = 0;
    virtual bool IsLayoutLinkViewSupported() const = 0;
    // Whether the effect's definition marks the parameter as one a modifier may drive.
    virtual bool MayCarryModifier(uint16_t effectId, uint32_t paramId) const = 0;

    // Sends the command id as given; callers apply the model's command ids.
    virtual CommandReply Command(uint32_t commandId, uint32_t arg1, uint32_t arg2, uint32_t arg3,
                                 const std::vector<uint8_t>& payload = {}) = 0;
    // The current-state block; without force a block already held is reused.
    virtual bool QueryCurrentState(bool force, PresetStateBlock& out) = 0;
    virtual bool QueryBlockState(uint16_t effectId, BlockStateRecord& out) = 0;
    // Every reply byte of the block's dump, in order.
    virtual bool ReadBlockDump(uint16_t effectId, juce::MemoryBlock& bytes) = 0;
    // Sends the messages through the paced sender, each waiting for its acknowledgement; true when all
    // were accepted.
    virtual bool SendMultiMessageAndWait(const juce::MemoryBlock& bytes) = 0;
};
}
