#pragma once
#include <juce_core/juce_core.h>

namespace emulator
{
class VirtualKestrelBackend;
}

namespace driver
{
// The driver's "device emulator ..." requests: what a run changes on the editor's emulated Kestrel itself, as a
// player would on the unit, without the editor knowing.
//   emulator preset-name <preset> <name>   the stored preset's name becomes name (the words after the number)
//   emulator preset                        the unit's current preset number, as its own display shows it (the
//                                          editor's device model learns it only from its next poll)
// An error when the editor runs without an emulated Kestrel. Any thread.
juce::String ArrangeEmulator(emulator::VirtualKestrelBackend* kestrels, const juce::StringArray& words);
}
