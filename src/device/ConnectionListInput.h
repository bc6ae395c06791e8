#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// A job worker that takes the entries the "Block Connect" job sends (CableEditEntry::Packed form).
class ConnectionListInput
{
public:
    virtual ~ConnectionListInput() = default;
    virtual void SetConnectionList(const juce::Array<juce::uint64>& entries) = 0;
};
}
