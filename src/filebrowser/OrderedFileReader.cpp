#include "filebrowser/OrderedFileReader.h"
#include <algorithm>

namespace filebrowser
{
namespace
{
// Reading threads: four, fewer with fewer cores, none with one. Parsing dominates a scan (a model is tens of
// thousands of numbers) and four threads read a folder of models about twice as fast as two; with eight, the
// few keys of each model that JUCE's JSON parser still takes its string pool lock for make them slower than two.
size_t ReadingThreads()
{
    const size_t cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min<size_t>(cores, 4);
}
}

OrderedFileReader::OrderedFileReader(const BrowserScanOptions& options, const FoundItemSink& sink,
                                     const SkippedFileSink& skipped)
    : m_options(options), m_sink(sink), m_skipped(skipped)
{
    const auto threads = ReadingThreads();
    for (size_t i = 0; i < threads; ++i)
        m_workers.emplace_back([this] { Work(); });
}

OrderedFileReader::~OrderedFileReader()
{
    EndWorkers();
}

void OrderedFileReader::Add(const juce::File& file)
{
    if (m_workers.empty())
    {
        ReadScanFile(file, m_options, m_sink, m_skipped);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopped)
            return;
        m_slots.push_back({ file, false, {} });
    }
    m_queued.notify_one();
    HandOnFinished();
}

void OrderedFileReader::Finish(const std::function<bool()>& shouldStop)
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_closing = true;
    }
    m_queued.notify_all();
    for (;;)
    {
        HandOnFinished();
        {
            std::unique_lock<std::mutex> lock(m_lock);
            if (m_handedOn == m_slots.size())
                break;
            // Woken when the next file is finished, and at least every 50 ms to ask whether to stop.
            m_finished.wait_for(lock, std::chrono::milliseconds(50),
                                [this] { return m_handedOn < m_slots.size() && m_slots[m_handedOn].done; });
        }
        if (shouldStop())
        {
            Stop();
            return;
        }
    }
    EndWorkers();
}

void OrderedFileReader::Stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_stopped = true;
    }
    EndWorkers();
    HandOnFinished();
}

void OrderedFileReader::Work()
{
    for (;;)
    {
        juce::File file;
        size_t index = 0;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_queued.wait(lock, [this] { return m_stopped || m_closing || m_next < m_slots.size(); });
            if (m_stopped || m_next == m_slots.size())
            {
                if (m_stopped || m_closing)
                    return;
                continue;
            }
            index = m_next++;
            file = m_slots[index].file;
        }
        std::vector<Found> found;
        ReadScanFile(
            file, m_options,
            [&found](std::unique_ptr<BROWSER_DATA> record, const juce::String& source) {
                found.push_back({ std::move(record), source });
            },
            [&found](const juce::String&, const juce::String& reason) {
                found.push_back({ nullptr, reason });
            });
        bool awaited = false;
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_slots[index].found = std::move(found);
            m_slots[index].done = true;
            // Files are handed on in order: only the one next in line wakes the thread that hands them on.
            awaited = index == m_handedOn;
        }
        if (awaited)
            m_finished.notify_all();
    }
}

// Hands on the finished files in order, outside the lock: the sink may take its time.
void OrderedFileReader::HandOnFinished()
{
    for (;;)
    {
        std::vector<Found> found;
        juce::String path;
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            if (m_handedOn == m_slots.size() || !m_slots[m_handedOn].done)
                return;
            found = std::move(m_slots[m_handedOn].found);
            m_slots[m_handedOn].found.clear();
            path = m_slots[m_handedOn].file.getFullPathName();
            ++m_handedOn;
        }
        for (auto& item : found)
        {
            if (item.record != nullptr)
                m_sink(std::move(item.record), item.text);
            else if (m_skipped)
                m_skipped(path, item.text);
        }
    }
}

void OrderedFileReader::EndWorkers()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_closing = true;
    }
    m_queued.notify_all();
    for (auto& worker : m_workers)
        if (worker.joinable())
            worker.join();
}
}
