#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// Input for the driver, given to the editor's own windows in process as their platform windows would hand it
// over: mouse events through the window's mouse routing (hit-testing, modal state and focus as for a player) and
// key presses to the focused component. Message thread only.
namespace driver
{
enum class ClickKind
{
    left,
    right,
    doubleClick,
    shift,
    ctrl
};

// Reads "left", "right", "double", "shift" or "ctrl"; false for anything else.
bool ParseClickKind(const juce::String& text, ClickKind& kind);

// Moves the mouse over the component's centre and clicks there; false when it has no window.
bool ClickCentre(juce::Component& component, ClickKind kind);
// As ClickCentre, at a point of the component in its own pixels: a painted part of it (a link in a text).
bool ClickAt(juce::Component& component, juce::Point<float> at, ClickKind kind);

// Presses the left button over the component's centre, then moves the mouse by `by` in small steps with the button
// held, a step every few milliseconds as a hand drags a knob, and lets go there; false when the component has no
// window.
bool DragFromCentre(juce::Component& component, juce::Point<int> by);

// Presses the left button over from's centre, moves in steps to to's centre and lets go there, as a player drags,
// with the keys (Ctrl, Shift) held through the drop; false when from has no window.
bool DragBetween(juce::Component& from, juce::Component& to, juce::ModifierKeys keys = {});

// Moves the mouse, no button held, over the component's centre, or over a point of it in its own pixels, the
// display's pointer with it; false when it has no window.
bool HoverCentre(juce::Component& component);
bool HoverAt(juce::Component& component, juce::Point<float> at);

// Moves the mouse over the component's centre and turns the wheel there by notches, one event a notch as the
// platform reports a wheel's clicks: towards the end of what scrolls (down) for a positive count, back for a
// negative one. False when the component has no window.
bool TurnWheel(juce::Component& component, int notches);

// Presses key in the window of the focused component, else in the front modal window, else in the first showing
// document window (the main window).
bool PressKey(const juce::KeyPress& key);
// The key press that types character c.
juce::KeyPress KeyForCharacter(juce::juce_wchar c);
}
