/*
 * Keeps the grid's selection and its visual guides in step with clicks, keys and device status.
 * The toggle states of the blocks, jacks and cables are the selection itself: handlers read it
 * back with FindSelectedBlock and change it either silently or with a synchronous notification
 * that comes back through buttonClicked. A selected block shows its own jacks, while a selected
 * jack hides the others and offers possible partners. Keyboard focus mode alters much of this:
 * moving between blocks is then not reported, and ClearSelection only leaves the mode.
 */
#include "grid/ConnectionPlan.h"
#include "app/OperationStatusCodes.h"
#include "grid/GridUnitContent.h"
#include "skin/DrawDashedRectangle.h"

namespace grid
{
namespace
{
// Calls fn for the blocks a (row, column) target names: -1 stands for every row or every column.
template <typename Fn>
void ForTargetBlocks(int row, int column, Fn&& fn)
{
    // fn runs for every cell, not just the named ones. Its third argument tells whether the cell
    // is a target, which lets an exclusive call turn the flag off elsewhere.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            fn(r, c, (row == -1 || row == r) && (column == -1 || column == c));
}

constexpr int kKeyDelete = 127;
constexpr int kKeyForwardDelete = 0xF728;
}

void GridUnitContent::SetBlocksHighlight(int row, int column, bool flag, bool exclusive)
{
    ForTargetBlocks(row, column, [&](int r, int c, bool target) {
        auto* block = GetBlock(r, c);
        // With (2, -1), true and exclusive, row 2 lights up and all other rows go dark; without
        // exclusive the other rows keep what they had.
        const bool wanted = target ? flag : (exclusive ? false : block->highlighted);
        if (block->highlighted != wanted)
        {
            block->highlighted = wanted;
            block->repaint();
        }
    });
}

void GridUnitContent::SetBlocksMoveSource(int row, int column, bool flag, bool exclusive)
{
    // Runs even when the flag is being turned off and also reports selection 0, so a caller that
    // needs the selected block must read it beforehand.
    DeselectAllBlocks();
    ForTargetBlocks(row, column, [&](int r, int c, bool target) {
        auto* block = GetBlock(r, c);
        const bool wanted = target ? flag : (exclusive ? false : block->moveSource);
        if (block->moveSource != wanted)
        {
            block->moveSource = wanted;
            block->repaint();
        }
    });
}

void GridUnitContent::SetBlocksMoving(bool flag)
{
    DeselectAllBlocks();
    for (auto& row : m_blocks)
        for (auto& block : row)
            if (block->moving != flag)
            {
                block->moving = flag;
                block->repaint();
            }
}

namespace
{
template <typename Fn>
void ForJacks(GridUnitContent& view, int row, int column, bool isInput, Fn&& fn)
{
    // All jacks of a side are meant only when both values are -1; any other pair is looked up as a
    // single cell. Cells without a jack on that side give null and are skipped.
    if (row == -1 && column == -1)
    {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (auto* jack = view.GetJack(r, c, isInput))
                    fn(*jack);
        return;
    }
    if (auto* jack = view.GetJack(row, column, isInput))
        fn(*jack);
}

// Sets one of the jacks' look flags, repainting the jacks it changes.
void SetJackFlag(GridUnitContent& view, int row, int column, bool isInput, bool JackComponent::*flag, bool value)
{
    ForJacks(view, row, column, isInput, [flag, value](JackComponent& jack) {
        if (jack.*flag != value)
        {
            jack.*flag = value;
            jack.repaint();
        }
    });
}
}

void GridUnitContent::SetJacksOffered(int row, int column, bool isInput, bool flag)
{
    SetJackFlag(*this, row, column, isInput, &JackComponent::offered, flag);
}

void GridUnitContent::SetJacksBreakMode(int row, int column, bool isInput, bool flag)
{
    SetJackFlag(*this, row, column, isInput, &JackComponent::breakMode, flag);
}

void GridUnitContent::SetJacksShown(int row, int column, bool isInput, bool flag)
{
    SetJackFlag(*this, row, column, isInput, &JackComponent::shown, flag);
}

void GridUnitContent::SetJacksVisible(int row, int column, bool isInput, bool visible)
{
    ForJacks(*this, row, column, isInput, [visible](JackComponent& jack) {
        if (jack.isVisible() != visible)
            jack.setVisible(visible);
    });
}

void GridUnitContent::ResetGuides()
{
    // Break mode and the blocks' move flags are left as they are, and so are the toggle states.
    // Code that needs break mode gone must clear it itself, as OnJackClicked does.
    SetBlocksHighlight(-1, -1, false, false);
    for (const bool isInput : { true, false })
    {
        SetJacksOffered(-1, -1, isInput, false);
        SetJacksVisible(-1, -1, isInput, true);
        SetJacksShown(-1, -1, isInput, false);
    }
}

void GridUnitContent::DeselectAllBlocks()
{
    // The toggles go off silently so that buttonClicked is not entered once per block; listeners
    // get a single report of 0 at the end instead.
    for (auto& row : m_blocks)
        for (auto& block : row)
            block->setToggleState(false, juce::dontSendNotification);
    m_lastClickedBlock = nullptr;
    NotifySelection(0);
}

// Reports nothing, unlike DeselectAllBlocks. The edge cells lack one of their two jacks, hence the
// null check.
void GridUnitContent::DeselectAllJacks()
{
    for (auto& row : m_jacks)
        for (auto& cell : row)
            for (auto& jack : cell)
                if (jack != nullptr)
                    jack->setToggleState(false, juce::dontSendNotification);
    m_selectedJack = nullptr;
}

void GridUnitContent::ClearSelection()
{
    // In keyboard focus mode the first call only leaves the mode and keeps the selection; it takes
    // a second call to clear it. Code that must clear at once has to reset m_keyboardFocusMode
    // first, as MoveFocusToGrid does.
    if (m_keyboardFocusMode)
    {
        m_keyboardFocusMode = false;
        repaint();
        return;
    }
    for (auto* cable : m_cables)
        cable->setToggleState(false, juce::dontSendNotification);
    DeselectAllJacks();
    DeselectAllBlocks();
    ResetGuides();
}

void GridUnitContent::SelectCell(juce::uint32 row, juce::uint32 column, bool deferred)
{
    // A deferred request is only noted for later. An immediate one runs the whole click path
    // through buttonClicked before this returns, but does nothing if the block is already on,
    // since JUCE notifies only on a change.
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
        // At most one restore request is pending: asking for an id drops a remembered cell, and
        // RememberCell drops a remembered id.
        m_restoreIdPending = true;
        m_restoreBlockId = effectId;
        m_restoreCellPending = false;
        return;
    }
    // Cells are searched row by row and only the first match is turned on; an id that no block
    // holds changes nothing.
    for (auto& row : m_blocks)
        for (auto& block : row)
            if (block->blockId == effectId)
            {
                block->setToggleState(true, juce::sendNotificationSync);
                return;
            }
}

