#pragma once
#include "MenuHighlight.h"
#include "ScreenInput.h"
#include <algorithm>
#include <functional>
#include <iterator>

namespace editortest
{
// Drives the main window's menu bar as a player does with keys: a click on the bar opens the first menu, the
// arrow keys step to another menu and along its entries. Each step waits for the editor's answer, and an entry is
// chosen only once the menu's picture shows the highlight on it, so a busy editor that took a key late, twice or
// not at all is made good by the next steps.
class MenuBarDriver
{
public:
    static constexpr int kMenuCount = 5; // "Preset" to "Help"

    MenuBarDriver(WindowFinder& finder, Display* display, pid_t pid, Window main)
        : m_finder(finder), m_display(display), m_pid(pid), m_main(main)
    {
    }

    std::set<Window> WindowsNow() const
    {
        std::set<Window> windows;
        for (const auto& window : m_finder.WindowsOf(m_pid))
            windows.insert(window.first);
        return windows;
    }

    // Escape closes what an attempt that went wrong left open, until no window beyond keep is. Other windows of the
    // editor (its bubble message) come and go on their own: an Escape that closed nothing ends the closing. A kept
    // window that has gone (a menu still closing when keep was taken) asks for no Escape: the key would reach the
    // editor's panel, which an Escape closes.
    void CloseMenus(const std::set<Window>& keep) const
    {
        const auto beyondKeep = [&] {
            const auto now = WindowsNow();
            return std::any_of(now.begin(), now.end(), [&](Window window) { return keep.count(window) == 0; });
        };
        for (int i = 0; i < 6 && beyondKeep(); ++i)
        {
            const auto open = WindowsNow().size();
            PressKey(m_display, XK_Escape);
            if (!PollFor([&] { return WindowsNow().size() < open; }, 2000, 20))
                break;
        }
    }

    // How long one attempt at opening a menu, or at moving its highlight, may take before it is given up.
    static constexpr int kAttemptLimitMs = 60000;
    // How long a key that went unanswered may still come late.
    static constexpr int kLateKeyMs = 5000;

    // Opens the bar's menu at index (0 "Preset" to 4 "Help"); seen collects the windows it opened on the way.
    // The open menu, painted, or 0 when a menu did not open within kAttemptLimitMs: the caller closes what opened
    // and tries again. A busy editor may take an arrow key late, or lose it, so a step can skip a menu: each menu
    // is known by where it opens (below its name on the bar, left to right), and the walk goes round to the right
    // until the wanted one is open.
    Window OpenMenu(int index, std::set<Window>& seen) const
    {
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + kAttemptLimitMs;
        const auto inTime = [&] { return juce::Time::getMillisecondCounterHiRes() < deadline; };
        XWindowAttributes attributes {};
        Window child = 0;
        int left = 0, top = 0;
        if (XGetWindowAttributes(m_display, m_main, &attributes) == 0
            || XTranslateCoordinates(m_display, m_main, DefaultRootWindow(m_display), 0, 0, &left, &top, &child) == 0)
            return 0;
        // The bar lies below the title bar: step down the window's left edge until "Preset" opens. Each wait is
        // longer than a double-click, so the title bar is never double-clicked. A busy editor may open the menu
        // only after the next click has closed it again: each sweep that found nothing waits longer per click.
        // Once found, the bar's height is tried first: a sweep that misses the bar can take minutes.
        Window menu = 0;
        const auto clickBarAt = [&](int y, int waitMs) {
            ClickAt(m_display, { left + 16, top + y });
            menu = NewMenu(seen, waitMs);
            if (menu != 0)
                m_barY = y;
        };
        // Once the bar was found a click on it that opens nothing means the editor does not take it (a modal
        // window is up): sweeping again would only take minutes.
        if (m_barY >= 0)
            for (const int waitMs : { 450, 1500, 4000 })
                if (menu == 0)
                    clickBarAt(m_barY, waitMs);
        if (m_barY < 0)
            for (const int waitMs : { 450, 1500, 4000 })
                for (int y = 2; y < 160 && menu == 0 && inTime(); y += 5)
                    clickBarAt(y, waitMs);
        if (menu == 0)
            return 0;
        // A pointer resting on the bar would pull the open menu back to "Preset".
        XTestFakeMotionEvent(m_display, -1, left + attributes.width - 8, top + 600, CurrentTime);
        XFlush(m_display);
        if (index == 0)
            return WaitUntilPainted(m_display, menu) ? menu : Window { 0 };
        std::set<int> places { LeftEdge(menu) };
        for (int step = 0; step < 4 * kMenuCount && inTime(); ++step)
        {
            const auto place = places.find(LeftEdge(menu));
            if (places.size() == kMenuCount && std::distance(places.begin(), place) == index)
                return WaitUntilPainted(m_display, menu) ? menu : Window { 0 };
            menu = StepToNextMenu(m_finder, m_display, m_pid, m_main, menu, seen);
            if (menu == 0)
                return 0;
            seen.insert(menu);
            places.insert(LeftEdge(menu));
        }
        return 0;
    }

