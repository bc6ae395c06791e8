#include "comm/ports/InProcessPorts.h"

namespace comm
{
void InProcessPorts::Keep(const juce::String& inputPortName)
{
    const std::lock_guard<std::mutex> guard(m_lock);
    m_names.insert(inputPortName);
}

bool InProcessPorts::Contains(const juce::String& inputPortName) const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_names.count(inputPortName) > 0;
}
}
