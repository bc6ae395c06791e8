#pragma once
#include "t3b/Look.h"

// The few buttons of the tone page, painted in code.
namespace t3b
{
// A rounded button with an optional glyph before its text. Variant 0 is plain, 1 primary, 2 disabled.
class PillButton : public juce::Button
{
public:
    PillButton(const juce::String& text, int variant, Icon icon);

    Icon icon;
    float fontHeight = 15.0f;
    int sideMargin = 14;
    float cornerRadius = 18.0f;
    int iconSize = 16;
    bool iconFilled = false;
    // Unset colours take the variant's.
    std::optional<juce::Colour> contentColour;
    std::optional<juce::Colour> fillColour;
    std::optional<juce::Colour> outlineColour;

    void SetVariant(int variant);
    int GetVariant() const { return m_variant; }
    int GetIdealWidth() const;
    // The colour the pill fills itself with, under the mouse or pressed (highlighted) or not.
    juce::Colour FillFor(bool highlighted) const;

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    int m_variant = 0;
};

// A text that acts as a button, with a hover colour.
class TextButton : public juce::Button
{
public:
    TextButton(const juce::String& text, juce::Colour normalColour, juce::Colour hoverColour, float fontHeight);

    juce::Colour normalColour;
    juce::Colour hoverColour;
    float fontHeight;
    int fontStyle = Plain;
    // A disclosure chevron after the text, pointing up while open.
    bool showChevron = false;
    bool chevronOpen = false;

    int GetIdealWidth() const;
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

// A disclosure chevron 8 pixels wide centred on centre, pointing down while closed and up while open, in the
// current colour.
void DrawChevron(juce::Graphics& g, juce::Point<float> centre, bool open);

// A square tick box that can also show a mixed state.
class CheckBox : public juce::Button
{
public:
    explicit CheckBox(const juce::String& title);

    void SetMixed(bool mixed);
    bool IsMixed() const { return m_mixed; }

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    bool m_mixed = false;
};
}
