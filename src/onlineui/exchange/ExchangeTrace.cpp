#include "onlineui/exchange/ExchangeTrace.h"
#include <cstdio>
#include <cstdlib>

namespace onlineui::exchange
{
ExchangeTrace::ExchangeTrace() : m_enabled(std::getenv("CORVANE_STARTUP_TRACE") != nullptr) {}

void ExchangeTrace::Announce(const juce::String& line) const
{
    if (!m_enabled)
        return;
    std::printf("Tulvar-Change: %s\n", line.toRawUTF8());
    std::fflush(stdout);
}
}
