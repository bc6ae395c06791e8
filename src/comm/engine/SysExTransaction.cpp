#include "comm/engine/SysExTransaction.h"

namespace comm
{
namespace
{
const juce::uint8 emptySysEx[] = { 0xF0, 0xF7 };
}

SysExTransaction::SysExTransaction(juce::uint32 timeoutMs)
    : request(emptySysEx, (int) sizeof(emptySysEx), 0.0), m_timeoutMs(timeoutMs)
{
}

juce::uint8 SysExTransaction::GetRequestFunction() const
{
    const auto* data = request.getRawData();
    if (request.getRawDataSize() < 6 || data[0] != 0xF0)
        return 0;
    return data[5];
}

void SysExTransaction::SetState(int newState)
{
    const juce::ScopedLock sl(m_stateLock);
    m_state = newState;
    m_event.signal();
}

int SysExTransaction::GetStoredState() const
{
    const juce::ScopedLock sl(m_stateLock);
    return m_state;
}

int SysExTransaction::GetState() const
{
    if (IsInEngine())
        return Pending;
    return GetStoredState();
}

void SysExTransaction::SetInEngine(bool inEngine)
{
    const juce::ScopedLock sl(m_inEngineLock);
    m_inEngine = inEngine;
    m_event.signal();
}

bool SysExTransaction::IsInEngine() const
{
    const juce::ScopedLock sl(m_inEngineLock);
    return m_inEngine;
}

void SysExTransaction::AddReply(const juce::MidiMessage& reply, juce::int64 nowMs)
{
    if (GetStoredState() == Complete)
        return;

    const juce::ScopedLock sl(m_repliesLock);
    m_replies.add(reply);
    if (m_replies.size() == GetExpectedReplies())
        SetState(Complete);
    else
        SetLastActivityMs(nowMs);
}

bool SysExTransaction::GetReply(int index, juce::MidiMessage& reply) const
{
    const juce::ScopedLock sl(m_repliesLock);
    if (! juce::isPositiveAndBelow(index, m_replies.size()))
        return false;
    reply = m_replies.getReference(index);
    return true;
}

void SysExTransaction::CollectReplies(juce::MemoryBlock& block) const
{
    const int count = GetReplyCount();
    for (int i = 0; i < count; ++i)
    {
        juce::MidiMessage reply;
        if (! GetReply(i, reply))
            continue;
        if (reply.getRawDataSize() > 0)
            block.append(reply.getRawData(), (size_t) reply.getRawDataSize());
    }
}

int SysExTransaction::GetReplyCount() const
{
    const juce::ScopedLock sl(m_repliesLock);
    return m_replies.size();
}

void SysExTransaction::SetExpectedReplies(int count)
{
    const juce::ScopedLock sl(m_expectedLock);
    m_expectedReplies = count;
}

int SysExTransaction::GetExpectedReplies() const
{
    const juce::ScopedLock sl(m_expectedLock);
    return m_expectedReplies;
}

void SysExTransaction::SetLastActivityMs(juce::int64 ms)
{
    const juce::ScopedLock sl(m_timeLock);
    m_lastActivityMs = ms == 0 ? 1 : ms;
}

juce::int64 SysExTransaction::GetLastActivityMs() const
{
    const juce::ScopedLock sl(m_timeLock);
    return m_lastActivityMs;
}

bool SysExTransaction::ExpireIfTimedOut(juce::int64 nowMs)
{
    const juce::ScopedLock sl(m_timeLock);
    if (m_lastActivityMs == 0 || nowMs - m_lastActivityMs <= (juce::int64) GetTimeoutMs())
        return false;
    SetState(Failed);
    return true;
}

juce::int64 SysExTransaction::MsUntilTimeout(juce::int64 nowMs) const
{
    const juce::ScopedLock sl(m_timeLock);
    if (m_lastActivityMs == 0)
        return 0;
    return juce::jmax((juce::int64) 0, (juce::int64) GetTimeoutMs() - (nowMs - m_lastActivityMs));
}

void SysExTransaction::SetCancellable(bool cancellable)
{
    const juce::ScopedLock sl(m_cancelLock);
    m_cancellable = cancellable;
}

bool SysExTransaction::IsCancellable() const
{
    const juce::ScopedLock sl(m_cancelLock);
    return m_cancellable;
}

bool SysExTransaction::RequestCancel()
{
    const juce::ScopedLock sl(m_cancelLock);
    if (m_cancellable)
        m_cancelRequested = true;
    return m_cancellable;
}

bool SysExTransaction::IsCancelRequested() const
{
    const juce::ScopedLock sl(m_cancelLock);
    return m_cancelRequested;
}
}
