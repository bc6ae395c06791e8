#pragma once
#include "app/UiPrompts.h"
#include "comm/engine/ParamSetRequest.h"
#include "controls/ParamBinding.h"
#include <functional>
#include <optional>

namespace device
{
class NexoDeviceManager;
class ParamBatchSetter;
}
namespace effects
{
class EffectManager;
}

namespace blockeditor::multiset
{
constexpr int kEditModifierItem = 100;
constexpr int kAllChannelsItem = 101;

// The Shift menu of a parameter control: set in multiple presets (per channel on a block of several
// channels) and, for a parameter that can take a modifier, "Edit Modifier...".
juce::PopupMenu BuildControlMenu(int channelCount, bool modifiable);
// The channel a set-in-multiple-presets item stands for: -1 for every channel; none for other items.
std::optional<juce::int32> ChannelOfMenuItem(int item, int channelCount);

// The control's current value in the edited channel, as the batch set sends it: knobs and sliders their
// normalized value, toggles their button's state, drop-downs and cab numbers their integer value.
struct ChannelEntry
{
    bool known = false;
    float normalized = 0.0f;
    int integer = 0;
};
comm::ParamSetRequest CaptureValue(LUMEffectParam& control, juce::uint16 effectId, const ChannelEntry& entry);

extern const char* const kUnsavedChangesWarning;

// What the control menu works with. Message thread only.
struct ControlMenuLinks
{
    app::UiPrompts* prompts = nullptr;
    device::NexoDeviceManager* device = nullptr;
    effects::EffectManager* effects = nullptr;
    juce::uint16 effectId = 0; // the edited block, for controls without their own
    // Opens the modifier dialog for the control.
    std::function<void(LUMEffectParam*)> editModifier;
    // The editor's batch setter, created on first use; null when there is none.
    std::function<device::ParamBatchSetter*()> batchSetter;
    // Whether the current preset has unsaved changes.
    bool presetEdited = false;
};

// The answer to a control's context request: without Shift the modifier dialog, with Shift the menu.
void ShowControlMenu(const ControlMenuLinks& links, LUMEffectParam* control, bool shift);
}
