#pragma once
#include "t3kview/Tone3000View.h"

// Shows the current page, scrolling vertically only, and reports every move or resize of what it shows.
class Tone3000View::ScrollArea : public juce::Viewport
{
public:
    explicit ScrollArea(std::function<void()> onScroll);

    void visibleAreaChanged(const juce::Rectangle<int>& area) override;

private:
    std::function<void()> m_onScroll;
};
