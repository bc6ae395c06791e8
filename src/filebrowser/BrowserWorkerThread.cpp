/*
 * Runs ScanPaths on a background thread and collects its records, progress text and skipped files
 * for another thread to poll. The collected results are shared under m_foundLock; the paths and
 * options have no lock and are replaced only between runs. Stopping is cooperative, through the
 * thread's exit flag.
 */
#include "filebrowser/BrowserWorkerThread.h"

namespace filebrowser
{
BrowserWorkerThread::BrowserWorkerThread() : juce::Thread("BrowserWorkerThread") {}

BrowserWorkerThread::~BrowserWorkerThread()
{
    // The run uses this object's members, so it must have ended before they are destroyed; -1
    // waits without a time limit.
    signalThreadShouldExit();
    waitForThreadToExit(-1);
}

bool BrowserWorkerThread::StartScan(const juce::StringArray& paths, const BrowserScanOptions& options)
{
    if (isThreadRunning())
        return false;
    // The run that ended is joined before its settings are replaced.
    waitForThreadToExit(-1);
    m_paths = paths;
    m_options = options;
    // Cleared only after the join, so a discarded run cannot add late records. Results not yet
    // taken stay.
    m_discard = false;
    return startThread();
}

void BrowserWorkerThread::RequestStop()
{
    signalThreadShouldExit();
}

void BrowserWorkerThread::Discard()
{
    // Set before the lock is taken: an Add that gets the lock after the clearing sees the flag and
    // drops its record.
    m_discard = true;
    signalThreadShouldExit();
    const juce::ScopedLock lock(m_foundLock);
    m_found.clear();
    m_progressText.clear();
    m_skipped.clear();
}

int BrowserWorkerThread::CountFound() const
{
    const juce::ScopedLock lock(m_foundLock);
    return (int) m_found.size();
}

std::vector<std::unique_ptr<BROWSER_DATA>> BrowserWorkerThread::TakeFound()
{
    const juce::ScopedLock lock(m_foundLock);
    return std::move(m_found);
}

juce::String BrowserWorkerThread::TakeProgressText()
{
    const juce::ScopedLock lock(m_foundLock);
    auto text = m_progressText;
    m_progressText.clear();
    return text;
}

juce::StringArray BrowserWorkerThread::TakeSkipped()
{
    const juce::ScopedLock lock(m_foundLock);
    auto skipped = m_skipped;
    m_skipped.clear();
    return skipped;
}

void BrowserWorkerThread::run()
{
    ScanPaths(
        m_paths, m_options, [this] { return threadShouldExit(); },
        [this](std::unique_ptr<BROWSER_DATA> record, const juce::String& source) { Add(std::move(record), source); },
        [this](const juce::String& path, const juce::String& reason) {
            const juce::ScopedLock lock(m_foundLock);
            if (!m_discard)
                m_skipped.add(juce::File::createFileWithoutCheckingPath(path).getFileName() + ": " + reason);
        });
}

void BrowserWorkerThread::Add(std::unique_ptr<BROWSER_DATA> record, const juce::String& source)
{
    const juce::ScopedLock lock(m_foundLock);
    if (m_discard)
        return;
    // Numbered under the lock; the counter is not reset by StartScan, so indices keep rising from
    // run to run.
    record->foundIndex = m_foundCounter++;
    m_found.push_back(std::move(record));
    m_progressText = source;
}
}
