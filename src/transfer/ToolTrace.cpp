#include "transfer/ToolTrace.h"
#include <cstdio>
#include <cstdlib>

namespace transfer
{
ToolTrace::ToolTrace() : m_enabled(std::getenv("CORVANE_STARTUP_TRACE") != nullptr) {}

void ToolTrace::ConnectionLine(const juce::String& text)
{
    if (text == m_lastLine)
        return;
    m_lastLine = text;
    Announce(text);
}

void ToolTrace::EyesShown()
{
    if (m_eyesAnnounced)
        return;
    m_eyesAnnounced = true;
    Announce("eyes");
}

void ToolTrace::Announce(const juce::String& line) const
{
    if (!m_enabled)
        return;
    std::printf("Pakrun: %s\n", line.toRawUTF8());
    std::fflush(stdout);
}
}
