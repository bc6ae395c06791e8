#pragma once
#include "blockeditor/EditorSkin.h"
#include "comm/wire/DumpRecords.h"
#include "controls/buttons/LUMPaintedButton.h"
#include <array>

namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectManager;
}

namespace blockeditor
{
// The edited block's channels: the buttons "A" to "F" under its name, as many as the block has and the current
// one lit, and the names of the channels' types as the block's data tells them. Message thread only.
class ChannelStrip
{
public:
    static constexpr int kButtonCount = 6;

    // Builds the buttons from the skin's record into parent; listener hears their clicks.
    void Create(juce::Component& parent, const EditorSkinRecords& skin, juce::ChangeListener& listener);
    // Shows the buttons of effectId's channels as the device reports them, centred in the channel field; all
    // hidden while the block's state is unknown. Returns the current channel, or -1 when unknown.
    int Update(juce::uint16 effectId, device::NexoDeviceManager* device, bool enabled);
    bool IsButton(const juce::ChangeBroadcaster* source) const;
    // The channel whose button source is and was clicked, else -1.
    int ClickedChannel(const juce::ChangeBroadcaster* source) const;
    // A click on a channel button source: the device switches effectId (when edited, and online) to its channel.
    void SwitchChannel(const juce::ChangeBroadcaster* source, juce::uint16 effectId,
                       device::NexoDeviceManager* device) const;
    LUMPaintedButton* Button(int index) const { return m_buttons[static_cast<size_t>(index)].get(); }

    // Reads the type name of each channel from the block's data image; none for a block without a type.
    void ReadTypeNames(juce::uint16 effectId, const comm::BlockDumpImage& image, device::NexoDeviceManager* device,
                       effects::EffectManager* effects);
    void ClearTypeNames();
    // The type name of channel, or empty when not read.
    juce::String TypeName(int channel) const;

private:
    std::array<std::unique_ptr<LUMPaintedButton>, kButtonCount> m_buttons;
    juce::Rectangle<float> m_field;
    juce::StringArray m_typeNames;
};
}
