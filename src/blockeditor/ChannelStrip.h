#pragma once
#include "blockeditor/EditorSkin.h"
#include "comm/wire/DumpRecords.h"
#include "controls/ParamWidgetListener.h"
#include "controls/buttons/LUMPaintedButton.h"
#include <array>
#include <functional>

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
// one lit, and the names of the channels' types as the block's data tells them. The buttons are bound to it.
// Message thread only.
class ChannelStrip : private ParamWidgetListener
{
public:
    static constexpr int kButtonCount = 6;

    // Builds the buttons from the skin's record into parent; a click on one tells clicked its channel.
    void Create(juce::Component& parent, const EditorSkinRecords& skin, std::function<void(int channel)> clicked);
    // Shows the buttons of effectId's channels as the device reports them, centred in the channel field; all
    // hidden while the block's state is unknown. Returns the current channel, or -1 when unknown.
    int Update(juce::uint16 effectId, device::NexoDeviceManager* device, bool enabled);
    // The device switches effectId (when edited, and online) to channel.
    static void SwitchChannel(int channel, juce::uint16 effectId, device::NexoDeviceManager* device);
    LUMPaintedButton* Button(int index) const
    {
        jassert(static_cast<size_t>(index) < m_buttons.size());
        return m_buttons[static_cast<size_t>(index)].get();
    }

    // Reads the type name of each channel from the block's data image; none for a block without a type.
    void ReadTypeNames(juce::uint16 effectId, const comm::BlockDumpImage& image, device::NexoDeviceManager* device,
                       effects::EffectManager* effects);
    void ClearTypeNames();
    // The type name of channel, or empty when not read.
    juce::String TypeName(int channel) const;

private:
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}

    std::array<std::unique_ptr<LUMPaintedButton>, kButtonCount> m_buttons;
    std::function<void(int)> m_clicked;
    juce::Rectangle<float> m_field;
    juce::StringArray m_typeNames;
};
}
