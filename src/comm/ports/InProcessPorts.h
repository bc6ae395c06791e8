#pragma once
#include <juce_core/juce_core.h>
#include <mutex>
#include <set>

namespace comm
{
// The input ports that only this process can reach (an emulated device), by name. The device lock of such a
// port carries this process's id, so other instances with their own emulated device are not refused. Kept by
// whoever owns the ports; any thread.
class InProcessPorts
{
public:
    void Keep(const juce::String& inputPortName);
    bool Contains(const juce::String& inputPortName) const;

private:
    mutable std::mutex m_lock;
    std::set<juce::String> m_names;
};
}
