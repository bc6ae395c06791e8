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

// Tools > "Tulvar-Change", the fourth enabled entry from the bottom of "Tools" (above "Show Available
// Devices...", "Export As Text" and "Get Sysex File Information..."), taken again until the exchange window shows
// or limitMs has passed. While the device runs an operation the menu's entries are disabled and no step is taken;
// missed collects what each attempt that went wrong left open instead, for the failure's message. initial: the
// windows the editor had before the menus were used.
inline Window OpenExchangeWindow(const MenuBarDriver& menuBar, WindowFinder& finder, Display* display, pid_t pid,
                                 const std::set<Window>& initial, int limitMs, juce::StringArray& missed)
{
    constexpr int kTools = 2;
    constexpr int kExchangeEntryFromTheBottom = 4;
    const auto deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(limitMs);
    while (juce::Time::getMillisecondCounter() < deadline)
    {
        menuBar.CloseMenus(initial);
        auto seen = initial;
        const auto tools = menuBar.OpenMenu(kTools, seen);
        if (tools == 0 || !menuBar.StepUp(tools, kExchangeEntryFromTheBottom))
        {
            missed.add(tools == 0 ? "no Tools menu" : "the Tools menu took no step");
            continue;
        }
        PressKey(display, XK_Return);
        if (PollFor([&] { return ExchangeWindowOf(finder, pid) != 0; }, 10000, 20))
            return ExchangeWindowOf(finder, pid);
        juce::StringArray titles;
        for (const auto& window : finder.WindowsOf(pid))
            if (initial.count(window.first) == 0)
                titles.add("\"" + juce::String(window.second) + "\"");
        missed.add("open instead: " + titles.joinIntoString(", "));
    }
    return 0;
}
}
