#include <algorithm>
#include "comm/wire/CommandIds.h"
#include "comm/wire/FloatWord.h"
#include "device/DeviceRecords.h"
#include "device/worker/BlockStatePayload.h"
#include "managerjobs/AmpChannelSettings.h"
#include "managerjobs/ManageJobLink.h"
#include "managerjobs/TulvarManageThread.h"

namespace managerjobs
{
namespace
{
comm::CommandRecord ParameterRecord(juce::uint32 commandId, juce::uint32 effectId, juce::uint32 parameterId,
                                    juce::uint32 value)
{
    comm::CommandRecord record;
    record.commandId = commandId;
    record.arg1 = effectId;
    record.arg2 = parameterId;
    record.arg3 = value;
    return record;
}
}

bool TulvarManageThread::ReadPresetAmps(std::vector<juce::uint32>& amps)
{
    device::PresetStateBlock state;
    if (!ManageJobLink(*this, m_requests, m_links.effects).QueryCurrentState(false, state))
        return false;
    for (juce::uint32 amp = kFirstAmp; amp < kFirstAmp + 2; ++amp)
        if (std::any_of(state.cells.begin(), state.cells.end(),
                        [amp](const device::GridCell& cell) { return cell.effectId == amp; }))
            amps.push_back(amp);
    return true;
}

bool TulvarManageThread::QueryChannels(juce::uint32 effectId, juce::uint32& current, int& count)
{
    if (!m_requests.RequestCommand(comm::CommandIds::kBlockState, [effectId](comm::CommandRecord& r) {
            r.arg1 = effectId;
            r.arg2 = 0;
            r.arg3 = 0;
            r.payloadLength = 0;
        }))
        return false;
    device::BlockStateRecord state;
    device::ConvertBlockStatePayload(m_codec.reply.payload.data(), m_codec.reply.payloadLength, state);
    current = state.Channel();
    count = static_cast<int>(state.ChannelCount());
    return true;
}

bool TulvarManageThread::SetChannel(juce::uint32 effectId, juce::uint32 channel)
{
    return m_requests.RequestCommand(comm::CommandIds::kSetChannel, [effectId, channel](comm::CommandRecord& r) {
        r.arg1 = effectId;
        r.arg2 = 0;
        r.arg3 = channel;
        r.payloadLength = 0;
    });
}

juce::String TulvarManageThread::AmpChannelStatus(const char* action, const MANAGE_JOB& job, juce::uint32 ampEffectId,
                                                  int channel) const
{
    return juce::String::formatted("Preset %d: %s AMP%d channel %c",
                                   static_cast<int>(job.location) + m_links.presetDisplayOffset, action,
                                   static_cast<int>(ampEffectId - kFirstAmp) + 1, 'A' + channel);
}

// Operation 7: each channel of the amps a preset holds has its shown settings captured, is reset and gets them
// back, so that the device recomputes what depends on them; the preset is stored only when every channel came
// through whole. A channel any of whose settings could not be read is not reset, and its preset is not stored.
void TulvarManageThread::UpdateAmpChannels()
{
    if (m_links.layouts == nullptr)
        return;
    const int n = m_jobs.size();
    for (int i = 0; i < n && !threadShouldExit(); ++i)
    {
        bool current = false;
        auto* started = StartPresetJob(i, current);
        if (started == nullptr)
            return;
        auto& job = *started;
        const double progress = (i + 1.0) / (n + 1.0);
        std::vector<juce::uint32> amps;
        bool ok = current && ReadPresetAmps(amps);
        for (size_t a = 0; a < amps.size() && ok && !threadShouldExit(); ++a)
            ok = UpdateAmp(amps[a], job, progress);
        if (ok && !threadShouldExit() && m_requests.SavePreset(job.location))
            MarkDone(job);
    }
}

bool TulvarManageThread::UpdateAmp(juce::uint32 ampEffectId, const MANAGE_JOB& job, double progress)
{
    juce::uint32 saved = 0;
    int count = 0;
    if (!QueryChannels(ampEffectId, saved, count))
        return false;
    for (int c = 0; c < count; ++c)
    {
        if (threadShouldExit())
            return false;
        Publish(progress, AmpChannelStatus("Updating", job, ampEffectId, c));
        if (!SetChannel(ampEffectId, static_cast<juce::uint32>(c)) || threadShouldExit()
            || !UpdateAmpChannel(ampEffectId))
            return false;
    }
    return !threadShouldExit() && SetChannel(ampEffectId, saved);
}

// The selected channel's settings are read together, the channel is reset, and they are written back together.
// A channel whose layout names no setting is not reset (nothing could be restored) and fails its job.
bool TulvarManageThread::UpdateAmpChannel(juce::uint32 ampEffectId)
{
    namespace ids = comm::CommandIds;
    if (!m_requests.RequestCommand(ids::kGetInteger, [ampEffectId](comm::CommandRecord& r) {
            r.arg1 = ampEffectId;
            r.arg2 = 0;
            r.payloadLength = 0;
        }))
        return false;
    const int ampType = static_cast<int>(m_codec.reply.arg3);
    auto settings = AmpSettingsToCapture(*m_links.layouts, ampEffectId, ampType, m_links.firmware);
    if (settings.empty())
        return false;
    std::vector<comm::CommandRecord> reads;
    for (const auto& s : settings)
        reads.push_back(ParameterRecord(s.kind == AmpValueKind::Integer ? ids::kGetInteger : ids::kGetValue, s.effectId,
                                        s.parameterId, 0));
    const auto values = m_requests.ExchangeCommands(reads);
    for (size_t i = 0; i < settings.size(); ++i)
    {
        if (!values[i].Ok())
            return false;
        auto& s = settings[i];
        if (s.kind == AmpValueKind::Integer)
            s.intValue = static_cast<juce::int32>(values[i].arg3);
        else if (s.kind == AmpValueKind::Bypass)
            s.intValue = static_cast<juce::int32>(comm::WordToFloat(values[i].arg3));
        else
            s.floatValue = comm::WordToFloat(values[i].arg3);
    }
    if (threadShouldExit() || !m_requests.RequestCommand(ids::kResetBlock, [ampEffectId](comm::CommandRecord& r) {
            r.arg1 = ampEffectId;
            r.arg2 = 0;
            r.arg3 = 0;
            r.payloadLength = 0;
        }))
        return false;
    std::vector<comm::CommandRecord> writes;
    for (const auto& s : settings)
        writes.push_back(
            s.kind == AmpValueKind::Float
                ? ParameterRecord(ids::kSetValueAsPanel, s.effectId, s.parameterId, comm::FloatToWord(s.floatValue))
                : ParameterRecord(ids::kSetValue, s.effectId, s.parameterId,
                                  comm::FloatToWord(static_cast<float>(s.intValue))));
    const auto written = m_requests.ExchangeCommands(writes);
    return std::all_of(written.begin(), written.end(), [](const device::jobs::CommandReply& r) { return r.Ok(); });
}
}
