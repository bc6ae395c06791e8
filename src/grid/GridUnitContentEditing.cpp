/*
 * Carries out the edits made on the grid: cables joined or cut, blocks placed or deleted, and
 * whole rows or columns moved by dragging a selector. An edit is read from the current selection
 * or drag, packed into cell indices and handed to m_links.model; apart from the drag preview,
 * blocks and cables on screen are left to a later refresh. Several methods therefore store the
 * cell or block to select again. A drag runs through SelectorDragStarted, SelectorDragged and
 * SelectorDragEnded in that order, which share the snapshot, its reference bounds and the block
 * selected at the start.
 */
#include "app/AppCommandIds.h"
#include "app/UiPrompts.h"
#include "grid/ConnectionPlan.h"
#include "grid/GridUnitContent.h"
#include "grid/MoveRules.h"
#include <cstdlib>

namespace grid
{
namespace
{
const char* const kShuntWarning = "Warning: Exceeded the number of shunts available.\nPlease choose a different "
                                  "connection or insert one or more effect blocks.";
}

// True tells OnJackClicked that the click is used up, even when the plan could not be sent or
// ended in the shunt warning. False means the two jacks make no pair, so the click starts a new
// jack selection instead.
bool GridUnitContent::ConnectJacks(juce::Button* button)
{
    auto* clicked = dynamic_cast<JackComponent*>(button);
    if (button == nullptr || m_selectedJack == nullptr || m_selectedJack->GetOwner() == nullptr)
        return false;
    if (clicked == nullptr || clicked->GetOwner() == nullptr || clicked == m_selectedJack)
        return false;
    const auto* selectedOwner = m_selectedJack->GetOwner();
    const auto* clickedOwner = clicked->GetOwner();
    // The two jacks may be clicked in either order: whether the selected one is an input tells
    // PairJacks how to arrange the cells as from and to, the form in which cables are compared
    // below.
    const auto pair = PairJacks(m_selectedJack->IsInput(), { selectedOwner->row, selectedOwner->column },
                                { clickedOwner->row, clickedOwner->column });
    if (!pair.valid)
        return false;

    // A pair that already has a cable is a request to cut it. This search has to come before the
    // planning, or a second click on the same two jacks would ask for the same cable again.
    for (auto* cable : m_cables)
        if (cable->cable
            == GridCable { (juce::uint32) pair.from.row, (juce::uint32) pair.from.column, (juce::uint32) pair.to.row,
                           (juce::uint32) pair.to.column })
        {
            DisconnectCable(cable);
            RememberSelectionForRebuild();
            return true;
        }

    PresetGridRecord record;
    GridCells cells {};
    if (m_links.model != nullptr && m_links.model->GetGridRecord(record))
        cells = record.cells;
    const auto plan = PlanConnection(cells, pair.from, pair.to);
    if (plan.sendable && plan.shuntsExhausted)
    {
        if (m_links.prompts != nullptr)
            m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, kShuntWarning, {}, this);
    }
    else if (plan.sendable && m_links.model != nullptr)
    {
        // Both lists come from one plan: the blocks to insert go out first, then the cable entries
        // planned along with them.
        m_links.model->InsertBlocks(plan.inserts);
        m_links.model->StartBlockConnect(plan.entries);
    }
    RememberSelectionForRebuild();
    return true;
}

// Stores a cell either way: with no block selected it falls back to row 0, column 0.
void GridUnitContent::RememberSelectionForRebuild()
{
    SelectedBlock selected;
    if (FindSelectedBlock(selected))
        RememberCell(selected.row, selected.column);
    else
        RememberCell(0, 0);
}

// Sends a single entry holding the cable's two cell indices. The component stays in m_cables; this
// only starts the request.
bool GridUnitContent::DisconnectCable(CableComponent* cable)
{
    if (cable == nullptr || m_links.model == nullptr)
        return false;
    device::CableEditEntry entry;
    entry.fromCell = CellIndexOf((int) cable->cable.fromRow, (int) cable->cable.fromColumn);
    entry.toCell = CellIndexOf((int) cable->cable.toRow, (int) cable->cable.toColumn);
    entry.action = device::kDisconnectCable;
    return m_links.model->StartBlockConnect({ entry });
}

// Stops at the first toggled cable, so one call cuts at most one.
bool GridUnitContent::DisconnectSelectedCable()
{
    for (auto* cable : m_cables)
        if (cable->getToggleState())
            return DisconnectCable(cable);
    return false;
}

