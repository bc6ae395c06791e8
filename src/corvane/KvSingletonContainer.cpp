#include "corvane/KvSingletonContainer.h"
#include "app/KvGlobalConfiguration.h"
#include "app/SettingsLocations.h"
#include "app/LanguageManager.h"
#include "app/SnapshotList.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/ports/CombinedMidiPortBackend.h"
#include "comm/ports/JuceMidiPortBackend.h"
#include "commands/NexoCommandTarget.h"
#include "corvane/PresetBundles.h"
#include "device/KvDeviceManager.h"
#include "effects/KvEffectManager.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/library/BlockLibraryManager.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include "emulator/VirtualKestrelBackend.h"
#include "paramctrl/KvControlManager.h"
#include "skin/KvImageDepot.h"
#include "skin/KvSkinManager.h"

namespace
{
// The platform's MIDI ports, joined by the emulated Kestrels' when there are any.
// inProcess receives the emulated ports' names.
std::shared_ptr<comm::MidiPortBackend> MakePortBackend(std::unique_ptr<emulator::VirtualKestrelBackend> emulated,
                                                       juce::StringArray& inProcess)
{
    auto platformPorts = std::make_unique<comm::JuceMidiPortBackend>();
    if (emulated == nullptr)
        return platformPorts;
    inProcess = emulated->PortNames();
    return std::make_shared<comm::CombinedMidiPortBackend>(std::move(platformPorts), std::move(emulated));
}
}

KvSingletonContainer::KvSingletonContainer(std::unique_ptr<emulator::VirtualKestrelBackend> emulatedKestrels,
                                           app::UiPrompts& prompts, app::Launcher& launcher)
{
    // Creation order (each later manager takes its place here):
    //  1 skin manager, 2 communication engine, 3 image depot,
    //  4 settings store,
    //  5 effect manager, 6 effect layout manager, 7 block library,
    //  8 language table, 9 snapshot list,
    // 10 preset translator, 11 device lock holder,
    // 12 device model, 13 command target, 14 control manager,
    // then the settings are loaded.
    m_skin = std::make_unique<skin::KvSkinManager>();

    juce::StringArray emulatedPorts;
    m_engine = std::make_unique<comm::MidiProcessing>(MakePortBackend(std::move(emulatedKestrels), emulatedPorts),
                                                      app::Clock::System());
    // No other instance can reach this process's emulated Kestrel, so it never finds it in use.
    for (const auto& name : emulatedPorts)
        m_engine->GetInProcessPorts().Keep(name);

    m_imageDepot = std::make_unique<skin::KvImageDepot>();

    m_ownSettings = std::make_unique<app::KvGlobalConfiguration>(prompts, app::SettingsLocations::ForCurrentUser());
    m_settings = m_ownSettings.get();

    m_effects = std::make_unique<effects::KvEffectManager>();
    m_layouts = std::make_unique<effects::KvEffectLayoutManager>();
    m_blockLibrary = std::make_unique<effects::KvBlockLibraryManager>();

    m_ownLanguage = std::make_unique<app::LanguageManager>();
    m_language = m_ownLanguage.get();
    m_language->SetLanguage(1);

    m_ownSnapshots = std::make_unique<app::SnapshotList>();
    m_snapshots = m_ownSnapshots.get();

    m_translator = std::make_unique<effects::presets::PresetTranslatorNexo>(
        m_settings != nullptr ? m_settings->m_libraryFolder : juce::String());

    device::DeviceManagerLinks links;
    links.engine = m_engine.get();
    links.prompts = &prompts;
    links.clock = &app::Clock::System();
    links.effects = m_effects.get();
    links.translator = m_translator.get();
    links.configuration = m_settings;
    links.library = m_blockLibrary.get();
    links.deviceLock = &m_deviceLock;
    m_bundles = std::make_unique<corvane::PresetBundles>();
    m_bundles->ConnectDevice(links);
    m_device = std::make_unique<device::KvDeviceManager>(links);

    commands::CommandTargetLinks targetLinks;
    targetLinks.engine = m_engine.get();
    targetLinks.device = m_device.get();
    targetLinks.settings = m_settings;
    targetLinks.snapshots = m_snapshots;
    targetLinks.prompts = &prompts;
    targetLinks.launcher = &launcher;
    targetLinks.language = m_language;
    targetLinks.library = m_blockLibrary.get();
    targetLinks.effects = m_effects.get();
    m_commandTarget = std::make_unique<commands::NexoCommandTarget>(targetLinks);
    m_device->addChangeListener(m_commandTarget.get());

    paramctrl::ControlManagerServices controlServices;
    controlServices.skin = m_skin.get();
    controlServices.effects = m_effects.get();
    controlServices.layouts = m_layouts.get();
    controlServices.settings = m_settings;
    controlServices.device = m_device.get();
    controlServices.images = m_imageDepot.get();
    controlServices.prompts = &prompts;
    m_controlManager = std::make_unique<paramctrl::KvControlManager>(controlServices);

    if (m_settings != nullptr)
        m_settings->Load();
}

KvSingletonContainer::~KvSingletonContainer()
{
    // Deletion order: device model, effect manager, layout manager, block library, language table;
    // command target, control manager, snapshot list; skin, image depot, settings store; translator;
    // engine; finally the device lock is released and its holder deleted.
    m_device.reset();
    m_bundles.reset();
    m_effects.reset();
    m_layouts.reset();
    m_blockLibrary.reset();

    m_language = nullptr;
    m_ownLanguage.reset();

    m_commandTarget.reset();
    m_controlManager.reset();

    m_snapshots = nullptr;
    m_ownSnapshots.reset();

    m_skin.reset();
    m_imageDepot.reset();

    m_settings = nullptr;
    m_ownSettings.reset();

    m_translator.reset();

    m_engine.reset();

    if (m_deviceLock != nullptr)
        m_deviceLock->exit();
    m_deviceLock.reset();
}
