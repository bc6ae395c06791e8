/*
 * Keeps track of what is selected on the grid and turns mouse, key, button and device events into
 * changes of that selection. Blocks, jacks and cables are toggle buttons whose clicks meet in
 * buttonClicked, which clears the other kinds of selection and sets up the jacks to show or offer.
 * Arrow keys take the same path by clicking a block asynchronously. In keyboard focus mode blocks
 * can be walked through without NotifySelection being called, until Return or Escape leaves the
 * mode. Status changes from the device model enable or disable the grid and may clear or store the
 * selection.
 */
#include "app/AppCommandIds.h"
#include "grid/ConnectionPlan.h"
#include "grid/GridStatusActions.h"
#include "grid/GridUnitContent.h"
#include "skin/DrawDashedRectangle.h"

namespace grid
{
namespace
{
constexpr int kKeyDelete = 127;
constexpr int kKeyForwardDelete = 0xF728;
}

// Also reports 0, meaning no block, so whoever follows the selection learns that it is gone.
void GridUnitContent::DeselectAllBlocks()
{
    m_buttons.UntoggleBlocks();
    m_lastClickedBlock = nullptr;
    NotifySelection(0);
}

// The toggle states and m_selectedJack have to be cleared together: ConnectJacks goes by the
// pointer alone and would otherwise join the next clicked jack to one that no longer looks
// selected.
void GridUnitContent::DeselectAllJacks()
{
    m_buttons.UntoggleJacks();
    m_selectedJack = nullptr;
}

void GridUnitContent::UntoggleCables()
{
    for (auto* cable : m_cables)
        cable->setToggleState(false, juce::dontSendNotification);
}

void GridUnitContent::DeselectAll()
{
    UntoggleCables();
    DeselectAllJacks();
    DeselectAllBlocks();
    m_buttons.ResetGuides();
}

// Works in two stages: in keyboard focus mode it only leaves the mode and keeps the selection, and
// a second call deselects. A caller that needs the selection gone at once must turn the mode off
// first, as MoveFocusToGrid does.
void GridUnitContent::ClearSelection()
{
    if (m_keyboardFocusMode)
    {
        m_keyboardFocusMode = false;
        repaint();
        return;
    }
    DeselectAll();
}

// Immediate selection sends the click synchronously, so the click handling is done before this
// returns. Deferred selection changes no button and just records the cell.
void GridUnitContent::SelectCell(juce::uint32 row, juce::uint32 column, bool deferred)
{
    if (deferred)
    {
        RememberCell((int) row, (int) column);
        return;
    }
    if (auto* block = GetBlock((int) row, (int) column))
        block->setToggleState(true, juce::sendNotificationSync);
}

void GridUnitContent::SelectBlockById(juce::uint16 effectId, bool deferred)
{
    if (deferred)
    {
        // A pending id and a pending cell exclude each other: this method and RememberCell each
        // clear the other's flag, so the latest request wins.
        m_restoreIdPending = true;
        m_restoreBlockId = effectId;
        m_restoreCellPending = false;
        return;
    }
    if (auto* block = m_buttons.FindBlockById(effectId))
        block->setToggleState(true, juce::sendNotificationSync);
}

void GridUnitContent::RememberCell(int row, int column)
{
    m_restoreCellPending = true;
    m_restoreRow = row;
    m_restoreColumn = column;
    m_restoreIdPending = false;
}

// JackComponent asks this through its owner's listener when the mouse leaves, to decide whether
// the block stays highlighted.
bool GridUnitContent::IsJackOffered(juce::uint32 row, juce::uint32 column, bool isInput)
{
    const auto* jack = GetJack((int) row, (int) column, isInput);
    return jack != nullptr && jack->offered;
}

void GridUnitContent::TakeFocusInKeyboardMode()
{
    if (m_keyboardFocusMode)
        grabKeyboardFocus();
}

void GridUnitContent::MoveFocusToGrid()
{
    SelectedBlock selected;
    const bool found = FindSelectedBlock(selected);
    // Kept as the place to return to: Escape selects this cell again after the arrow keys have
    // moved elsewhere.
    m_focusCell = found ? selected : SelectedBlock {};
    // The mode is off while the selection is cleared and set again. Otherwise ClearSelection would
    // stop after leaving the mode, and OnBlockClicked would not report the block.
    m_keyboardFocusMode = false;
    ClearSelection();
    if (found)
        GetBlock(selected.row, selected.column)->setToggleState(true, juce::sendNotificationSync);
    grabKeyboardFocus();
    m_keyboardFocusMode = true;
    repaint();
}

bool GridUnitContent::ToggleBlockInformation()
{
    m_blockInfoShown = !m_blockInfoShown;
    // Passes 2 while the information is shown and 0 while it is not.
    m_buttons.SetGlobalBlockLabelsHidden(2u * (juce::uint32) m_blockInfoShown);
    return m_blockInfoShown;
}

// ---------------------------------------------------------------- mouse, keys, painting

void GridUnitContent::mouseDown(const juce::MouseEvent& event)
{
    if (m_buttons.BlockIndexOf(event.eventComponent) >= 0)
        return;
    // The event may come from a child component, so its position is converted to grid coordinates
    // before the test. Only a press inside the field panel deselects.
    const auto position = event.getEventRelativeTo(this).position;
    if (!m_skin.fieldGrid.bounds.contains(position))
        return;
    DeselectAll();
}

void GridUnitContent::mouseDoubleClick(const juce::MouseEvent& event)
{
    if (m_buttons.BlockIndexOf(event.eventComponent) >= 0 && m_links.performCommand)
        m_links.performCommand(app::cmd::kBypassEngage);
}

// The panel and the focus frame are drawn once into images: filling a path as wide as the grid inside a repaint
// region of many small rectangles makes JUCE 7.0.5's edge table copy overlapping memory.
void GridUnitContent::paint(juce::Graphics& g)
{
    // The image is drawn only while invalid, so a change of size or skin does not show until
    // m_panelImage is reset; the same goes for m_focusFrameImage. The minimum of 1 avoids creating
    // an image of zero width or height.
    if (!m_panelImage.isValid())
    {
        m_panelImage = juce::Image(juce::Image::ARGB, juce::jmax(getWidth(), 1), juce::jmax(getHeight(), 1), true);
        juce::Graphics panel(m_panelImage);
        controls::PaintSkinPanel(panel, m_skin.fieldGrid);
    }
    g.drawImageAt(m_panelImage, 0, 0);
    if (!m_keyboardFocusMode)
        return;
    if (!m_focusFrameImage.isValid())
    {
        m_focusFrameImage = juce::Image(juce::Image::ARGB, juce::jmax(getWidth(), 1), juce::jmax(getHeight(), 1), true);
        juce::Graphics frame(m_focusFrameImage);
        skin::DrawDashedRectangle(frame, m_skin.fieldGrid.bounds.toNearestInt(), juce::Colour(0xffffcc00), 0.75f);
    }
    g.drawImageAt(m_focusFrameImage, 0, 0);
}

// triggerClick posts the click, so the handler runs after the caller has returned and not in the
// middle of key handling.
void GridUnitContent::ClickBlockAsync(int row, int column)
{
    if (auto* block = GetBlock(row, column))
        block->triggerClick();
}

bool GridUnitContent::keyPressed(const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    // Keys pressed with a modifier or while a dialog is open are returned as unhandled, which lets
    // them travel on to other key handlers.
    if ((m_links.isAnyDialogVisible && m_links.isAnyDialogVisible()) || mods.isShiftDown() || mods.isCtrlDown()
        || mods.isAltDown() || mods.isCommandDown())
        return false;
    const int code = key.getKeyCode();
    SelectedBlock selected;
    const bool found = FindSelectedBlock(selected);
    if (code == juce::KeyPress::returnKey)
    {
        if (m_keyboardFocusMode)
        {
            // The mode ends before the click is posted, so OnBlockClicked now reports the block
            // that the arrow keys had only marked.
            m_keyboardFocusMode = false;
            repaint();
            if (found)
                ClickBlockAsync(selected.row, selected.column);
        }
        return true;
    }
    if (code == juce::KeyPress::escapeKey)
    {
        // Read before ClearSelection, which resets the flag. Leaving the mode goes back to the
        // block selected on entry; outside the mode, Escape just deselects.
        const bool wasFocusMode = m_keyboardFocusMode;
        ClearSelection();
        if (wasFocusMode && IsInsideGrid(m_focusCell.row, m_focusCell.column))
            GetBlock(m_focusCell.row, m_focusCell.column)->setToggleState(true, juce::sendNotificationSync);
        return true;
    }
    if (code == kKeyDelete || code == kKeyForwardDelete || code == juce::KeyPress::deleteKey)
        return found ? DeleteSelectedBlocks() : DisconnectSelectedCable();
    // With no block selected, movement starts from row 0, column 0, so Down goes to row 1. At an
    // edge the clamp keeps the position, and the same block is clicked again.
    int row = found ? selected.row : 0;
    int column = found ? selected.column : 0;
    if (code == juce::KeyPress::upKey)
        row = juce::jmax(row - 1, 0);
    else if (code == juce::KeyPress::downKey)
        row = juce::jmin(row + 1, kRows - 1);
    else if (code == juce::KeyPress::leftKey)
        column = juce::jmax(column - 1, 0);
    else if (code == juce::KeyPress::rightKey)
        column = juce::jmin(column + 1, kColumns - 1);
    else
        return false;
    ClickBlockAsync(row, column);
    return true;
}

// ---------------------------------------------------------------- clicks

void GridUnitContent::buttonClicked(juce::Button* button)
{
    if (button == nullptr)
    {
        TakeFocusInKeyboardMode();
        return;
    }
    // Turning the others of a radio group off reaches here too: only the button turned on counts.
    if (!button->getToggleState())
        return;
    if (m_buttons.BlockIndexOf(button) >= 0)
    {
        OnBlockClicked();
        // Blocks passed over in keyboard focus mode do not count as clicked, so m_lastClickedBlock
        // keeps its value.
        if (!m_keyboardFocusMode)
            m_lastClickedBlock = dynamic_cast<KvBlockComponent*>(button);
        TakeFocusInKeyboardMode();
        return;
    }
    if (auto* jack = dynamic_cast<JackComponent*>(button))
    {
        OnJackClicked(jack);
        return;
    }
    if (dynamic_cast<CableComponent*>(button) != nullptr)
    {
        // The cables are not untoggled here: the clicked one has to stay on for
        // DisconnectSelectedCable to find it.
        DeselectAllBlocks();
        DeselectAllJacks();
        m_buttons.ResetGuides();
        TakeFocusInKeyboardMode();
    }
}

void GridUnitContent::OnBlockClicked()
{
    m_buttons.ResetGuides();
    UntoggleCables();
    DeselectAllJacks();
    SelectedBlock selected;
    const bool found = FindSelectedBlock(selected);
    if (!m_keyboardFocusMode && found)
        NotifySelection(selected.effectId);
    // Hides the inputs and outputs of all cells first, -1 standing for every row or column, then
    // shows both jacks of the selected cell, or of row 0, column 0 if none is found.
    m_buttons.SetJacksShown(-1, -1, true, false);
    m_buttons.SetJacksShown(-1, -1, false, false);
    const int row = found ? selected.row : 0;
    const int column = found ? selected.column : 0;
    m_buttons.SetJacksShown(row, column, true, true);
    m_buttons.SetJacksShown(row, column, false, true);
}

void GridUnitContent::OnJackClicked(JackComponent* jack)
{
    // With a jack already selected, this click may complete or cut a cable; only if it does
    // neither is the clicked jack selected below.
    if (ConnectJacks(jack))
        return;
    m_buttons.ResetGuides();
    UntoggleCables();
    // Deselecting the blocks must leave the clicked jack selected.
    m_buttons.UntoggleBlocks();
    m_lastClickedBlock = nullptr;
    NotifySelection(0);
    m_selectedJack = jack;
    auto* owner = jack->GetOwner();
    if (owner == nullptr)
        return;
    // Marks the block silently. A notification would run OnBlockClicked, whose DeselectAllJacks
    // would drop the jack just selected.
    owner->setToggleState(true, juce::dontSendNotification);
    m_buttons.ResetGuides();
    UntoggleCables();
    // All jacks are hidden before the clicked one and its possible partners are made visible; in
    // the reverse order the offers would vanish again.
    for (const bool isInput : { true, false })
    {
        m_buttons.SetJacksVisible(-1, -1, isInput, false);
        m_buttons.SetJacksBreakMode(-1, -1, isInput, false);
    }
    jack->setVisible(true);
    OfferPartnersOf(jack);
    TakeFocusInKeyboardMode();
}

// Needs a jack with an owner, which OnJackClicked checks before calling. A partner is of the
// opposite kind, so an output is offered inputs. The offered flag makes paintButton use the make
// or break look, and it keeps the block highlighted when the mouse leaves the jack.
void GridUnitContent::OfferPartnersOf(JackComponent* jack)
{
    auto* owner = jack->GetOwner();
    const CellRef cell { owner->row, owner->column };
    const bool partnerIsInput = !jack->IsInput();
    for (const auto& offer : OfferPartners(jack->IsInput(), cell, CurrentCables()))
    {
        m_buttons.SetBlocksHighlight(offer.cell.row, offer.cell.column, true, false);
        m_buttons.SetJacksOffered(offer.cell.row, offer.cell.column, partnerIsInput, true);
        m_buttons.SetJacksShown(offer.cell.row, offer.cell.column, partnerIsInput, true);
        m_buttons.SetJacksVisible(offer.cell.row, offer.cell.column, partnerIsInput, true);
        if (offer.breakMode)
            m_buttons.SetJacksBreakMode(offer.cell.row, offer.cell.column, partnerIsInput, true);
    }
}

// ---------------------------------------------------------------- device and widget notifications

void GridUnitContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // Looked up before the status is handled, since some actions clear the selection; the
    // remembered cell is thus the one selected when the status arrived.
    SelectedBlock selected;
    const bool found = FindSelectedBlock(selected);
    if (source == nullptr)
        return;
    if (m_links.model != nullptr && source == m_links.model->GetBroadcaster())
    {
        HandleDeviceStatus(m_links.model->GetOperationStatus(), found, selected);
        return;
    }
}