void GridUnitContent::DisconnectAll()
{
    SelectedBlock selected;
    if (!FindSelectedBlock(selected) || m_links.model == nullptr)
        return;
    // Cells are numbered down each column: row 1 in column 2 gives 1 + 2 * kRows. Deleting and
    // placing blocks use the same formula, and PreviewRowColumnMove inverts it with % and /.
    const int index = selected.row + selected.column * kRows;
    juce::Array<juce::uint32> feeding, fed;
    m_links.model->GetCellConnections(index, feeding, fed);
    m_links.model->StartBlockConnect(DisconnectAllEntries(index, feeding, fed));
}

// An empty cell (effectId 0) has nothing to delete; keyPressed passes the false result on, so the
// key counts as unhandled.
bool GridUnitContent::DeleteSelectedBlocks()
{
    SelectedBlock selected;
    if (!FindSelectedBlock(selected) || selected.effectId == 0)
        return false;
    if (m_links.model != nullptr)
        m_links.model->StartDeleteBlock((juce::uint32)(selected.row + selected.column * kRows));
    // The cell is remembered rather than the effect id, because the block with that id is what is
    // being removed.
    RememberCell(selected.row, selected.column);
    return true;
}

void GridUnitContent::PlaceBlockInSelection(juce::uint16 effectId)
{
    SelectedBlock selected;
    if (!FindSelectedBlock(selected))
        return;
    // An insert is one 32-bit word with the cell index in the low half and the effect id in the
    // high half: effect 0x0042 in cell 5 becomes 0x00420005.
    if (m_links.model != nullptr)
        m_links.model->InsertBlocks(
            { (juce::uint32)(selected.row + selected.column * kRows) | ((juce::uint32) effectId << 16) });
    RememberCell(selected.row, selected.column);
}

// Results other than 2 and 7 show nothing.
void GridUnitContent::ShowAddBlockRefusal()
{
    if (m_links.model == nullptr || m_links.prompts == nullptr)
        return;
    const auto result = m_links.model->GetAddBlockResult();
    if (result == 2)
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                                     "Unable to add block: The preset has no more room for this block type.", this);
    else if (result == 7)
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                                     "Unable to add block: Insufficient CPU %.", this);
}

// ---------------------------------------------------------------- row and column moves

void GridUnitContent::SelectorDragStarted(GridSliderButton* button)
{
    if (button == nullptr || button->owner == nullptr)
        return;
    m_selectorStartBounds = button->getBounds();
    // Must be read before DeselectAllBlocks clears the selection. SelectorDragEnded uses it to
    // select the same block wherever the move has put it; 0 means there is nothing to restore.
    m_dragStartBlockId = GetSelectedBlockId();
    DeselectAllJacks();
    m_buttons.ResetGuides();
    // A count of 0 moves nothing, so this redraws blocks and cables from the model's record.
    PreviewRowColumnMove(0, kMoveColumnLeft, 0);
    const bool isRow = button->owner->IsRow();
    DeselectAllBlocks();
    if (isRow)
        m_buttons.SetBlocksMoveSource(button->startIndex, -1, true, true);
    else
        m_buttons.SetBlocksMoveSource(-1, button->startIndex, true, true);
    CreateDragSnapshot(isRow ? button->startIndex : -1, isRow ? -1 : button->startIndex);
    m_buttons.SetBlocksMoving(true);
}

void GridUnitContent::SelectorDragged(GridSliderButton* button)
{
    if (button == nullptr || button->owner == nullptr)
        return;
    const bool isRow = button->owner->IsRow();
    // Signed distance in rows or columns. Dragging a column from 1 to 3 gives 2, hence
    // kMoveColumnRight with a count of 2 and column 3 as the target, while targetRow stays -1.
    const int d = button->currentIndex - button->startIndex;
    int targetRow = -1, targetColumn = -1;
    if (d != 0)
    {
        const auto direction =
            isRow ? (d < 0 ? kMoveRowUp : kMoveRowDown) : (d < 0 ? kMoveColumnLeft : kMoveColumnRight);
        // Each preview starts from the model's record and not from the last preview, so drag steps
        // do not add up.
        PreviewRowColumnMove(button->startIndex, direction, std::abs(d));
        (isRow ? targetRow : targetColumn) = button->currentIndex;
    }
    else
        PreviewRowColumnMove(0, kMoveColumnLeft, 0);
    m_buttons.SetBlocksHighlight(targetRow, targetColumn, d != 0, d != 0);
    if (m_dragSnapshot != nullptr)
    {
        const auto now = button->getBounds();
        // Shifts the snapshot by the change since the last call, then takes the new bounds as
        // reference. With the button at x 100, 112 and 120 the snapshot moves 12 and then 8;
        // without that update the second step would be 20.
        m_dragSnapshot->setTopLeftPosition(m_dragSnapshot->getPosition() + now.getPosition()
                                           - m_selectorStartBounds.getPosition());
        m_selectorStartBounds = now;
    }
}

