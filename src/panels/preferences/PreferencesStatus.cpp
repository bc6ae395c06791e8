/*
 * Maps status words of the device model to what the dialog and two of its pages should do. The
 * three functions are pure lookups that keep no state and touch no widget, so the caller applies
 * the answer. They cover different sets of words, and a word outside a set means no change.
 */
#include "panels/preferences/PreferencesStatus.h"
#include "app/OperationStatusCodes.h"

namespace panels::preferences
{
// Library loading counts only here, while the parameter definition query counts only for the
// Refresh page, so a new status word has to be weighed for each function separately.
CategoryReaction DialogReactionToStatus(juce::uint32 status)
{
    switch (status)
    {
        case app::kStatusQueryDeviceVersionBegin:
        case app::kStatusInitializationBegin:
        case app::kStatusLibraryLoadBegin:
        case app::kStatusRefreshPresetNamesBegin:
        case app::kStatusRefreshCabNamesBegin: return CategoryReaction::Disable;
        case app::kStatusQueryDeviceVersionEnd:
        case app::kStatusInitializationEnd:
        case app::kStatusLibraryLoadEnd:
        case app::kStatusRefreshPresetNamesEnd:
        case app::kStatusRefreshCabNamesEnd: return CategoryReaction::EnableAndRefresh;
        case app::kStatusOperationEnded: return CategoryReaction::Enable;
        default: return CategoryReaction::None;
    }
}

RefreshReaction RefreshPageReactionToStatus(juce::uint32 status)
{
    // The default has setsEnabled false, which makes its enabled value meaningless, so callers
    // have to test setsEnabled first.
    RefreshReaction reaction;
    switch (status)
    {
        case app::kStatusQueryDeviceVersionBegin:
        case app::kStatusInitializationBegin:
        case app::kStatusQueryAllParamDefinitionsBegin:
        case app::kStatusRefreshPresetNamesBegin:
        case app::kStatusRefreshCabNamesBegin:
            reaction.setsEnabled = true;
            reaction.enabled = false;
            break;
        case app::kStatusQueryDeviceVersionEnd:
        case app::kStatusInitializationEnd:
            reaction.setsEnabled = true;
            reaction.enabled = true;
            break;
        case app::kStatusQueryAllParamDefinitionsEnd:
            // The values follow the field order of RefreshReaction: set the buttons, to enabled,
            // with text 50 shown at BlockDefinitions. Reordering the fields would change what
            // these lists mean.
            reaction = { true, true, 50, RefreshButton::BlockDefinitions };
            break;
        case app::kStatusRefreshPresetNamesEnd: reaction = { true, true, 49, RefreshButton::PresetNames }; break;
        case app::kStatusRefreshCabNamesEnd: reaction = { true, true, 48, RefreshButton::CabNames }; break;
        default: break;
    }
    return reaction;
}

std::optional<bool> OptionsPageEnablementForStatus(juce::uint32 status)
{
    switch (status)
    {
        case app::kStatusQueryDeviceVersionBegin:
        case app::kStatusInitializationBegin: return false;
        case app::kStatusQueryDeviceVersionEnd:
        case app::kStatusInitializationEnd: return true;
        // An empty result differs from false: the page keeps the enablement it has.
        default: return std::nullopt;
    }
}
}
