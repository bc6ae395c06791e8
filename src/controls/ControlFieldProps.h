#pragma once
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"

namespace controls
{
// A captioned group box: its panel and up to two caption labels.
struct ControlFieldProps
{
    juce::Rectangle<int> bounds;
    bool useAlpha = false;
    float disabledAlpha = 0.66f;
    PanelProps fieldControl;
    LabelProps label;
    LabelProps label2;
};

// Reads the field and its "field_control", "label" and "label2" child widgets.
void ReadControlFieldProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ControlFieldProps& props);
}
