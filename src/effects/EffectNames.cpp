/*
 * Looks up an effect's display name after folding the id: 1030 becomes 1024, and 65541 loses its
 * high bits and becomes 5.
 */
#include "effects/EffectNames.h"

#include "app/StartupNameTables.h"
#include "effects/EffectTypes.h"

namespace effects
{
void GetEffectName(std::uint32_t effectId, juce::String& text)
{
    const std::uint32_t id = IsNamedShuntId(effectId) ? kFirstShuntId : (effectId & 0xFFFFu);
    text = app::GetIdText(app::EffectDisplayNameTable, id);
}
}
