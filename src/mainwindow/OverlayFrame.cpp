/*
 * Reads an overlay's two rectangles from skin attributes, the background first because centring
 * the dialog depends on it.
 */
#include "mainwindow/OverlayFrame.h"

namespace mainwindow
{
void ReadOverlayFrame(const juce::XmlElement& section, OverlayFrame& frame)
{
    const auto background = section.getStringAttribute("backgroudBounds");
    if (background.isNotEmpty())
        frame.background = juce::Rectangle<int>::fromString(background);
    const auto dialog = section.getStringAttribute("dlgBounds");
    if (dialog.isEmpty())
        return;
    frame.dialog = juce::Rectangle<int>::fromString(dialog);
    // A 400 x 200 dialog in a 1000 x 600 background moves to (300, 200). The position is relative
    // to the background's corner, whose own x and y aren't added.
    if (frame.dialog.getX() == 0 && frame.dialog.getY() == 0)
        frame.dialog.setPosition(juce::roundToInt(frame.background.getWidth() * 0.5 - frame.dialog.getWidth() * 0.5),
                                 juce::roundToInt(frame.background.getHeight() * 0.5 - frame.dialog.getHeight() * 0.5));
}
}
