#pragma once
#include "controls/LabelProps.h"
#include "controls/TileFrame.h"

namespace setlists
{
// The look of a performance tile, from the skin section "PerformCtrl": its frame, the two captions and where
// each kind of hosted widget sits. Missing numbers read as 0.
struct PerformCtrlProps
{
    controls::TileFrameProps frame;
    controls::LabelProps label1, label2;
    juce::Point<int> knobPlacement, togglePlacement, dropDownPlacement;
};

// Reads the record from the section; without a section the record keeps its zero defaults.
void ReadPerformCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* section, PerformCtrlProps& props);
}
