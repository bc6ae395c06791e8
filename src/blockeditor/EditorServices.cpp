/*
 * Answers the editor's questions about device, clock and parameter values, giving a plain default
 * when a service is absent or does not know.
 */
#include "blockeditor/EditorServices.h"
#include "app/Clock.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"

namespace blockeditor
{
effects::FirmwareVersion FirmwareOf(const appui::PanelServices& services)
{
    if (services.device == nullptr)
        return {};
    const auto& firmware = services.device->Identity().firmware;
    return effects::FirmwareVersion::FromDevice(firmware.major, firmware.minor);
}

juce::uint32 ClockMsOf(const appui::PanelServices& services)
{
    const auto& clock = services.clock != nullptr ? *services.clock : app::Clock::System();
    // The 32-bit count wraps to 0 after 4,294,967,296 ms, about 49.7 days, so compare two times by
    // unsigned subtraction, not by size.
    return static_cast<juce::uint32>(clock.NowMs());
}

int ChannelOf(const appui::PanelServices& services, juce::uint16 effectId)
{
    int channel = 0;
    if (services.device == nullptr || !services.device->GetBlockChannel(effectId, channel))
        return 0;
    return channel;
}

int ValueIndexOf(const appui::PanelServices& services, juce::uint16 effectId, juce::uint16 paramId)
{
    effects::ChannelParamValue value;
    // An unknown channel reads as 0, so the lookup then uses channel 0.
    if (services.effects == nullptr
        || !services.effects->GetChannelValue(effectId, paramId,
                                              static_cast<std::uint32_t>(ChannelOf(services, effectId)), value))
        return 0;
    return value.integerValue;
}
}
