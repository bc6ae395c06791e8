#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace emulator
{
// Counts the messages addressed to the device, each once the device has carried it out (or dropped it): all of
// them, and the command messages per command id and per command id and target (effect id, parameter id).
// Safe to use from any thread.
class RequestTally
{
public:
    void Record(const std::vector<uint8_t>& message);
    int Total() const;
    int CommandCount(uint32_t commandId) const;
    int CommandCount(uint32_t commandId, uint32_t effectId, uint32_t paramId) const;
    // The messages of one command id per target (effect id, parameter id).
    std::map<std::pair<uint32_t, uint32_t>, int> TargetsOf(uint32_t commandId) const;
    void Reset();

private:
    mutable juce::CriticalSection m_lock;
    int m_total = 0;
    std::map<uint32_t, int> m_commands;
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, int> m_targets;
};
}
