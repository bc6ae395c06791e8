#pragma once
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"
#include "controls/TileFrame.h"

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
    controls::TileFrameProps frame;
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
