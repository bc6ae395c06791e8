/*
 * Passes both calls on to the application's trace, tagging each line with the window's name.
 */
#include "onlineui/exchange/ExchangeTrace.h"
#include "app/TraceLine.h"

namespace onlineui::exchange
{
bool ExchangeTrace::IsEnabled() const
{
    return app::IsTraceEnabled();
}

void ExchangeTrace::Announce(const juce::String& line) const
{
    app::AnnounceTrace("Tulvar-Change", line);
}
}
