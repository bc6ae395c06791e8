/*
 * Lists the settings of an amp's first editor page that are to be captured, and how each value is
 * read. The layout variant is chosen by firmware and amp type, then its matching pages are turned
 * into settings control by control. Only ids and value kinds are filled in here; the values
 * themselves keep their zero defaults.
 */
#include "managerjobs/AmpChannelSettings.h"
#include "effects/layouts/ControlKinds.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "effects/layouts/LayoutSelection.h"

namespace managerjobs
{
AmpValueKind AmpValueKindOf(int controlKind)
{
    namespace k = effects::ControlKind;
    // A kind not listed here is handled as a float, so a new toggle or dropdown kind must be added
    // to the integer cases.
    switch (controlKind)
    {
        case k::kToggle:
        case k::kToggle_halfwidth:
        case k::kToggleCompact:
        case k::kDropdown1:
        case k::kDropdown1LFO:
        case k::kDropdown1Tight:
        case k::kDropdown1Tight1Line:
        case k::kDropdown1p5:
        case k::kDropdown1p5Tight:
        case k::kDropdown1p5Tight1Line:
        case k::kDropdown1p5NoLabel:
        case k::kDropdown1p5Mini:
        case k::kDropdownThin1Line:
        case k::kDropdownThin2Line:
        case k::kDropdownCompact:
        case k::kDropdownCompact2:
        case k::kDropdownCompact3:
        case k::kDropdownNoLabel:
        case k::kDropdownMini:
        case k::kDropdownMiniReadout:
        case k::kDropdownLeftLabel:
        case k::kDropdownLeftLabelLong: return AmpValueKind::Integer;
        case k::kBtnBypass: return AmpValueKind::Bypass;
        default: return AmpValueKind::Float;
    }
}

namespace
{
void AddSettings(const effects::EditorControlList& controls, juce::uint32 ampEffectId, std::vector<AmpSetting>& out)
{
    for (const auto& control : controls)
    {
        // Controls without a parameter have no value to capture.
        if (!control->hasParameterId || control->parameterId == effects::kNoParameter)
            continue;
        AmpSetting setting;
        // A control may name an effect of its own, which then takes precedence over the amp's id.
        setting.effectId = control->hasEffectId ? control->effectId : ampEffectId;
        setting.parameterId = control->parameterId;
        setting.kind = AmpValueKindOf(control->kind);
        out.push_back(setting);
    }
}
}

std::vector<AmpSetting> AmpSettingsToCapture(const effects::EffectLayoutManager& layouts, juce::uint32 ampEffectId,
                                             int ampType, effects::FirmwareVersion firmware)
{
    std::vector<AmpSetting> settings;
    const auto* variant =
        effects::ChooseVariant(layouts.FindEffectLayout(layouts.EffectIdToBlockType(ampEffectId)), firmware, ampType);
    if (variant == nullptr)
        return settings;
    for (const auto& page : variant->pages)
    {
        // Both conditions must hold: a page 0 meant for another amp type or firmware is skipped.
        if (page->pageNumber != 0 || !page->IsShownFor(firmware, ampType))
            continue;
        // The three lists are appended in this order without removing duplicates, so a parameter
        // named by two controls yields two settings.
        AddSettings(page->controls, ampEffectId, settings);
        AddSettings(page->parameterControls, ampEffectId, settings);
        AddSettings(page->mixerControls, ampEffectId, settings);
    }
    return settings;
}
}
