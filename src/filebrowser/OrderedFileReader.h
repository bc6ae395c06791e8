#pragma once
#include "filebrowser/BrowserScan.h"
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace filebrowser
{
// Reads the files of a scan on up to four threads of its own and hands their records (and the files skipped) to the
// sinks in the order the files were added, always on the thread that adds them: parsing models and presets costs far more than reading them,
// and a library folder holds thousands. With one core the files are read as they are added.
class OrderedFileReader
{
public:
    OrderedFileReader(const BrowserScanOptions& options, const FoundItemSink& sink,
                      const SkippedFileSink& skipped = {});
    ~OrderedFileReader();
    OrderedFileReader(const OrderedFileReader&) = delete;
    OrderedFileReader& operator=(const OrderedFileReader&) = delete;

    // Queues a file and hands on the records of every file finished so far.
    void Add(const juce::File& file);

    // Waits for the queued files and hands on their records; shouldStop is asked while it waits, and true stops
    // as Stop does.
    void Finish(const std::function<bool()>& shouldStop);

    // No queued file starts any more; the records of the files finished in order before the first unfinished one
    // are handed on.
    void Stop();

private:
    // A record with its source text, or a skipped file (no record) with its reason.
    struct Found
    {
        std::unique_ptr<BROWSER_DATA> record;
        juce::String text;
    };
    struct Slot
    {
        juce::File file;
        bool done = false;
        std::vector<Found> found;
    };

    void Work();
    void HandOnFinished();
    void EndWorkers();

    const BrowserScanOptions m_options;
    const FoundItemSink m_sink;
    const SkippedFileSink m_skipped;
    std::mutex m_lock;
    std::condition_variable m_queued, m_finished;
    std::deque<Slot> m_slots;
    size_t m_next = 0, m_handedOn = 0;
    bool m_closing = false, m_stopped = false;
    std::vector<std::thread> m_workers;
};
}
