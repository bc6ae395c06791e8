/*
 * Decides when dragging near a list's edge scrolls it: Update records the pointer and says when to
 * start the timer, and Tick then yields the steps.
 */
#include "controls/list/AutoScrollGesture.h"
#include "controls/list/ListLayout.h"

namespace controls
{
bool AutoScrollGesture::Update(juce::Point<int> p, juce::uint32 nowMs, bool isFast, juce::Point<int> cellSize,
                               juce::Point<int> visibleSize, bool timerRunning)
{
    // Unsigned subtraction keeps the interval right when the millisecond counter wraps.
    const bool sameGesture = nowMs - lastTime <= 1000;
    lastTime = nowMs;
    lastPoint = p;
    fast = isFast;
    if (!sameGesture)
    {
        startPoint = p;
        startTime = nowMs;
        movedFar = false;
    }
    // Once set, this holds for the rest of the gesture, even if the pointer returns to its start.
    if (!movedFar)
        movedFar = std::abs(p.x - startPoint.x) > juce::jmax(cellSize.x / 3, 1)
                   || std::abs(p.y - startPoint.y) > juce::jmax(cellSize.y, 1);
    return !timerRunning && AutoScrollStep(p, visibleSize, cellSize.x, cellSize.y, fast) != juce::Point<int>();
}

juce::Point<int> AutoScrollGesture::Tick(juce::uint32 nowMs, juce::Point<int> cellSize, juce::Point<int> visibleSize,
                                         bool showing, bool& keepRunning)
{
    const auto step = AutoScrollStep(lastPoint, visibleSize, cellSize.x, cellSize.y, fast);
    keepRunning = false;
    if (step == juce::Point<int>() || !showing)
        return {};
    // Ticks count as activity, so a pointer resting at the edge for over a second does not begin a
    // new gesture.
    lastTime = nowMs;
    keepRunning = true;
    if (!movedFar)
    {
        if (nowMs - startTime < 300)
            return {};
        movedFar = true;
    }
    return step;
}
}
