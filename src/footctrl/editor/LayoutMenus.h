#pragma once
#include "footctrl/editor/LayoutMirror.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace app
{
class UiPrompts;
}

namespace footctrl
{
class LayoutClipboards;
class LayoutFileTransfer;

// The layout editor's menus: the layout chooser, the layout edit menu (clipboards and files) and the switch menu
// (the switch's and its override's clipboards). Each opens at its button, or at the mouse for none.
class LayoutMenus
{
public:
    struct Links
    {
        const LayoutMirror& mirror;
        app::UiPrompts& prompts;
        juce::Component& owner;
        // Both null without the device's operations: the edit menus then do nothing.
        LayoutClipboards* clipboards = nullptr;
        LayoutFileTransfer* files = nullptr;
        // The switch the switch menu acts on (0..11).
        std::function<int()> currentSwitch;
        // A layout the player chose.
        std::function<void(int)> changeLayout;
        // Writes the current switch's override (-1 for none).
        std::function<void(int)> writeOverride;
    };

    explicit LayoutMenus(const Links& links);

    void ShowLayoutChooser(juce::Component* at);
    void ShowLayoutMenu(juce::Component* at);
    void ShowSwitchMenu(juce::Component* at);
    // The switch menu's items, enabled as the clipboards and the current switch allow.
    juce::PopupMenu BuildSwitchMenu() const;
    // What the chosen item of each menu does.
    void RunLayoutMenuItem(int id);
    void RunSwitchMenuItem(int id);

private:
    const TrackedValue& CurrentOverride() const;

    Links m_links;
};
}
