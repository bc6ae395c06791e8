/*
 * Fills the editor header with the block's name and its channel caption. A label without a valid
 * skin record is never made, so Show tests each pointer before use, and before Create it changes
 * nothing.
 */
#include "blockeditor/BlockTitle.h"
#include "blockeditor/EditorSkin.h"
#include "blockeditor/PresetHeader.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
void BlockTitle::Create(juce::Component& parent, const EditorSkinRecords& skin)
{
    if (skin.blockName.valid)
    {
        m_name = MakeHeaderLabel(skin.blockName, 0);
        parent.addAndMakeVisible(*m_name);
    }
    if (skin.channelLabel.valid)
    {
        m_channelCaption = MakeHeaderLabel(skin.channelLabel, 0);
        parent.addAndMakeVisible(*m_channelCaption);
    }
}

void BlockTitle::Show(juce::uint16 effectId)
{
    juce::String name;
    // Named shunts share one fixed text; id 0 leaves the name empty and hides the label below.
    if (effects::IsNamedShuntId(effectId))
        name = "Shunt";
    else if (effectId != 0)
        effects::GetEffectName(effectId, name);
    if (m_name != nullptr)
    {
        m_name->setText(name, juce::dontSendNotification);
        m_name->setVisible(effectId != 0);
    }
    // The caption needs at least two channels; a type without a record hides it.
    const auto* info = effects::FindBlockTypeInfo(effects::EffectIdToBlockType(effectId));
    const bool hasChannels = effectId != 0 && info != nullptr && info->channels > 1;
    if (m_channelCaption != nullptr)
        m_channelCaption->setVisible(hasChannels);
}
}
