#pragma once
#include "transfer/BackgroundDataSync.h"
#include <juce_core/juce_core.h>
#include <memory>

namespace transfer
{
// Writes a backup file while the backup runs: the bytes received so far go to a hidden temporary file in the
// receive folder between requests, so the file is written while the device prepares its next answer, and the
// file's end only moves the temporary file into place. The target is never half-written: until Commit it is
// untouched, and a temporary file that is not committed is deleted. What is written is pushed to the disk behind
// the writes, so the sync before the move is short. Message thread only.
class BackupFileStream
{
public:
    BackupFileStream() = default;
    ~BackupFileStream();
    BackupFileStream(const BackupFileStream&) = delete;
    BackupFileStream& operator=(const BackupFileStream&) = delete;

    // Writes the bytes of data past those written before to the temporary file in folder, opening it first. After
    // a failure, or with another folder, it writes nothing more until Discard.
    void CatchUp(const juce::File& folder, const juce::MemoryOutputStream& data);
    // Catches up, then moves the temporary file over target. False, with target untouched and the temporary file
    // deleted, when the file could not be written whole: the caller then writes the bytes another way.
    bool Commit(const juce::File& target, const juce::MemoryOutputStream& data);
    // Closes and deletes the temporary file.
    void Discard();
    // Deletes the temporary files in folder that a run killed before its end left behind. A run still writing one
    // loses nothing: its Commit fails and its caller writes the bytes another way.
    static void RemoveLeftovers(const juce::File& folder);

private:
    // Each sync commits the file's size to the journal and flushes the disk's cache, so it is asked once a
    // half megabyte: a bank's 6 MB in a dozen syncs behind the writes rather than one per request.
    static constexpr size_t kSyncStep = 512 * 1024;

    juce::File m_temporary;
    std::unique_ptr<juce::FileOutputStream> m_stream;
    std::unique_ptr<BackgroundDataSync> m_sync; // while m_stream is open
    size_t m_written = 0;
    size_t m_syncAsked = 0; // m_written when the last early sync was asked
    bool m_failed = false;
};
}
