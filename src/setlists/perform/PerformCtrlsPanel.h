#pragma once
#include "panelkit/library/BlockLibrarySaveDlg.h"
#include "app/AppCommandIds.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "effects/BlockSetCnt.h"
#include "device/undo/BlockValueQueryLink.h"
#include "paramctrl/widgets/ParamValueBubble.h"
#include "setlists/perform/PerformCtrl.h"
#include "skin/LUMResizableComponent.h"
#include <functional>

class LUMRotaryKnob;

namespace setlists
{
// What the performance panel works with beyond a tile's links.
struct PerformPanelLinks : PerformLinks
{
    // Writes the record of a block-editor widget into a slot; none when null.
    std::function<void(std::uint32_t slot, bool global, LUMEffectParam& widget)> assignFromEditor;
    // The block library with its name dialog, and the menu commands of the command target (the id with its
    // argument in the upper 16 bits); without the library and the dialog the library menu stays disabled.
    effects::BlockLibraryManager* library = nullptr;
    BlockLibrarySaveDlg* libraryDialog = nullptr;
    std::function<void(juce::uint32)> performCommand;
};

// The "Perform View": the ten per-preset and ten global performance-control slots as tiles, filled by
// dragging parameter widgets from the block editor, moved, swapped, copied, pasted, cleared and relabelled.
// The heartbeat polls it while it shows. Message thread only.
class PerformCtrlsPanel : public juce::Component,
                          public juce::ChangeListener,
                          public ParamWidgetListener,
                          public juce::DragAndDropContainer,
                          public skin::LUMResizableComponent,
                          public PerformCtrl::PerformListener,
                          public BlockLibrarySaveDlg::Listener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    // Over the signal-chain grid, in unscaled content pixels.
    static juce::Rectangle<int> UnscaledBounds() { return { 0, 147, 1280, 375 }; }
    static constexpr int kSetCount = 2;

    explicit PerformCtrlsPanel(const PerformPanelLinks& links);
    ~PerformCtrlsPanel() override;

    // Before showing: every tile forgets what it read, so that the next polls read all twenty records.
    void Open();
    void Close();

    // One heartbeat: the hold-off after a bulk change, then at the poll interval the records that changed and
    // the values that are due, then the replies. overlaysHidden is false while a dialog covers the window.
    void RefreshFromDevice(juce::uint32 nowMs, juce::uint32 pollIntervalMs, bool overlaysHidden);

    PerformCtrl* FindCtrl() const;
    // The tile of a slot; null when the skin placed no tiles.
    PerformCtrl* FindSlot(bool global, std::uint32_t slot) const
    {
        jassert(slot < kPerformSlotCount);
        return m_ctrls[global ? 1 : 0][static_cast<size_t>(slot)].get();
    }
    PerformCtrl& GetCtrl(bool global, std::uint32_t slot) const
    {
        auto* ctrl = FindSlot(global, slot);
        jassert(ctrl != nullptr); // the skin placed the tiles
        return *ctrl;
    }
    bool IsHoldingOff() const { return m_gate.IsBusy(); }
    bool IsClipboardValid() const { return m_clipboardValid; }

    void CopySelected();
    void Paste();
    // Copies every filled slot of one set onto the other set's slot of the same index.
    void CopySet(bool toGlobal);
    // Asks first; on Yes empties the ten slots of the set on the device.
    void ClearSet(bool global);
    void ResetLabel(PerformCtrl& ctrl);
    void ResetAllLabels();

    // A button the skin made; null when the skin has none of that name.
    LUMPaintedButton* GetButton(int index) const
    {
        jassert(static_cast<size_t>(index) < m_buttons.size());
        return m_buttons[static_cast<size_t>(index)].get();
    }
    enum ButtonIndex
    {
        CopyButton,
        PasteButton,
        CopyToGlobalButton,
        CopyToPresetButton,
        ClearPresetButton,
        ClearGlobalButton,
        ResetButton,
        ResetAllButton,
        ButtonCount
    };

