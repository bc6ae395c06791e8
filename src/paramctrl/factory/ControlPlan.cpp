/*
 * Decides everything about a parameter widget before it is built, without touching any component.
 * PlanParameterCtrl resolves the effect and parameter ids first, since the facts, the final kind,
 * the Global Mix and the knob's arc all depend on them. The final kind then gives the widget
 * class, which in turn selects the button position and arc steps. An entry that cannot become a
 * widget yields an empty optional.
 */
#include "paramctrl/factory/ControlPlan.h"

#include "effects/EffectTypes.h"
#include "effects/layouts/ControlKinds.h"
#include "paramctrl/factory/ValueShapes.h"

namespace paramctrl
{
namespace K = effects::ControlKind;

namespace
{
// One field spans 64 ids: 8 scenes with 8 commands each.
constexpr int kSceneMidiFieldSize = 64;
constexpr int kSceneMidiCommands = 8;

// Lists the block types whose mix knob may carry a Global Mix; GlobalMixParamOf still checks the
// block's own parameter ids.
bool HasGlobalMixKnob(int blockType)
{
    for (int type : { 8, 12, 13, 14, 15, 16, 17, 19, 21, 22, 23, 31, 32, 33, 36, 38, 39 })
        if (type == blockType)
            return true;
    return false;
}

// Gives the parameter id an entry really addresses. Scene MIDI ids depend on the scene and may be
// refused; for other blocks a KvEditorControl may shift the id by its offset. The caller must test
// refused before using the result.
juce::uint16 ParamIdOf(const effects::EditorControl& entry, int blockType, int scene, bool& refused)
{
    if (blockType == kestrel::kBlockTypeSceneMidi)
    {
        const auto id = SceneMidiParamId(entry.parameterId, entry.name, scene);
        refused = !id.has_value();
        return id.value_or(entry.parameterId);
    }
    auto id = entry.parameterId;
    if (const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry);
        kv != nullptr && kv->parameterOffset != 0)
        id = (juce::uint16)(id + kv->parameterOffset);
    return id;
}

juce::Point<int> GridPosition(const effects::EditorControl& entry, const paramctrl::PageLayout* page, bool onMixerGrid)
{
    // An exact position is final: neither the grid nor the offsets are applied to it.
    if (entry.hasExactPosition)
        return { entry.exactX, entry.exactY };
    juce::Point<int> position;
    if (page != nullptr)
    {
        // Column 2 with a spacing of 80 and an origin of 10 lands at x = 170, and an x offset of 5
        // makes it 175. Without a page only the offsets count, from 0.
        if (onMixerGrid)
            position = { entry.column * page->mixerSpacingX + page->mixerX,
                         entry.row * page->mixerSpacingY + page->mixerY };
        else
            position = { entry.column * page->parametersSpacingX + page->parametersX,
                         entry.row * page->parametersSpacingY + page->parametersY };
    }
    if (entry.hasOffsetX)
        position.x += entry.offsetX;
    if (entry.hasOffsetY)
        position.y += entry.offsetY;
    return position;
}

// The block buttons sit where the page puts them, unless the entry gives an exact position.
juce::Point<int> ButtonPosition(int kind, const effects::EditorControl& entry, const paramctrl::PageLayout* page,
                                juce::Point<int> position)
{
    // A null page or a plain PageLayout has no button places, so the grid position stands.
    const auto* kvPage = dynamic_cast<const paramctrl::KvPageLayout*>(page);
    if (entry.hasExactPosition || kvPage == nullptr)
        return position;
    switch (kind)
    {
        case K::kBtnBypass:
        case K::kBtnSquareReverse: return kvPage->bypassButtonPosition;
        case K::kBtnIgnoreScene: return kvPage->ignoreSceneButtonPosition;
        case K::kBtnKillDry: return kvPage->killDryButtonPosition;
        default: return position;
    }
}
}

// Moves the first id of a Scene MIDI field to the command named by the entry, within the given
// scene. Id 64, name "3" and scene 2 give 64 + 16 + 2 = 82.
std::optional<juce::uint16> SceneMidiParamId(juce::uint16 paramId, const juce::String& name, int scene)
{
    // Only 0, 64, 128 and 192 start a field; other ids are already complete and pass unchanged.
    if (paramId % kSceneMidiFieldSize != 0 || paramId >= 4 * kSceneMidiFieldSize)
        return paramId;
    const auto text = name.trim();
    // The name must be one or two digits after trimming, so "08" means command 8, while "10"
    // passes here and is refused by the range check below.
    if (text.isEmpty() || !text.containsOnly("0123456789") || text.length() > 2)
        return std::nullopt;
    const int command = text.getIntValue();
    if (command < 1 || command > kSceneMidiCommands)
        return std::nullopt;
    // Clamping to 0 to 7 keeps the id inside its own field.
    const int safeScene = juce::jlimit(0, kSceneMidiCommands - 1, scene);
    return (juce::uint16)(paramId + kSceneMidiCommands * safeScene + command - 1);
}

