#pragma once
#include <juce_core/juce_core.h>

namespace emulator
{
class VirtualKestrelBackend;
}

namespace driver
{
// The driver's "device emulator ..." requests: what a run changes on the editor's emulated Kestrel itself, as a
// player would on the unit, without the editor knowing, and what the unit holds, read past the editor.
//   emulator preset-name <preset> <name>   the stored preset's name becomes name (the words after the number)
//   emulator cab-name <cab> <name>         the cab's name becomes name; cab is its number, bank x 1024 + slot
//   emulator stored-name <preset>           answers the stored preset's name
//   emulator value <effectId> <paramId>    answers the unit's value of a parameter of its live block (channel A),
//                                           a fraction of the parameter's range, as "0.000"
//   emulator vanish <1|0>                   the unit's ports vanish (as when its cable is pulled) or come back
//   emulator fault <name> <value>           switches one misbehaviour on: delay (every reply held value ms),
//                                           drop-one (answer value more messages, then drop one), refuse-acks
//                                           (uploads acknowledged with a failure), short-dumps (dumps lose their
//                                           last message), drop-replies (answer nothing); value 0 turns a switch off
//   emulator faults-clear                   every misbehaviour off
//   emulator preset                        the unit's current preset number, as its own display shows it (the
//                                          editor's device model learns it only from its next poll)
// An error when the editor runs without an emulated Kestrel. Any thread.
juce::String ArrangeEmulator(emulator::VirtualKestrelBackend* kestrels, const juce::StringArray& words);
}