void GridUnitContent::CableChanged(CableComponent& cable, int code)
{
    // A cable that is no longer in m_cables is ignored, so a late request cannot cut a connection
    // the grid has already dropped.
    if (m_cables.contains(&cable) && code == CableComponent::DisconnectRequested)
        DisconnectCable(&cable);
}

void GridUnitContent::HandleDeviceStatus(juce::uint32 status, bool selectionFound, const SelectedBlock& selected)
{
    switch (GridStatusActionFor(status))
    {
        case GridStatusAction::None: break;
        case GridStatusAction::Disable: SetGridEnabled(false); break;
        case GridStatusAction::Enable: SetGridEnabled(true); break;
        case GridStatusAction::ClearAndDisable:
            ClearSelection();
            SetGridEnabled(false);
            break;
        case GridStatusAction::EnableAndReportInsert:
            // The grid is enabled before the result is shown, so it does not depend on the message
            // being dismissed.
            SetGridEnabled(true);
            ShowAddBlockRefusal();
            break;
        case GridStatusAction::ClearAndEnable:
            ClearSelection();
            SetGridEnabled(true);
            break;
        case GridStatusAction::DisableAndRememberSelection:
            SetGridEnabled(false);
            if (selectionFound)
                RememberCell(selected.row, selected.column);
            break;
    }
}
}
