/*
 * Adds the Kestrel's reset commands, its extra effect ids and its memory-size flag to the base
 * device manager. The resets go out only when the firmware checks pass and the command could be
 * built. ParseDeviceInfoReply lets the base class parse first and then derives the flag from the
 * identity.
 */
#include "device/KvDeviceManager.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/SysExFunction.h"
#include "device/FirmwareVersion.h"

namespace device
{
void KvDeviceManager::SendResetCommand(juce::uint16 argument)
{
    if (!IsDeviceKnown())
        return;
    const auto& firmware = Identity().firmware;
    // From 11.02 argument 1 sends nothing, while older firmware gets it through kReadBack. The
    // code changes separately at 19.06, so 15.00 gets kResetDevice with 10001.
    const bool current = FirmwareAtLeast(firmware, 11, 2);
    if (current && argument == 1)
        return;
    const juce::uint32 code = FirmwareAtLeast(firmware, 19, 6) ? 16301 : 10001;
    juce::MidiMessage message;
    if (BuildCommand(current ? comm::CommandIds::kResetDevice : comm::CommandIds::kReadBack, argument, code, 0,
                     message))
        Operations().SendRequest(message, 0, 3000);
}

void KvDeviceManager::SoftResetAmpChannel(juce::uint16 argument)
{
    juce::MidiMessage message;
    if (Features().IsAmpSoftResetSupported()
        && BuildCommand(comm::CommandIds::kAmpChannelSoftReset, argument, kAmpSoftResetConfirmation, 0, message))
        Operations().SendRequest(message, 0, 3000);
}

void KvDeviceManager::InitCapabilities()
{
    if (m_gates.HasBlocks195And196())
    {
        EditEffectIds().Offer(195);
        EditEffectIds().Offer(196);
    }
    NexoDeviceManager::InitCapabilities();
}

bool KvDeviceManager::ParseDeviceInfoReply(comm::SysExTransaction* transaction)
{
    if (!NexoDeviceManager::ParseDeviceInfoReply(transaction))
        return false;
    // Until the device is known, largerMemory keeps its earlier value.
    if (IsDeviceKnown())
        EditIdentity().largerMemory = Identity().deviceInfo.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize
                                      && GetModelId() == comm::MODEL_KESTREL;
    return true;
}
}
