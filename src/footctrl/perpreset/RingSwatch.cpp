/*
 * Draws a ring colour button: a rounded field in its colour, or a grey one with its name for
 * values 0 and 12, plus an outline that shows state.
 */
#include "footctrl/perpreset/RingSwatch.h"
#include "footctrl/editor/RingPalette.h"

namespace footctrl
{
RingSwatch::RingSwatch(int ringColour, const juce::String& caption) : juce::Button(caption), m_ringColour(ringColour)
{
    setWantsKeyboardFocus(true);
    setTooltip(caption);
}

void RingSwatch::paintButton(juce::Graphics& g, bool over, bool down)
{
    // The inset of 2 leaves room for the outline, which reaches one pixel beyond the area.
    const auto area = getLocalBounds().toFloat().reduced(2.0f);
    const bool captioned = m_ringColour == 0 || m_ringColour == 12;
    g.setColour(captioned ? juce::Colour(0xFF303030) : RingColourOf(m_ringColour));
    g.fillRoundedRectangle(area, 4.0f);
    if (captioned)
    {
        g.setColour(juce::Colour(0xFFA8A8A8));
        g.setFont(13.0f);
        g.drawText(getName(), getLocalBounds(), juce::Justification::centred);
    }
    if (getToggleState() || over || down)
    {
        // The toggled state wins over hover and press, so a chosen swatch stays yellow under the
        // mouse.
        g.setColour(getToggleState() ? juce::Colour(0xFFF2D418) : juce::Colours::white);
        g.drawRoundedRectangle(area, 4.0f, 2.0f);
    }
}
}
