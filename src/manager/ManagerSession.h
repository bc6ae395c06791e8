#pragma once
#include "manager/ManageDialogState.h"
#include "manager/ManagerLinks.h"
#include "app/UiPrompts.h"
#include <array>

class LumScrollableListCtrl;

namespace commands
{
class ManagerListener;
}

namespace manager
{
// What the parts of the manager window share: its links, each tab's state, the tab shown and the device list; and
// how they speak to the player, under the window's title and over it. Message thread only.
struct ManagerSession
{
    static constexpr int kTabCount = 4;

    ManagerSession(const ManagerLinks& panelLinks, juce::Component& shownOver);

    ManageDialogState& Current() { return tabStates[(size_t) currentTab]; }
    const ManageDialogState& Current() const { return tabStates[(size_t) currentTab]; }
    bool IsCabTab() const { return currentTab == 1 || currentTab == 2; }
    // The connected device's model byte; fallback without a device.
    juce::uint8 ModelId(juce::uint8 fallback) const;
    // The selected cells that are slots of the shown tab.
    juce::Array<int> SelectedLocations() const;
    // Selects that cell alone and scrolls it into view.
    void SelectOnly(int index);

    juce::String Translated(juce::uint32 id) const;
    void ShowMessage(const juce::String& text) const;
    void Warn(const juce::String& text) const;
    // A message box with its own title; the two above use the window's.
    void Present(app::UiPrompts::Icon icon, const juce::String& boxTitle, const juce::String& text) const;
    bool Ask(const juce::String& text) const;

    ManagerLinks links;
    // The window the prompts are shown over.
    juce::Component& window;
    std::array<ManageDialogState, kTabCount> tabStates;
    int currentTab = 0;
    commands::ManagerListener* listener = nullptr;
    juce::String title;
    // The device list, owned by the window; null until it is built.
    LumScrollableListCtrl* list = nullptr;
    // The look of the window's menus; null when the skin has none.
    juce::LookAndFeel* menuLook = nullptr;
    // Set while the main window's heartbeat runs the manager's work: a box opened then would hold every timer of
    // the program until it closed, so messages wait for the next turn of the message loop.
    bool deferMessages = false;
};
}
