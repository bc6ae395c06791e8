#pragma once
#include <juce_core/juce_core.h>
#include <atomic>
#include <mutex>

namespace online
{
// A download from the update site on its own thread ("Download Thread"): only a safe address and a whole 2xx
// body count, at most maxBytes of it, read in small chunks so that Cancel and a stop take effect at once. The
// owner polls isThreadRunning() and reads the result once it has ended. A derived class decides where the body
// goes, and calls StopDownload() first in its destructor.
class DownloadThread : public juce::Thread
{
public:
    enum Result
    {
        kNothingWritten = 0, // running, or the body could not be stored
        kWritten = 1,
        kCanceled = 2,
        kDownloadError = 3 // refused address, no answer, not 2xx, cut short or too large
    };

    // Any thread; kept when asked before the thread starts. The download ends with kCanceled at its next read.
    void Cancel();

    double GetProgress() const { return m_progress.load(); }
    int GetResult() const { return m_result.load(); }

protected:
    DownloadThread(const juce::URL& url, juce::int64 maxBytes);
    ~DownloadThread() override;

    // Ends the download in flight and waits for the thread.
    void StopDownload();

    // Called on the thread once a 2xx answer has come: where the body goes, or null when it cannot be stored.
    virtual juce::OutputStream* BeginBody() = 0;
    // Called on the thread with the outcome of a started body (kWritten, kCanceled or kDownloadError); returns
    // the result.
    virtual int EndBody(int outcome) = 0;
    // True when the download is refused before it asks anything.
    virtual bool Refuses() const { return false; }

private:
    void run() override;
    int Download();
    int ReadInto(juce::WebInputStream& stream, juce::OutputStream& out);
    bool IsCanceled() const { return m_cancel.load(); }

    const juce::URL m_url;
    const juce::int64 m_maxBytes;
    std::atomic<double> m_progress { 0.0 };
    std::atomic<bool> m_cancel { false };
    std::atomic<int> m_result { kNothingWritten };
    std::mutex m_streamLock;
    juce::WebInputStream* m_stream = nullptr; // guarded by m_streamLock
};
}
