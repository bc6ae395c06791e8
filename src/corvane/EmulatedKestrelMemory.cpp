/*
 * Loads one memory file into each emulated device at power-up and writes the files again on
 * saving. Both directions reach the device through WithState and gather failures as texts in the
 * player's language, parted by a blank line, so one bad file does not stop the devices after it.
 * Loading happens later, in a callback; saving happens at once in the caller.
 */
#include "corvane/EmulatedKestrelMemory.h"
#include "app/LanguageManager.h"
#include "emulator/StoredMemory.h"
#include "emulator/VirtualKestrelBackend.h"
#include <juce_events/juce_events.h>

namespace corvane
{
namespace
{
constexpr juce::uint32 kMemoryUnreadableText = 127;
constexpr juce::uint32 kMemoryNotSavedText = 128;

juce::String MemoryNotice(const juce::String& text, const juce::String& reason, const juce::File& file)
{
    return text.replace("{reason}", reason).replace("{file}", file.getFullPathName());
}
}

EmulatedKestrelMemory::EmulatedKestrelMemory(emulator::VirtualKestrelBackend& devices, juce::File folder)
    : m_devices(devices), m_folder(std::move(folder))
{
}

void EmulatedKestrelMemory::LoadAtPowerUp(bool factory, const app::LanguageManager* language,
                                          std::function<void(const juce::String&)> tell)
{
    // No callback is handed over, so the files are not read. Save does not know of this choice and
    // writes them all the same.
    if (factory)
        return;
    // The callback runs on the devices' worker, so it takes the folder, the text and tell by value
    // and touches neither this object nor the language table there.
    m_devices.AtPowerUp([folder = m_folder, unreadable = app::LanguageText(language, kMemoryUnreadableText),
                         tell = std::move(tell)](const emulator::VirtualKestrelBackend::DeviceList& devices) {
        juce::StringArray notices;
        for (size_t index = 0; index < devices.size(); ++index)
        {
            // The list counts from 0 and the files from 1: devices[0] belongs to file 1, the
            // number Save uses for the same device.
            const auto file = emulator::StoredMemoryFile(folder, static_cast<int>(index) + 1);
            // The lambda sets this through its reference, so WithState has to run it before
            // returning.
            juce::Result loaded = juce::Result::ok();
            devices[index]->Emulator().WithState(
                [&](emulator::DeviceState& state) { loaded = emulator::LoadStoredMemory(file, state); });
            if (loaded.wasOk())
                continue;
            // Kept aside before the next save writes over it, so nothing the player had is lost.
            const auto aside = file.getSiblingFile(file.getFileName() + ".unreadable");
            file.copyFileTo(aside);
            notices.add(MemoryNotice(unreadable, loaded.getErrorMessage(), aside));
        }
        // The lambda holds copies of tell and of the joined text, because the locals here are gone
        // when the message thread runs it. An empty tell drops the notices.
        if (!notices.isEmpty() && tell)
            juce::MessageManager::callAsync([tell, notice = notices.joinIntoString("\n\n")] { tell(notice); });
    });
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
        // This notice names the folder, where the loading notice names the file set aside.
        if (saved.failed())
            notices.add(
                MemoryNotice(app::LanguageText(language, kMemoryNotSavedText), saved.getErrorMessage(), m_folder));
    }
    return notices.joinIntoString("\n\n");
}
}
