/*
 * Update passes drag positions to the gesture and starts the timer when told to; Tick then scrolls
 * step by step until the gesture ends or the view stops moving.
 */
#include "controls/list/ListAutoScroller.h"

namespace controls
{
void ListAutoScroller::Update(juce::Component* source, juce::Point<int> position, bool fast)
{
    const auto p = source != nullptr ? m_viewport.getLocalPoint(source, position) : m_viewport.getMouseXYRelative();
    if (m_gesture.Update(p, juce::Time::getMillisecondCounter(), fast, CellSize(), VisibleSize(), isTimerRunning()))
        startTimer(30);
}

void ListAutoScroller::Tick()
{
    bool keepRunning = false;
    const auto step =
        m_gesture.Tick(juce::Time::getMillisecondCounter(), CellSize(), VisibleSize(), m_list.isShowing(), keepRunning);
    // A zero step while keepRunning is set moves nothing but leaves the timer going.
    if (keepRunning && step != juce::Point<int>())
    {
        const auto before = m_viewport.getViewPosition();
        m_viewport.setViewPosition(before + step);
        keepRunning = m_viewport.getViewPosition() != before;
    }
    if (!keepRunning)
        stopTimer();
}
}
