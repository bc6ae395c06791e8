#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace skin
{
class SkinManager;
}

namespace transfer
{
class pkSheet;

// Where the transfer tool shows its message sheets. The transfer window's owner keeps it and hands it to the
// parts that show sheets; the window enters itself as the host while it is open. Message thread only.
struct SheetContext
{
    // The open transfer window, where sheets are shown; null while none is open.
    juce::Component::SafePointer<juce::Component> host;
    // The skin of the sheets' fonts and buttons; null for none.
    const skin::SkinManager* skin = nullptr;
    // Answers a sheet's RunModal in place of the player (tests); the sheet is laid out, not shown. Empty: the
    // player.
    std::function<int(pkSheet&)> script;
};
}
