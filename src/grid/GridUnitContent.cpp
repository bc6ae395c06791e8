/*
 * Builds the grid from the skin and keeps it in step with the device model. Refresh is the main
 * path: it updates the block states, compares the incoming record with the current one, then
 * rebuilds blocks and cables, only restores the selection, or leaves both alone. Block states have
 * a cache of their own, keyed by connection and revision, which a rebuild, a disconnection or a
 * drag invalidates. While a drag snapshot exists, records are stored but not applied. Cables are
 * owned here and replaced as a whole at each rebuild.
 */
#include "grid/GridUnitContent.h"
#include "grid/CableRouting.h"
#include "skin/ImageDepot.h"
#include "skin/SkinManager.h"

namespace grid
{
GridUnitContent::GridUnitContent(const GridLinks& links) : m_links(links)
{
    // Without a skin or section, m_skin keeps its defaults and no selectors are built, but the
    // blocks and jacks are still created.
    const juce::XmlElement* section = m_links.skin != nullptr ? m_links.skin->FindSection("GridUnitSkin") : nullptr;
    ReadGridSkin(m_links.skin, section, m_skin);
    if (section != nullptr)
    {
        BuildSelector(m_skin.columnSelector, false);
        BuildSelector(m_skin.rowSelector, true);
        if (m_links.imageDepot != nullptr)
            m_links.imageDepot->LoadFromGridSkin(m_links.skin, *section);
    }
    // The geometry must be complete before m_buttons.Build and SelectorSlots below, which both
    // work from it.
    m_geometry.gridBlock = m_skin.gridBlock;
    m_geometry.spacingX = m_skin.blockSpacingX;
    m_geometry.spacingY = m_skin.blockSpacingY;
    m_geometry.inputJackSize = { m_skin.jackInput.jackWidth, m_skin.jackInput.jackHeight };
    m_geometry.outputJackSize = { m_skin.jackOutput.jackWidth, m_skin.jackOutput.jackHeight };

    setBounds(kGridX, kGridY, kGridWidth, kGridHeight);
    m_unscaledBounds = getBounds();
    GridButtonWiring wiring;
    wiring.parent = this;
    wiring.clicks = this;
    wiring.mouse = this;
    wiring.blocks = this;
    // The buttons get the address of the member, so actions set later through SetBlockActions are
    // found there without building the buttons again.
    wiring.actions = &m_blockActions;
    wiring.imageDepot = m_links.imageDepot;
    wiring.model = m_links.model;
    m_buttons.Build(m_skin, m_geometry, wiring);
    m_blockInfoShown = false;
    m_buttons.SetGlobalBlockLabelsHidden(0);
    // Slots are computed from the strip's own position, so the strip must already have its bounds
    // from BuildSelector.
    if (m_columnSelector != nullptr)
        m_columnSelector->SetSlotPositions(m_geometry.SelectorSlots(false, m_columnSelector->getPosition()));
    if (m_rowSelector != nullptr)
        m_rowSelector->SetSlotPositions(m_geometry.SelectorSlots(true, m_rowSelector->getPosition()));
    RefreshBlockStates();
    setComponentID("grid");
    setWantsKeyboardFocus(true);
    setFocusContainerType(juce::Component::FocusContainerType::keyboardFocusContainer);
    if (m_links.model != nullptr && m_links.model->GetBroadcaster() != nullptr)
        m_links.model->GetBroadcaster()->addChangeListener(this);
}

GridUnitContent::~GridUnitContent()
{
    // Mirrors the registration in the constructor; a broadcaster that outlives the grid would
    // otherwise call a deleted listener.
    if (m_links.model != nullptr && m_links.model->GetBroadcaster() != nullptr)
        m_links.model->GetBroadcaster()->removeChangeListener(this);
    RemoveCables();
    m_dragSnapshot.reset();
}

void GridUnitContent::BuildSelector(const SelectorSkin& values, bool isRow)
{
    if (!values.present || m_links.skin == nullptr)
        return;
    auto selector = std::make_unique<GridSliderComponent>(isRow, values.tooltip);
    auto* drawable = values.imageButton.isNotEmpty() ? m_links.skin->GetDrawable(values.imageButton, false) : nullptr;
    // The strip takes ownership of what it is given, hence copies of the skin manager's drawable.
    // Both looks come from the same image; without one the handles get none.
    selector->SetButtonImages(drawable != nullptr ? drawable->createCopy() : nullptr,
                              drawable != nullptr ? drawable->createCopy() : nullptr, values.boundsBtn);
    selector->setBounds(values.bounds);
    selector->addListener(this);
    addAndMakeVisible(*selector);
    (isRow ? m_rowSelector : m_columnSelector) = std::move(selector);
}

// ---------------------------------------------------------------- refresh

void GridUnitContent::Refresh(const PresetGridRecord* incoming, bool altHeld)
{
    JUCE_ASSERT_MESSAGE_THREAD
    RefreshBlockStates();
    if (incoming != nullptr)
        m_incomingRecord = *incoming;
    // During a drag the record is only stored. m_currentRecord stays old, so the first Refresh
    // with a record after the drag still finds the difference.
    if (m_dragSnapshot == nullptr && incoming != nullptr)
    {
        const auto change = CompareRecords(m_recordValid, m_currentRecord, m_incomingRecord);
        if (change != RecordChange::None)
        {
            // Validity and record must be set before RefreshFromModel, which reads its cells from
            // them.
            m_recordValid = true;
            m_currentRecord = m_incomingRecord;
            if (change == RecordChange::Rebuild)
                RefreshFromModel();
            else
                RestoreSelection();
            SelectedBlock selected;
            FindSelectedBlock(selected);
            NotifySelection(selected.effectId);
        }
    }
    // Holding Alt inverts the display mode for as long as it is held: information off with Alt
    // gives 2, information on with Alt gives 0.
    m_buttons.SetGlobalBlockLabelsHidden(2u * (juce::uint32)(m_blockInfoShown != altHeld));
}

void GridUnitContent::RefreshFromDevice(bool altHeld)
{
    PresetGridRecord record;
    // Without a model or a preset, Refresh gets null and updates only the block states and the
    // label mode.
    const bool held = m_links.model != nullptr && m_links.model->GetGridRecord(record);
    Refresh(held ? &record : nullptr, altHeld);
}

void GridUnitContent::SetDeviceConnected(bool connected)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (connected == m_connected)
        return;
    m_connected = connected;
    // Connecting only records the flag; the cells arrive with the next Refresh. Everything below
    // is for disconnection.
    if (connected)
        return;
    // With the record invalid, the first record after a reconnection gives Rebuild even if its
    // cells are the same as before.
    m_recordValid = false;
    m_currentRecord = {};
    m_incomingRecord = {};
    // Must be cleared before RefreshBlockStates below, which could otherwise take the states for
    // current and return early.
    m_statesRead = false;
    DeselectAll();
    DeselectAllBlocks();
    m_buttons.SetBlocksMoveSource(-1, -1, false, false);
    RefreshBlockStates();
    RemoveCables();
    m_blockInfoShown = false;
    m_buttons.SetGlobalBlockLabelsHidden(0);
    SetGridEnabled(false);
}

