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

juce::uint32 SysExTransaction::Update(juce::uint32 mask, juce::uint32 bits)
{
    auto word = m_word.load();
    while (!m_word.compare_exchange_weak(word, (word & ~mask) | (bits & mask)))
    {
    }
    m_event.signal();
    return word;
}

void SysExTransaction::SetState(int newState)
{
    Update(kStateMask, (juce::uint32) newState);
}

int SysExTransaction::GetStoredState() const
{
    return (int) (m_word.load() & kStateMask);
}

int SysExTransaction::GetState() const
{
    const auto word = m_word.load();
    return (word & kInEngineBit) != 0 ? Pending : (int) (word & kStateMask);
}

void SysExTransaction::SetInEngine(bool inEngine)
{
    Update(kInEngineBit, inEngine ? kInEngineBit : 0u);
}

bool SysExTransaction::IsInEngine() const
{
    return (m_word.load() & kInEngineBit) != 0;
}

void SysExTransaction::Finish(int finalState)
{
    Update(kStateMask | kInEngineBit, (juce::uint32) finalState);
    if (m_finishedHook)
        m_finishedHook();
}

void SysExTransaction::AddReply(const juce::MidiMessage& reply, juce::int64 nowMs)
{
    if (GetStoredState() == Complete)
        return;

    const juce::ScopedLock sl(m_lock);
    m_replies.add(reply);
    if (m_replies.size() == m_expectedReplies)
        SetState(Complete);
    else
        m_lastActivityMs = nowMs == 0 ? 1 : nowMs;
}

bool SysExTransaction::GetReply(int index, juce::MidiMessage& reply) const
{
    const juce::ScopedLock sl(m_lock);
    if (!juce::isPositiveAndBelow(index, m_replies.size()))
        return false;
    reply = m_replies.getReference(index);
    return true;
}

void SysExTransaction::CollectReplies(juce::MemoryBlock& block) const
{
    const juce::ScopedLock sl(m_lock);
    // One resize for all the replies: growing the block reply by reply copies it again each time.
    size_t offset = block.getSize(), total = 0;
    for (const auto& reply : m_replies)
        total += (size_t) juce::jmax(0, reply.getRawDataSize());
    block.setSize(offset + total);
    for (const auto& reply : m_replies)
        if (reply.getRawDataSize() > 0)
        {
            block.copyFrom(reply.getRawData(), (int) offset, (size_t) reply.getRawDataSize());
            offset += (size_t) reply.getRawDataSize();
        }
}

int SysExTransaction::GetReplyCount() const
{
    const juce::ScopedLock sl(m_lock);
    return m_replies.size();
}

void SysExTransaction::SetExpectedReplies(int count)
{
    const juce::ScopedLock sl(m_lock);
    m_expectedReplies = count;
}

int SysExTransaction::GetExpectedReplies() const
{
    const juce::ScopedLock sl(m_lock);
    return m_expectedReplies;
}

void SysExTransaction::SetLastActivityMs(juce::int64 ms)
{
    const juce::ScopedLock sl(m_lock);
    m_lastActivityMs = ms == 0 ? 1 : ms;
}

juce::int64 SysExTransaction::GetLastActivityMs() const
{
    const juce::ScopedLock sl(m_lock);
    return m_lastActivityMs;
}

bool SysExTransaction::ExpireIfTimedOut(juce::int64 nowMs)
{
    const juce::ScopedLock sl(m_lock);
    if (m_lastActivityMs == 0 || nowMs - m_lastActivityMs <= (juce::int64) GetTimeoutMs())
        return false;
    SetState(Failed);
    return true;
}

juce::int64 SysExTransaction::MsUntilTimeout(juce::int64 nowMs) const
{
    const juce::ScopedLock sl(m_lock);
    if (m_lastActivityMs == 0)
        return 0;
    return juce::jmax((juce::int64) 0, (juce::int64) GetTimeoutMs() - (nowMs - m_lastActivityMs));
}

void SysExTransaction::SetCancellable(bool cancellable)
{
    auto word = m_word.load();
    while (!m_word.compare_exchange_weak(word, cancellable ? (word | kCancellableBit) : (word & ~kCancellableBit)))
    {
    }
}

bool SysExTransaction::IsCancellable() const
{
    return (m_word.load() & kCancellableBit) != 0;
}

bool SysExTransaction::RequestCancel()
{
    auto word = m_word.load();
    while ((word & kCancellableBit) != 0 && !m_word.compare_exchange_weak(word, word | kCancelRequestedBit))
    {
    }
    return (word & kCancellableBit) != 0;
}

bool SysExTransaction::IsCancelRequested() const
{
    return (m_word.load() & kCancelRequestedBit) != 0;
}

void SysExTransaction::SetOwnerFlags(juce::uint32 flags)
{
    auto word = m_word.load();
    while (!m_word.compare_exchange_weak(word, (word & ((1u << kOwnerFlagShift) - 1)) | (flags << kOwnerFlagShift)))
    {
    }
}

juce::uint32 SysExTransaction::GetOwnerFlags() const
{
    return m_word.load() >> kOwnerFlagShift;
}

void SysExTransaction::AddOwnerFlags(juce::uint32 flags)
{
    m_word.fetch_or(flags << kOwnerFlagShift);
}
}
