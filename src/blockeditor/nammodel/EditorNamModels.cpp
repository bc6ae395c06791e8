#include "blockeditor/nammodel/EditorNamModels.h"
#include "appui/JuceUiPrompts.h"
#include "app/UiPrompts.h"
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/nammodel/NamModelChoice.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/parts/WidgetItemList.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "paramctrl/NexoControlManager.h"

namespace blockeditor
{
namespace namplayerrefresh
{
constexpr juce::uint16 kModelParam = 0;
// The device's NAM model names are the value texts of this pseudo parameter.
constexpr juce::uint32 kNamNamesEffect = kestrel::kFirstEffectIdNamPlayer;
constexpr juce::uint32 kNamNamesParam = 0;
}

EditorNamModels::EditorNamModels(EffectEditorContent& editor) : m_editor(editor) {}

void EditorNamModels::ModelChosen(LUMEffectParam& dropDown)
{
    const auto& services = m_editor.GetServices();
    if (services.device != nullptr)
        SendChosenNamModel(dropDown, services.device->Nam(), appui::PromptsOr(services.prompts));
}

void EditorNamModels::RefreshPlayerModel()
{
    using namespace namplayerrefresh;
    const auto& services = m_editor.GetServices();
    const auto effectId = m_editor.GetEffectId();
    if (m_editor.GetBlockType() != kestrel::kBlockTypeNamPlayer || services.effects == nullptr)
        return;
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
    {
        // A model list shows the names the device reported now.
        juce::StringArray labels, texts;
        juce::Array<int> values;
        juce::Array<bool> enabled;
        auto* list = control->As<WidgetItemList>();
        if (list != nullptr && services.controls != nullptr
            && services.controls->GetValueList(effectId, kModelParam, labels, texts, values, enabled))
            list->ShowItems(labels, texts, values, enabled);
        m_editor.UpdateControlsFromValue(control, entry);
    }
}
}
