/*
 * Finds layout controls whose parameter has no definition and keeps them disabled through a
 * property stored on the component itself, which SetControlEnabled consults on each call.
 */
#include "blockeditor/UnknownParameters.h"
#include "effects/layouts/ControlKinds.h"

namespace blockeditor
{
namespace
{
const juce::Identifier kUnknownParameter { "unknownParameter" };
constexpr juce::uint16 kFirstPseudoParameter = 0xFF00;
}

bool IsPseudoParameter(juce::uint16 paramId)
{
    return paramId >= kFirstPseudoParameter;
}

bool BindsUnknownParameter(const effects::EffectManager* effects, juce::uint16 effectId,
                           const effects::EditorControl& entry)
{
    if (effects == nullptr || effects->GetDefinitionCount() == 0)
        return false; // nothing read yet: nothing to judge by
    if (effects::ControlKindNeedsNoParameter(entry.kind) || !entry.hasParameterId
        || IsPseudoParameter(entry.parameterId))
        return false;
    // An entry's own effect id takes precedence over the effectId passed in.
    const auto effect = entry.hasEffectId ? entry.effectId : effectId;
    return effects->FindParamDef(effect, entry.parameterId) == nullptr;
}

void MarkUnknownParameter(juce::Component& control)
{
    control.getProperties().set(kUnknownParameter, true);
    control.setEnabled(false);
}

void SetControlEnabled(juce::Component& control, bool enabled)
{
    // The mark's presence alone counts, so later enabling must go through here; a direct
    // setEnabled(true) would bypass it.
    control.setEnabled(enabled && !control.getProperties().contains(kUnknownParameter));
}
}
