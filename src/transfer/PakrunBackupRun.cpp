/*
 * Runs a device backup as a chain of requests, one at a time. Start sends the first; a timer and
 * the hook of a finished request both lead to RunBackupPoll, where PollBackup gathers the replies,
 * writes a file when its last step is done and sends the next request. m_backupRequest drives it:
 * while it is set the backup is under way, and it stays set during the wait before a retry. Every
 * end, good or bad, goes through EndBackup, which hands the owner one message; Close stops without
 * one.
 */
#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "transfer/BackupFiles.h"
#include "transfer/ComponentComm.h"
#include "transfer/PakrunBackupRun.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSettings.h"
#include "transfer/PakrunState.h"
#include "transfer/pkDevice.h"
#include "transfer/ToolTrace.h"

namespace transfer
{
namespace
{
const char* const kPartialNote = "\nPartial backup file written to disk.";
const char* const kBeginAgainNote = "\nConnect the device again, then press Begin to back it up again.";
}

PakrunBackupRun::PakrunBackupRun(const PakrunLinks& links, const PakrunState& state, const PakrunSettings& settings,
                                 const ToolTrace& trace, std::function<void(const juce::String&)> onEnd)
    : m_links(links), m_state(state), m_settings(settings), m_trace(trace), m_onEnd(std::move(onEnd)),
      m_backupWakeup(MessageThreadWakeup::Create([this] { RunBackupPoll(); }, links.wakeModalLoop))
{
}

PakrunBackupRun::~PakrunBackupRun()
{
    Close();
}

// The wakeup is detached before the request is cancelled, so a finished hook set off by the
// cancelling can no longer lead back into this object.
void PakrunBackupRun::Close()
{
    m_backupPollTimer.stopTimer();
    m_backupWakeup->Detach();
    CancelBackupRequest();
}

// A figure of 0 or more that came with the request wins; otherwise progress is the share of
// replies received, so 3 of 8 gives 0.375. Without a request, or with no replies expected, it is
// 0.
double PakrunBackupRun::GetProgress() const
{
    if (m_backupProgress >= 0.0)
        return m_backupProgress;
    if (m_backupRequest == nullptr)
        return 0.0;
    const int expected = m_backupRequest->GetExpectedReplies();
    return expected > 0 ? juce::jlimit(0.0, 1.0, m_backupRequest->GetReplyCount() / static_cast<double>(expected))
                        : 0.0;
}

// Gives text such as " (3 of 8)", but only when the bar runs on the reply count and more than one
// reply is expected.
juce::String PakrunBackupRun::GetReplyCountText() const
{
    if (m_backupProgress >= 0.0 || m_backupRequest == nullptr)
        return {};
    const int expected = m_backupRequest->GetExpectedReplies();
    if (expected <= 1)
        return {};
    return " (" + juce::String(m_backupRequest->GetReplyCount()) + " of " + juce::String(expected) + ")";
}

juce::uint32 PakrunBackupRun::NowMs() const
{
    return static_cast<juce::uint32>(m_links.clock->NowMs());
}

void PakrunBackupRun::Start(const BACKUP_SELECTION& selection)
{
    m_state.device->SetDeviceInfo(m_state.deviceEntry.model, m_state.version, m_state.deviceInfo);
    m_state.device->PrepareBackup(selection, juce::Time::getCurrentTime());
    m_backupData.reset();
    m_backupFile.Discard();
    BackupFileStream::RemoveLeftovers(m_settings.ReadReceiveFolder());
    m_requestSentMs = -1;
    m_savedFiles.clear();
    m_retryPending = false;
    m_retryCount = 0;
    m_cancelRequested = false;
    juce::StringArray chosen;
    // Banks are named by position for the trace: index 0 is A, index 2 is C.
    for (size_t bank = 0; bank < selection.presetBank.size(); ++bank)
        if (selection.presetBank[bank])
            chosen.add(juce::String::charToString(static_cast<char>('A' + bank)));
    if (selection.system)
        chosen.add("system");
    m_trace.Announce("backup of " + chosen.joinIntoString(" "));
    SendBackupRequest();
    m_backupBusy = m_backupRequest != nullptr;
    // A first send that yields no request ends the backup at once, and StartBackupPoll then does
    // nothing.
    if (!m_backupBusy)
        EndBackup(BackupCompletedText(m_savedFiles));
    StartBackupPoll();
}

bool PakrunBackupRun::BackupPollWanted() const
{
    return m_state.portsReady && !m_state.sendMode && m_backupRequest != nullptr;
}

void PakrunBackupRun::StartBackupPoll()
{
    if (m_backupRequest != nullptr && !m_backupPollTimer.isTimerRunning())
        m_backupPollTimer.startTimer(kBackupPollMs);
}

// Both the timer and the wakeup come here, possibly after the ports went away or send mode began;
// the timer then stops but the request is kept, so StartBackupPoll can resume it.
void PakrunBackupRun::RunBackupPoll()
{
    if (!BackupPollWanted())
    {
        m_backupPollTimer.stopTimer();
        return;
    }
    PollBackup();
    // Members are read again after the poll, which may have called m_onEnd, so that callback must
    // leave this object alive.
    if (!BackupPollWanted())
        m_backupPollTimer.stopTimer();
}

// Sends the saved request again while a retry is pending, and otherwise asks the device object for
// the next one. A null m_backupRequest afterwards tells the callers that nothing is left to fetch.
void PakrunBackupRun::SendBackupRequest()
{
    auto* engine = m_links.engine;
    if (engine == nullptr || m_state.device == nullptr)
        return;
    if (m_retryPending)
    {
        // A re-send is a fresh exchange of the same request: the old one's replies are dropped with it.
        CancelBackupRequest();
        m_backupRequest = std::make_shared<comm::SysExTransaction>(ComponentComm::kRequestTimeoutMs);
        m_backupRequest->request = m_backupMessage;
        m_backupRequest->SetExpectedReplies(m_backupExpectedReplies);
        m_backupRequest->SetFinishedHook(m_backupWakeup->PostHook());
        engine->SubmitTransaction(m_backupRequest);
        m_requestSentMs = m_links.clock->NowMs();
        return;
    }
    m_backupRequest.reset();
    BackupRequestInfo info;
    m_backupRequest = m_state.device->NextBackupRequest(info);
    m_backupPrefix = info.prefix;
    m_backupFileName = info.fileName;
    m_requestText = info.progressText;
    m_backupProgress = info.progress;
    // This flag, the file name and the prefix belong to the request being sent, and are used once
    // its replies are in.
    m_backupFileDone = info.stepDone;
    m_retryPending = false;
    m_retryCount = 0;
    if (m_backupRequest == nullptr)
        return;
    // Message and reply count are copied because a retry builds a new transaction from them.
    m_backupMessage = m_backupRequest->request;
    m_backupExpectedReplies = m_backupRequest->GetExpectedReplies();
    // The hook is set before submitting, so a request that finishes quickly still wakes the poll.
    m_backupRequest->SetFinishedHook(m_backupWakeup->PostHook());
    m_requestSentMs = m_links.clock->NowMs();
    // A step without a real SysEx message has nothing to send, so it is finished here and the poll
    // takes it up like an answered request.
    if (IsRealSysEx(m_backupMessage))
        engine->SubmitTransaction(m_backupRequest);
    else
        m_backupRequest->Finish(comm::SysExTransaction::Complete);
}

void PakrunBackupRun::CancelBackupRequest()
{
    if (m_backupRequest == nullptr)
        return;
    auto* engine = m_links.engine;
    // A pending request is withdrawn from the engine before the pointer is dropped, by a route
    // that depends on whether the engine's thread runs; a finished one is just dropped.
    if (engine != nullptr && m_backupRequest->GetState() == comm::SysExTransaction::Pending)
    {
        if (engine->isThreadRunning())
            engine->CancelTransactions({ m_backupRequest });
        else
            engine->RemoveTransaction(m_backupRequest.get());
    }
    m_backupRequest.reset();
}

void PakrunBackupRun::PollBackup()
{
    const auto now = NowMs();
    if (m_retryPending)
    {
        if (now - m_retryStamp >= kRetryMs)
        {
            SendBackupRequest();
            // Cleared only after the send, because SendBackupRequest reads the flag to choose
            // between repeating and moving on.
            m_retryPending = false;
        }
        m_backupBusy = m_backupRequest != nullptr;
        return;
    }
    if (m_backupRequest == nullptr)
    {
        m_backupBusy = false;
        return;
    }
    const int state = m_backupRequest->GetState();
    if (state == comm::SysExTransaction::Pending)
        return;
    // A completed exchange that is short of replies counts as failed: 3 of 4 is retried, and its
    // replies never reach m_backupData.
    const bool complete = state == comm::SysExTransaction::Complete
                          && m_backupRequest->GetReplyCount() == m_backupRequest->GetExpectedReplies();
    if (complete)
    {
        juce::MemoryBlock replies;
        m_backupRequest->CollectReplies(replies);
        m_backupData.write(replies.getData(), replies.getSize());
        // The file is written before the next request is fetched, since that replaces the file
        // name and prefix and adds its replies to the same buffer.
        if (m_backupFileDone)
        {
            m_backupFileDone = false;
            if (!WriteBackupFile(false))
                return;
        }
        // A cancel takes effect here, after the current request's replies are stored. If a file
        // was just completed the buffer is empty and no partial file is written; otherwise what
        // came since the last file is saved as partial.
        if (m_cancelRequested)
        {
            m_cancelRequested = false;
            m_backupRequest.reset();
            const bool partial = m_backupData.getDataSize() > 0;
            if (partial && !WriteBackupFile(true))
                return;
            EndBackup(partial ? juce::String("Backup has been cancelled.") + kPartialNote
                              : juce::String("Backup has been cancelled."));
            return;
        }
        SendBackupRequest();
        if (m_backupRequest != nullptr)
        {
            // The device is busy with the next request: the time to put what came so far on disk.
            m_backupFile.CatchUp(m_settings.ReadReceiveFolder(), m_backupData);
            m_backupBusy = true;
            return;
        }
        EndBackup(BackupCompletedText(m_savedFiles));
        return;
    }
    // A failure, a short reply or a request the engine gave up: re-sent up to three times, then the end. A
    // cancelled request cannot be re-sent (the engine is going away) and ends the backup at once.
    if (state != comm::SysExTransaction::Cancelled && m_retryCount < kMaxRetries)
    {
        m_retryPending = true;
        m_retryStamp = now;
        ++m_retryCount;
        return;
    }
    juce::String message = "Message timeout: " + m_requestText;
    m_backupRequest.reset();
    if (m_backupData.getDataSize() > 0)
    {
        if (!WriteBackupFile(true))
            return;
        message += kPartialNote;
    }
    EndBackup(message);
}

// Ends a running backup once the ports are gone and the last request has had its full time-out.
// Before that it changes nothing, so it has to be called again for the loss to be noticed.
void PakrunBackupRun::FollowPorts(bool ready)
{
    if (ready || !m_backupBusy)
        return;
    // The request under way was sent to a port that may have been gone already: its time-out counts from then.
    if (m_requestSentMs < 0 || m_links.clock->NowMs() - m_requestSentMs < ComponentComm::kRequestTimeoutMs)
        return;
    CancelBackupRequest();
    m_retryPending = false;
    juce::String message = "The device was disconnected during the backup, at " + m_requestText + ".";
    if (m_backupData.getDataSize() > 0)
    {
        if (!WriteBackupFile(true))
            return;
        message += kPartialNote;
    }
    EndBackup(message + kBeginAgainNote);
}

// Writes the buffer to its file and empties it for the next one. A false return means the backup
// has already been ended with the error, so callers must return without calling EndBackup again.
bool PakrunBackupRun::WriteBackupFile(bool partial)
{
    const auto folder = m_settings.ReadReceiveFolder();
    juce::String error;
    if (folder == juce::File())
        error = "No folder is chosen to receive the backup.";
    else
    {
        const auto* data = m_backupData.getData();
        const auto size = m_backupData.getDataSize();
        const auto file = BackupFilePath(folder, m_backupFileName, m_backupPrefix, data, size, partial);
        // The file begun by CatchUp is completed if possible; if Commit fails, the whole buffer is
        // written from memory instead.
        if (!m_backupFile.Commit(file, m_backupData))
            error = WriteFileSafely(file, data, size);
        if (error.isEmpty())
        {
            m_savedFiles.addIfNotAlreadyThere(file);
            m_trace.Announce("wrote " + file.getFileName());
        }
    }
    if (error.isNotEmpty())
    {
        // The backup stops here; what was received stays in memory rather than being reported as saved.
        CancelBackupRequest();
        m_retryPending = false;
        EndBackup(error);
        return false;
    }
    m_backupData.reset();
    return true;
}

// Callers drop m_backupRequest before coming here. The callback runs last, when the run is already
// idle and its timer stopped.
void PakrunBackupRun::EndBackup(const juce::String& message)
{
    m_backupFile.Discard();
    m_backupBusy = false;
    m_backupProgress = -1.0;
    m_backupPollTimer.stopTimer();
    m_onEnd(message);
}
}
