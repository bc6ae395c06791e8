#pragma once
#include "appui/PanelServices.h"
#include "effects/layouts/LayoutSelection.h"

namespace app
{
class GlobalConfiguration;
}
namespace effects
{
class EffectLayoutManager;
}
namespace paramctrl
{
class NexoControlManager;
}

namespace blockeditor
{
// The panel services and the managers only the block editor works with; none is owned, any may be null.
struct EditorServices : appui::PanelServices
{
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    app::GlobalConfiguration* settings = nullptr;
};

// What the services tell when asked: the device's firmware (none without a device), the clock's time (the
// system's without a clock), a block's current channel (0 when unknown) and the value index of a parameter on
// its block's current channel (0 when unknown).
effects::FirmwareVersion FirmwareOf(const appui::PanelServices& services);
juce::uint32 ClockMsOf(const appui::PanelServices& services);
int ChannelOf(const appui::PanelServices& services, juce::uint16 effectId);
int ValueIndexOf(const appui::PanelServices& services, juce::uint16 effectId, juce::uint16 paramId);
}
