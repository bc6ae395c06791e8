#include "device/KvDeviceManager.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/TransactionDump.h"
#include "managerjobs/TulvarManageThread.h"
#include "nam/NamSysEx.h"

namespace managerjobs
{
namespace
{
constexpr juce::uint32 kFetchTimeoutMs = 10000;
constexpr juce::uint32 kFetchSlotsPerBank = 1024;
constexpr juce::uint32 kScratchpadBank = 5;
constexpr juce::uint32 kScratchpadCabBase = 4096;

// The device's cab number of a standard-bank slot; -1 for a bank the cab dump does not reach.
int CabNumberOf(juce::uint32 bank, juce::uint32 slot)
{
    if (bank == 2 || bank == 3 || bank == 6)
        return static_cast<int>(bank * kFetchSlotsPerBank + slot);
    if (bank == kScratchpadBank)
        return static_cast<int>(kScratchpadCabBase + slot);
    return -1;
}
}

bool TulvarManageThread::FetchDump(const comm::DumpRequest& request,
                                   const std::function<bool(const comm::CompletedDump&)>& accept,
                                   juce::MemoryBlock& data)
{
    bool fetched = false;
    m_requests.Transact(request.request, request.expectedReplies, kFetchTimeoutMs,
                        [&](const comm::SysExTransaction& transaction) {
                            const auto dump = comm::CompletedDumpOf(transaction);
                            if (!accept(dump))
                                return;
                            data.reset();
                            transaction.CollectReplies(data);
                            fetched = true;
                        });
    return fetched;
}

juce::uint8 TulvarManageThread::EngineModel() const
{
    jassert(m_links.engine != nullptr);
    return m_links.engine != nullptr ? m_links.engine->SysExModel() : comm::MidiProcessing::kInitialSysExModel;
}

// The window reads the fetched data only after the thread has ended, so the done marks need no lock here.
void TulvarManageThread::FetchPresets()
{
    const int n = m_jobs.size();
    for (int i = 0; i < n && !threadShouldExit(); ++i)
    {
        WaitWhilePaused();
        auto& job = *m_jobs[i];
        Publish(static_cast<double>(i) / n,
                "Exporting preset " + juce::String(static_cast<int>(job.location) + m_links.presetDisplayOffset));
        const auto request = comm::RequestPresetDump(EngineModel(), job.location >> 7, job.location & 0x7F, 0);
        if (FetchDump(
                request,
                [](const comm::CompletedDump& dump) {
                    comm::PresetDumpImage image;
                    return comm::ParsePresetDump(dump, image);
                },
                job.data))
            job.done = 1;
    }
}

void TulvarManageThread::FetchCabs()
{
    const int n = m_jobs.size();
    for (int i = 0; i < n && !threadShouldExit(); ++i)
    {
        WaitWhilePaused();
        auto& job = *m_jobs[i];
        Publish(static_cast<double>(i) / n, juce::String::formatted("Exporting cabinet %d of %d", i + 1, n));
        const juce::uint32 bank = job.location / kFetchSlotsPerBank;
        const juce::uint32 slot = job.location % kFetchSlotsPerBank;
        bool fetched = false;
        if (m_links.device != nullptr && m_links.device->IsLumenBank(bank))
            fetched = FetchDump(
                comm::RequestLumenIrDump(EngineModel(), bank, slot),
                [](const comm::CompletedDump& dump) {
                    comm::LumenIrDumpImage image;
                    return comm::ParseLumenIrDump(dump, image);
                },
                job.data);
        else if (const int cabNumber = CabNumberOf(bank, slot); cabNumber >= 0)
            fetched = FetchDump(
                comm::RequestCabDump(EngineModel(), static_cast<juce::uint32>(cabNumber)),
                [](const comm::CompletedDump& dump) {
                    comm::CabDumpImage image;
                    return comm::ParseCabDump(dump, image);
                },
                job.data);
        if (fetched)
            job.done = 1;
    }
}

// A reply that does not unpack into a model leaves the job without data.
void TulvarManageThread::FetchNamModels()
{
    const int n = m_jobs.size();
    for (int i = 0; i < n && !threadShouldExit(); ++i)
    {
        WaitWhilePaused();
        auto& job = *m_jobs[i];
        Publish(static_cast<double>(i) / n, juce::String::formatted("Exporting NAM model %d of %d", i + 1, n));
        if (!FetchDump(
                comm::RequestNamModelDump(EngineModel(), job.location / kFetchSlotsPerBank,
                                          job.location % kFetchSlotsPerBank),
                [](const comm::CompletedDump&) { return true; }, job.data))
            continue;
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        LUM_NAM::ResetNamModel(*model);
        juce::uint8 bank = 0;
        juce::uint16 slot = 0;
        if (LUM_NAM::ParseNamModelSyx(job.data, *model, bank, slot))
            job.done = 1;
        else
            job.data.reset();
    }
}
}
