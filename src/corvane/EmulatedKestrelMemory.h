#pragma once
#include <juce_core/juce_core.h>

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

    // Puts each device's memory file into it; with factory set the devices keep their factory contents instead.
    // Returns what the player must be told (an unreadable file, kept aside, and the device started from the
    // factory), empty when nothing.
    juce::String Load(bool factory, const app::LanguageManager* language);
    // Writes what each device stores now; returns what the player must be told when a file could not be written.
    juce::String Save(const app::LanguageManager* language) const;

private:
    emulator::VirtualKestrelBackend& m_devices;
    juce::File m_folder;
};
}
