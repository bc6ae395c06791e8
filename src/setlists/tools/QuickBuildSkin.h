#pragma once
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"
#include "grid/BlockStyle.h"

namespace setlists
{
// What the quick-build palette takes from its skin section "QuickBuildPanel".
struct QuickBuildSkin
{
    int blockSpacingX = 0, blockSpacingY = 0;
    controls::PanelProps field;
    // The first palette cell's place and every cell's size.
    juce::Rectangle<int> block;
    grid::BlockStyle blockStyle;
    // Not valid when the section has no such widget.
    controls::LabelProps title, description;

    // Palette cell (row, column), in unscaled panel pixels.
    juce::Rectangle<int> CellBounds(int row, int column) const
    {
        return block.translated(column * blockSpacingX, row * blockSpacingY);
    }
};

// Fills the record from the section; a null section leaves the defaults. The first "Grid" counts; later
// widgets of one name win.
void ReadQuickBuildSkin(const skin::SkinManager* skin, const juce::XmlElement* section, QuickBuildSkin& values);
}
