#pragma once
#include "controls/PanelProps.h"
#include "grid/BlockStyle.h"
#include "grid/JackComponent.h"

namespace grid
{
// One selector widget ("columnSelector", "rowSelector").
struct SelectorSkin
{
    bool present = false;
    juce::Rectangle<int> bounds;
    juce::String tooltip;
    juce::String imageButton;
    juce::Rectangle<int> boundsBtn;
};

// Everything the grid reads from the skin section "GridUnitSkin".
struct GridSkin
{
    int blockSpacingX = 0, blockSpacingY = 0;
    float cableThickness = 0.0f;
    juce::Colour cableColour, cableColourSelected;
    juce::String cableTooltip;
    JackProps jackInput, jackOutput;
    controls::PanelProps fieldGrid;
    juce::Rectangle<int> gridBlock;
    SelectorSkin columnSelector, rowSelector;
    BlockStyle emptyBlock, effectBlock;
};

// Fills the record from the section; a null section or skin leaves the defaults.
void ReadGridSkin(const skin::SkinManager* skin, const juce::XmlElement* section, GridSkin& values);
}