void GridUnitContent::RememberCell(int row, int column)
{
    m_restoreCellPending = true;
    m_restoreRow = row;
    m_restoreColumn = column;
    m_restoreIdPending = false;
}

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
    // Escape returns to this cell later. With nothing selected it becomes (-1, -1), which the
    // IsInsideGrid check in keyPressed turns away.
    m_focusCell = found ? selected : SelectedBlock {};
    // Must come before ClearSelection, which would otherwise return early and leave the block on;
    // turning it on again below would then be no change and send no notification.
    m_keyboardFocusMode = false;
    ClearSelection();
    if (found)
        GetBlock(selected.row, selected.column)->setToggleState(true, juce::sendNotificationSync);
    grabKeyboardFocus();
    // Set last, so that the block turned on above is still reported and remembered as an ordinary
    // selection.
    m_keyboardFocusMode = true;
    repaint();
}

bool GridUnitContent::ToggleBlockInformation()
{
    m_blockInfoShown = !m_blockInfoShown;
    // The flag becomes the label mode: true gives 2, false gives 0.
    SetGlobalBlockLabelsHidden(2u * (juce::uint32) m_blockInfoShown);
    return m_blockInfoShown;
}

// ---------------------------------------------------------------- mouse, keys, painting

void GridUnitContent::mouseDown(const juce::MouseEvent& event)
{
    // Presses on child components can arrive here too. One on a block must not clear the selection
    // that its click is about to make.
    if (BlockIndexOf(event.eventComponent) >= 0)
        return;
    // The event may be relative to a child, so the position is converted before it is compared
    // with the field's bounds.
    const auto position = event.getEventRelativeTo(this).position;
    if (!m_skin.fieldGrid.bounds.contains(position))
        return;
    // Clears the same things as ClearSelection, but without its early exit: in keyboard focus mode
    // the selection goes and the mode stays on.
    for (auto* cable : m_cables)
        cable->setToggleState(false, juce::dontSendNotification);
    DeselectAllJacks();
    DeselectAllBlocks();
    ResetGuides();
}

void GridUnitContent::mouseDoubleClick(const juce::MouseEvent& event)
{
    if (BlockIndexOf(event.eventComponent) >= 0 && m_links.performCommand)
        m_links.performCommand(1206);
}

