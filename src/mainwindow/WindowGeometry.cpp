#include "mainwindow/WindowGeometry.h"

namespace mainwindow
{
double ContentScale(int contentWidth)
{
    return static_cast<double>(contentWidth) / static_cast<double>(kContentWidth);
}

juce::Rectangle<int> NaturalWindowSize(const juce::BorderSize<int>& frame)
{
    return { kContentWidth + frame.getLeftAndRight(), kContentHeight + frame.getTopAndBottom() };
}

juce::Rectangle<int> FittedContentArea(juce::Rectangle<int> area)
{
    if (area.isEmpty())
        return area;
    const auto fitted = juce::RectanglePlacement(juce::RectanglePlacement::centred)
                            .appliedTo(juce::Rectangle<double>(kContentWidth, kContentHeight), area.toDouble());
    // Rounded inwards, so that the box never reaches past the area.
    return fitted.getSmallestIntegerContainer().getIntersection(area);
}

ContentAspectConstrainer::ContentAspectConstrainer()
{
    // The size rules live in checkBounds; the base class keeps the window on screen.
    setSizeLimits(1, 1, 0x3fffffff, 0x3fffffff);
    setMinimumOnscreenAmounts(0x10000, 16, 24, 16);
}

void ContentAspectConstrainer::checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                                           const juce::Rectangle<int>& limits, bool isStretchingTop,
                                           bool isStretchingLeft, bool isStretchingBottom, bool isStretchingRight)
{
    const int frameWidth = m_frame.getLeftAndRight();
    const int frameHeight = m_frame.getTopAndBottom();
    const double ratio = static_cast<double>(kContentWidth) / static_cast<double>(kContentHeight);

    // A drag of the top or bottom edge alone sets the height; anything else sets the width.
    const bool heightLeads = (isStretchingTop || isStretchingBottom) && !(isStretchingLeft || isStretchingRight);
    double contentWidth =
        heightLeads ? (bounds.getHeight() - frameHeight) * ratio : static_cast<double>(bounds.getWidth() - frameWidth);

    const double minimumWidth = kContentWidth / 4.0;
    double maximumWidth = juce::jmax(minimumWidth, static_cast<double>(kContentWidth) * 4.0);
    if (!m_maximumArea.isEmpty())
        maximumWidth = juce::jmax(minimumWidth, juce::jmin(static_cast<double>(m_maximumArea.getWidth() - frameWidth),
                                                           (m_maximumArea.getHeight() - frameHeight) * ratio));
    contentWidth = juce::jlimit(minimumWidth, maximumWidth, contentWidth);

    const int width = juce::roundToInt(contentWidth) + frameWidth;
    const int height = juce::roundToInt(contentWidth / ratio) + frameHeight;
    const int x = isStretchingLeft ? bounds.getRight() - width : bounds.getX();
    const int y = isStretchingTop ? bounds.getBottom() - height : bounds.getY();
    bounds = { x, y, width, height };

    // The base class only keeps enough of the window on screen now that the size is settled.
    juce::ComponentBoundsConstrainer::checkBounds(bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                  isStretchingBottom, isStretchingRight);
}
}
