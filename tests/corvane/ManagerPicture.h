#pragma once
#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <functional>
#include <set>
#include <vector>

// How the device manager shows in the main window's picture: its dialog, the selected cell and the marks of
// pending and saved cells.
namespace managerpicture
{
constexpr unsigned long kDialogFill = 0x2A2D33; // the manager's dialog rectangle
constexpr unsigned long kSelectedCellFill = 0x0A2A32; // a selected cell of the device list
constexpr unsigned long kPendingColour = 0xE05A4F; // the skin's pending glyph and number colour
constexpr unsigned long kSavedColour = 0x529E61; // the skin's saved glyph and number colour
constexpr unsigned long kSearchMatchColour = 0xFFB74D; // the skin's name colour of a cell the search matched
constexpr int kDialogWidth = 1234;

// Where the manager's dialog lies in the main window's picture, and its scale; false while it is not shown.
inline bool FindDialog(const editortest::WindowPicture& picture, juce::Point<int>& topLeft, double& scale)
{
    return editortest::FindDialogBand(picture, kDialogFill, kDialogWidth, topLeft, scale);
}

// The bounds of the selected cell's fill inside area; empty when no cell is selected.
inline juce::Rectangle<int> SelectedCell(const editortest::WindowPicture& picture, juce::Rectangle<int> area)
{
    juce::Rectangle<int> cell;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (picture.At(x, y) == kSelectedCellFill)
                cell = cell.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1) : cell.getUnion({ x, y, 1, 1 });
    return cell;
}

// The pixels of a cell right of its number, where its name is drawn, clear of the fill's rounded corners.
inline std::vector<unsigned long> NamePixels(const editortest::WindowPicture& picture, juce::Rectangle<int> cell)
{
    std::vector<unsigned long> pixels;
    for (int y = cell.getY() + 3; y < cell.getBottom() - 3; ++y)
        for (int x = cell.getX() + cell.getWidth() / 4; x < cell.getRight() - 3; ++x)
            pixels.push_back(picture.At(x, y));
    return pixels;
}

// The manager's dialog as an editor run finds it in the main window: where it lies and its scale.
struct ShownManager
{
    juce::Point<int> topLeft;
    double scale = 1.0;

    bool Find(Display* display, Window main)
    {
        return FindDialog(editortest::WindowPicture(display, main), topLeft, scale);
    }
    // A rectangle of the dialog's own layout, in the main window's picture.
    juce::Rectangle<int> Scaled(juce::Rectangle<int> r) const
    {
        return juce::Rectangle<int>(juce::roundToInt(r.getX() * scale), juce::roundToInt(r.getY() * scale),
                                    juce::roundToInt(r.getWidth() * scale), juce::roundToInt(r.getHeight() * scale))
               + topLeft;
    }
    // The device list (dialog area 1, 56 to 1233, 750).
    juce::Rectangle<int> ListArea() const { return Scaled({ 1, 56, 1232, 694 }); }
};

// Tools > Manage Presets, the menu's second entry (or the entry given: 2 Manage Cabs, 3 Manage NAM), until the
// manager shows; a menu that opened without leading there is closed before the next try. False when it never
// showed within limitMs.
inline bool OpenFromToolsMenu(const editortest::MenuBarDriver& driver, Display* display, Window main,
                              ShownManager& manager, int limitMs, int entry = 1)
{
    return editortest::PollFor(
        [&] {
            const auto before = driver.WindowsNow();
            auto seen = before;
            const auto menu = driver.OpenMenu(2, seen);
            if (menu != 0 && driver.HighlightEntry(menu, entry))
                editortest::PressKey(display, XK_Return);
            if (editortest::PollFor([&] { return manager.Find(display, main); }, 10000))
                return true;
            driver.CloseMenus(before);
            return false;
        },
        limitMs, 0);
}

// Presses Escape until the manager no longer shows (a key the busy window lost is pressed again); false when it
// still shows after 20 s.
inline bool CloseWithEscape(Display* display, const std::function<bool()>& shown)
{
    return editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !shown(); }, 3000);
        },
        20000, 0);
}
}