// The panel and the focus frame are drawn once into images: filling a path as wide as the grid inside a repaint
// region of many small rectangles makes JUCE 7.0.5's edge table copy overlapping memory.
void GridUnitContent::paint(juce::Graphics& g)
{
    if (!m_panelImage.isValid())
    {
        // Drawn at the size of the first paint and reused until the image is made invalid. The
        // minimum of 1 keeps an empty component from asking for an image without pixels.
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

void GridUnitContent::ClickBlockAsync(int row, int column)
{
    if (auto* block = GetBlock(row, column))
        block->triggerClick();
}

bool GridUnitContent::keyPressed(const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    // Keys with a modifier, and all keys while a dialog is visible, are returned unhandled so that
    // they can go on to other components.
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
            // The mode goes off before the posted click arrives. OnBlockClicked therefore reports
            // the block that the arrow keys had reached without a report. Outside the mode Return
            // does nothing, yet still counts as handled.
            m_keyboardFocusMode = false;
            repaint();
            if (found)
                ClickBlockAsync(selected.row, selected.column);
        }
        return true;
    }
    if (code == juce::KeyPress::escapeKey)
    {
        // Read before ClearSelection, which resets the mode. Escape in the mode goes back to the
        // block selected when the focus entered the grid; outside it, Escape clears the whole
        // selection.
        const bool wasFocusMode = m_keyboardFocusMode;
        ClearSelection();
        if (wasFocusMode && IsInsideGrid(m_focusCell.row, m_focusCell.column))
            GetBlock(m_focusCell.row, m_focusCell.column)->setToggleState(true, juce::sendNotificationSync);
        return true;
    }
    if (code == kKeyDelete || code == kKeyForwardDelete || code == juce::KeyPress::deleteKey)
        return found ? DeleteSelectedBlocks() : DisconnectSelectedCable();
    // Movement starts at (0, 0) when nothing is selected, so Right then goes to (0, 1). It stops
    // at the edges: Right in column 13 clicks column 13 again.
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
    if (BlockIndexOf(button) >= 0)
    {
        OnBlockClicked();
        // A block reached by keys in focus mode is not remembered as clicked; that happens once
        // Return has ended the mode and clicked it.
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
        // The clicked cable stays on, as only blocks, jacks and guides are reset here.
        DeselectAllBlocks();
        DeselectAllJacks();
        ResetGuides();
        TakeFocusInKeyboardMode();
    }
}

void GridUnitContent::OnBlockClicked()
{
    ResetGuides();
    for (auto* cable : m_cables)
        cable->setToggleState(false, juce::dontSendNotification);
    DeselectAllJacks();
    SelectedBlock selected;
    const bool found = FindSelectedBlock(selected);
    // Held back in keyboard focus mode, so that stepping over blocks with the arrow keys does not
    // report each one.
    if (!m_keyboardFocusMode && found)
        NotifySelection(selected.effectId);
    SetJacksShown(-1, -1, true, false);
    SetJacksShown(-1, -1, false, false);
    // Without a selected block the jacks of cell (0, 0) are shown.
    const int row = found ? selected.row : 0;
    const int column = found ? selected.column : 0;
    SetJacksShown(row, column, true, true);
    SetJacksShown(row, column, false, true);
}

void GridUnitContent::OnJackClicked(JackComponent* jack)
{
    // A click that ConnectJacks accepts ends here. Otherwise the jack becomes the start of a new
    // connection.
    if (ConnectJacks(jack))
        return;
    ResetGuides();
    for (auto* cable : m_cables)
        cable->setToggleState(false, juce::dontSendNotification);
    // Deselecting the blocks must leave the clicked jack selected.
    for (auto& row : m_blocks)
        for (auto& block : row)
            block->setToggleState(false, juce::dontSendNotification);
    m_lastClickedBlock = nullptr;
    NotifySelection(0);
    m_selectedJack = jack;
    auto* owner = jack->GetOwner();
    if (owner == nullptr)
        return;
    // The owner is turned on silently after 0 was reported: FindSelectedBlock can find it, but
    // listeners hold no selection.
    owner->setToggleState(true, juce::dontSendNotification);
    ResetGuides();
    for (auto* cable : m_cables)
        cable->setToggleState(false, juce::dontSendNotification);
    for (const bool isInput : { true, false })
    {
        // All jacks are hidden first; the clicked one and the possible partners are then made
        // visible one by one. Swapping these steps would hide them again.
        SetJacksVisible(-1, -1, isInput, false);
        SetJacksBreakMode(-1, -1, isInput, false);
    }
    jack->setVisible(true);
    OfferPartnersOf(jack);
    TakeFocusInKeyboardMode();
}

