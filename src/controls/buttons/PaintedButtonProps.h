#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// One state's inner fill: solid colour 1, or a vertical gradient from colour 1 to colour 2.
struct ButtonFill
{
    bool gradient = false;
    juce::Colour colour1, colour2;
};

// The whole look and behaviour of one painted button as a skin describes it.
struct PaintedButtonProps
{
    bool valid = false;
    juce::Rectangle<int> bounds;
    bool toggleMode = false;
    bool hasOverColours = false;
    bool useFocusRing = false;
    juce::String tooltip;
    juce::String accessibilityLabel;
    float cornerSize = 0.0f;
    float borderThickness = 0.0f;
    juce::Colour borderNormal, borderOver, borderDown;
    ButtonFill fillNormal, fillOver, fillDown;
    juce::Colour labelNormal, labelOver, labelDown;
    juce::String labelText;
    int justification = juce::Justification::centred;
    juce::Font labelFont;
    float labelFontSize = 0.0f;
    int labelLineCount = 1;
    juce::Rectangle<int> labelBounds;
    const juce::Drawable* imageNormal = nullptr; // the skin's own drawables, not owned
    const juce::Drawable* imageOver = nullptr;
    const juce::Drawable* imageDown = nullptr;
    juce::Rectangle<float> imageBounds;
    bool useOpacity = false;
    float opacityNormal = 0.0f, opacityDown = 0.0f, opacityOver = 0.0f;
    bool useAlpha = false;
    float alphaEnabled = 0.0f, alphaDisabled = 0.0f;
    bool mouseOverChangesLabelOnly = false;
    bool hasPressedColours = false;
    juce::Colour borderPressed, fillPressed, labelPressed;
    bool overWhenToggledOn = true;
};

// Resets the record and fills it from a Widget element; without skin or element the record stays invalid.
void ReadPaintedButtonProps(const skin::SkinManager* skin, const juce::XmlElement* widget, PaintedButtonProps& props);
}
