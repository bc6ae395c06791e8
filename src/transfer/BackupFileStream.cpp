#include "transfer/BackupFileStream.h"

namespace transfer
{
namespace
{
// The temporary file's name: hidden, and "(2)" and on when one is there already.
const char* const kTemporaryStem = ".pakrun-backup";
const char* const kTemporaryExtension = ".part";
}

BackupFileStream::~BackupFileStream()
{
    Discard();
}

void BackupFileStream::CatchUp(const juce::File& folder, const juce::MemoryOutputStream& data)
{
    if (m_stream != nullptr && m_temporary.getParentDirectory() != folder)
        m_failed = true;
    if (m_failed || data.getDataSize() <= m_written)
        return;
    if (m_stream == nullptr)
    {
        m_failed = !folder.isDirectory();
        if (m_failed)
            return;
        m_temporary = folder.getNonexistentChildFile(kTemporaryStem, kTemporaryExtension, false);
        m_stream = std::make_unique<juce::FileOutputStream>(m_temporary);
        m_written = 0;
        m_syncAsked = 0;
        m_failed = m_stream->failedToOpen();
        if (m_failed)
            return;
        m_sync = std::make_unique<BackgroundDataSync>(m_temporary);
    }
    const auto* bytes = static_cast<const char*>(data.getData()) + m_written;
    m_failed = !m_stream->write(bytes, data.getDataSize() - m_written);
    m_written = data.getDataSize();
    if (!m_failed && m_written - m_syncAsked >= kSyncStep)
    {
        m_syncAsked = m_written;
        m_sync->Request();
    }
}

bool BackupFileStream::Commit(const juce::File& target, const juce::MemoryOutputStream& data)
{
    CatchUp(target.getParentDirectory(), data);
    bool written = !m_failed && m_stream != nullptr && m_written == data.getDataSize();
    if (written)
    {
        m_sync.reset();
        m_stream->flush(); // writes what the stream holds and syncs the file
        written = m_stream->getStatus().wasOk();
        m_stream.reset();
        // A rename within the folder: the target is either its old self or the whole new file.
        written = written && m_temporary.replaceFileIn(target);
        if (written)
            m_temporary = juce::File();
    }
    Discard();
    return written;
}

void BackupFileStream::Discard()
{
    m_sync.reset();
    if (m_stream != nullptr)
        m_stream.reset();
    if (m_temporary != juce::File())
        m_temporary.deleteFile();
    m_temporary = juce::File();
    m_written = 0;
    m_failed = false;
}

void BackupFileStream::RemoveLeftovers(const juce::File& folder)
{
    if (!folder.isDirectory())
        return;
    const auto pattern = juce::String(kTemporaryStem) + "*" + kTemporaryExtension;
    for (const auto& file : folder.findChildFiles(juce::File::findFiles, false, pattern))
        file.deleteFile();
}
}
