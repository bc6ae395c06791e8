#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace mainwindow
{
// The covered area and the dialog box of a panel drawn over the content.
struct OverlayFrame
{
    juce::Rectangle<int> background;
    juce::Rectangle<int> dialog;
};

// "backgroudBounds" and "dlgBounds" of a skin section; a dialog at (0, 0) is centred in the background.
// Empty values keep the given frame's rectangles.
void ReadOverlayFrame(const juce::XmlElement& section, OverlayFrame& frame);
}