void GridUnitContent::FollowCommunicationPause()
{
    // Without the callback the enabled state stays as it is.
    if (m_links.isCommPaused)
        SetGridEnabled(!m_links.isCommPaused());
}

void GridUnitContent::RemoveCables()
{
    // The cables leave the component tree first, because clear() deletes them.
    for (auto* cable : m_cables)
        removeChildComponent(cable);
    m_cables.clear();
}

void GridUnitContent::AddCablesFor(const GridCells& cells)
{
    for (const auto& link : BuildCables(cells))
    {
        auto cable = CreateCable(link.fromRow, link.fromColumn, link.toRow, link.toColumn);
        // Each cable goes below everything added before it.
        addAndMakeVisible(*cable, 0);
        // The array takes over ownership; RemoveCables ends it.
        m_cables.add(cable.release());
    }
}

void GridUnitContent::RefreshFromModel()
{
    // The blocks are reset below, so the next RefreshBlockStates has to read them again even at an
    // unchanged revision.
    m_statesRead = false;
    RemoveCables();
    for (int i = 0; i < kCellCount; ++i)
    {
        // Cells are numbered down each column: with 6 rows, index 20 is row 2, column 3.
        const int row = i % kRows;
        const int column = i / kRows;
        const auto cell = m_recordValid ? m_currentRecord.cells[(size_t) i] : GridCell {};
        auto* block = GetBlock(row, column);
        // Everything is reset first, so that nothing of the cell's previous block remains when the
        // model has no state for the new one.
        block->state = {};
        block->SetBlockId(0);
        block->engaged = true;
        block->channel = 0;
        block->UpdateGlobalLabel();
        block->GetAccessibleText();
        device::BlockStateRecord record;
        // The id in the record is checked as well as the result, so the state of another block is
        // never shown here. Otherwise the block gets its id alone.
        if (m_links.model != nullptr && cell.effectId != 0 && m_links.model->GetBlockState(cell.effectId, record)
            && record.EffectId() == cell.effectId)
            block->SetBlockState(record);
        else
            block->SetBlockId(cell.effectId);
        block->repaint();
    }
    if (m_recordValid)
        AddCablesFor(m_currentRecord.cells);
    // Comes last, because selecting a block notifies its listeners at once and they should find
    // the finished blocks and cables.
    RestoreSelection();
}

