/*
 * Draws a name in two parts, the second faded and shifted by the measured width of the first.
 */
#include "controls/CharMaskText.h"
#include "controls/ColourAlpha.h"
#include "controls/LabelGroupLines.h"

namespace controls
{
void DrawCharMaskedText(juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                        juce::Justification justification, const juce::Font& font, juce::Colour colour, float maskAlpha,
                        int maskIndex)
{
    const auto [head, tail] = SplitAtCharMask(text, maskIndex);
    g.setColour(colour);
    g.drawText(head, area, justification, false);
    if (tail.isEmpty())
        return;
    // The shift is measured with the font passed in, so the rest starts where the first part ends
    // only if that font is the one drawing.
    const int shift = head.isEmpty() ? 0 : juce::roundToInt(font.getStringWidthFloat(head));
    const auto faded = WithAlphaMultiplied(colour, maskAlpha);
    if (head.isNotEmpty())
    {
        const int x = area.getX() + shift + kCharMaskGap / 2;
        // Half the mark's height: a 20 high font gives 8, so the mark is 16 tall.
        const int half = juce::roundToInt(0.4f * font.getHeight());
        g.setColour(faded);
        g.fillRect(x, area.getCentreY() - half, 1, 2 * half);
    }
    g.setColour(faded);
    g.drawText(tail, area.withTrimmedLeft(shift + (head.isEmpty() ? 0 : kCharMaskGap)), justification, false);
}
}
