#pragma once
#include "blockeditor/EffectEditorContent.h"
#include "effects/ChannelValues.h"
#include <functional>

class PickerWindow;
namespace device
{
class ParamBatchSetter;
class PresetPicker;
class BatchSetterDevice;
}
namespace blockeditor::cabs
{
class CabSlots;
}

namespace blockeditor
{
// The Kestrel's block editor: selects blocks of the Kestrel's current preset, with the type parameters,
// page names, page reactions and pseudo-controls of the connected firmware.
class KvEffectEditorContent : public EffectEditorContent
{
public:
    explicit KvEffectEditorContent(const EditorServices& services);
    ~KvEffectEditorContent() override;

    void SelectBlock(juce::uint16 effectId, bool requestValues) override;

    const juce::Array<juce::uint16>& GetPendingBlockRefresh() const { return m_pendingBlockRefresh; }

    // The control menu of a right-clicked control.
    void ShowControlMenu(LUMEffectParam* control) override;
    // The main window's shared picker (not owned), for the cab picker and set in multiple presets.
    void SetSharedPicker(PickerWindow* picker);
    cabs::CabSlots& GetCabSlots() { return *m_cabSlots; }
    // After a cab import: the edited Cabinet block's values are read again unless a dialog covers the window.
    void RefreshCabAfterImport();
    std::function<bool()> isAnyDialogVisible;

protected:
    void GetPageName(const effects::EffectPage* page, juce::String& name) const override;
    void ReactToValue(LUMEffectParam* control, const comm::ParamValueEntry& reply) override;
    // The Cabinet's cab name fields show the cab their slot's bank and number choose.
    void AddHeldParameters(std::vector<juce::uint16>& ids) const override;
    void HandleActionButton(LUMEffectParam* control) override;
    void ControlHookA(LUMEffectParam* control) override;
    void ControlHookC(LUMEffectParam* control) override;
    // Cab slots, cab picker and global-scale files.
    bool HandleEditorAction(LUMEffectParam* control, PseudoAction action) override;
    void CabNamesChanged(bool imported) override;

    // The Tone Match export location as the cab slots show it.
    juce::String m_toneMatchBankText, m_toneMatchSlotText, m_toneMatchCabName { "<EMPTY>" };
    bool m_toneMatchNameEdited = false;

private:
    // After the replies: the blocks a scene MIDI row moved to are read again.
    void ReadMovedBlocks();
    int CurrentScene() const;
    void ReactToReply(LUMEffectParam* control, const comm::ParamValueEntry& reply);
    void FollowCurrentScene(LUMEffectParam* control, const comm::ParamValueEntry& reply);
    void SetShown(juce::uint16 paramId, bool shown);
    void SetEnabled(juce::uint16 paramId, bool enabled);
    bool ValueOf(juce::uint16 effectId, juce::uint16 paramId, effects::ChannelParamValue& out) const;
    void SendNameCommand80(const juce::String& name);
    void SendCommandMessage(juce::uint32 command, const juce::uint8* payload, juce::uint32 length);

    juce::Array<juce::uint16> m_pendingBlockRefresh;

    device::ParamBatchSetter* BatchSetter();

    std::unique_ptr<cabs::CabSlots> m_cabSlots;
    PickerWindow* m_sharedPicker = nullptr;
    std::unique_ptr<device::BatchSetterDevice> m_batchDevice;
    std::unique_ptr<device::PresetPicker> m_batchPicker;
    std::unique_ptr<device::ParamBatchSetter> m_batchSetter;
};
}
