#pragma once
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"

namespace footctrl
{
// One mini-display field of a foot switch: the rounded field and the text on it.
struct LcdFieldProps
{
    controls::PanelProps field;
    controls::LabelProps label;
};

// The look every foot-switch button shares, from the skin section "FcFootSwitch".
struct FootswitchProps
{
    juce::Rectangle<int> bounds;
    int borderWidth = 0;
    juce::Colour borderColor;
    int borderWidthOver = 0;
    juce::Colour borderColorOver;
    int borderWidthDown = 0;
    juce::Colour borderColorDown;
    float borderRadius = 0.0f;
    juce::Colour fillColor;
    juce::Rectangle<int> boundsLedRingLcd;
    juce::Rectangle<int> boundsLedRingFunc;
    LcdFieldProps lcdTap;
    LcdFieldProps lcdHold;
    controls::LabelProps tagTap;
    controls::LabelProps tagHold;
    controls::LabelProps labelTapCategory;
    controls::LabelProps labelTapFunction;
    controls::LabelProps labelHoldCategory;
    controls::LabelProps labelHoldFunction;
    controls::LabelProps labelOverride;
    controls::LabelProps labelIndex;
};

// Reads the record from the section; a missing section or entry leaves the defaults.
void ReadFootswitchProps(const skin::SkinManager* skin, const juce::XmlElement* section, FootswitchProps& props);
}