std::vector<GridCable> GridUnitContent::CurrentCables() const
{
    std::vector<GridCable> cables;
    for (const auto* cable : m_cables)
        cables.push_back(cable->cable);
    return cables;
}

std::unique_ptr<CableComponent> GridUnitContent::CreateCable(juce::uint32 fromRow, juce::uint32 fromColumn,
                                                             juce::uint32 toRow, juce::uint32 toColumn)
{
    // The arguments are unsigned, so a negative value cast by a caller turns into a huge one and
    // fails the same test. The checks exist in debug builds only.
    jassert(fromRow < (juce::uint32) kRows && toRow < (juce::uint32) kRows);
    jassert(fromColumn < (juce::uint32) kColumns && toColumn < (juce::uint32) kColumns);
    const auto start = m_geometry.CableStart((int) fromRow, (int) fromColumn);
    const auto end = m_geometry.CableEnd((int) toRow, (int) toColumn);
    auto cable = std::make_unique<CableComponent>();
    cable->jackRadius = m_skin.jackInput.jackWidth / 2;
    cable->thickness = m_skin.cableThickness;
    cable->colour = m_skin.cableColour;
    cable->selectedColour = m_skin.cableColourSelected;
    cable->cable = { fromRow, fromColumn, toRow, toColumn };
    cable->setTooltip(m_skin.cableTooltip);
    cable->setClickingTogglesState(true);
    // Cables of one radio group under the same parent exclude each other: toggling one on switches
    // off the one that was on.
    cable->setRadioGroupId(4);
    cable->setTriggeredOnMouseDown(true);
    cable->addListener(this);
    // The reference stays valid when the cable passes to m_cables, since only the pointer moves
    // and not the object.
    cable->OnChange([this, &told = *cable](int code, int) { CableChanged(told, code); });
    cable->AdoptScaleOf(*this);
    cable->SetEndpoints(start.x, start.y, end.x, end.y);
    cable->repaint();
    return cable;
}

void GridUnitContent::RestoreSelection()
{
    // A remembered cell goes before a remembered id; if both are pending, the id waits for the
    // next call. Each flag is cleared before selecting, so a call made from the notification does
    // not select twice.
    if (m_restoreCellPending)
    {
        m_restoreCellPending = false;
        if (auto* block = GetBlock(m_restoreRow, m_restoreColumn))
            block->setToggleState(true, juce::sendNotificationSync);
    }
    else if (m_restoreIdPending)
    {
        m_restoreIdPending = false;
        SelectBlockById(m_restoreBlockId, false);
    }
}

