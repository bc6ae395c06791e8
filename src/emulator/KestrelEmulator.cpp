#include "emulator/KestrelEmulator.h"
#include "emulator/CabErase.h"
#include "emulator/TunerReadings.h"

namespace emulator
{
namespace
{
constexpr int kFirmwareTextLength = 32;
constexpr uint8_t kHardwareRevision = 2;
}

Bytes StatusFrame(uint8_t model, uint8_t function, uint8_t result)
{
    return BuildFrame(model, fn::kStatus, { static_cast<uint8_t>(function & 0x7F), result });
}

KestrelEmulator::KestrelEmulator(const EffectCatalogue& catalogue)
    : m_commands(m_state, catalogue), m_dumps(m_state, catalogue), m_capture(m_state, catalogue)
{
    m_state.ResetToFactory();
}

std::vector<Bytes> KestrelEmulator::Respond(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < kFrameOverhead || data[0] != 0xF0 || data[size - 1] != 0xF7)
        return {};
    const Bytes message(data, data + size);
    if (message[1] != 0x00 || message[2] != 0x6E || message[3] != 0x2B)
        return {};
    const bool probe = message[5] == fn::kProbe;
    if (message[4] != kKestrelModel && !(probe && message[4] == kModelAny))
        return {};
    if (m_faults.dropReplies || m_faults.TakeDropTurn())
    {
        m_tally.Record(message);
        return {};
    }
    std::vector<Bytes> replies;
    {
        const juce::ScopedLock lock(m_lock);
        replies = IsValidFrame(data, size) ? Answer(message) : std::vector<Bytes> { RefuseDamaged(message) };
    }
    // Counted once carried out, so that whoever sees a request counted sees what it did.
    m_tally.Record(message);
    ApplyReplyFaults(replies);
    return replies;
}

std::vector<Bytes> KestrelEmulator::Answer(const Bytes& message)
{
    const uint8_t function = message[5];
    if (function == fn::kProbe)
        return { StatusFrame(kKestrelModel, fn::kProbe, 0) };
    if (function == fn::kFirmwareVersion)
        return { FirmwareReply() };
    if (function == fn::kInfo)
        return { InfoReply() };
    if (function == fn::kCommand)
        return { CommandReply(message) };
    if (function == fn::kTunerState)
        return { SwitchTuner(message) };
    if (function == kClearCabFunction)
        return { StatusFrame(kKestrelModel, function, EraseCab(m_state, message)) };
    if (function == kCaptureFunction)
        return m_capture.Answer(message, m_faults);
    if (function == kCaptureNameFunction)
        return { m_capture.NameLocation(message) };
    if (DumpService::IsDumpRequest(function))
        return DumpReply(message);
    if (DumpService::IsUploadMessage(function))
        return { Acknowledge(message) };
    if (FirmwareUploads::IsUploadMessage(function))
    {
        if (m_faults.refuseAcknowledgements)
            return { StatusFrame(kKestrelModel, function, 3) };
        return m_firmware.Receive(message, kKestrelModel);
    }
    return { StatusFrame(kKestrelModel, function, 0) };
}

// A damaged message is refused; one of an upload also ends that upload, so that nothing half-received is kept.
Bytes KestrelEmulator::RefuseDamaged(const Bytes& message)
{
    const uint8_t function = message[5];
    if (FirmwareUploads::IsUploadMessage(function))
        return m_firmware.RefuseDamaged(message, kKestrelModel);
    if (DumpService::IsUploadMessage(function))
        m_dumps.DropUpload();
    return StatusFrame(kKestrelModel, function, 2);
}

Bytes KestrelEmulator::FirmwareReply() const
{
    const auto& identity = m_state.identity;
    Bytes body;
    body.push_back(static_cast<uint8_t>((identity.firmwareMajor & 0x3F) | (identity.betaFirmware ? 0x40 : 0)));
    body.push_back(static_cast<uint8_t>(identity.firmwareMinor & 0x7F));
    for (uint8_t further : { uint8_t { 0 }, uint8_t { 0 }, kHardwareRevision, uint8_t { 0 }, uint8_t { 0 } })
        body.push_back(further);
    const auto text = NameField(identity.firmwareText);
    for (int i = 0; i < kFirmwareTextLength; ++i)
        body.push_back(static_cast<uint8_t>(text[static_cast<size_t>(i)] & 0x7F));
    return BuildFrame(identity.versionReplyModel, fn::kFirmwareVersion, body);
}