    // Moves the open menu's highlight onto its entry at index, counted from the top (0 the first) or, when index
    // is negative, from the bottom (-1 the last), separators aside; false when it did not get there within
    // kAttemptLimitMs, or when three keys in a row changed nothing (the menu closed, or another one takes the
    // keys): the caller opens the menu again. A key that changed nothing is pressed again, as the first key
    // after a menu opened is often lost; but it may only have been taken late, and then moves the highlight on
    // after it was seen on the entry, where Return or Right would act on its neighbour. So once a key went
    // unanswered, the highlight counts as on the entry only when it then holds there.
    bool HighlightEntry(Window menu, int index) const
    {
        const auto deadline = juce::Time::getMillisecondCounterHiRes() + kAttemptLimitMs;
        const auto drawn = MenuHighlight::WhenDrawn(m_display, menu);
        if (!drawn)
            return false;
        const MenuHighlight& highlight = *drawn;
        const int entry = index >= 0 ? index : highlight.EntryCount() + index;
        if (entry < 0 || entry >= highlight.EntryCount())
            return false;
        const bool fromTop = index >= 0;
        int unanswered = 0;
        bool anyUnanswered = false;
        for (int press = 0; press < 2 * highlight.EntryCount() + 8 && unanswered < 3; ++press)
        {
            WaitUntilPainted(m_display, menu);
            const int against = highlight.HighlightAgainst(entry);
            if (against == 0)
            {
                const auto reached = PicturePixels(m_display, menu);
                if (!anyUnanswered
                    || !PollFor([&] { return PicturePixels(m_display, menu) != reached; }, kLateKeyMs, 20))
                    return true;
                continue;
            }
            // A key pressed once the menu has closed would reach the window beneath, where the arrows act.
            if (juce::Time::getMillisecondCounterHiRes() >= deadline || !IsListed(m_finder, m_pid, menu))
                return false;
            const bool down = against == MenuHighlight::kNone ? fromTop : against < 0;
            const auto before = PicturePixels(m_display, menu);
            PressKey(m_display, down ? XK_Down : XK_Up);
            unanswered =
                PollFor([&] { return PicturePixels(m_display, menu) != before; }, 10000, 20) ? 0 : unanswered + 1;
            anyUnanswered = anyUnanswered || unanswered > 0;
        }
        return false;
    }

    // The titles of the editor's windows open beyond keep, for a failure's message.
    juce::String OpenBeyond(const std::set<Window>& keep) const
    {
        juce::StringArray titles;
        for (const auto& window : m_finder.WindowsOf(m_pid))
            if (keep.count(window.first) == 0 && window.first != m_main)
                titles.add("\"" + juce::String(window.second) + "\"");
        return titles.isEmpty() ? juce::String("none") : titles.joinIntoString(", ");
    }

    // Chooses the entry at index (as HighlightEntry counts) of the bar's menu at menuIndex with Return, again
    // until shown() holds or limitMs has passed; each choice waits up to waitMs for it. missed collects what each
    // attempt that went wrong left open, for the failure's message.
    bool ChooseEntry(int menuIndex, int index, const std::function<bool()>& shown, int waitMs, int limitMs,
                     juce::StringArray& missed) const
    {
        const auto initial = WindowsNow();
        const auto deadline = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(limitMs);
        while (juce::Time::getMillisecondCounter() < deadline)
        {
            CloseMenus(initial);
            auto seen = initial;
            const auto menu = OpenMenu(menuIndex, seen);
            if (menu == 0 || !HighlightEntry(menu, index))
            {
                missed.add(menu == 0 ? "no menu opened" : "the highlight did not reach the entry");
                continue;
            }
            PressKey(m_display, XK_Return);
            if (PollFor(shown, waitMs, 20))
                return true;
            missed.add("open instead: " + OpenBeyond(initial));
        }
        return shown();
    }

private:
    // A window opened since seen that paints and stays: a menu. A tooltip or bubble that comes and goes meanwhile
    // is passed over (and added to seen), and the look goes on at once for a menu that opened beside it.
    Window NewMenu(std::set<Window>& seen, int waitMs) const
    {
        for (;;)
        {
            const auto opened = WaitForNewWindow(m_finder, m_pid, m_main, seen, waitMs);
            if (opened == 0)
                return 0;
            seen.insert(opened);
            if (PaintsAndStays(opened))
                return opened;
            waitMs = 0;
        }
    }

    // Polls until window's picture holds still (painted) or the window is gone.
    bool PaintsAndStays(Window window) const
    {
        const auto mapped = [&] {
            const auto windows = WindowsNow();
            return windows.count(window) != 0;
        };
        auto before = PicturePixels(m_display, window);
        bool painted = false;
        PollFor(
            [&] {
                if (!mapped())
                    return true;
                const auto now = PicturePixels(m_display, window);
                painted = now == before && std::any_of(now.begin(), now.end(), [](unsigned long p) { return p != 0; });
                before = now;
                return painted;
            },
            20000, 20);
        return painted;
    }

    int LeftEdge(Window window) const
    {
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        return x;
    }

    WindowFinder& m_finder;
    Display* m_display;
    pid_t m_pid;
    Window m_main;
    // Where a click on the window's left edge last opened "Preset", below the window's top; -1 until then.
    mutable int m_barY = -1;
};
}
