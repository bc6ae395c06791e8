#include "t3kview/WindowRules.h"
#include <cmath>

namespace t3kview
{
juce::Rectangle<int> FirstPlacement(juce::Rectangle<int> host, juce::Point<int> windowSize,
                                    const std::vector<DisplayArea>& displays)
{
    juce::Rectangle<int> proposal(host.getX() + 60, host.getY() + 60, windowSize.x, windowSize.y);
    if (displays.empty())
        return proposal;
    const DisplayArea* chosen = nullptr;
    juce::int64 best = -1;
    for (const auto& display : displays)
    {
        const auto overlap = display.total.getIntersection(host);
        const auto area = (juce::int64) overlap.getWidth() * overlap.getHeight();
        if (area >= best)
        {
            best = area;
            chosen = &display;
        }
    }
    const auto user = chosen->user;
    if (proposal.getRight() > user.getRight())
        proposal.setX(host.getX() - 60);
    const int width = juce::jmin(proposal.getWidth(), user.getWidth());
    const int height = juce::jmin(proposal.getHeight(), user.getHeight());
    const int x =
        juce::jlimit(user.getX(), user.getX() + juce::jmax(user.getWidth() - proposal.getWidth(), 0), proposal.getX());
    const int y = juce::jlimit(user.getY(), user.getY() + juce::jmax(user.getHeight() - proposal.getHeight(), 0),
                               proposal.getY());
    return { x, y, width, height };
}

juce::Rectangle<int> ScaledWindowBounds(juce::Rectangle<int> proposed, juce::Rectangle<int> previous,
                                        juce::Rectangle<int> limits, juce::BorderSize<int> border, DraggedEdges edges)
{
    const int bh = border.getLeftAndRight();
    const int bv = border.getTopAndBottom();
    const double sw = (proposed.getWidth() - bh) / (double) kDesignWidth;
    const double sh = (proposed.getHeight() - bv) / (double) kDesignHeight;
    const bool horizontal = edges.left || edges.right;
    const bool vertical = edges.top || edges.bottom;
    double scale = std::max(sw, sh);
    if (horizontal && !vertical)
        scale = sw;
    else if (vertical && !horizontal)
        scale = sh;
    double maxScale = 1000.0;
    if (limits.getWidth() > 0 && limits.getHeight() > 0)
        maxScale = std::min((limits.getWidth() - bh) / (double) kDesignWidth,
                            (limits.getHeight() - bv) / (double) kDesignHeight);
    scale = scale < 0.5 ? 0.5 : std::min(scale, std::max(maxScale, 0.5));
    const int width = bh + (int) std::nearbyint(kDesignWidth * scale);
    const int height = bv + (int) std::nearbyint(kDesignHeight * scale);
    const int x = edges.left ? previous.getRight() - width : proposed.getX();
    const int y = edges.top ? previous.getBottom() - height : proposed.getY();
    return { x, y, width, height };
}
}
