#pragma once
#include "emulator/DeviceState.h"
#include <juce_core/juce_core.h>

namespace emulator
{
// What the emulated Kestrel keeps when it is switched off, as the device keeps it: the presets that differ from
// the factory's, the preset it was on, the device's own blocks (its settings, songs and layouts), cab names and
// uploaded cabs, NAM slots and the system dump. Edits of the current preset that were not saved are not kept.

// The stored parts of state as the bytes of a memory file.
juce::MemoryBlock EncodeStoredMemory(const DeviceState& state);

// Puts the stored parts the bytes hold into state, over its factory contents. Bytes that are not a whole memory
// file of a device like state's (cut off, another kind of file, counts or lengths past the bytes, a preset slot
// the device lacks) change nothing and give a failed result saying what is wrong.
juce::Result DecodeStoredMemory(const void* data, size_t size, DeviceState& state);

// The memory file of the emulated Kestrel numbered number (from 1) in the folder.
juce::File StoredMemoryFile(const juce::File& folder, int number);

// Writes the stored parts to the file through a temporary file that then replaces it, so a failed write leaves
// the file that was there.
juce::Result SaveStoredMemory(const DeviceState& state, const juce::File& file);

// Reads the file into state. No file: state stays as it is and the result is ok. A file that cannot be read
// whole is left where it is, state is unchanged and the result says why.
juce::Result LoadStoredMemory(const juce::File& file, DeviceState& state);
}
