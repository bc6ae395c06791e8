/*
 * Walks from a component up its parents, stopping at the first invisible one; the last one reached
 * must be on the desktop.
 */
#include "appui/ShownInWindow.h"

namespace appui
{
bool IsShownInWindow(const juce::Component& component)
{
    const juce::Component* top = &component;
    for (const juce::Component* c = &component; c != nullptr; c = c->getParentComponent())
    {
        if (!c->isVisible())
            return false;
        top = c;
    }
    return top->isOnDesktop();
}
}
