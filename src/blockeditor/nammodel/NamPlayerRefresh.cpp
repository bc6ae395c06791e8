/*
 * Shows the effect model's stored NAM model value again on the matching controls, with its name
 * looked up anew from the value texts. Drop-downs get a fresh item list first and then the value,
 * like any other control of the parameter. It leaves the controls alone when another block type is
 * edited or the current channel has no stored value.
 */
#include "blockeditor/EffectEditorContent.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"

namespace blockeditor
{
namespace namplayerrefresh
{
constexpr juce::uint16 kModelParam = 0;
// The device's NAM model names are the value texts of this pseudo parameter.
constexpr juce::uint32 kNamNamesEffect = 206;
constexpr juce::uint32 kNamNamesParam = 0;
}

void EffectEditorContent::RefreshNamPlayerModel()
{
    using namespace namplayerrefresh;
    if (m_blockType != static_cast<juce::uint32>(kestrel::kBlockTypeNamPlayer) || m_services.effects == nullptr)
        return;
    const auto channel = static_cast<juce::uint32>(CurrentChannelOf(m_effectId));
    effects::ChannelParamValue stored;
    if (!m_services.effects->GetChannelValue(m_effectId, kModelParam, channel, stored))
        return;
    juce::String name;
    // When the definition isn't found the name stays empty, but the numeric values still go to the
    // controls.
    if (const auto names = m_services.effects->FindParamDef(kNamNamesEffect, kNamNamesParam))
        names->GetValueText(stored.integerValue, name);
    comm::ParamValueEntry entry;
    entry.effectId = m_effectId;
    entry.parameterId = kModelParam;
    entry.text = name;
    entry.value = stored.value;
    entry.integerValue = stored.integerValue;
    juce::Array<LUMEffectParam*> controls;
    FindParameterControls(m_effectId, kModelParam, controls);
    for (auto* control : controls)
    {
        // A model list shows the names the device reported now.
        auto* list = dynamic_cast<paramctrl::KvDropDownCtrl*>(control);
        juce::StringArray labels, texts;
        juce::Array<int> values;
        juce::Array<bool> enabled;
        if (list != nullptr && m_services.controls != nullptr
            && m_services.controls->GetValueList(m_effectId, kModelParam, labels, texts, values, enabled))
        {
            // The new items go in before UpdateControlsFromValue runs below, so the value meets
            // the current list and not the old names.
            list->SetItems(labels, texts, values, enabled, -1);
        }
        UpdateControlsFromValue(control, entry);
    }
}
}
