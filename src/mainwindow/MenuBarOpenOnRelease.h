#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace mainwindow
{
// The main window's menu bar, whose titles open their menus when the click on them ends, not when it begins.
//
// A window manager that focuses a window on a click (openbox) holds the click's press while it does, and the
// editor is told of the press twice: by a pointer event that carries the pressed button, and by the press itself,
// handed on once the window has the focus. A menu opened on the first finds the second over its own title while it
// is modal, takes it for a second click on the title and closes: the player's first click on "Tools" after the
// TONE3000 window showed nothing. Every press of a click comes before its release.
//
// When a menu of the bar closes, the window paints what the menu covered at once, without waiting for its next
// frame.
class MenuBarOpenOnRelease : public juce::MenuBarComponent
{
public:
    explicit MenuBarOpenOnRelease(juce::MenuBarModel* menuModel);

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void handleCommandMessage(int commandId) override;

private:
    std::optional<juce::MouseEvent> m_pressOnTitle;
};
}
