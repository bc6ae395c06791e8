/*
 * Builds a readout from a filled record: the constructor takes geometry, font and text colour, and
 * the rest of the look, the disabled alpha and the input rules are copied in afterwards.
 */
#include "controls/readout/EditFieldProps.h"

namespace controls
{
std::unique_ptr<KestrelReadout> CreateReadout(const EditFieldProps& p)
{
    auto readout = std::make_unique<KestrelReadout>(
        p.bounds.getX(), p.bounds.getY(), p.bounds.getWidth(), p.bounds.getHeight(), juce::String(), juce::Image(),
        &p.font, p.fontColor, juce::Justification(p.justification), p.textRect, p.fontSize);
    readout->backgroundColour = p.backgroundColor;
    readout->textColour = p.fontColor;
    // The same colour as at rest, so hovering changes the outline alone.
    readout->hoverTextColour = p.fontColor;
    readout->strokeWidth = p.strokeWidth;
    readout->strokeColour = p.strokeColor;
    readout->hoverStrokeColour = p.strokeColorFocus;
    readout->minHorizontalScale = p.minHorzScale;
    if (p.useAlpha)
    {
        readout->useAlpha = true;
        readout->disabledAlpha = p.alpha;
    }
    readout->useCharMask = p.useCharMask;
    readout->charMaskIndex = p.charMaskIndex;
    readout->charMaskAlpha = p.charMaskAlpha;
    if (p.tooltip.isNotEmpty())
        readout->setTooltip(p.tooltip);
    readout->fieldEditable = p.editable;
    // Without a restriction in the record, the readout keeps its own maxLength of 0 and empty
    // acceptedCharacters.
    if (p.hasInputRestriction)
        readout->SetInputRestrictions(p.maxLength, p.acceptedCharacters);
    readout->SetDisplayName(p.accessibilityLabel);
    return readout;
}
}
