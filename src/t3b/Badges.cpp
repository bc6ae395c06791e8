/*
 * Draws the rounded labels for gear and formats. The gear and format versions only choose text and
 * colours and leave measuring and painting to DrawBadge. The width comes back to the caller, who
 * can use it to place whatever follows on the same line.
 */
#include "t3b/Badges.h"
#include "t3b/GearTable.h"
#include "t3b/Look.h"
#include "t3k/Records.h"

namespace t3b
{
namespace
{
// The badges' own neutral colours, for formats and for gear without a row of its own.
const juce::Colour kNeutralFill { 0xFF3A3A3A };
const juce::Colour kNeutralText { 0xFFE0E0E0 };
}

int DrawBadge(juce::Graphics& g, int x, const juce::String& text, juce::Colour fill, juce::Colour textColour,
              int height, float centreY, float fontHeight)
{
    const auto font = UiFont(Plain, fontHeight);
    // Measured with the same font that draws the text, so the padding stays even.
    const int width = TextWidth(font, text) + 20;
    // Kept in fractions: a height of 17 centred on 20 starts at 11.5.
    const juce::Rectangle<float> area((float) x, centreY - (float) height / 2.0f, (float) width, (float) height);
    g.setColour(fill);
    g.fillRoundedRectangle(area, 3.0f);
    g.setColour(textColour);
    g.setFont(font);
    g.drawText(text, area.toNearestInt(), juce::Justification::centred, true);
    return width;
}

int DrawGearBadge(juce::Graphics& g, int x, const juce::String& gearKey, int height, float centreY, float fontHeight)
{
    // Null for a key without a row, which is why both colours below have a fallback.
    const auto* row = FindGearRow(gearKey);
    return DrawBadge(g, x, GearDisplayName(gearKey), row != nullptr ? row->dark : kNeutralFill,
                     row != nullptr ? row->light : kNeutralText, height, centreY, fontHeight);
}

juce::String FormatBadgeText(const juce::String& formatKey)
{
    return formatKey == "nam" ? juce::String("NAM A2") : t3k::formatLabel(formatKey);
}

int DrawFormatBadge(juce::Graphics& g, int x, const juce::String& formatKey, int height, float centreY,
                    float fontHeight)
{
    return DrawBadge(g, x, FormatBadgeText(formatKey), kNeutralFill, kNeutralText, height, centreY, fontHeight);
}
}
