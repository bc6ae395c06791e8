#pragma once
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <cstdlib>
#include <functional>
#include <set>

// The preferences dialog as the editor runs reach it: its card over the content and its General page's port menus.
namespace preferencesway
{
inline bool Near(juce::Colour pixel, juce::uint32 argb, int tolerance = 6)
{
    const juce::Colour want(argb);
    return std::abs(pixel.getRed() - want.getRed()) <= tolerance
           && std::abs(pixel.getGreen() - want.getGreen()) <= tolerance
           && std::abs(pixel.getBlue() - want.getBlue()) <= tolerance;
}

// The card's title band and its body in the skin's colours ("PreferencesDialog" titleBandColor, bodyColor).
inline bool DialogShown(Display* display, const editortest::ContentArea& area)
{
    return Near(editortest::ScreenPixel(display, area.ToScreen(640, 224)), 0xFF2B2E34)
           && Near(editortest::ScreenPixel(display, area.ToScreen(700, 700)), 0xFF1E2025);
}

// The control bar's connection dot, darkened by the overlay: green connected, red disconnected.
inline bool ShowsConnected(Display* display, const editortest::ContentArea& area, bool connected)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(20, 58));
    return connected ? pixel.getGreen() > pixel.getRed() + 20 : pixel.getRed() > pixel.getGreen() + 20;
}

// Chooses the entry `downs` below the top of the General page's input (row 0) or output (row 1) port menu by keys;
// retried until a menu opened. `away` moves the pointer off the menu.
inline bool ChoosePort(Display* display, editortest::WindowFinder& finder, pid_t pid, Window main,
                       const editortest::ContentArea& area, int row, int downs, const std::function<void()>& away)
{
    return editortest::PollFor(
        [&] {
            // Windows open before the click (another of the editor's windows) are not the menu.
            std::set<Window> known;
            for (const auto& window : finder.WindowsOf(pid))
                known.insert(window.first);
            editortest::ClickAt(display, area.ToScreen(387 + 84 + 100, 294 + 30 + 34 * row + 14));
            away();
            const auto menu = editortest::WaitForNewWindow(finder, pid, main, known, 5000);
            if (menu == 0 || !editortest::WaitUntilPainted(display, menu))
                return false;
            // A key the menu took before it was ready would be lost: each step waits for the new highlight.
            for (int i = 0; i < downs; ++i)
                if (!editortest::PressKeyUntilRepainted(display, menu, XK_Down))
                {
                    editortest::PressKey(display, XK_Escape);
                    return false;
                }
            editortest::PressKey(display, XK_Return);
            return true;
        },
        30000);
}
}
