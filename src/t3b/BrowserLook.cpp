/*
 * Computes rectangles and sizes for scroll bar thumbs and popup menus, and paints nothing itself.
 * Widths and heights that are reduced by an inset are held at 0 or more, so very small items give
 * empty rectangles rather than negative ones.
 */
#include "t3b/BrowserLook.h"

namespace t3b::browserlook
{
std::optional<juce::Rectangle<float>> ScrollThumb(juce::Rectangle<int> bar, bool vertical, int thumbStart,
                                                  int thumbSize)
{
    if (thumbSize < 1)
        return std::nullopt;
    // thumbStart and thumbSize run along the bar; across it the thumb takes the bar's full
    // thickness before the inset.
    const auto thumb = vertical ? juce::Rectangle<int>(bar.getX(), thumbStart, bar.getWidth(), thumbSize)
                                : juce::Rectangle<int>(thumbStart, bar.getY(), thumbSize, bar.getHeight());
    return juce::Rectangle<float>((float) thumb.getX() + kThumbInset, (float) thumb.getY() + kThumbInset,
                                  juce::jmax((float) thumb.getWidth() - 2.0f * kThumbInset, 0.0f),
                                  juce::jmax((float) thumb.getHeight() - 2.0f * kThumbInset, 0.0f));
}

juce::Point<int> IdealMenuItemSize(int textWidth, bool isSeparator)
{
    if (isSeparator)
        return { kSeparatorWidth, kSeparatorHeight };
    return { juce::jmax(textWidth, 0) + 2 * kItemTextInset, kItemHeight };
}

juce::Rectangle<int> MenuItemTextArea(juce::Rectangle<int> item)
{
    // Only the left inset is taken off, so the text may run to the item's right edge.
    return { item.getX() + kItemTextInset, item.getY(), juce::jmax(item.getWidth() - kItemTextInset, 0),
             item.getHeight() };
}

juce::Rectangle<int> SeparatorLine(juce::Rectangle<int> item)
{
    return { item.getX(), item.getY() + item.getHeight() / 2, item.getWidth(), 1 };
}

juce::Rectangle<float> MenuOutline(int width, int height)
{
    return { 0.5f, 0.5f, juce::jmax((float) width - 1.0f, 0.0f), juce::jmax((float) height - 1.0f, 0.0f) };
}
}
