/*
 * Collects a download in memory through a stream that lives from BeginBody to EndBody.
 */
#include "online/LUMFirmwareUpdateDownloadThread.h"

namespace online
{
LUMFirmwareUpdateDownloadThread::LUMFirmwareUpdateDownloadThread(const juce::URL& url, bool encrypted,
                                                                 const juce::String& opaque, juce::int64 maxBytes)
    : DownloadThread(url, maxBytes), m_encrypted(encrypted), m_opaque(opaque)
{
}

LUMFirmwareUpdateDownloadThread::~LUMFirmwareUpdateDownloadThread()
{
    // Ends the download while the block and stream it writes to still exist.
    StopDownload();
}

juce::OutputStream* LUMFirmwareUpdateDownloadThread::BeginBody()
{
    // The false makes the stream start at the beginning of the block instead of appending to its
    // contents.
    m_out = std::make_unique<juce::MemoryOutputStream>(m_data, false);
    return m_out.get();
}

int LUMFirmwareUpdateDownloadThread::EndBody(int outcome)
{
    m_out.reset(); // flushes into the data
    if (outcome != kWritten)
        m_data.reset(); // only a whole file is kept
    return outcome;
}
}