    // The per-preset set in the block library, from the arrow by the set's caption: "Save to library..." (1700)
    // reads the performance block and asks for a name; "Load from library" lists the saved performance blocks
    // (the entry's index in the upper 16 bits of app::cmd::kInsertLibraryBlock); "Refresh library"
    // (app::cmd::kRefreshLibrary) and "Show Folder" (app::cmd::kBlocksLibraryShowFolder).
    static constexpr int kSaveToLibraryItem = app::cmd::kSave;
    juce::PopupMenu BuildLibraryMenu() const;
    void ShowLibraryMenu();
    void RunLibraryMenuItem(int itemId);
    // The performance block as read from the device waits for its name in the library's dialog.
    void TakeLibraryBlock(juce::uint16 effectId, const juce::MemoryBlock& data);
    void LibraryNameAccepted() override;
    void LibraryNameCancelled() override;
    LUMLabelComponent* GetLibraryArrow() const { return m_libraryArrow.get(); }
    const effects::BlockRecord* GetPendingLibraryBlock() const { return m_pendingLibraryBlock.get(); }

    // The value bubble over a hosted knob: shown when the mouse enters the knob (not within 11 ms of a mouse-up
    // on a knob), hidden when it leaves; it follows the knob's value replies.
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    paramctrl::ParamValueBubble* GetValueBubble() const { return m_bubble.get(); }

    // The end of a block paste (status 80) may have replaced the preset's performance block: the device is
    // asked for its values again and every record is read anew.
    void OnDeviceStatus(juce::uint32 status);
    // The device model's status words.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // The library arrow: a click opens the library menu.
    void ParamValueChanged(LUMEffectParam&, const ParamWireValue&) override {}
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;

    void paint(juce::Graphics& g) override;
    void ApplyScale(bool apply) override;

    void AssignFromEditor(std::uint32_t slot, bool global, LUMEffectParam& widget) override;
    void ValueReply(const comm::ParamValueEntry& reply) override;
    void ResetWatch(std::uint16_t effectId) override;
    void Unwatch(std::uint16_t effectId) override;
    void Watch(std::uint16_t effectId) override;

private:
    // Builds the fields, captions, tiles and buttons from the skin sections "PerformCtrlsPanel" and
    // "PerformCtrl"; what the skin leaves out stays absent.
    void BuildWidgets();
    LUMLabelComponent& AddLabel(const juce::XmlElement& widget);
    void BuildTitleArrow(const juce::XmlElement& widget);
    void BuildLibraryArrow(const juce::XmlElement& widget);
    void AddButton(const juce::XmlElement& widget, size_t index);
    // Places a set's ten tiles in two rows of five from its field's top-left corner plus offset, spacing apart.
    void CreateCtrls(const PerformCtrlProps& tile, bool global, juce::Point<int> offset, juce::Point<int> spacing);
    void ShowValueBubble(bool show, LUMRotaryKnob& knob);
    juce::uint32 NowMs() const;
    void HideLibraryDialog();
    void UpdateButtons();
    void ResetAllWatches();
    bool IsRecordChanged(std::uint16_t effectId) const;
    void PollValues(juce::uint32 nowMs);
    template <typename Fn>
    void ForEachCtrl(Fn&& fn) const
    {
        for (const auto& set : m_ctrls)
            for (const auto& ctrl : set)
                if (ctrl != nullptr)
                    fn(*ctrl);
    }

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    PerformPanelLinks m_links;
    effects::BlockSetCnt m_watched;
    device::BlockValueQueryLink m_watchedQueries { m_watched };
    std::array<bool, kSetCount> m_forceRecords { true, true };
    PerformPollGate m_gate;
    bool m_waitCursorShown = false;
    bool m_clipboardValid = false;
    comm::PerformCtrlRecord m_clipboard;

    std::array<std::array<std::unique_ptr<PerformCtrl>, kPerformSlotCount>, kSetCount> m_ctrls;
    controls::PanelProps m_gridField;
    std::array<controls::PanelProps, kSetCount> m_setFields;
    std::array<std::unique_ptr<LUMPaintedButton>, ButtonCount> m_buttons;
    std::vector<std::unique_ptr<LUMLabelComponent>> m_labels;
    std::unique_ptr<LUMLabelComponent> m_libraryArrow;
    std::unique_ptr<effects::BlockRecord> m_pendingLibraryBlock;
    std::unique_ptr<paramctrl::ParamValueBubble> m_bubble;
    juce::uint32 m_knobMouseUpMs = 0;
};
}