// The clean-up also runs for a null button, so no highlight or snapshot is left behind; only the
// move needs a button that ended on another index.
void GridUnitContent::SelectorDragEnded(GridSliderButton* button)
{
    m_buttons.SetBlocksHighlight(-1, -1, false, false);
    DeselectAllBlocks();
    m_buttons.SetBlocksMoveSource(-1, -1, false, false);
    m_buttons.SetBlocksMoving(false);
    if (m_dragStartBlockId != 0)
    {
        // Deferred because the blocks still show the preview, and set before the refresh below so
        // that the id is already pending when it runs.
        SelectBlockById(m_dragStartBlockId, true);
        m_dragStartBlockId = 0;
    }
    bool performed = false;
    if (button != nullptr && button->owner != nullptr && button->startIndex != button->currentIndex)
        performed = StartRowColumnMove(SelectorMove(button->owner->IsRow(), button->startIndex, button->currentIndex));
    if (m_dragSnapshot != nullptr)
    {
        removeChildComponent(m_dragSnapshot.get());
        m_dragSnapshot.reset();
    }
    // Whatever the device makes of the move, the next refresh rebuilds over the preview.
    if (performed)
        m_recordValid = false;
    else
        RefreshFromModel();
}

// The block move command on the command target, the move in its upper bits; a grid without one starts the same
// move on the device model.
bool GridUnitContent::StartRowColumnMove(const device::MoveDescriptor& move)
{
    // The descriptor has to fit in 16 bits, since the shift drops anything above them. The
    // fallback decodes the same value, so both routes start from one encoding.
    const auto descriptor = move.Encode();
    if (m_links.performCommand)
        return m_links.performCommand(static_cast<juce::uint32>(app::cmd::kMoveBlock)
                                      | ((juce::uint32) descriptor << 16));
    const auto decoded = device::MoveDescriptor::Decode(descriptor);
    return m_links.model != nullptr
           && m_links.model->StartMoveBlock(decoded.cellIndex, decoded.direction, decoded.count);
}

GridCells GridUnitContent::PreviewRowColumnMove(int index, juce::uint32 direction, int count)
{
    PresetGridRecord record;
    GridCells cells {};
    if (m_links.model != nullptr && m_links.model->GetGridRecord(record))
        cells = record.cells;
    // The grid:: prefix selects the free function that computes the cells; without it the name
    // would find this three-argument member.
    const auto preview = grid::PreviewRowColumnMove(cells, index, direction, count);
    RemoveCables();
    for (int i = 0; i < kCellCount; ++i)
        GetBlock(i % kRows, i / kRows)->SetBlockId(preview[(size_t) i].effectId);
    AddCablesFor(preview);
    return preview;
}

// An index of -1 means the whole extent of that axis: both -1 takes the full component, one -1
// takes a column or row as the union of its first and last cell, and two real indices take one
// cell.
void GridUnitContent::CreateDragSnapshot(int row, int column)
{
    juce::Rectangle<int> area;
    if (row == -1 && column == -1)
        area = getLocalBounds();
    else if (row == -1 && column >= 0 && column < kColumns)
        area = m_geometry.BlockBounds(0, column).getUnion(m_geometry.BlockBounds(kRows - 1, column));
    else if (column == -1 && row >= 0 && row < kRows)
        area = m_geometry.BlockBounds(row, 0).getUnion(m_geometry.BlockBounds(row, kColumns - 1));
    else
        area = m_geometry.BlockBounds(row, column);
    const auto image = createComponentSnapshot(area, true, 1.0f).convertedToFormat(juce::Image::ARGB);
    m_dragSnapshot = std::make_unique<juce::ImageComponent>();
    m_dragSnapshot->setImage(image, juce::RectanglePlacement::centred);
    m_dragSnapshot->setBounds(area);
    // The snapshot lies on top of the grid, so it has to let mouse events through to the
    // components below.
    m_dragSnapshot->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*m_dragSnapshot);
    m_dragSnapshot->toFront(false);
}
}
