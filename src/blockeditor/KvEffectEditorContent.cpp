#include "blockeditor/KvEffectEditorContent.h"
#include "blockeditor/ParamSending.h"
#include "blockeditor/cabs/CabSlots.h"
#include "blockeditor/globalscale/ScaleFlow.h"
#include "blockeditor/multiset/BatchLinks.h"
#include "blockeditor/multiset/ControlMenu.h"
#include "device/KvDeviceManager.h"
#include "device/undo/ParamBatchSetter.h"
#include "effects/EffectManager.h"
#include "picker/PickerWindow.h"

namespace blockeditor
{
KvEffectEditorContent::KvEffectEditorContent(const EditorServices& services) : EffectEditorContent(services)
{
    const auto* icons = services.controls != nullptr && services.controls->hasCabPickerSettings
                            ? &services.controls->cabPickerSettings
                            : nullptr;
    m_cabSlots = std::make_unique<cabs::CabSlots>(*this, dynamic_cast<device::KvDeviceManager*>(services.device),
                                                  services.effects, icons);
}

KvEffectEditorContent::~KvEffectEditorContent()
{
    m_batchSetter.reset();
    m_batchPicker.reset();
    m_batchDevice.reset();
    m_cabSlots.reset();
}

void KvEffectEditorContent::SetSharedPicker(PickerWindow* picker)
{
    m_batchSetter.reset();
    m_batchPicker.reset();
    m_sharedPicker = picker;
    m_cabSlots->SetPicker(picker);
}

void KvEffectEditorContent::UpdateCabSlots(LUMEffectParam* control, const comm::ParamValueEntry& entry)
{
    m_cabSlots->OnValue(control, entry);
}

bool KvEffectEditorContent::HandleEditorAction(LUMEffectParam* control, PseudoAction action)
{
    if (control == nullptr)
        return false;
    switch (action)
    {
        case PseudoAction::CabHook: m_cabSlots->HandleCabinetControl(control); return true;
        case PseudoAction::CabPicker: m_cabSlots->ShowCabPicker(control->paramId); return true;
        case PseudoAction::GlobalScale:
        {
            if (control->paramId != globalscale::kScaleMenuParam)
                return false;
            globalscale::ScaleFlowLinks links;
            links.prompts = m_services.prompts != nullptr ? m_services.prompts : &app::UiPrompts::System();
            links.settings = m_services.settings;
            links.owner = this;
            links.controls = GetParamControls();
            if (m_services.device != nullptr)
            {
                const auto& firmware = m_services.device->GetFirmware();
                links.device = { m_services.device->GetModelId(), static_cast<int>(firmware.major),
                                 static_cast<int>(firmware.minor) };
            }
            effects::ChannelParamValue scale;
            if (m_services.effects != nullptr
                && m_services.effects->GetChannelValue(1, globalscale::kCustomScaleParam, 0, scale))
                links.scaleIndex = scale.integerValue;
            links.send = [this](juce::uint16 paramId, float value) {
                SetParameter({ 1, paramId, kCommandSetValue, value }, false, nullptr);
            };
            globalscale::ShowScaleMenu(links, dynamic_cast<juce::Component*>(control));
            return true;
        }
        case PseudoAction::None:
        case PseudoAction::AmpHook:
        case PseudoAction::GraphicEqHook:
        case PseudoAction::TapLearn:
        case PseudoAction::TapLearnReset:
        case PseudoAction::SceneValuesAll:
        case PseudoAction::PresetFcModesAll:
        case PseudoAction::ActionButton:
        case PseudoAction::MidiBlockTest: break;
    }
    return false;
}

device::ParamBatchSetter* KvEffectEditorContent::BatchSetter()
{
    if (m_batchSetter != nullptr)
        return m_batchSetter.get();
    if (m_services.device == nullptr)
        return nullptr;
    auto& prompts = m_services.prompts != nullptr ? *m_services.prompts : app::UiPrompts::System();
    const int offset = m_services.settings != nullptr ? m_services.settings->m_presetDisplayOffset : 0;
    if (m_batchDevice == nullptr)
        m_batchDevice = std::make_unique<multiset::DeviceBatchLink>(*m_services.device, prompts, offset);
    if (m_batchPicker == nullptr && m_sharedPicker != nullptr)
        m_batchPicker = std::make_unique<multiset::PickerPresetRoute>(*m_sharedPicker);
    m_batchSetter = std::make_unique<device::ParamBatchSetter>(m_batchDevice.get(), m_batchPicker.get(), offset);
    return m_batchSetter.get();
}

void KvEffectEditorContent::ShowControlMenu(LUMEffectParam* control)
{
    multiset::ControlMenuLinks links;
    links.prompts = m_services.prompts != nullptr ? m_services.prompts : &app::UiPrompts::System();
    links.device = m_services.device;
    links.effects = m_services.effects;
    links.effectId = GetEffectId();
    links.editModifier = editModifier;
    links.batchSetter = [this] { return BatchSetter(); };
    device::PresetStateBlock preset;
    links.presetEdited =
        m_services.device != nullptr && m_services.device->GetCurrentPreset(preset) && preset.edited != 0;
    multiset::ShowControlMenu(links, control, juce::ModifierKeys::currentModifiers.isShiftDown());
}

void KvEffectEditorContent::SelectBlock(juce::uint16 effectId, bool requestValues)
{
    m_cabSlots->ClosePicker(false);
    TearDownPage();
    SetEditedBlock(effectId);
    ClearBlockInfo();
    if (effectId == 0)
    {
        HideTabButtons();
        m_refreshedEffectId = 0xFFFF;
        repaint();
        return;
    }
    m_refreshedEffectId = effectId;
    m_refreshedChannel = GetChannel();
    ResetBuiltPage();
    UpdatePageTabs();
    if (requestValues)
        RequestPageValues();
    repaint();
}

juce::uint16 FirstBlockOfPreset(const device::NexoDeviceManager& device)
{
    juce::Array<device::GridCell> cells;
    device.GetGridCells(cells);
    // Cells run down each column, column after column.
    for (const auto& cell : cells)
        if (cell.effectId != 0 && cell.effectId < 1024)
            return cell.effectId;
    return 0;
}
}
