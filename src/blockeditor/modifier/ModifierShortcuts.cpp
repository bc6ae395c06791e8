#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/modifier/ModifierDialog.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace modifiershortcuts
{
namespace
{
constexpr juce::uint16 kFirstGlobalScaleParam = 14658;
constexpr juce::uint16 kSourceParam = 0;
constexpr juce::uint16 kTargetEffectParam = 8;
constexpr juce::uint16 kTargetParamParam = 9;
}
}

void EffectEditorContent::ControlPressed(LUMEffectParam* control)
{
    using namespace modifiershortcuts;
    if (control == nullptr)
        return;
    const auto effectId = control->effectId != 0 ? control->effectId : m_effectId;
    if (m_effectId != kestrel::kEffectIdControllers)
    {
        if (effects::EffectIdToBlockType(effectId) == kestrel::kBlockTypeGlobal
            && control->paramId >= kFirstGlobalScaleParam)
            HandleGlobalScaleParam(control, control->paramId);
        return;
    }
    if (dynamic_cast<LUMLabelComponent*>(control) == nullptr || m_services.effects == nullptr)
        return;
    // Only on the shown "Modifier" page of the Controllers block.
    int modifierTab = -1;
    for (int i = 0; i < kTabCount && modifierTab < 0; ++i)
        if (auto* tab = GetPageTab(i); tab != nullptr && tab->getText() == "Modifier")
            modifierTab = i;
    if (modifierTab < 0 || GetRememberedTab(static_cast<int>(m_blockType)) != modifierTab)
        return;
    effects::ChannelParamValue source, target, targetParam;
    if (!m_services.effects->GetChannelValue(effectId, kSourceParam, 0, source) || source.integerValue == 0
        || !m_services.effects->GetChannelValue(effectId, kTargetEffectParam, 0, target)
        || !m_services.effects->GetChannelValue(effectId, kTargetParamParam, 0, targetParam))
        return;
    if (target.integerValue != 0 && targetParam.integerValue >= 0 && targetParam.integerValue < 65535)
        OpenModifierDialog(static_cast<juce::uint16>(target.integerValue),
                           static_cast<juce::uint16>(targetParam.integerValue), {});
}

void EffectEditorContent::EditControlModifier(LUMEffectParam* control)
{
    if (control == nullptr || control->editable == 0)
        return;
    auto name = control->paramName.replaceCharacter('\n', ' ').replaceCharacter('\r', ' ');
    OpenModifierDialog(control->effectId != 0 ? control->effectId : m_effectId, control->paramId, name);
}

void EffectEditorContent::OpenModifierDialog(juce::uint16 effectId, juce::uint16 paramId, juce::String text)
{
    juce::String title = "Edit Modifier";
    if (m_modifierDialog == nullptr)
        return;
    juce::String blockName;
    effects::GetEffectName(effectId, blockName);
    if (text.isEmpty() && m_services.effects != nullptr)
    {
        effects::ChannelParamValue stored;
        if (m_services.effects->GetChannelValue(effectId, paramId, 0, stored))
            text = stored.valueText;
    }
    if (blockName.isNotEmpty())
        title << ": " << blockName;
    if (text.isNotEmpty())
        title << " - " << text;
    const auto model = m_services.device != nullptr ? m_services.device->GetModelId() : GetCodec().model;
    m_modifierDialog->Show(model, effectId, paramId, title);
}
}
