/*
 * Works out which model is connected and whether the editor can use it. ChooseModel picks the
 * model byte to ask with, and the Take methods turn replies into the version and information
 * records. versionKnown and identified say whether those records count, so read them first.
 * AcceptIdentifiedDevice then judges the result and shows a message when it refuses.
 */
#include "device/DeviceIdentification.h"
#include "app/GlobalConfiguration.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFunction.h"
#include "device/FirmwareVersion.h"

namespace device
{
// The candidate list and model keep their values too. As the firmware record is not cleared,
// versionKnown alone tells whether it is current.
void DeviceIdentification::Reset()
{
    m_probeAnswered = false;
    m_probedModel = 0;
    identified = false;
    versionKnown = false;
    largerMemory = false;
    m_candidateIndex = 0;
    m_candidateRetries = 0;
    deviceInfo = {};
    deviceText.clear();
}

bool DeviceIdentification::TakeDeviceLock(comm::MidiProcessing* engine, comm::DeviceLockHolder* holder) const
{
    // The lock is taken for m_candidates[0], which stands for the device only when it is the sole
    // candidate. In the other cases true means that no lock was taken.
    if (m_candidates.size() != 1 || holder == nullptr || engine == nullptr)
        return true;
    juce::String input, output;
    engine->GetInputPortName(true, input);
    engine->GetOutputPortName(true, output);
    return comm::CheckDeviceInUse(*holder, m_candidates[0], input, output, engine->GetInProcessPorts(), nullptr);
}

bool DeviceIdentification::ChooseModel(bool afterFailure)
{
    // The count goes up only after a failure: the first two failures keep the candidate, the third
    // moves on and restarts the count at 0.
    if (afterFailure && ++m_candidateRetries >= kMaxAttempts)
    {
        ++m_candidateIndex;
        m_candidateRetries = 0;
    }
    // A probed model takes the place of candidate 0, even with an empty list; after its third
    // failure m_candidates[1] is next. On false, model keeps its last value.
    if (m_probeAnswered && m_candidateIndex == 0)
        model = m_probedModel;
    else if (m_candidateIndex < m_candidates.size())
        model = m_candidates[m_candidateIndex];
    else
        return false;
    return true;
}

void DeviceIdentification::TakeProbeReply(const comm::SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    if (!transaction.GetReply(0, reply))
        return;
    comm::StatusReply status;
    if (comm::ParseStatusReply(reply, status) && status.result == 0)
    {
        m_probedModel = reply.getRawData()[4];
        m_probeAnswered = true;
    }
}

void DeviceIdentification::TakeFirmwareReply(const comm::SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    if (transaction.GetReply(0, reply) && comm::ParseFirmwareVersionReply(reply, firmware))
        versionKnown = true;
}

bool DeviceIdentification::TakeDeviceInfoReply(const comm::SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    if (!transaction.GetReply(0, reply))
        return false;
    comm::DeviceInfoRecord record;
    comm::StatusReply status;
    if (comm::ParseStatusOrInfoReply(reply, record, status))
    {
        deviceInfo = record;
        identified = true;
        return true;
    }
    // Only a reply that is no information record clears the identity; a missing reply has already
    // returned false and left it as it was.
    identified = false;
    deviceInfo = {};
    return false;
}

bool AcceptIdentifiedDevice(const DeviceIdentification& identity, app::UiPrompts& prompts)
{
    const auto model = identity.model;
    // The version number holds the major part from bit 16 up and one byte for each other part:
    // 0x010203 would print as 1.02.03.
    const juce::String title =
        "Corvane"
        + juce::String::formatted(" version %d.%.2d.%.2d", app::kEditorVersionNumber >> 16,
                                  (app::kEditorVersionNumber >> 8) & 0xFF, app::kEditorVersionNumber & 0xFF);
    if (!identity.versionKnown)
    {
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Unknown device",
                            "The version information could not be queried.");
        return false;
    }
    if (model != comm::MODEL_KESTREL)
    {
        prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Incompatible Firmware Version",
                            "The connected device is not compatible with " + title);
        return false;
    }
    if (FirmwareAtLeast(identity.firmware, kRequiredFirmwareMajor, kRequiredFirmwareMinor))
        return true;
    // Copied from the device's record so that fields not set here keep its values; the version
    // becomes 3 + 2 / 100 = 3.02.
    auto required = identity.firmware;
    required.major = kRequiredFirmwareMajor;
    required.minor = kRequiredFirmwareMinor;
    required.version = (float) kRequiredFirmwareMajor + (float) kRequiredFirmwareMinor / 100.0f;
    required.model = model;
    juce::String name, version;
    comm::DescribeDeviceModel(required, name, version, &identity.deviceInfo);
    prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Incompatible Firmware Version",
                        title + " requires " + name + " firmware version " + version
                            + " or later.\nPlease update the connected device.");
    return false;
}
}
