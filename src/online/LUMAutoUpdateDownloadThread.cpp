/*
 * Gives the inherited download a file to write to: BeginBody opens a temporary file for the
 * target, and EndBody moves it over the target only after a complete write.
 */
#include "online/LUMAutoUpdateDownloadThread.h"

namespace online
{
LUMAutoUpdateDownloadThread::LUMAutoUpdateDownloadThread(const juce::URL& url, const juce::File& target, bool encrypted,
                                                         juce::int64 maxBytes)
    : DownloadThread(url, maxBytes), m_target(target), m_encrypted(encrypted)
{
}

LUMAutoUpdateDownloadThread::~LUMAutoUpdateDownloadThread()
{
    // Stopped here because the overrides and streams no longer exist once the base destructor
    // runs.
    StopDownload();
}

juce::OutputStream* LUMAutoUpdateDownloadThread::BeginBody()
{
    m_temporary = std::make_unique<juce::TemporaryFile>(m_target);
    m_out = std::make_unique<juce::FileOutputStream>(m_temporary->getFile(), 16384);
    return m_out->openedOk() ? m_out.get() : nullptr;
}

int LUMAutoUpdateDownloadThread::EndBody(int outcome)
{
    m_out->flush();
    // Read after the flush, since buffered bytes may fail only then, and before the reset destroys
    // the stream.
    const bool writeFailed = m_out->getStatus().failed();
    m_out.reset();
    if (outcome == kWritten && writeFailed)
        outcome = kNothingWritten;
    if (outcome == kWritten && (m_target.isDirectory() || !m_temporary->overwriteTargetFileWithTemporary()))
        outcome = kNothingWritten;
    m_temporary.reset(); // no leftover beside the target
    return outcome;
}
}
