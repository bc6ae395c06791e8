#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace panels::preferences
{
// What the dialog does with a status word of the device model.
enum class CategoryReaction
{
    None,
    // A start-up, library or name refresh started: every label and page is disabled.
    Disable,
    // That operation ended: everything is enabled and every page shows the settings again.
    EnableAndRefresh,
    // The main window stopped every running operation: everything is enabled, nothing refreshed.
    Enable
};

CategoryReaction DialogReactionToStatus(juce::uint32 status);

// The Refresh page's three buttons, in the order of the page.
enum class RefreshButton
{
    None = -1,
    PresetNames,
    CabNames,
    BlockDefinitions
};

// What the Refresh page does with a status word: whether it sets its buttons' enablement, and the bubble
// (a language id and the button it points at) that tells one of its refreshes has ended.
struct RefreshReaction
{
    bool setsEnabled = false;
    bool enabled = false;
    juce::uint32 bubbleTextId = 0;
    RefreshButton bubbleAt = RefreshButton::None;
};

RefreshReaction RefreshPageReactionToStatus(juce::uint32 status);

// The Options page follows only the start and end of "Query device version" and "Initialization":
// false or true while they set its enablement, nothing otherwise.
std::optional<bool> OptionsPageEnablementForStatus(juce::uint32 status);
}
