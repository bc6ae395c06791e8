/*
 * Creates and owns the block and jack buttons of the grid and applies the grid's visual states to
 * them. Build must run before the methods that walk the blocks, since these dereference each entry
 * without a check. Jack entries can be null even after Build, because the outer columns lack one
 * side. The flag setters compare first and repaint just the buttons that differ. Clicks go to the
 * listener given in the wiring, and the Untoggle methods clear selections without notifying it.
 */
#include "grid/GridButtons.h"

namespace grid
{
namespace
{
// Calls fn for every block with whether the (row, column) target names it.
template <typename Fn>
void ForTargetBlocks(int row, int column, Fn&& fn)
{
    // A -1 matches any row or column, so (2, -1) names the whole of row 2. fn also runs for blocks
    // outside the target, which lets SetBlockFlag clear them.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            fn(r, c, (row == -1 || row == r) && (column == -1 || column == c));
}
}

void GridButtons::Build(const GridSkin& skin, const GridGeometry& geometry, const GridButtonWiring& wiring)
{
    const auto labelFont = skin.effectBlock.hasFont ? skin.effectBlock.font : juce::Font();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
        {
            auto block =
                std::make_unique<KvBlockComponent>(r, c, geometry.BlockBounds(r, c), wiring.imageDepot, wiring.model);
            block->setComponentID("grid.cell.r" + juce::String(r) + "c" + juce::String(c));
            block->SetStyles(skin.emptyBlock, skin.effectBlock);
            block->setClickingTogglesState(true);
            // Among the children of one parent, JUCE keeps at most one button of a radio group on.
            // Blocks use group 2 and jacks group 3, so selecting a jack does not deselect a block.
            block->setRadioGroupId(2);
            block->setTriggeredOnMouseDown(true);
            // Neither this call nor addMouseListener takes ownership, so both listeners must
            // outlive the buttons or be removed first. The true below includes mouse events of the
            // block's children.
            block->addListener(wiring.clicks);
            block->addMouseListener(wiring.mouse, true);
            block->listener = wiring.blocks;
            block->actions = wiring.actions;
            block->dragDescription = "Grid Block";
            // Accepts drags from other grid cells, which carry the description set above, and from
            // sources described as "Quick Block".
            block->acceptedDescriptions.addArray({ "Grid Block", "Quick Block" });

            // The badge takes about the upper half inside a 3 pixel margin: a block 40 high gives
            // a label height of 17 and a font height of 14.
            const int labelHeight = (block->getHeight() - 6) / 2;
            auto label = std::make_unique<GlobalBlockLabel>();
            label->setBounds(3, 3, block->getWidth() - 6, labelHeight);
            auto font = labelFont;
            font.setHeight((float) labelHeight - 3.0f);
            label->setFont(font);
            block->SetGlobalLabel(std::move(label));
            wiring.parent->addAndMakeVisible(*block);

            for (int side = 0; side < 2; ++side)
            {
                const bool isInput = side == 0;
                // Column 0 has no column to its left and the last one none to its right, so these
                // entries of m_jacks stay null.
                if ((isInput && c == 0) || (!isInput && c == kColumns - 1))
                    continue;
                auto jack = std::make_unique<JackComponent>(block.get(), isInput);
                jack->setBounds(isInput ? geometry.InputJackBounds(r, c) : geometry.OutputJackBounds(r, c));
                jack->SetJackProps(isInput ? skin.jackInput : skin.jackOutput);
                jack->setClickingTogglesState(true);
                jack->setRadioGroupId(3);
                jack->setTriggeredOnMouseDown(true);
                jack->addListener(wiring.clicks);
                wiring.parent->addAndMakeVisible(*jack);
                // toBehind works between siblings, so both must already be in the parent. The
                // block then covers the jack where they overlap.
                jack->toBehind(block.get());
                m_jacks[(size_t) r][(size_t) c][(size_t) side] = std::move(jack);
            }
            // Moved last, because the jacks above are built with block.get(). The move hands over
            // ownership and leaves the component's address as it was.
            m_blocks[(size_t) r][(size_t) c] = std::move(block);
        }
}

KvBlockComponent* GridButtons::GetBlock(int row, int column) const
{
    return IsInsideGrid(row, column) ? m_blocks[(size_t) row][(size_t) column].get() : nullptr;
}

JackComponent* GridButtons::GetJack(int row, int column, bool isInput) const
{
    // Index 0 is the input side and 1 the output side, as in Build. The result is also null for a
    // jack that an outer column lacks.
    return IsInsideGrid(row, column) ? m_jacks[(size_t) row][(size_t) column][isInput ? 0u : 1u].get() : nullptr;
}

// The radio group leaves at most one block on, so the first hit is the selection. selected is
// untouched when the result is false.
bool GridButtons::FindSelectedBlock(SelectedBlock& selected) const
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (m_blocks[(size_t) r][(size_t) c]->getToggleState())
            {
                selected = { m_blocks[(size_t) r][(size_t) c]->blockId, r, c };
                return true;
            }
    return false;
}

// An id of 0 does not mean "none" here: it finds the first empty cell, searching row by row.
KvBlockComponent* GridButtons::FindBlockById(juce::uint16 effectId) const
{
    for (auto& row : m_blocks)
        for (auto& block : row)
            if (block->blockId == effectId)
                return block.get();
    return nullptr;
}

