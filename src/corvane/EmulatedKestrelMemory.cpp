#include "corvane/EmulatedKestrelMemory.h"
#include "app/LanguageManager.h"
#include "emulator/StoredMemory.h"
#include "emulator/VirtualKestrelBackend.h"

namespace corvane
{
namespace
{
constexpr juce::uint32 kMemoryUnreadableText = 127;
constexpr juce::uint32 kMemoryNotSavedText = 128;

juce::String MemoryNotice(const app::LanguageManager* language, juce::uint32 id, const juce::String& reason,
                          const juce::File& file)
{
    return app::LanguageText(language, id).replace("{reason}", reason).replace("{file}", file.getFullPathName());
}
}

EmulatedKestrelMemory::EmulatedKestrelMemory(emulator::VirtualKestrelBackend& devices, juce::File folder)
    : m_devices(devices), m_folder(std::move(folder))
{
}

juce::String EmulatedKestrelMemory::Load(bool factory, const app::LanguageManager* language)
{
    if (factory)
        return {};
    juce::StringArray notices;
    for (int number = 1; number <= m_devices.DeviceCount(); ++number)
    {
        const auto file = emulator::StoredMemoryFile(m_folder, number);
        juce::Result loaded = juce::Result::ok();
        m_devices.Device(number).Emulator().WithState(
            [&](emulator::DeviceState& state) { loaded = emulator::LoadStoredMemory(file, state); });
        if (loaded.wasOk())
            continue;
        // Kept aside before the next save writes over it, so nothing the player had is lost.
        const auto aside = file.getSiblingFile(file.getFileName() + ".unreadable");
        file.copyFileTo(aside);
        notices.add(MemoryNotice(language, kMemoryUnreadableText, loaded.getErrorMessage(), aside));
    }
    return notices.joinIntoString("\n\n");
}

juce::String EmulatedKestrelMemory::Save(const app::LanguageManager* language) const
{
    juce::StringArray notices;
    for (int number = 1; number <= m_devices.DeviceCount(); ++number)
    {
        juce::Result saved = juce::Result::ok();
        const auto file = emulator::StoredMemoryFile(m_folder, number);
        m_devices.Device(number).Emulator().WithState(
            [&](emulator::DeviceState& state) { saved = emulator::SaveStoredMemory(state, file); });
        if (saved.failed())
            notices.add(MemoryNotice(language, kMemoryNotSavedText, saved.getErrorMessage(), m_folder));
    }
    return notices.joinIntoString("\n\n");
}
}
