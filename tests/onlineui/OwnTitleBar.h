#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace onlineuitest
{
// True when the window shows exactly one title bar, the one it draws itself: it asks the system for none (so a
// window manager adds no frame of its own above it) and keeps room for its drawn bar.
inline bool DrawsItsOnlyTitleBar(const juce::DocumentWindow& window)
{
    const auto* peer = window.getPeer();
    return !window.isUsingNativeTitleBar() && peer != nullptr
           && (peer->getStyleFlags() & juce::ComponentPeer::windowHasTitleBar) == 0 && window.getTitleBarHeight() > 0;
}
}