// Returns the cell index counted down the columns, as the cable code uses it, or -1 for a
// component that is not one of the blocks.
int GridButtons::BlockIndexOf(const juce::Component* component) const
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (m_blocks[(size_t) r][(size_t) c].get() == component)
                return r + c * kRows;
    return -1;
}

// ---------------------------------------------------------------- guides

void GridButtons::SetBlockFlag(int row, int column, bool KvBlockComponent::*flag, bool value, bool exclusive)
{
    ForTargetBlocks(row, column, [&](int r, int c, bool target) {
        auto* block = GetBlock(r, c);
        // With exclusive, blocks outside the target lose the flag; otherwise they keep theirs.
        // Setting (2, -1) to true exclusively marks row 2 and clears the other rows.
        const bool wanted = target ? value : (exclusive ? false : block->*flag);
        if (block->*flag != wanted)
        {
            block->*flag = wanted;
            block->repaint();
        }
    });
}

void GridButtons::SetBlocksHighlight(int row, int column, bool flag, bool exclusive)
{
    SetBlockFlag(row, column, &KvBlockComponent::highlighted, flag, exclusive);
}

void GridButtons::SetBlocksMoveSource(int row, int column, bool flag, bool exclusive)
{
    SetBlockFlag(row, column, &KvBlockComponent::moveSource, flag, exclusive);
}

void GridButtons::SetBlocksMoving(bool flag)
{
    for (auto& row : m_blocks)
        for (auto& block : row)
            if (block->moving != flag)
            {
                block->moving = flag;
                block->repaint();
            }
}

void GridButtons::ForJacks(int row, int column, bool isInput, const std::function<void(JackComponent&)>& fn) const
{
    // Unlike in ForTargetBlocks, -1 is a wildcard only when both values are -1. A single -1 goes
    // to GetJack as a plain position and does not select a whole row or column.
    if (row == -1 && column == -1)
    {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (auto* jack = GetJack(r, c, isInput))
                    fn(*jack);
        return;
    }
    if (auto* jack = GetJack(row, column, isInput))
        fn(*jack);
}

void GridButtons::SetJackFlag(int row, int column, bool isInput, bool JackComponent::*flag, bool value)
{
    ForJacks(row, column, isInput, [flag, value](JackComponent& jack) {
        if (jack.*flag != value)
        {
            jack.*flag = value;
            jack.repaint();
        }
    });
}

void GridButtons::SetJacksOffered(int row, int column, bool isInput, bool flag)
{
    SetJackFlag(row, column, isInput, &JackComponent::offered, flag);
}

void GridButtons::SetJacksBreakMode(int row, int column, bool isInput, bool flag)
{
    SetJackFlag(row, column, isInput, &JackComponent::breakMode, flag);
}

void GridButtons::SetJacksShown(int row, int column, bool isInput, bool flag)
{
    SetJackFlag(row, column, isInput, &JackComponent::shown, flag);
}

// Changes the component's own visibility, whereas SetJacksShown sets a flag on the jack and
// repaints it.
void GridButtons::SetJacksVisible(int row, int column, bool isInput, bool visible)
{
    ForJacks(row, column, isInput, [visible](JackComponent& jack) {
        if (jack.isVisible() != visible)
            jack.setVisible(visible);
    });
}

// Clears the highlights, offers and shown flags and makes every jack visible again. Toggle states
// are left alone; the Untoggle methods clear those.
void GridButtons::ResetGuides()
{
    SetBlocksHighlight(-1, -1, false, false);
    for (const bool isInput : { true, false })
    {
        SetJacksOffered(-1, -1, isInput, false);
        SetJacksVisible(-1, -1, isInput, true);
        SetJacksShown(-1, -1, isInput, false);
    }
}

// ---------------------------------------------------------------- all buttons

void GridButtons::UntoggleBlocks()
{
    // Without a notification, the click listener does not mistake this for a choice by the user.
    for (auto& row : m_blocks)
        for (auto& block : row)
            block->setToggleState(false, juce::dontSendNotification);
}

void GridButtons::UntoggleJacks()
{
    for (auto& row : m_jacks)
        for (auto& cell : row)
            for (auto& jack : cell)
                if (jack != nullptr)
                    jack->setToggleState(false, juce::dontSendNotification);
}

// UpdateGlobalLabel runs only for blocks whose stored mode differs, so repeating a call with the
// same mode does no work on the labels.
void GridButtons::SetGlobalBlockLabelsHidden(juce::uint32 mode)
{
    for (auto& row : m_blocks)
        for (auto& block : row)
            if (block->globalLabelMode != (int) mode)
            {
                block->globalLabelMode = (int) mode;
                block->UpdateGlobalLabel();
                block->repaint();
            }
}

void GridButtons::SetEnabled(bool enabled)
{
    for (auto& row : m_blocks)
        for (auto& block : row)
            block->setEnabled(enabled);
    for (auto& row : m_jacks)
        for (auto& cell : row)
            for (auto& jack : cell)
                if (jack != nullptr)
                    jack->setEnabled(enabled);
}

// Jacks are siblings of the blocks and not their children, so each of them is given the scale
// separately.
void GridButtons::AdoptScaleOf(const skin::LUMResizableComponent& grid)
{
    for (auto& row : m_blocks)
        for (auto& block : row)
            block->AdoptScaleOf(grid);
    for (auto& row : m_jacks)
        for (auto& cell : row)
            for (auto& jack : cell)
                if (jack != nullptr)
                    jack->AdoptScaleOf(grid);
}
}
