#pragma once
#include "comm/engine/SysExTransaction.h"
#include "transfer/BackupFileStream.h"
#include "transfer/BackupSelection.h"
#include "transfer/MessageThreadWakeup.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_events/juce_events.h>
#include <functional>
#include <memory>

namespace transfer
{
class PakrunSettings;
class ToolTrace;
struct PakrunLinks;
struct PakrunState;

// The transfer window's running backup: the device object's requests one after the other, each re-sent after a
// failure, their replies collected and written to the files of the receive folder. A fast poll takes each reply
// as it comes, apart from the window's tick. Message thread only.
class PakrunBackupRun
{
public:
    // A backup request is polled this often while it is outstanding, and re-sent no sooner than kRetryMs after a
    // failure, at most kMaxRetries times.
    static constexpr int kBackupPollMs = 2;
    static constexpr juce::uint32 kRetryMs = 1501;
    static constexpr int kMaxRetries = 3;

    // onEnd gets the text that tells how the backup ended.
    PakrunBackupRun(const PakrunLinks& links, const PakrunState& state, const PakrunSettings& settings,
                    const ToolTrace& trace, std::function<void(const juce::String&)> onEnd);
    ~PakrunBackupRun();
    PakrunBackupRun(const PakrunBackupRun&) = delete;
    PakrunBackupRun& operator=(const PakrunBackupRun&) = delete;

    // Prepares the device object's script for the selection and sends its first request.
    void Start(const BACKUP_SELECTION& selection);
    // The backup stops after the request under way; what came so far is written as a partial file.
    void RequestCancel() { m_cancelRequested = true; }
    bool IsCancelRequested() const { return m_cancelRequested; }
    // One step of a running backup: collects a finished request, re-sends a failed one, writes the files.
    void PollBackup();
    // Starts the fast poll while a request is outstanding.
    void StartBackupPoll();
    // The fast poll's step: PollBackup while the ports are ready and a request is outstanding.
    void RunBackupPoll();
    // Each tick of the window in receive mode: a backup whose ports are gone ends once its request under way has
    // had its time-out, telling how far it got, with what came so far in a partial file. Ports back sooner let
    // it go on.
    void FollowPorts(bool ready);
    // Ends the poll and the request under way for good; nothing is called back afterwards.
    void Close();

    bool IsBackupBusy() const { return m_backupBusy; }
    const juce::String& GetBackupRequestText() const { return m_requestText; }
    // The share of the step under way that is done: the script's own share, or, for a step the script gives
    // none, the share of its request's replies that came (0 without a request).
    double GetProgress() const;
    // " (received of expected)" for a step the script gives no share, while its request expects several
    // replies; empty otherwise.
    juce::String GetReplyCountText() const;

private:
    class BackupPollTimer : public juce::Timer
    {
    public:
        explicit BackupPollTimer(PakrunBackupRun& owner) : m_owner(owner) {}
        void timerCallback() override { m_owner.RunBackupPoll(); }

    private:
        PakrunBackupRun& m_owner;
    };

    bool BackupPollWanted() const;
    void SendBackupRequest();
    // Writes the collected replies; false (bytes kept) when the file could not be written.
    bool WriteBackupFile(bool partial);
    void EndBackup(const juce::String& message);
    void CancelBackupRequest();
    juce::uint32 NowMs() const;

    const PakrunLinks& m_links;
    const PakrunState& m_state;
    const PakrunSettings& m_settings;
    const ToolTrace& m_trace;
    std::function<void(const juce::String&)> m_onEnd;

    comm::TransactionPtr m_backupRequest;
    juce::MidiMessage m_backupMessage;
    int m_backupExpectedReplies = 1;
    juce::String m_backupFileName;
    // The files this backup has written, for the notice at its end.
    juce::Array<juce::File> m_savedFiles;
    juce::String m_backupPrefix;
    // Grows by steps rather than by each reply, so a bank of several megabytes is not copied over and over.
    juce::MemoryOutputStream m_backupData;
    BackupFileStream m_backupFile;
    bool m_backupFileDone = false;
    bool m_retryPending = false;
    int m_retryCount = 0;
    juce::uint32 m_retryStamp = 0;
    juce::String m_requestText;
    double m_backupProgress = -1.0;
    bool m_cancelRequested = false;
    bool m_backupBusy = false;
    // When the request under way was sent; -1 before the first.
    juce::int64 m_requestSentMs = -1;
    BackupPollTimer m_backupPollTimer { *this };
    // The engine's thread ends a backup request through this, so its reply is taken without waiting for the poll.
    std::shared_ptr<MessageThreadWakeup> m_backupWakeup;
};
}
