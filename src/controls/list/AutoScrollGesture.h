#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// The timing of the automatic scroll while something is dragged near the edges of a list's view.
// Scrolling starts once the pointer has moved far from where the gesture began, or 300 ms after it began;
// an update more than a second after the previous one begins a new gesture.
class AutoScrollGesture
{
public:
    // Records a drag position (in the view's coordinates). Returns whether the timer should start.
    bool Update(juce::Point<int> p, juce::uint32 nowMs, bool fast, juce::Point<int> cellSize,
                juce::Point<int> visibleSize, bool timerRunning);

    // One timer tick: the step to scroll by now, or (0, 0). Sets keepRunning to whether the timer stays on
    // (the caller stops it when the view did not move after a non-zero step).
    juce::Point<int> Tick(juce::uint32 nowMs, juce::Point<int> cellSize, juce::Point<int> visibleSize, bool showing,
                          bool& keepRunning);

    juce::Point<int> startPoint, lastPoint;
    juce::uint32 startTime = 0, lastTime = 0;
    bool movedFar = false;
    bool fast = false;
};
}
