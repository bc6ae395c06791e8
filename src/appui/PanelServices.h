#pragma once

namespace app
{
class Clock;
class Launcher;
class UiPrompts;
}
namespace comm
{
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectManager;
}
namespace skin
{
class SkinManager;
}

namespace appui
{
// The application-wide services every panel works with; none is owned, any may be null but the prompts of a panel
// that asks the player. A panel's own record of links starts from it and adds only what that panel alone needs.
struct PanelServices
{
    const skin::SkinManager* skin = nullptr;
    device::NexoDeviceManager* device = nullptr;
    effects::EffectManager* effects = nullptr;
    comm::MidiProcessing* engine = nullptr;
    // The application's dialogs and menus, one for the whole editor.
    app::UiPrompts* prompts = nullptr;
    // Opens web pages, files and folders on the desktop; nothing opens when null.
    app::Launcher* launcher = nullptr;
    // Every retry, time-out and blink of the panel reads it; the system clock when null.
    const app::Clock* clock = nullptr;
};
}
