/*
 * Fetches one address on its own thread and hands the body to a derived class. Download registers
 * its stream so that other threads can cancel it, waits for a 2xx answer, then calls BeginBody,
 * ReadInto and EndBody in that order. The result stays kNothingWritten until run stores the final
 * one.
 */
#include "online/DownloadThread.h"
#include "online/SiteFetcher.h"
#include "online/UpdateSite.h"

namespace online
{
namespace
{
constexpr int kChunkBytes = 4096;
}

DownloadThread::DownloadThread(const juce::URL& url, juce::int64 maxBytes)
    : juce::Thread("Download Thread"), m_url(url), m_maxBytes(maxBytes)
{
}

DownloadThread::~DownloadThread()
{
    // The thread calls BeginBody and EndBody of the derived class, which is already gone here;
    // hence the derived destructor has to stop the download itself.
    StopDownload();
}

void DownloadThread::StopDownload()
{
    signalThreadShouldExit();
    {
        std::lock_guard<std::mutex> lock(m_streamLock);
        if (m_stream != nullptr)
            m_stream->cancel();
    }
    // Bounded: a cancelled stream returns at once and the loop checks for the stop before every read.
    waitForThreadToExit(-1);
}

void DownloadThread::Cancel()
{
    // Set before the lock is taken: Download either sees the flag before it registers its stream,
    // or the stream is there to be cancelled.
    m_cancel = true;
    std::lock_guard<std::mutex> lock(m_streamLock);
    if (m_stream != nullptr)
        m_stream->cancel();
}

void DownloadThread::run()
{
    m_result = Download();
}

int DownloadThread::Download()
{
    if (Refuses() || !IsSafeWebAddress(m_url))
        return kDownloadError;
    juce::WebInputStream stream(m_url, false);
    stream.withConnectionTimeout(kSiteTimeoutMs).withNumRedirectsToFollow(5);
    {
        std::lock_guard<std::mutex> lock(m_streamLock);
        if (IsCanceled())
            return kCanceled;
        m_stream = &stream;
    }
    struct Unregister
    {
        DownloadThread& owner;
        ~Unregister()
        {
            std::lock_guard<std::mutex> lock(owner.m_streamLock);
            owner.m_stream = nullptr;
        }
    } unregister { *this };

    const bool connected = stream.connect(nullptr);
    // Asked before the status, since a cancelled connect would otherwise count as a download
    // error.
    if (IsCanceled())
        return kCanceled;
    const int status = stream.getStatusCode();
    if (!connected || status < 200 || status >= 300)
        return kDownloadError;
    auto* out = BeginBody();
    // EndBody is not called for a body that never began.
    if (out == nullptr)
        return kNothingWritten;
    return EndBody(ReadInto(stream, *out));
}

int DownloadThread::ReadInto(juce::WebInputStream& stream, juce::OutputStream& out)
{
    const auto total = stream.getTotalLength();
    if (total > m_maxBytes)
        return kDownloadError;
    if (total < 0)
        m_progress = 1.0; // no length: nothing to measure by
    char buffer[kChunkBytes];
    juce::int64 received = 0;
    // Without an announced length the loop runs until a read brings nothing.
    while (total < 0 || received < total)
    {
        if (IsCanceled())
            return kCanceled;
        if (threadShouldExit())
            return kDownloadError;
        const int read = stream.read(buffer, kChunkBytes);
        if (read <= 0)
            break;
        received += read;
        // Too many bytes is a download error, while a failed write means the body could not be
        // stored.
        if (received > m_maxBytes || !out.write(buffer, (size_t) read))
            return received > m_maxBytes ? kDownloadError : kNothingWritten;
        if (total > 0)
            m_progress = (double) received / (double) total;
    }
    if (IsCanceled())
        return kCanceled;
    // A stream that ended, or failed, before its announced length is no download.
    if (stream.isError() || (total >= 0 && received != total) || threadShouldExit())
        return kDownloadError;
    return kWritten;
}
}
