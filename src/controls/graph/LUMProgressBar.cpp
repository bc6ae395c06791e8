#include "controls/graph/LUMProgressBar.h"

void LUMProgressBar::SetText(const juce::String& text)
{
    setTextToDisplay(text);
    repaint();
}
