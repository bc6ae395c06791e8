#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

// Finding the editor's components for the driver; message thread only.
namespace driver
{
// The component with that ID among everything on the desktop: the first showing one, else the first one;
// "<list ID>.row.<n>" is row n of that list (a table too) while it is in view; "modal" the front modal window,
// "modal.field" its first text field that takes typing and "modal.<button text>" a button of it.
juce::Component* FindById(const juce::String& id);
// The IDs of the showing components that start with prefix, in the order found.
juce::StringArray ShowingIds(const juce::String& prefix);

// The showing top-level windows, oldest first.
std::vector<juce::Component*> ShowingWindows();
// A top-level window's name, "(menu)" for a popup menu's.
juce::String WindowName(juce::Component& window);
// Whether the component is a popup menu's window.
bool IsMenuWindow(juce::Component& component);
// The showing popup menus, oldest first (a submenu after its menu): those in windows of their own, then those shown
// inside a component of a window.
std::vector<juce::Component*> ShowingMenus();
// The front modal component that is no popup menu, or the showing top-level window or child window named name.
juce::Component* FindDialog(const juce::String& name);
// The showing buttons inside window, in the order found.
std::vector<juce::Button*> ButtonsOf(juce::Component& window);
// The first showing text field inside window that takes typing, in the order found; null when there is none.
juce::TextEditor* FirstTextField(juce::Component& window);
// A button's text: its own, else its tooltip, else its component ID.
juce::String ButtonText(juce::Button& button);
}
