#pragma once
#include <juce_graphics/juce_graphics.h>
#include <vector>

namespace t3kview
{
// The view's design size; the window shows it scaled.
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 932;

struct DisplayArea
{
    juce::Rectangle<int> total;
    juce::Rectangle<int> user;
};

// Where the window first goes: 60 pixels right of and below the host's top-left, or 60 left of it when it
// would pass the user area of the display that holds most of the host, and fitted into that area.
juce::Rectangle<int> FirstPlacement(juce::Rectangle<int> host, juce::Point<int> windowSize,
                                    const std::vector<DisplayArea>& displays);

// Which edges a resize drags.
struct DraggedEdges
{
    bool top = false;
    bool left = false;
    bool bottom = false;
    bool right = false;
};

// Keeps the window at the design proportions while it is resized: an edge drag follows its own axis, a corner
// (or a resize without edges) the larger scale; never below half the design size; the edges opposite the
// dragged ones stay put. border is the window's frame and title bar.
juce::Rectangle<int> ScaledWindowBounds(juce::Rectangle<int> proposed, juce::Rectangle<int> previous,
                                        juce::Rectangle<int> limits, juce::BorderSize<int> border, DraggedEdges edges);
}