void GridUnitContent::RefreshBlockStates()
{
    // A drag covers the blocks, so they are left alone; clearing the flag makes the first call
    // after the drag read them all.
    if (m_dragSnapshot != nullptr)
    {
        m_statesRead = false;
        return;
    }
    const bool connected = m_links.model != nullptr && m_links.model->IsConnected();
    const auto revision = connected ? m_links.model->GetStateRevision() : 0u;
    // Refresh calls this periodically, so the 84 cells are read again only when the connection or
    // the model's revision has changed.
    if (m_statesRead && connected == m_statesReadConnected && revision == m_statesReadRevision)
        return;
    m_statesRead = true;
    m_statesReadConnected = connected;
    m_statesReadRevision = revision;
    for (int i = 0; i < kCellCount; ++i)
    {
        auto* block = GetBlock(i % kRows, i / kRows);
        block->hasState = connected;
        if (!connected)
        {
            // An empty record wipes the last known state, so that a disconnected grid does not
            // show old values.
            block->SetBlockState({});
            continue;
        }
        // A record of another block than the cell's leaves the block shown without state.
        device::BlockStateRecord record;
        // Until a record is valid each cell counts as empty, and an empty cell gets a default
        // record without asking the model.
        const auto effectId = m_recordValid ? m_currentRecord.cells[(size_t) i].effectId : (juce::uint16) 0;
        if (effectId == 0 || (m_links.model->GetBlockState(effectId, record) && record.EffectId() == effectId))
            block->SetBlockState(record);
    }
}

void GridUnitContent::SetGridEnabled(bool enabled)
{
    m_buttons.SetEnabled(enabled);
    for (auto* cable : m_cables)
        cable->setEnabled(enabled);
    if (m_columnSelector != nullptr)
        m_columnSelector->setEnabled(enabled);
    if (m_rowSelector != nullptr)
        m_rowSelector->setEnabled(enabled);
}

juce::uint16 GridUnitContent::GetSelectedBlockId() const
{
    SelectedBlock selected;
    return FindSelectedBlock(selected) ? selected.effectId : (juce::uint16) 0;
}

bool GridUnitContent::GetSelectedCell(juce::uint32& row, juce::uint32& column) const
{
    SelectedBlock selected;
    // When nothing is selected, row and column keep the caller's values.
    if (!FindSelectedBlock(selected))
        return false;
    row = (juce::uint32) selected.row;
    column = (juce::uint32) selected.column;
    return true;
}

bool GridUnitContent::CellHasConnections(juce::uint32 row, juce::uint32 column) const
{
    if (row >= (juce::uint32) kRows || m_links.model == nullptr)
        return false;
    // A column beyond the grid is passed on as -1, whereas a row beyond it has already returned
    // false: such a row would give the index of a cell in a later column, as row 6 of column 0
    // gives 6, which is row 0 of column 1.
    const int index = column >= (juce::uint32) kColumns ? -1 : (int) (row + column * kRows);
    juce::Array<juce::uint32> feeding, fed;
    m_links.model->GetCellConnections(index, feeding, fed);
    return !feeding.isEmpty() || !fed.isEmpty();
}

void GridUnitContent::ApplyScale(bool applyTransform)
{
    // The grid must take its own scale first, because the children below copy theirs from it.
    skin::LUMResizableComponent::ApplyScale(applyTransform);
    // The children draw inside the grid's transform: they take the scale without one of their own.
    m_buttons.AdoptScaleOf(*this);
    for (auto* cable : m_cables)
        cable->AdoptScaleOf(*this);
    if (m_columnSelector != nullptr)
        m_columnSelector->AdoptScaleOf(*this);
    if (m_rowSelector != nullptr)
        m_rowSelector->AdoptScaleOf(*this);
}

void GridUnitContent::NotifySelection(juce::uint16 effectId)
{
    // The link may be empty, and calling an empty std::function throws.
    if (m_links.onSelectionChanged)
        m_links.onSelectionChanged(effectId);
}
}
