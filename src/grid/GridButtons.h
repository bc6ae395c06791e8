#pragma once
#include "grid/GridGeometry.h"
#include "grid/GridSkin.h"
#include "grid/GridTypes.h"
#include "grid/JackComponent.h"
#include "grid/KvBlockComponent.h"
#include <array>
#include <functional>
#include <memory>

namespace skin
{
class ImageDepot;
}

namespace grid
{
// The selected block and its cell.
struct SelectedBlock
{
    juce::uint16 effectId = 0;
    int row = -1;
    int column = -1;
};

// Where the buttons are placed and whom they report to.
struct GridButtonWiring
{
    juce::Component* parent = nullptr;
    juce::Button::Listener* clicks = nullptr;
    juce::MouseListener* mouse = nullptr;
    KvBlockComponent::Listener* blocks = nullptr;
    const BlockActions* actions = nullptr;
    skin::ImageDepot* imageDepot = nullptr;
    GridDeviceModel* model = nullptr;
};

// The block buttons and jacks of the grid's 6 x 14 cells: builds them into the grid, finds them and sets their
// look flags, the guides a jack click or a selector drag shows. A (row, column) of -1 stands for every row or
// every column. Message thread only.
class GridButtons
{
public:
    void Build(const GridSkin& skin, const GridGeometry& geometry, const GridButtonWiring& wiring);

    KvBlockComponent* GetBlock(int row, int column) const;
    // Null for the input jack of column 0 and the output jack of column 13.
    JackComponent* GetJack(int row, int column, bool isInput) const;
    // The first toggled block, column by column within a row; false when none is.
    bool FindSelectedBlock(SelectedBlock& selected) const;
    // The first block of the effect id; null when none holds it.
    KvBlockComponent* FindBlockById(juce::uint16 effectId) const;
    // The cell index of a block button; -1 for any other component.
    int BlockIndexOf(const juce::Component* component) const;

    void SetBlocksHighlight(int row, int column, bool flag, bool exclusive);
    void SetBlocksMoveSource(int row, int column, bool flag, bool exclusive);
    void SetBlocksMoving(bool flag);
    void SetJacksOffered(int row, int column, bool isInput, bool flag);
    void SetJacksBreakMode(int row, int column, bool isInput, bool flag);
    void SetJacksShown(int row, int column, bool isInput, bool flag);
    void SetJacksVisible(int row, int column, bool isInput, bool visible);
    // No highlight, every jack visible and none offered or shown.
    void ResetGuides();

    // Turns every block or jack off without telling anyone.
    void UntoggleBlocks();
    void UntoggleJacks();
    // 0 plain labels, 2 block information.
    void SetGlobalBlockLabelsHidden(juce::uint32 mode);
    void SetEnabled(bool enabled);
    void AdoptScaleOf(const skin::LUMResizableComponent& grid);

private:
    // Sets one of the blocks' look flags on the target, and off elsewhere when exclusive, repainting what changes.
    void SetBlockFlag(int row, int column, bool KvBlockComponent::*flag, bool value, bool exclusive);
    // Calls fn for the jacks of one side that the target names.
    void ForJacks(int row, int column, bool isInput, const std::function<void(JackComponent&)>& fn) const;
    // Sets one of the jacks' look flags, repainting the jacks it changes.
    void SetJackFlag(int row, int column, bool isInput, bool JackComponent::*flag, bool value);

    std::array<std::array<std::unique_ptr<KvBlockComponent>, kColumns>, kRows> m_blocks;
    std::array<std::array<std::array<std::unique_ptr<JackComponent>, 2>, kColumns>, kRows> m_jacks;
};
}
