#pragma once
#include "blockeditor/EffectEditorContent.h"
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
// The Kestrel's block editor: selects blocks of the Kestrel's current preset.
class KvEffectEditorContent : public EffectEditorContent
{
public:
    explicit KvEffectEditorContent(const EditorServices& services);
    ~KvEffectEditorContent() override;

    void SelectBlock(juce::uint16 effectId, bool requestValues) override;

    // Cab slots, cab picker, global-scale files and the control menu.
    void UpdateCabSlots(LUMEffectParam* control, const comm::ParamValueEntry& entry) override;
    bool HandleEditorAction(LUMEffectParam* control, PseudoAction action) override;
    void ShowControlMenu(LUMEffectParam* control) override;
    // The main window's shared picker (not owned), for the cab picker and set in multiple presets.
    void SetSharedPicker(PickerWindow* picker);
    cabs::CabSlots& GetCabSlots() { return *m_cabSlots; }
    // Opens the modifier dialog for a control; empty until the dialog is wired.
    std::function<void(LUMEffectParam*)> editModifier;

private:
    device::ParamBatchSetter* BatchSetter();

    std::unique_ptr<cabs::CabSlots> m_cabSlots;
    PickerWindow* m_sharedPicker = nullptr;
    std::unique_ptr<device::BatchSetterDevice> m_batchDevice;
    std::unique_ptr<device::PresetPicker> m_batchPicker;
    std::unique_ptr<device::ParamBatchSetter> m_batchSetter;
};

// The first block of the current preset's grid in column order (top to bottom, left to right); 0 when none.
juce::uint16 FirstBlockOfPreset(const device::NexoDeviceManager& device);
}
