#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace mainwindow
{
// The unscaled size of the main window's content; every panel is laid out in these pixels.
constexpr int kContentWidth = 1280;
constexpr int kContentHeight = 932;

// The interface zoom: the content's width over its unscaled width, exactly 1.0 at the natural size.
double ContentScale(int contentWidth);

// The window size that shows the content at 1280 x 932 inside the given frame (title bar included).
juce::Rectangle<int> NaturalWindowSize(const juce::BorderSize<int>& frame);

// The largest box of the content's aspect ratio inside area, centred in it: a window filling a screen of another
// shape shows the whole content, with even bands beside or below it.
juce::Rectangle<int> FittedContentArea(juce::Rectangle<int> area);

// Keeps the content area, not the outer window, at the content's aspect ratio, between a quarter of the
// natural size and the display area, so nothing is clipped by the frame or the title bar.
class ContentAspectConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    ContentAspectConstrainer();

    // frame: the window's frame with the title bar added to its top.
    void SetFrame(const juce::BorderSize<int>& frame) { m_frame = frame; }
    // The largest window size, the display's user area.
    void SetMaximumArea(juce::Rectangle<int> area) { m_maximumArea = area; }

    void checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                     const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                     bool isStretchingBottom, bool isStretchingRight) override;

private:
    juce::BorderSize<int> m_frame;
    juce::Rectangle<int> m_maximumArea;
};
}
