#pragma once
#include "app/SingletonContainer.h"
#include "comm/engine/DeviceInUseLock.h"
#include <memory>

namespace app
{
class Launcher;
class UiPrompts;
}
namespace comm
{
class MidiProcessing;
}
namespace commands
{
class NexoCommandTarget;
}
namespace corvane
{
class PresetBundles;
}
namespace device
{
class KvDeviceManager;
}
namespace emulator
{
class VirtualKestrelBackend;
}
namespace paramctrl
{
class KvControlManager;
}
namespace effects
{
class KvEffectManager;
class KvEffectLayoutManager;
class KvBlockLibraryManager;
}
namespace effects::presets
{
class PresetTranslatorNexo;
}
namespace skin
{
class KvSkinManager;
class KvImageDepot;
}

// Brings the application-wide managers into being in their fixed order, loads the settings once all exist,
// and deletes them in their fixed order.
class KvSingletonContainer : public app::SingletonContainer
{
public:
    // The emulated Kestrels, if any, join the platform's MIDI ports. The managers ask the player through prompts and
    // open folders and files through launcher; both outlive the container.
    KvSingletonContainer(std::unique_ptr<emulator::VirtualKestrelBackend> emulatedKestrels, app::UiPrompts& prompts,
                         app::Launcher& launcher);
    ~KvSingletonContainer() override;

    std::unique_ptr<skin::KvSkinManager> m_skin;
    std::unique_ptr<comm::MidiProcessing> m_engine;
    std::unique_ptr<skin::KvImageDepot> m_imageDepot;
    std::unique_ptr<effects::KvEffectManager> m_effects;
    std::unique_ptr<effects::KvEffectLayoutManager> m_layouts;
    std::unique_ptr<effects::KvBlockLibraryManager> m_blockLibrary;
    std::unique_ptr<effects::presets::PresetTranslatorNexo> m_translator;
    // The cross-process device-in-use lock this process holds, if any.
    comm::DeviceLockHolder m_deviceLock;
    // The last exported bundle and the bundle an import writes; its worker belongs to the device model.
    std::unique_ptr<corvane::PresetBundles> m_bundles;
    std::unique_ptr<device::KvDeviceManager> m_device;
    std::unique_ptr<commands::NexoCommandTarget> m_commandTarget;
    std::unique_ptr<paramctrl::KvControlManager> m_controlManager;

private:
    // What the base's links point at.
    std::unique_ptr<app::KvGlobalConfiguration> m_ownSettings;
    std::unique_ptr<app::LanguageManager> m_ownLanguage;
    std::unique_ptr<app::SnapshotList> m_ownSnapshots;
};
