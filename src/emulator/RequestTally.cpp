/*
 * Counts recorded messages in total, by command id, and by command id with its first two
 * arguments. Record fills all three levels under one lock, and the queries take the same lock, so
 * a reader never sees a message half counted.
 */
#include "emulator/RequestTally.h"
#include "comm/wire/CommandMessage.h"

namespace emulator
{
void RequestTally::Record(const std::vector<uint8_t>& message)
{
    const juce::MidiMessage midi(message.data(), (int) message.size());
    const int commandId = comm::CommandIdOf(midi);
    comm::CommandRecord record;
    // A message without a command id counts only towards the total; one that fails to decode also
    // counts for its command, but for no target.
    const bool decoded = commandId >= 0 && comm::DecodeCommandMessage(midi, record);
    // Decoding uses local data only, so the lock is taken after it and held briefly.
    const juce::ScopedLock lock(m_lock);
    ++m_total;
    if (commandId >= 0)
        ++m_commands[(uint32_t) commandId];
    if (decoded)
        ++m_targets[{ record.commandId, record.arg1, record.arg2 }];
}

int RequestTally::Total() const
{
    const juce::ScopedLock lock(m_lock);
    return m_total;
}

int RequestTally::CommandCount(uint32_t commandId) const
{
    const juce::ScopedLock lock(m_lock);
    const auto found = m_commands.find(commandId);
    // Looking up with find leaves the map unchanged; a command never seen gives 0.
    return found != m_commands.end() ? found->second : 0;
}

int RequestTally::CommandCount(uint32_t commandId, uint32_t effectId, uint32_t paramId) const
{
    const juce::ScopedLock lock(m_lock);
    const auto found = m_targets.find({ commandId, effectId, paramId });
    return found != m_targets.end() ? found->second : 0;
}

// Returns a copy that the caller can walk without the lock. Two messages with command 9 and
// arguments 58 and 1 give the entry (58, 1) with count 2.
std::map<std::pair<uint32_t, uint32_t>, int> RequestTally::TargetsOf(uint32_t commandId) const
{
    const juce::ScopedLock lock(m_lock);
    std::map<std::pair<uint32_t, uint32_t>, int> targets;
    for (const auto& [target, count] : m_targets)
        if (std::get<0>(target) == commandId)
            targets[{ std::get<1>(target), std::get<2>(target) }] = count;
    return targets;
}

void RequestTally::Reset()
{
    const juce::ScopedLock lock(m_lock);
    m_total = 0;
    m_commands.clear();
    m_targets.clear();
}
}
