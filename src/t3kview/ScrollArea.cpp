/*
 * A viewport with only a vertical scroll bar that passes visible-area changes to a callback, which
 * may be empty.
 */
#include "t3kview/ScrollArea.h"

Tone3000View::ScrollArea::ScrollArea(std::function<void()> onScroll) : m_onScroll(std::move(onScroll))
{
    setScrollBarsShown(true, false, true, false);
    setScrollBarThickness(14);
}

void Tone3000View::ScrollArea::visibleAreaChanged(const juce::Rectangle<int>&)
{
    if (m_onScroll)
        m_onScroll();
}
