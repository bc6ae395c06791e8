#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrame.h"
#include "device/DeviceRecords.h"
#include "device/KvDeviceManager.h"
#include "effects/CabLocation.h"
#include "ir/CabImage.h"
#include "managerjobs/TulvarManageThread.h"
#include "nam/NamModel.h"
#include "nam/NamSysEx.h"

namespace managerjobs
{
namespace
{
constexpr int kPresetSteps = 6;
constexpr int kCabSteps = 3;
constexpr int kNamSteps = 3;
constexpr juce::uint32 kJobSlotsPerBank = 1024;
constexpr juce::uint8 kClearCabFunction = 0x1B;
constexpr juce::uint16 kEditBuffer = 0x7F;
constexpr int kNameFieldBytes = 32;
const juce::String kEmptyCabName { "<EMPTY>" };

juce::uint32 NamMetadataCommand(juce::uint8 modelByte)
{
    return modelByte == 16 ? 136u : (modelByte == 18 ? 177u : 0u);
}
}

// Per job: data ready, change, dump into the edit buffer, name, store, name read back.
void TulvarManageThread::WritePresets()
{
    const double step = 1.0 / (kPresetSteps * juce::jmax(1, m_jobs.size()));
    for (int i = 0; i < m_jobs.size() && !threadShouldExit(); ++i)
    {
        WaitWhilePaused();
        if (threadShouldExit())
            break;
        auto& job = *m_jobs[i];
        const auto status =
            "Writing preset " + juce::String(static_cast<int>(job.location) + m_links.presetDisplayOffset);
        const double base = kPresetSteps * i * step;
        Publish(base, status);
        if (WritePresetJob(job, base, step, status))
            MarkDone(job);
    }
}

// A job without data renames the stored preset in place: the preset is loaded, renamed and stored as it is.
bool TulvarManageThread::WritePresetJob(MANAGE_JOB& job, double base, double step, const juce::String& status)
{
    const bool hasData = !job.data.isEmpty();
    if (!hasData && job.rename == 0)
        return false;
    // A dump of another model, or one that cannot be converted, is never sent.
    if (hasData
        && (m_links.device == nullptr || !m_links.device->CheckSysExHeader(job.data)
            || !m_links.device->SetPresetDestination(kEditBuffer, kEditBuffer, job.data)))
        return false;
    Publish(base + step, status);
    if (threadShouldExit() || !m_requests.ChangePreset(job.location))
        return false;
    Publish(base + 2 * step, status);
    if (hasData && (threadShouldExit() || !m_requests.SendMultiMessageAndWait(job.data)))
        return false;
    Publish(base + 3 * step, status);
    if (job.rename != 0 && (threadShouldExit() || !SendPresetName(job.name)))
        return false;
    Publish(base + 4 * step, status);
    if (threadShouldExit() || !m_requests.SavePreset(job.location, kStoreTimeoutMs))
        return false;
    Publish(base + 5 * step, status);
    ReadBackPresetName(job);
    Publish(base + 6 * step, status);
    return true;
}

// The name field: one byte per character (its low 7 bits), at most 32, padded with spaces.
bool TulvarManageThread::SendPresetName(const juce::String& name)
{
    return m_requests.RequestCommand(comm::CommandIds::kSetPresetName, [&name](comm::CommandRecord& r) {
        r.arg1 = 0;
        r.arg2 = 0;
        for (int i = 0; i < kNameFieldBytes; ++i)
            r.payload[(size_t) i] = i < name.length() ? static_cast<uint8_t>(name[i] & 0x7F) : uint8_t { 0x20 };
        r.payloadLength = kNameFieldBytes;
    });
}

void TulvarManageThread::ReadBackPresetName(MANAGE_JOB& job)
{
    juce::MidiMessage reply;
    const auto location = job.location;
    if (threadShouldExit()
        || !m_requests.RequestReply(
            comm::CommandIds::kPresetName,
            [location](comm::CommandRecord& r) {
                r.arg1 = 0;
                r.arg2 = 0;
                r.arg3 = location;
            },
            reply))
        return;
    juce::uint32 number = 0;
    juce::String name;
    if (comm::DecodeNameReply(m_codec, reply, number, name) != 0)
        return;
    job.location = number;
    if (m_links.device != nullptr)
        m_links.device->SetListedPresetName(number, name);
}

void TulvarManageThread::WriteCabs()
{
    const bool useEraseRequest = m_links.device != nullptr && m_links.device->Features().SupportsFw17B();
    const double step = 1.0 / (kCabSteps * juce::jmax(1, m_jobs.size()));
    for (int i = 0; i < m_jobs.size() && !threadShouldExit(); ++i)
    {
        auto& job = *m_jobs[i];
        juce::String cabText;
        effects::FormatCabLocation(job.location / kJobSlotsPerBank, job.location % kJobSlotsPerBank, cabText);
        const auto status = "Writing cab " + cabText;
        const double base = kCabSteps * i * step;
        Publish(base, status);
        if (WriteCabJob(job, useEraseRequest, base, step, status))
            MarkDone(job);
        WaitWhilePaused();
    }
}

// A cleared slot is erased with the clear-cab request where the firmware has it, else written like any cab.
bool TulvarManageThread::WriteCabJob(MANAGE_JOB& job, bool useEraseRequest, double base, double step,
                                     const juce::String& status)
{
    const juce::uint32 bank = job.location / kJobSlotsPerBank;
    const juce::uint32 slot = job.location % kJobSlotsPerBank;
    juce::String name;
    if (job.data.getSize() >= ir::kCabHeaderBytes)
        ir::GetCabIrName(static_cast<const juce::uint32*>(job.data.getData()), name);
    bool written = false;
    if (useEraseRequest && name.trim() == kEmptyCabName)
        written = !threadShouldExit() && SendClearCab(bank, slot);
    else
    {
        juce::MemoryBlock sysex;
        if (m_links.device != nullptr)
            m_links.device->PrepareCabUpload(bank, static_cast<int>(slot), job.data, true, sysex);
        Publish(base + step, status);
        written = !threadShouldExit() && m_requests.SendMultiMessageAndWait(sysex);
    }
    Publish(base + 2 * step, status);
    if (written)
        ReadBackCabName(bank, slot, job.location);
    Publish(base + 3 * step, status);
    return written;
}

bool TulvarManageThread::SendClearCab(juce::uint32 bank, juce::uint32 slot)
{
    const juce::uint8 body[] = { static_cast<juce::uint8>(bank & 0x7F), static_cast<juce::uint8>(slot & 0x7F),
                                 static_cast<juce::uint8>((slot >> 7) & 0x7F) };
    juce::MidiMessage request;
    comm::BuildSysExMessage(request, kClearCabFunction, body, static_cast<int>(sizeof(body)), m_modelByte);
    bool cleared = false;
    m_requests.Transact(request, {}, device::WorkerRequests::kRequestTimeoutMs,
                        [&cleared](const comm::SysExTransaction& transaction) {
                            juce::MidiMessage reply;
                            comm::StatusReply status;
                            cleared = transaction.GetReply(0, reply) && comm::ParseStatusReply(reply, status)
                                      && status.function == kClearCabFunction && status.result == 0;
                        });
    return cleared;
}

void TulvarManageThread::ReadBackCabName(juce::uint32 bank, juce::uint32 slot, juce::uint32 location)
{
    juce::MidiMessage reply;
    if (threadShouldExit()
        || !m_requests.RequestReply(
            comm::CommandIds::kCabName,
            [location](comm::CommandRecord& r) {
                r.arg1 = 0;
                r.arg2 = 0;
                r.arg3 = location;
            },
            reply))
        return;
    juce::String name;
    juce::uint32 value = 0;
    if (comm::DecodeNamedItemReply(m_codec, reply, name, value) == 0 && m_links.device != nullptr)
        m_links.device->SetCabName(bank, static_cast<int>(slot), name, m_links.device->MapCabSlotType(value));
}

void TulvarManageThread::WriteNamModels()
{
    const double step = 1.0 / (kNamSteps * juce::jmax(1, m_jobs.size()));
    for (int i = 0; i < m_jobs.size() && !threadShouldExit(); ++i)
    {
        WaitWhilePaused();
        if (threadShouldExit())
            break;
        auto& job = *m_jobs[i];
        const auto status = "Writing NAM model " + juce::String(static_cast<int>(job.location) + 1);
        const double base = kNamSteps * i * step;
        Publish(base, status);
        if (WriteNamJob(job, base, step, status))
            MarkDone(job);
    }
}

// A job whose data is not a NAM model fails before anything is sent.
bool TulvarManageThread::WriteNamJob(MANAGE_JOB& job, double base, double step, const juce::String& status)
{
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint8 parsedBank = 0;
    juce::uint16 parsedSlot = 0;
    if (!LUM_NAM::ParseNamModelSyx(job.data, *model, parsedBank, parsedSlot))
    {
        Publish(base + step, status);
        return false;
    }
    if (job.rename != 0)
        LUM_NAM::SetNamText(model->metadata.name, job.name);
    std::vector<juce::MidiMessage> messages;
    LUM_NAM::PackNamModelSysEx(*model, static_cast<int>(job.location / kJobSlotsPerBank),
                               static_cast<int>(job.location % kJobSlotsPerBank), m_modelByte, messages);
    juce::MemoryBlock bytes;
    for (const auto& message : messages)
        bytes.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    Publish(base + step, status);
    const bool written = !threadShouldExit() && m_requests.SendMultiMessageAndWait(bytes);
    Publish(base + 2 * step, status);
    if (written)
        ReadBackNamMetadata(job.location);
    Publish(base + 3 * step, status);
    return written;
}

// A reply of another size than the record stores a blank record whose levels are unread.
void TulvarManageThread::ReadBackNamMetadata(juce::uint32 location)
{
    const auto command = NamMetadataCommand(m_modelByte);
    if (threadShouldExit() || !m_requests.RequestCommand(command, [location](comm::CommandRecord& r) {
            r.arg1 = 0;
            r.arg2 = 0;
            r.arg3 = location;
        }))
        return;
    device::NamModelInfo info;
    const auto& reply = m_codec.reply;
    if (reply.payloadLength == device::NamModelInfo::kRecordSize)
        info.Parse(reply.payload.data(), reply.payloadLength);
    if (m_links.device != nullptr)
        m_links.device->Nam().SetNamModelInfo(static_cast<int>(location % kJobSlotsPerBank), info);
}
}
