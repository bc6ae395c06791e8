/*
 * Joins the title from its parts, each with its own separator.
 */
#include "panelkit/modifier/ModifierEditing.h"
#include "effects/EffectNames.h"

namespace panelkit
{
juce::String EditModifierTitle(juce::uint16 effectId, const juce::String& paramText)
{
    juce::String title = "Edit Modifier";
    // Starts empty, so a lookup that writes nothing leaves the block part out.
    juce::String blockName;
    effects::GetEffectName(effectId, blockName);
    if (blockName.isNotEmpty())
        title << ": " << blockName;
    if (paramText.isNotEmpty())
        title << " - " << paramText;
    return title;
}
}