void GridUnitContent::OfferPartnersOf(JackComponent* jack)
{
    // The owner must not be null, which OnJackClicked checks before calling.
    auto* owner = jack->GetOwner();
    const CellRef cell { owner->row, owner->column };
    // An input can only be joined to an output and the reverse, so the offers always concern the
    // opposite side.
    const bool partnerIsInput = !jack->IsInput();
    for (const auto& offer : OfferPartners(jack->IsInput(), cell, CurrentCables()))
    {
        // Not exclusive, because each pass adds a cell and must keep the highlights of the earlier
        // ones.
        SetBlocksHighlight(offer.cell.row, offer.cell.column, true, false);
        SetJacksOffered(offer.cell.row, offer.cell.column, partnerIsInput, true);
        SetJacksShown(offer.cell.row, offer.cell.column, partnerIsInput, true);
        SetJacksVisible(offer.cell.row, offer.cell.column, partnerIsInput, true);
        if (offer.breakMode)
            SetJacksBreakMode(offer.cell.row, offer.cell.column, partnerIsInput, true);
    }
}

// ---------------------------------------------------------------- device and widget notifications

void GridUnitContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    SelectedBlock selected;
    // Read before anything is handled, so that HandleDeviceStatus gets the selection as it was
    // before its own changes.
    const bool found = FindSelectedBlock(selected);
    if (source == nullptr)
        return;
    // A null source has already returned, so a model without a broadcaster cannot match by
    // accident.
    if (m_links.model != nullptr && source == m_links.model->GetBroadcaster())
    {
        HandleDeviceStatus(m_links.model->GetOperationStatus(), found, selected);
        return;
    }
    if (auto* cable = dynamic_cast<CableComponent*>(source))
        if (m_cables.contains(cable) && cable->GetChangeCode() == 1)
            DisconnectCable(cable);
}

void GridUnitContent::HandleDeviceStatus(juce::uint32 status, bool selectionFound, const SelectedBlock& selected)
{
    // Begin codes switch the grid off and end codes switch it on. Operations are not counted here:
    // with two begun, the first end already enables the grid. Codes not listed leave it alone.
    switch (status)
    {
        case app::kStatusQueryDeviceVersionBegin:
        case app::kStatusInitializationBegin:
        case app::kStatusLibraryLoadBegin:
        case app::kStatusRefreshCabNamesBegin:
        case app::kStatusChangePresetBegin:
        case app::kStatusRevertPresetBegin:
        case app::kStatusClearPresetBegin:
        case app::kStatusSetPresetNameBegin:
        case app::kStatusSavePresetBegin:
        case app::kStatusFileSnapshotBegin:
        case app::kStatusFileExportSysexBegin:
        case app::kStatusGetPresetDataBegin:
        case app::kStatusFileExportTemplatesBegin:
        case app::kStatusPastePresetBegin:
        case app::kStatusImportPresetBundleBegin:
        case app::kStatusExportPresetBundleBegin:
        case app::kStatusChangeSceneBegin:
        case app::kStatusSwapScenesBegin:
        case app::kStatusDeleteBlockBegin:
        case app::kStatusInsertBlockBegin:
        case app::kStatusSetChannelBegin:
        case app::kStatusMoveBlockBegin:
        case app::kStatusResetBlockBegin:
        case app::kStatusBlockPasteBegin: SetGridEnabled(false); break;
        case app::kStatusQueryDeviceVersionEnd:
        case app::kStatusInitializationEnd:
        case app::kStatusLibraryLoadEnd:
        case app::kStatusQueryAllParamDefinitionsEnd:
        case app::kStatusRefreshCabNamesEnd:
        case app::kStatusChangePresetEnd:
        case app::kStatusRevertPresetEnd:
        case app::kStatusClearPresetEnd:
        case app::kStatusSetPresetNameEnd:
        case app::kStatusSavePresetEnd:
        case app::kStatusFileSnapshotEnd:
        case app::kStatusFileExportSysexEnd:
        case app::kStatusGetPresetDataEnd:
        case app::kStatusFileExportTemplatesEnd:
        case app::kStatusPastePresetEnd:
        case app::kStatusImportPresetBundleEnd:
        case app::kStatusExportPresetBundleEnd:
        case app::kStatusChangeSceneEnd:
        case app::kStatusSwapScenesEnd:
        case app::kStatusDeleteBlockEnd:
        case app::kStatusSetChannelEnd:
        case app::kStatusResetBlockEnd:
        case app::kStatusBlockPasteEnd: SetGridEnabled(true); break;
        case app::kStatusQueryAllParamDefinitionsBegin:
            // In keyboard focus mode this only leaves the mode, and the selected block stays on.
            ClearSelection();
            SetGridEnabled(false);
            break;
        case app::kStatusInsertBlockEnd:
            SetGridEnabled(true);
            ShowAddBlockRefusal();
            break;
        case app::kStatusMoveBlockEnd:
        case app::kStatusBlockConnectEnd:
            ClearSelection();
            SetGridEnabled(true);
            break;
        case app::kStatusBlockConnectBegin:
            SetGridEnabled(false);
            // Notes the cell, say (2, 5), as a pending restore, because the matching end code
            // clears the selection. RememberCell also replaces any pending id.
            if (selectionFound)
                RememberCell(selected.row, selected.column);
            break;
        default: break;
    }
}
}
