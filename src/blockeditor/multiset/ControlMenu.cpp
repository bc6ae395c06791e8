/*
 * Runs the menu of a parameter control and carries out the choice. Without shift the menu is
 * skipped and a modifiable control goes straight to the modifier editor; with shift, the chosen
 * item leads either there or to a batch set. BuildControlMenu and ChannelOfMenuItem share one
 * numbering of items, so they must change together. For a batch set, the control's value is
 * captured after any confirmation and handed to the batch setter with the target channel.
 */
#include "blockeditor/multiset/ControlMenu.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/ParamBatchSetter.h"
#include "effects/EffectManager.h"

namespace blockeditor::multiset
{
namespace
{
constexpr juce::uint32 kMenuSetValue = 9;
constexpr juce::uint32 kMenuSetNormalized = 82;
}

const char* const kUnsavedChangesWarning =
    "Warning: If you use Set in Multiple Presets your unsaved changes will be discarded.\n"
    "Do you wish to continue?\n\n"
    "The current preset has unsaved changes.If you continue these will be lost.";

// Channel items are numbered from 1 because PopupMenu reports 0 when it is dismissed: four
// channels give A to D as 1 to 4. Below two channels the single batch item carries the
// all-channels id.
juce::PopupMenu BuildControlMenu(int channelCount, bool modifiable)
{
    juce::PopupMenu menu;
    if (channelCount >= 2)
    {
        juce::PopupMenu channels;
        for (int i = 0; i < channelCount; ++i)
            channels.addItem(i + 1, juce::String::formatted("Channel %c...", static_cast<char>('A' + i)));
        channels.addSeparator();
        channels.addItem(kAllChannelsItem, "All Channels...");
        menu.addSubMenu("Set In Multiple Presets", channels);
    }
    else
    {
        menu.addItem(kAllChannelsItem, "Set In Multiple Presets...");
    }
    if (modifiable)
    {
        menu.addSeparator();
        juce::PopupMenu::Item item("Edit Modifier...");
        item.itemID = kEditModifierItem;
        item.shortcutKeyDescription = "M";
        menu.addItem(item);
    }
    return menu;
}

// Reverses the menu's numbering: with four channels, item 3 is channel 2, shown as Channel C. The
// result is -1 for all channels and empty for a dismissed menu.
std::optional<juce::int32> ChannelOfMenuItem(int item, int channelCount)
{
    if (item == kAllChannelsItem)
        return -1;
    if (item >= 1 && item <= channelCount && channelCount >= 2)
        return item - 1;
    return std::nullopt;
}

// Picks command and value by widget kind. Knobs and sliders send the entry's normalized value with
// command 82, toggles the control's own wire value. Drop-downs and cab numbers send the integer as
// a float, so 3 goes out as 3.0 with command 9.
comm::ParamSetRequest CaptureValue(LUMEffectParam& control, juce::uint16 effectId, const ChannelEntry& entry)
{
    comm::ParamSetRequest request { effectId, control.paramId, kMenuSetValue, entry.normalized };
    switch (control.WidgetKind())
    {
        case ParamWidgetKind::Knob:
        case ParamWidgetKind::Slider: request.commandId = kMenuSetNormalized; break;
        case ParamWidgetKind::Toggle:
            request.commandId = kMenuSetNormalized;
            request.value = control.GetWireValue().value;
            break;
        case ParamWidgetKind::DropDown:
        case ParamWidgetKind::CabNumber: request.value = static_cast<float>(entry.integer); break;
        case ParamWidgetKind::Other:
        case ParamWidgetKind::Label:
        case ParamWidgetKind::PaintedButton:
        case ParamWidgetKind::Graph:
        case ParamWidgetKind::Meter:
        case ParamWidgetKind::Readout:
        case ParamWidgetKind::TextReadout:
        case ParamWidgetKind::NamText: break;
    }
    return request;
}

void ShowControlMenu(const ControlMenuLinks& links, LUMEffectParam* control, bool shift)
{
    if (control == nullptr || links.prompts == nullptr)
        return;
    const auto effectId = control->effectId != 0 ? control->effectId : links.effectId;
    device::BlockStateRecord state;
    // Stays 0 without a device or a known block state, which gives the menu without channel items.
    int channelCount = 0;
    if (links.device != nullptr && links.device->CurrentPreset().GetBlockState(effectId, state))
        channelCount = static_cast<int>(state.ChannelCount());
    const bool modifiable = control->modifierAssignable != 0;
    if (!shift)
    {
        if (modifiable && links.editModifier)
            links.editModifier(control);
        return;
    }

    auto* component = control->AsComponent();
    if (component == nullptr)
        return;
    const int item = links.prompts->ShowMenu(BuildControlMenu(channelCount, modifiable), component);
    if (item == kEditModifierItem)
    {
        // The control is marked and told of it before the editor opens; one already marked is not
        // told again.
        if (control->modifierEnabled == 0)
        {
            control->modifierEnabled = 1;
            control->OnModifierEnabledChanged();
        }
        if (links.editModifier)
            links.editModifier(control);
        return;
    }
    const auto channel = ChannelOfMenuItem(item, channelCount);
    if (!channel)
        return;
    // Asked only once a channel is chosen, so dismissing the menu or editing the modifier never
    // raises the warning.
    if (links.presetEdited
        && !links.prompts->AskOkCancel(app::UiPrompts::Icon::Info, "Corvane", kUnsavedChangesWarning, "OK", "Cancel",
                                       component))
        return;

    ChannelEntry entry;
    if (links.effects != nullptr && links.device != nullptr)
    {
        juce::uint32 blockChannel = 0;
        // The value is read from the block's current channel, whichever channel is the target.
        links.device->CurrentPreset().GetBlockChannel(effectId, blockChannel);
        effects::ChannelParamValue value;
        if (links.effects->GetChannelValue(effectId, control->paramId, blockChannel, value))
            entry = { true, value.value, value.integerValue };
    }
    auto* setter = links.batchSetter ? links.batchSetter() : nullptr;
    if (setter != nullptr)
        setter->Begin(CaptureValue(*control, effectId, entry), *channel);
}
}
