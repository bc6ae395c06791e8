/*
 * Shows a text bubble and polls a timer to decide when it goes. ShowText records an expiry time
 * and a click count as baseline; each timer callback compares the current values with them, and
 * the first that is passed ends the timer and hides the bubble.
 */
#include "mainwindow/KvBubbleMessage.h"

namespace mainwindow
{
KvBubbleMessage::TimerAction KvBubbleMessage::ChooseTimerAction(int clickCount, int clickBaseline, juce::uint32 nowMs,
                                                                juce::uint32 expiryMs, bool showing)
{
    if (clickCount > clickBaseline)
        return TimerAction::Hide;
    // Strictly later than the expiry is needed: at exactly the expiry time the bubble is still
    // kept.
    if (expiryMs == 0 || nowMs <= expiryMs)
        return TimerAction::Keep;
    return kFadeMs > 0 && showing ? TimerAction::FadeOut : TimerAction::Hide;
}

void KvBubbleMessage::ShowText(const juce::AttributedString& text, juce::Rectangle<int> target, int timeMs)
{
    // The layout must be made before setPosition, which asks getContentSize for the bubble's size.
    m_layout.createLayoutWithBalancedLineLengths(text, static_cast<float>(m_layoutWidth));
    setAlwaysOnTop(true);
    setAlpha(1.0f);
    setVisible(true);
    setPosition(target);

    m_expiryMs = timeMs > 0 ? juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeMs) : 0;
    // The baseline for dismissal: one click more hides the bubble. When it is not on screen the
    // baseline moves 1048575 clicks ahead, so in practice only the time ends it.
    m_clickCount = juce::Desktop::getInstance().getMouseButtonClickCounter();
    // A click made before the bubble could be seen does not dismiss it.
    if (!isShowing())
        m_clickCount += 0xFFFFF;
    startTimer(kTimerMs);
    repaint();
}

void KvBubbleMessage::getContentSize(int& width, int& height)
{
    // Twice the margins: a text of 100 by 30 gives a content of 120 by 44.
    width = static_cast<int>(m_layout.getWidth() + 20.0f);
    height = static_cast<int>(m_layout.getHeight() + 14.0f);
}

void KvBubbleMessage::paintContent(juce::Graphics& g, int width, int height)
{
    g.setColour(findColour(juce::TooltipWindow::textColourId));
    m_layout.draw(g,
                  juce::Rectangle<float>(10.0f, 7.0f, static_cast<float>(width - 20), static_cast<float>(height - 14)));
}

void KvBubbleMessage::timerCallback()
{
    const auto action = ChooseTimerAction(juce::Desktop::getInstance().getMouseButtonClickCounter(), m_clickCount,
                                          juce::Time::getMillisecondCounter(), m_expiryMs, isShowing());
    if (action == TimerAction::Keep)
        return;
    stopTimer();
    if (action == TimerAction::FadeOut)
        juce::Desktop::getInstance().getAnimator().fadeOut(this, kFadeMs);
    setVisible(false);
}
}
