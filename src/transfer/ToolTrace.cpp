/*
 * Passes lines to the trace, dropping a connection line equal to the one before it and repeats of
 * the eyes message.
 */
#include "transfer/ToolTrace.h"
#include "app/TraceLine.h"

namespace transfer
{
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
    app::AnnounceTrace("Pakrun", line);
}
}
