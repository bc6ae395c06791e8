#pragma once
#include "MenuBarDriver.h"

namespace editortest
{
const std::string kExchangeTitle = "Tulvar-Change";

inline Window ExchangeWindowOf(WindowFinder& finder, pid_t pid)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.second == kExchangeTitle)
            return window.first;
    return 0;
}

// Tools > "Tulvar-Change", the fourth entry from the bottom of "Tools" (above "Show Available Devices...",
// "Export As Text" and "Get Sysex File Information..."), chosen again until the exchange window shows or limitMs
// has passed; missed collects what each attempt that went wrong left open, for the failure's message.
inline Window OpenExchangeWindow(const MenuBarDriver& menuBar, WindowFinder& finder, pid_t pid, int limitMs,
                                 juce::StringArray& missed)
{
    constexpr int kTools = 2;
    constexpr int kExchangeEntry = -4;
    menuBar.ChooseEntry(
        kTools, kExchangeEntry, [&] { return ExchangeWindowOf(finder, pid) != 0; }, 10000, limitMs, missed);
    return ExchangeWindowOf(finder, pid);
}
}
