/*
 * Routes device broadcasts, page tab presses and commands to the parts of the block editor that
 * act on them. A device status is turned into a set of reactions, which are carried out one after
 * the other, and a pressed tab opens its page. Values reported by a tab are dropped, because a tab
 * stands for a page and not for a parameter.
 */
#include "blockeditor/EffectEditorContent.h"
#include "app/OperationStatusCodes.h"
#include "blockeditor/ValueRules.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "device/NexoDeviceManager.h"

namespace blockeditor
{
void EffectEditorContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_services.device != nullptr && source == m_services.device)
        return HandleDeviceStatus();
    if (m_controlSettingsSource != nullptr && source == m_controlSettingsSource)
        m_pageControls.ApplySettings(m_services.settings);
}

void EffectEditorContent::ParamValueChanged(LUMEffectParam&, const ParamWireValue&)
{
    // A page tab is clicked, never set.
}

void EffectEditorContent::ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t)
{
    // The lookup among the tabs comes before the cast, so a control that is not a tab is never
    // treated as a label.
    if (action == Activated && m_tabs.Contains(&control))
        PageTabClicked(static_cast<LUMLabelComponent*>(&control));
}

void EffectEditorContent::HandleDeviceStatus()
{
    const auto status = m_services.device->Operations().CurrentStatus(nullptr, nullptr);
    const auto reaction = ReactionToStatus(status);
    // Cancelling comes ahead of RequestPageValues below, so it cannot drop the reads that the same
    // status starts.
    if (reaction.cancelPending)
        m_conversation.CancelPending();
    if (reaction.setsEnabled)
        SetPanelEnabled(reaction.enabled);
    if (reaction.clearBlockInfo)
        ClearBlockInfo();
    if (reaction.requestBlockValues && m_effectId != 0)
        RequestPageValues();
    if (reaction.cabPicker != CabPickerReopen::None)
        CabNamesChanged(reaction.cabPicker == CabPickerReopen::AfterImport);
    if (m_library != nullptr)
        m_library->HandleStatus(status);
    if (status == app::kStatusRefreshNamModelsEnd)
        m_namModels->RefreshPlayerModel();
    if (status == app::kStatusQueryAllParamDefinitionsEnd)
        RebuildPageForDefinitions();
}

void EffectEditorContent::PerformCommand(juce::uint32 commandId)
{
    if (m_header != nullptr)
        m_header->Perform(commandId);
}
}
