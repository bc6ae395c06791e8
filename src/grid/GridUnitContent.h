#pragma once
#include "appui/PanelServices.h"
#include "grid/CableComponent.h"
#include "grid/GridButtons.h"
#include "grid/GridDeviceModel.h"
#include "grid/GridGeometry.h"
#include "grid/GridSkin.h"
#include "grid/GridSliderComponent.h"
#include <functional>
#include <memory>

namespace app
{
class UiPrompts;
}
namespace skin
{
class ImageDepot;
}

namespace grid
{
// What the grid is given: the panel services (of which it reads the skin and the prompts) and the grid's own
// links; every member may be empty.
struct GridLinks : appui::PanelServices
{
    // The grid's view of the device.
    GridDeviceModel* model = nullptr;
    // Receives the skin's block icons and drag cursors.
    skin::ImageDepot* imageDepot = nullptr;
    // Performs an application command (1206 "Bypass/Engage", 2001 moves); false when not performed. Empty in a
    // window without a command target, where the grid starts its row and column moves itself.
    std::function<bool(juce::uint32 commandId)> performCommand;
    // Whether communication with the device is paused.
    std::function<bool()> isCommPaused;
    // Whether a dialog of the main window is showing (the grid then leaves keys alone).
    std::function<bool()> isAnyDialogVisible;
    // The selected block changed: the block editor shows it (0: no block).
    std::function<void(juce::uint16 effectId)> onSelectionChanged;
};

// The signal-chain grid: 6 x 14 block buttons with their jacks, the cables between them, the row and
// column selectors and the background panel, all built from the skin section "GridUnitSkin". It shows what
// the device model holds and turns clicks, drags and keys into device-model operations. Message thread only.
class GridUnitContent : public juce::Component,
                        public juce::Button::Listener,
                        public juce::ChangeListener,
                        public juce::DragAndDropContainer,
                        public GridSliderComponent::Listener,
                        public KvBlockComponent::Listener,
                        public skin::LUMResizableComponent
{
public:
    static constexpr int kGridX = 0;
    static constexpr int kGridY = 147;
    static constexpr int kGridWidth = 1280;
    static constexpr int kGridHeight = 375;

    explicit GridUnitContent(const GridLinks& links);
    ~GridUnitContent() override;

    // --- refresh by the main window ---
    // The periodic refresh: block states, then the record (null while the device model holds no preset):
    // rebuilds when the cells, the preset or the validity changed, only reselects when the scene alone
    // changed; then tells the selection and sets the label mode from altHeld.
    void Refresh(const PresetGridRecord* incoming, bool altHeld = false);
    // Refresh with the device model's current record.
    void RefreshFromDevice(bool altHeld = false);
    // On disconnection clears the records, selections, cables and states and disables the grid.
    void SetDeviceConnected(bool connected);
    // The main window announced a pause change: the grid is disabled while communication is paused.
    void FollowCommunicationPause();

    void RefreshBlockStates();
    void SetGridEnabled(bool enabled);
    juce::uint16 GetSelectedBlockId() const;
    bool GetSelectedCell(juce::uint32& row, juce::uint32& column) const;
    bool CellHasConnections(juce::uint32 row, juce::uint32 column) const;

    // The application's services for the block buttons' context menu and drops.
    void SetBlockActions(const BlockActions& actions) { m_blockActions = actions; }
    const BlockActions& GetBlockActions() const { return m_blockActions; }

    // --- commands the command target calls ---
    void ClearSelection();
    bool DeleteSelectedBlocks();
    void DisconnectAll();
    void PlaceBlockInSelection(juce::uint16 effectId);
    // "Move focus to Grid" (1500).
    void MoveFocusToGrid();
    // "Block Information" (2512): flips the display and returns the new state.
    bool ToggleBlockInformation();
    bool IsBlockInformationShown() const { return m_blockInfoShown; }
    bool DisconnectCable(CableComponent* cable);

    // --- juce::Component ---
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    // --- GridSliderComponent::Listener ---
    void SelectorDragStarted(GridSliderButton* button) override;
    void SelectorDragged(GridSliderButton* button) override;
    void SelectorDragEnded(GridSliderButton* button) override;

    // --- KvBlockComponent::Listener ---
    juce::uint16 GetDragTargetBlockId() override { return m_dragTargetBlockId; }
    void SetDragTargetBlockId(int id) override { m_dragTargetBlockId = (juce::uint16) id; }
    bool IsJackOffered(juce::uint32 row, juce::uint32 column, bool isInput) override;
    void SelectCell(juce::uint32 row, juce::uint32 column, bool deferred) override;
    void SelectBlockById(juce::uint16 effectId, bool deferred) override;

    void ApplyScale(bool applyTransform) override;

    // --- parts, for the main window and tests ---
    KvBlockComponent* GetBlock(int row, int column) const { return m_buttons.GetBlock(row, column); }
    JackComponent* GetJack(int row, int column, bool isInput) const { return m_buttons.GetJack(row, column, isInput); }
    const juce::OwnedArray<CableComponent>& GetCables() const { return m_cables; }
    GridSliderComponent* GetColumnSelector() const { return m_columnSelector.get(); }
    GridSliderComponent* GetRowSelector() const { return m_rowSelector.get(); }
    const GridGeometry& GetGeometry() const { return m_geometry; }
    juce::Component* GetDragSnapshot() const { return m_dragSnapshot.get(); }

private:
    // A cable's change, delivered on the message thread: a double click disconnects it.
    void CableChanged(CableComponent& cable, int code);
    void RefreshFromModel();
    // Selects the cell or block remembered for after the rebuild.
    void RestoreSelection();
    std::unique_ptr<CableComponent> CreateCable(juce::uint32 fromRow, juce::uint32 fromColumn, juce::uint32 toRow,
                                                juce::uint32 toColumn);
    bool FindSelectedBlock(SelectedBlock& selected) const { return m_buttons.FindSelectedBlock(selected); }
    // Every block off: the block editor shows none.
    void DeselectAllBlocks();
    void DeselectAllJacks();
    void UntoggleCables();
    // Off with the selection go every cable's toggle and every guide.
    void DeselectAll();
    bool ConnectJacks(juce::Button* button);
    bool DisconnectSelectedCable();
    void ShowAddBlockRefusal();
    GridCells PreviewRowColumnMove(int index, juce::uint32 direction, int count);
    // Starts a row or column move; false when nothing was started.
    bool StartRowColumnMove(const device::MoveDescriptor& move);
    void CreateDragSnapshot(int row, int column);
    void BuildSelector(const SelectorSkin& values, bool isRow);
    void OnBlockClicked();
    void OnJackClicked(JackComponent* jack);
    void OfferPartnersOf(JackComponent* jack);
    void TakeFocusInKeyboardMode();
    void RememberCell(int row, int column);
    void RememberSelectionForRebuild();
    void ClickBlockAsync(int row, int column);
    void NotifySelection(juce::uint16 effectId);
    void RemoveCables();
    void AddCablesFor(const GridCells& cells);
    void HandleDeviceStatus(juce::uint32 status, bool selectionFound, const SelectedBlock& selected);
    std::vector<GridCable> CurrentCables() const;

    GridLinks m_links;
    BlockActions m_blockActions;
    GridSkin m_skin;
    GridGeometry m_geometry;
    KvBlockComponent* m_lastClickedBlock = nullptr;
    JackComponent* m_selectedJack = nullptr;
    juce::uint16 m_dragTargetBlockId = 0;
    bool m_restoreCellPending = false;
    int m_restoreRow = 0, m_restoreColumn = 0;
    bool m_restoreIdPending = false;
    juce::uint16 m_restoreBlockId = 0;
    bool m_connected = false;
    // The model's state revision and link the blocks' states were last read at; cleared when the blocks are
    // rebuilt, reset or covered by a drag.
    bool m_statesRead = false;
    bool m_statesReadConnected = false;
    juce::uint32 m_statesReadRevision = 0;
    bool m_keyboardFocusMode = false;
    SelectedBlock m_focusCell;
    bool m_blockInfoShown = false;
    bool m_recordValid = false;
    PresetGridRecord m_currentRecord, m_incomingRecord;
    juce::uint16 m_dragStartBlockId = 0;
    juce::Rectangle<int> m_selectorStartBounds;
    std::unique_ptr<juce::ImageComponent> m_dragSnapshot;
    GridButtons m_buttons;
    juce::OwnedArray<CableComponent> m_cables;
    std::unique_ptr<GridSliderComponent> m_columnSelector, m_rowSelector;
    juce::Image m_panelImage, m_focusFrameImage;
};
}
