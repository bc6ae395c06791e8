/*
 * Knows which drop-down lists hang on the value of another parameter and builds those lists again.
 * DependentParams maps a changed parameter to the ones whose lists follow it;
 * RefillDependentDropDowns then finds the controls showing these and gives each a fresh list from
 * the control manager.
 */
#include "blockeditor/DependentControls.h"
#include "controls/ParamBinding.h"
#include "effects/EffectTypes.h"
#include "paramctrl/NexoControlManager.h"

namespace blockeditor
{
namespace dependentcontrols
{
constexpr int kPitchShifter = 23;
constexpr juce::uint16 kFirstNote = 64;
constexpr juce::uint16 kLastNote = 70;
constexpr juce::uint16 kPitchKey = 107;

bool IsFeedbackTap(juce::uint16 paramId)
{
    return paramId == 59 || paramId == 60;
}

bool IsNote(juce::uint16 paramId)
{
    return paramId >= kFirstNote && paramId <= kLastNote;
}

// The cab number parameter whose list names the cabs of the bank paramId holds; 0 when paramId is no cab bank.
juce::uint16 CabNumberOfBank(int blockType, juce::uint16 paramId)
{
    // The Cabinet's four banks are followed by their four cab numbers, so bank 2 belongs to number
    // 6. The parameter is unsigned and needs no lower bound.
    if (blockType == kestrel::kBlockTypeCabinet && paramId <= 3)
        return static_cast<juce::uint16>(paramId + 4);
    // In the IR Player the number comes right after its bank: 0 leads to 1, and 11 to 12. As no
    // cab number is 0, that value is free to mean "no bank".
    if (blockType == kestrel::kBlockTypeIrPlayer && (paramId == 0 || paramId == 11))
        return static_cast<juce::uint16>(paramId + 1);
    return 0;
}
}

bool ComparesValueText(int blockType, juce::uint16 paramId)
{
    using namespace dependentcontrols;
    return (blockType == kestrel::kBlockTypeMultiDelay && IsFeedbackTap(paramId))
           || (blockType == kPitchShifter && (IsNote(paramId) || paramId == kPitchKey))
           || CabNumberOfBank(blockType, paramId) != 0;
}

juce::Array<juce::uint16> DependentParams(int blockType, juce::uint16 paramId)
{
    using namespace dependentcontrols;
    juce::Array<juce::uint16> params;
    // The branches go by block type as well, since the same number means something else in another
    // block: 59 gives both taps in the Multi Delay but nothing in the Pitch Shifter. The NAM
    // Player accepts whatever parameter comes in and returns it alone.
    if (blockType == kestrel::kBlockTypeMultiDelay && IsFeedbackTap(paramId))
        params = { 59, 60 };
    else if (blockType == kPitchShifter && (IsNote(paramId) || paramId == kPitchKey))
        for (auto p = kFirstNote; p <= kLastNote; ++p)
            params.add(p);
    else if (blockType == kestrel::kBlockTypeNamPlayer)
        params.add(paramId);
    else if (const auto cabNumber = CabNumberOfBank(blockType, paramId))
        params.add(cabNumber);
    return params;
}

// These must stay the same parameters that CabNumberOfBank accepts as banks.
juce::Array<juce::uint16> CabBankParams(int blockType)
{
    if (blockType == kestrel::kBlockTypeCabinet)
        return { 0, 1, 2, 3 };
    if (blockType == kestrel::kBlockTypeIrPlayer)
        return { 0, 11 };
    return {};
}

void RefillDropDown(WidgetItemList& dropDown, paramctrl::NexoControlManager& controls, juce::uint16 effectId,
                    juce::uint16 paramId)
{
    juce::StringArray labels, texts;
    juce::Array<int> values;
    juce::Array<bool> flags;
    controls.GetValueList(effectId, paramId, labels, texts, values, flags);
    dropDown.RefillItems(labels, texts, values, flags);
}

void RefillDependentDropDowns(int blockType, juce::uint16 paramId, juce::uint16 effectId,
                              paramctrl::NexoControlManager& controls,
                              const std::function<void(juce::uint16, juce::Array<LUMEffectParam*>&)>& shownControls)
{
    // A change of note 66 runs this seven times, for 64 to 70, and so refills the changed note's
    // own list too.
    for (const auto dependent : DependentParams(blockType, paramId))
    {
        // A new array for each parameter keeps the controls found for the previous one from being
        // refilled with the wrong list.
        juce::Array<LUMEffectParam*> shown;
        shownControls(dependent, shown);
        // Controls that show the parameter in another form than a drop-down have no list and are
        // passed over.
        for (auto* control : shown)
            if (auto* list = control->As<WidgetItemList>())
                RefillDropDown(*list, controls, effectId, dependent);
    }
}
}
