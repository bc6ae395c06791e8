#include "mainwindow/KvBubbleMessage.h"

namespace mainwindow
{
void KvBubbleMessage::ShowText(const juce::AttributedString& text, juce::Rectangle<int> target, int timeMs)
{
    m_layout.createLayoutWithBalancedLineLengths(text, static_cast<float>(m_layoutWidth));
    setAlwaysOnTop(true);
    setAlpha(1.0f);
    setVisible(true);
    setPosition(target);

    m_expiryMs = timeMs > 0 ? juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeMs) : 0;
    m_clickCount = juce::Desktop::getInstance().getMouseButtonClickCounter();
    // A click made before the bubble could be seen does not dismiss it.
    if (!isShowing())
        m_clickCount += 0xFFFFF;
    startTimer(kTimerMs);
    repaint();
}

void KvBubbleMessage::getContentSize(int& width, int& height)
{
    width = static_cast<int>(std::ceil(m_layout.getWidth()));
    height = static_cast<int>(std::ceil(m_layout.getHeight()));
}

void KvBubbleMessage::paintContent(juce::Graphics& g, int width, int height)
{
    m_layout.draw(g, juce::Rectangle<float>(static_cast<float>(width), static_cast<float>(height)));
}

void KvBubbleMessage::timerCallback()
{
    const bool clicked = juce::Desktop::getInstance().getMouseButtonClickCounter() > m_clickCount;
    const bool expired = m_expiryMs != 0 && juce::Time::getMillisecondCounter() > m_expiryMs;
    if (!clicked && !expired)
        return;
    stopTimer();
    juce::Desktop::getInstance().getAnimator().fadeOut(this, kFadeMs);
}
}