// Gives the Global Mix parameter only when paramId is the block's own mix parameter. Effect id 0
// and ids from kFirstShuntId up are refused, and negative table entries count as absent.
std::optional<juce::uint16> GlobalMixParamOf(juce::uint16 effectId, int blockType, juce::uint16 paramId)
{
    if (effectId == 0 || effectId >= effects::kFirstShuntId || !HasGlobalMixKnob(blockType))
        return std::nullopt;
    const auto* info = effects::FindBlockTypeInfo(blockType);
    if (info == nullptr || info->mixParam < 0 || info->mixParam != paramId || info->globalMixParam < 0)
        return std::nullopt;
    return (juce::uint16) info->globalMixParam;
}

juce::uint32 StepModeFor(int kind, int valueKind)
{
    if (kind == K::kReadoutCabNumber)
        return 1;
    // The enumerated value kinds (1, 10, 11, 12) step item by item. "Kind 1" here, as where the block
    // editor picks command 27, is this value kind, not the spacer control kind.
    switch (valueKind)
    {
        case 1:
        case 10:
        case 11:
        case 12: return 1;
        default: return 2;
    }
}

std::optional<ControlPlan> PlanParameterCtrl(const ControlPlanInputs& inputs)
{
    if (inputs.entry == nullptr)
        return std::nullopt;
    const auto& entry = *inputs.entry;

    ControlPlan plan;
    // Tested on the entry's kind first, so no parameter is looked up for an entry without a
    // widget.
    if (WidgetClassOfKind(entry.kind) == WidgetClass::none)
        return std::nullopt;

    plan.effectId = entry.hasEffectId ? entry.effectId : inputs.effectId;
    plan.blockType = effects::EffectIdToBlockType(plan.effectId);
    bool refused = false;
    plan.paramId = ParamIdOf(entry, plan.blockType, inputs.currentScene, refused);
    if (refused)
        return std::nullopt;
    // An entry without a parameter keeps the default facts, which the steps below then use.
    if (inputs.factsOf && plan.paramId != effects::kNoParameter)
        plan.facts = inputs.factsOf(plan.effectId, plan.paramId);
    // The parameter's value shape and text count may call for another kind than the layout names,
    // so the widget class is taken from the result.
    plan.kind = KindForValue(entry.kind, plan.facts.shape, plan.facts.valueTextCount);
    plan.widget = WidgetClassOfKind(plan.kind);
    // Without a separate modifier parameter the modifier acts on the control's own parameter.
    plan.modifierParamId = entry.hasModifierParameter ? entry.modifierParameterId : plan.paramId;

    if (const auto globalMix = GlobalMixParamOf(plan.effectId, plan.blockType, plan.paramId))
    {
        plan.withGlobalMix = true;
        plan.globalMixParamId = *globalMix;
    }

    plan.position = GridPosition(entry, inputs.page, inputs.onMixerGrid);
    // Has to follow the final widget class, since only block buttons take the page's button
    // places.
    if (plan.widget == WidgetClass::blockButton)
        plan.position = ButtonPosition(plan.kind, entry, inputs.page, plan.position);

    const auto* kv = dynamic_cast<const effects::KvEditorControl*>(&entry);
    if (plan.widget == WidgetClass::rotaryKnob && kv != nullptr)
    {
        // Only a real block has parameter facts to choose the arc from; effect id 0 and named
        // shunts go by the entry's direction alone.
        const bool realBlock = plan.effectId != 0 && !effects::IsNamedShuntId(plan.effectId);
        plan.arcOrigin = realBlock ? KnobArcOrigin(plan.blockType, plan.paramId, kv->knobDirection, plan.facts)
                                   : ArcOriginOfDirection(kv->knobDirection);
    }

    // 2 reverses the wheel and 3 switches it off. With another value wheelChanged is not set, so
    // the binding leaves the widget's wheel options alone.
    switch (inputs.mouseScrolling)
    {
        case 2:
            plan.wheelReversed = true;
            plan.wheelChanged = true;
            break;
        case 3:
            plan.wheelEnabled = false;
            plan.wheelChanged = true;
            break;
        default: break;
    }
    plan.stepMode = StepModeFor(plan.kind, plan.facts.valueKind);
    return plan;
}
}
