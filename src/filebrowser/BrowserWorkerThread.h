#pragma once
#include "filebrowser/BrowserScan.h"
#include <atomic>
#include <vector>

namespace filebrowser
{
// Scans files and folders on its own thread; the scan dialog polls it from the message thread. A run ends by
// itself or at the next file after RequestStop; the thread is never killed.
class BrowserWorkerThread : public juce::Thread
{
public:
    BrowserWorkerThread();
    // Waits for a running scan to end at its next file.
    ~BrowserWorkerThread() override;

    // Starts a run over paths; false while a run is still going.
    bool StartScan(const juce::StringArray& paths, const BrowserScanOptions& options);
    // Asks the run to end before its next file; what it found so far stays.
    void RequestStop();
    // Asks the run to end and drops what it found and will still add.
    void Discard();

    int CountFound() const;
    // Hands over the records found so far, in the order found.
    std::vector<std::unique_ptr<BROWSER_DATA>> TakeFound();
    // The source text of the latest record, cleared when read.
    juce::String TakeProgressText();
    // Hands over the files skipped so far, each as "<file name>: <reason>", in the order found.
    juce::StringArray TakeSkipped();

    void run() override;

private:
    void Add(std::unique_ptr<BROWSER_DATA> record, const juce::String& source);

    juce::StringArray m_paths;
    BrowserScanOptions m_options;
    std::atomic<bool> m_discard { false };
    juce::CriticalSection m_foundLock;
    std::vector<std::unique_ptr<BROWSER_DATA>> m_found;
    juce::uint32 m_foundCounter = 0;
    juce::String m_progressText;
    juce::StringArray m_skipped;
};
}
