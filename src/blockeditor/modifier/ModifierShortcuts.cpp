/*
 * Turns presses on the block editor's controls into openings of the modifier dialog. A press is
 * sorted by the block being edited: on the Controllers block it may lead to the modifier a row
 * describes, elsewhere it matters only for the global block's scale rows. That path and a direct
 * edit request both end in OpenModifierDialog, which completes title and model and does nothing
 * until SetDialog has supplied a dialog.
 */
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/PageTabStrip.h"
#include "blockeditor/modifier/ModifierShortcutsEditor.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "blockeditor/modifier/ModifierDialog.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "panelkit/modifier/ModifierEditing.h"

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

ModifierShortcuts::ModifierShortcuts(ModifierShortcutsEditor& editor, ParamActions& actions)
    : m_editor(editor), m_actions(actions)
{
}

void ModifierShortcuts::ControlPressed(LUMEffectParam* control)
{
    using namespace modifiershortcuts;
    if (control == nullptr)
        return;
    // A control without an effect id of its own belongs to the edited block.
    const auto effectId = control->effectId != 0 ? control->effectId : m_editor.GetEffectId();
    if (m_editor.GetEffectId() != kestrel::kEffectIdControllers)
    {
        if (effects::EffectIdToBlockType(effectId) == kestrel::kBlockTypeGlobal
            && control->paramId >= kFirstGlobalScaleParam)
            m_actions.HandleGlobalScaleParam(control->paramId);
        return;
    }
    auto* effectModel = m_editor.GetServices().effects;
    if (control->WidgetKind() != ParamWidgetKind::Label || effectModel == nullptr)
        return;
    // Only on the shown "Modifier" page of the Controllers block.
    int modifierTab = -1;
    // The search stops at the first tab with that text; without one, modifierTab stays -1 and the
    // press is dropped.
    for (int i = 0; i < PageTabStrip::kTabCount && modifierTab < 0; ++i)
        if (auto* tab = m_editor.GetPageTab(i); tab != nullptr && tab->getText() == "Modifier")
            modifierTab = i;
    if (modifierTab < 0 || m_editor.GetRememberedTab(m_editor.GetBlockType()) != modifierTab)
        return;
    // The row is read from channel 0; a source of 0 means none is picked, so there is nothing to
    // open.
    effects::ChannelParamValue source, target, targetParam;
    if (!effectModel->GetChannelValue(effectId, kSourceParam, 0, source) || source.integerValue == 0
        || !effectModel->GetChannelValue(effectId, kTargetEffectParam, 0, target)
        || !effectModel->GetChannelValue(effectId, kTargetParamParam, 0, targetParam))
        return;
    // Checked before the casts to 16 bits: 65535 is the dialog's kNoParamId, and a larger value
    // would wrap, 65537 becoming parameter 1.
    if (target.integerValue != 0 && targetParam.integerValue >= 0 && targetParam.integerValue < 65535)
        OpenModifierDialog(static_cast<juce::uint16>(target.integerValue),
                           static_cast<juce::uint16>(targetParam.integerValue), {});
}

void ModifierShortcuts::EditControlModifier(LUMEffectParam* control)
{
    if (control == nullptr || control->editable == 0)
        return;
    auto name = control->paramName.replaceCharacter('\n', ' ').replaceCharacter('\r', ' ');
    OpenModifierDialog(control->effectId != 0 ? control->effectId : m_editor.GetEffectId(), control->paramId, name);
}

void ModifierShortcuts::OpenModifierDialog(juce::uint16 effectId, juce::uint16 paramId, juce::String text)
{
    if (m_dialog == nullptr)
        return;
    // Label presses pass no text, so the stored value text of the parameter's channel 0 is used;
    // if that lookup fails, text stays empty.
    if (text.isEmpty() && m_editor.GetServices().effects != nullptr)
    {
        effects::ChannelParamValue stored;
        if (m_editor.GetServices().effects->GetChannelValue(effectId, paramId, 0, stored))
            text = stored.valueText;
    }
    const auto* device = m_editor.GetServices().device;
    const auto model = device != nullptr ? device->GetModelId() : m_editor.GetCodec().model;
    m_dialog->Show(model, effectId, paramId, panelkit::EditModifierTitle(effectId, text));
}
}
