#pragma once
#include <juce_core/juce_core.h>
#include <functional>

namespace app
{
class LanguageManager;
}
namespace emulator
{
class VirtualKestrelBackend;
}

namespace corvane
{
// Keeps what the emulated Kestrels store between runs of the editor, as a device keeps it when switched off: one
// memory file per emulated device in a folder of the player's settings folder. Message thread.
class EmulatedKestrelMemory
{
public:
    EmulatedKestrelMemory(emulator::VirtualKestrelBackend& devices, juce::File folder);

    // Puts each device's memory file into it as the devices power up, on their worker, before anything reaches
    // them; with factory set the devices keep their factory contents instead. What the player must be told (an
    // unreadable file, kept aside, and the device started from the factory) goes to tell on the message thread,
    // once the editor runs; nothing when all is well.
    void LoadAtPowerUp(bool factory, const app::LanguageManager* language,
                       std::function<void(const juce::String&)> tell);
    // Writes what each device stores now; returns what the player must be told when a file could not be written.
    juce::String Save(const app::LanguageManager* language) const;

private:
    emulator::VirtualKestrelBackend& m_devices;
    juce::File m_folder;
};
}