Bytes KestrelEmulator::InfoReply() const
{
    Bytes body;
    AppendSeptets(body, kKestrelModel, 2);
    AppendSeptets(body, kHardwareRevision, 2);
    AppendSeptets(body, kSceneCount, 2);
    AppendSeptets(body, static_cast<uint32_t>(m_state.identity.NamSlotCount()), 2);
    AppendSeptets(body, static_cast<uint32_t>(m_state.identity.PresetCount()), 2);
    return BuildFrame(kKestrelModel, fn::kInfo, body);
}

Bytes KestrelEmulator::CommandReply(const Bytes& message)
{
    DeviceCommand request;
    DeviceCommand reply;
    const int refused = m_faults.refusedCommand;
    if (!DecodeDeviceCommand(message.data(), message.size(), request))
        reply = FailureOf(request, status::kBadArgument);
    else if (refused >= 0 && request.commandId == static_cast<uint32_t>(refused))
        reply = FailureOf(request, status::kBadArgument); // refused: nothing is done
    else
        reply = m_commands.Handle(request);
    if (const uint32_t forced = m_faults.forcedStatus; forced != 0)
    {
        reply.status = forced;
        reply.payload.clear();
    }
    if (m_faults.wrongCommandId)
        reply.commandId = (reply.commandId + 1) & 0x3FFF;
    return EncodeDeviceCommand(kKestrelModel, reply);
}

// The tuner switch: one payload byte, on or off; other bytes leave the tuner alone. Acknowledged in any case.
Bytes KestrelEmulator::SwitchTuner(const Bytes& message)
{
    constexpr size_t kSwitchSize = kFrameOverhead + 1;
    if (message.size() == kSwitchSize)
    {
        const uint8_t code = message[kFrameOverhead - 2];
        if (code == kTunerOnCode || code == kTunerOffCode)
            m_state.tunerOn = code == kTunerOnCode;
    }
    return StatusFrame(kKestrelModel, fn::kTunerState, 0);
}

std::vector<Bytes> KestrelEmulator::DumpReply(const Bytes& request)
{
    auto frames = m_dumps.Dump(request);
    if (frames.empty())
        return { StatusFrame(kKestrelModel, request[5], 2) };
    if (m_faults.shortDumps && frames.size() > 2)
        frames.erase(frames.end() - 2);
    return frames;
}

Bytes KestrelEmulator::Acknowledge(const Bytes& message)
{
    const uint8_t function = message[5];
    const bool refuseFromHere = m_faults.TakeUploadRefusal();
    if (m_faults.refuseAcknowledgements || refuseFromHere)
        return StatusFrame(kKestrelModel, function, 3);
    return StatusFrame(kKestrelModel, function, m_dumps.Receive(message));
}

void KestrelEmulator::ApplyReplyFaults(std::vector<Bytes>& replies)
{
    if (!m_faults.badChecksum)
        return;
    for (auto& reply : replies)
        reply[reply.size() - 2] ^= 0x01;
}

void KestrelEmulator::SetFirmware(int major, int minor, bool beta)
{
    const juce::ScopedLock lock(m_lock);
    m_state.identity.firmwareMajor = major & 0x3F;
    m_state.identity.firmwareMinor = minor & 0x7F;
    m_state.identity.betaFirmware = beta;
}

void KestrelEmulator::SetMarkII(bool markII)
{
    const juce::ScopedLock lock(m_lock);
    if (m_state.identity.markII == markII)
        return;
    m_state.identity.markII = markII;
    m_state.ResetToFactory();
}

void KestrelEmulator::SetDeviceName(const juce::String& name)
{
    const juce::ScopedLock lock(m_lock);
    m_state.identity.deviceName = name;
}

void KestrelEmulator::SetCaptureKey(const ir::CaptureKey& key)
{
    const juce::ScopedLock lock(m_lock);
    m_capture.SetKey(key);
}

void KestrelEmulator::SetDefinitionsChanged(bool changed)
{
    const juce::ScopedLock lock(m_lock);
    m_state.identity.definitionsChanged = changed;
}

void KestrelEmulator::WithState(const std::function<void(DeviceState&)>& f)
{
    const juce::ScopedLock lock(m_lock);
    f(m_state);
}
}
