#pragma once
#include "controls/readout/KestrelReadout.h"
#include "skin/SkinManager.h"

namespace controls
{
// The printable ASCII characters, space to tilde.
juce::String PrintableAscii();

// Everything a value readout takes from its skin element.
struct EditFieldProps
{
    juce::Rectangle<int> bounds;
    juce::Colour backgroundColor;
    juce::Font font;
    float fontSize = 0.0f;
    int justification = 0;
    juce::Colour fontColor;
    float minHorzScale = 0.0f;
    juce::Rectangle<int> textRect;
    float strokeWidth = 0.0f;
    juce::Colour strokeColor;
    juce::Colour strokeColorFocus;
    juce::String tooltip;
    juce::String accessibilityLabel;
    bool editable = true;
    bool useAlpha = false;
    float alpha = 1.0f;
    bool useCharMask = false;
    int charMaskIndex = 0;
    float charMaskAlpha = 1.0f;
    bool hasInputRestriction = false;
    int maxLength = 0;
    juce::String acceptedCharacters = PrintableAscii();
};

void ReadEditFieldProps(const skin::SkinManager* skin, const juce::XmlElement* widget, EditFieldProps& props);

// The in-place editor's colours and the placeholder of a readout, from the same element.
void ReadTextEditorColours(KestrelReadout& readout, const juce::XmlElement* widget);

// A new readout made from the record.
std::unique_ptr<KestrelReadout> CreateReadout(const EditFieldProps& props);
}
