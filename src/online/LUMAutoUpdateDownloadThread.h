#pragma once
#include <juce_core/juce_core.h>
#include <atomic>
#include <mutex>

namespace online
{
// Largest installer taken from the site.
constexpr juce::int64 kMaxInstallerBytes = juce::int64(1) << 30;

// Downloads an installer into a file: through a temporary file beside it, so a failure keeps any old file.
// Only a whole 2xx body counts. The owner polls isThreadRunning() and reads the result once it has ended.
class LUMAutoUpdateDownloadThread : public juce::Thread
{
public:
    enum Result
    {
        kNothingWritten = 0, // the file could not be written
        kWritten = 1,
        kCanceled = 2,
        kDownloadError = 3 // refused address, no answer, not 2xx, cut short, too large, or wrapped
    };

    LUMAutoUpdateDownloadThread(const juce::URL& url, const juce::File& target, bool encrypted,
                                juce::int64 maxBytes = kMaxInstallerBytes);
    // Ends the download in flight and waits for the thread.
    ~LUMAutoUpdateDownloadThread() override;

    // Any thread; kept when asked before the thread starts. The download ends with kCanceled at its next read.
    void Cancel();

    double GetProgress() const { return m_progress.load(); }
    int GetResult() const { return m_result.load(); }
    const juce::File& GetTarget() const { return m_target; }

private:
    void run() override;
    int Download();
    int ReadInto(juce::WebInputStream& stream, juce::OutputStream& out);
    bool IsCanceled() const { return m_cancel.load(); }

    const juce::URL m_url;
    const juce::File m_target;
    const bool m_encrypted;
    const juce::int64 m_maxBytes;
    std::atomic<double> m_progress { 0.0 };
    std::atomic<bool> m_cancel { false };
    std::atomic<int> m_result { kNothingWritten };
    std::mutex m_streamLock;
    juce::WebInputStream* m_stream = nullptr; // guarded by m_streamLock
};
}
