#include "blockeditor/nammodel/EditorNamModels.h"
#include "app/UiPrompts.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/nammodel/NamModelEditor.h"
#include "blockeditor/nammodel/NamModelChoice.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace namplayerrefresh
{
constexpr juce::uint16 kModelParam = 0;
// The device's NAM model names are the value texts of this pseudo parameter.
constexpr juce::uint32 kNamNamesEffect = kestrel::kFirstEffectIdNamPlayer;
constexpr juce::uint32 kNamNamesParam = 0;
}

EditorNamModels::EditorNamModels(NamModelEditor& editor) : m_editor(editor) {}

void EditorNamModels::ModelChosen(LUMEffectParam& dropDown)
{
    const auto& services = m_editor.GetServices();
    jassert(services.prompts != nullptr);
    if (services.device != nullptr)
        SendChosenNamModel(dropDown, services.device->Nam(), *services.prompts);
}

void EditorNamModels::RefreshPlayerModel()
{
    using namespace namplayerrefresh;
    const auto& services = m_editor.GetServices();
    const auto effectId = m_editor.GetEffectId();
    if (m_editor.GetBlockType() != kestrel::kBlockTypeNamPlayer || services.effects == nullptr)
        return;
    // The model list names the models the device reported now, also when the page was built before they were
    // read and its slot's value has not arrived yet: the value, when it comes, is then found in the list.
    m_editor.UpdateDependentControls(kModelParam);
    const auto channel = static_cast<juce::uint32>(m_editor.CurrentChannelOf(effectId));
    effects::ChannelParamValue stored;
    if (!services.effects->GetChannelValue(effectId, kModelParam, channel, stored))
        return;
    juce::String name;
    if (const auto names = services.effects->FindParamDef(kNamNamesEffect, kNamNamesParam))
        names->GetValueText(stored.integerValue, name);
    comm::ParamValueEntry entry;
    entry.effectId = effectId;
    entry.parameterId = kModelParam;
    entry.text = name;
    entry.value = stored.value;
    entry.integerValue = stored.integerValue;
    juce::Array<LUMEffectParam*> controls;
    m_editor.FindParameterControls(effectId, kModelParam, controls);
    for (auto* control : controls)
        m_editor.UpdateControlsFromValue(control, entry);
}
}
