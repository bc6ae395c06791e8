/*
 * Lays a text out once, places the bubble at its anchor and lets a one-shot timer hide it; sizing
 * and painting both use the layout made in ShowText, so it must be made before the bubble is
 * positioned.
 */
#include "panels/preferences/RefreshBubble.h"

namespace panels::preferences
{
void RefreshBubble::ShowText(const juce::AttributedString& text, juce::Component& anchor, int timeMs)
{
    m_text = text.getText();
    setTitle(m_text); // what a screen reader, and the test driver, read of it
    m_layout.createLayoutWithBalancedLineLengths(text, kLayoutWidth);
    setAlwaysOnTop(true);
    setVisible(true);
    // setPosition works in the parent's coordinates: a sibling's bounds already are, while for the
    // parent itself its local area is used.
    if (anchor.getParentComponent() == getParentComponent())
        setPosition(anchor.getBounds());
    else
        setPosition(anchor.getLocalBounds());
    toFront(false);
    // Stops the timer of an earlier text, which would otherwise hide this one too soon.
    stopTimer();
    if (timeMs > 0)
        startTimer(timeMs);
    repaint();
}

void RefreshBubble::getContentSize(int& width, int& height)
{
    // The 20 and 14 are twice the 10 and 7 pixel margins in paintContent; change them together or
    // the text is cut off.
    width = static_cast<int>(m_layout.getWidth() + 20.0f);
    height = static_cast<int>(m_layout.getHeight() + 14.0f);
}

void RefreshBubble::paintContent(juce::Graphics& g, int width, int height)
{
    m_layout.draw(g,
                  juce::Rectangle<float>(10.0f, 7.0f, static_cast<float>(width - 20), static_cast<float>(height - 14)));
}

void RefreshBubble::timerCallback()
{
    stopTimer();
    setVisible(false);
}
}
