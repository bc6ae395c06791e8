#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace scantest
{
// One preset dump of model, named. A damaged Kestrel image carries a wrong device checksum: the file reads
// well, the device refuses to store it.
juce::MemoryBlock PresetDump(uint8_t model, const char* name, bool damaged = false);
// A standard (0x7A) or Lumen (0x5A) cab dump whose image carries the name; an empty name makes an empty slot.
juce::MemoryBlock CabDump(uint8_t model, const char* name, bool lumen);
// An ".ir" file: the 64-byte name field, the resolution word, then samples.
juce::MemoryBlock IrFile(const char* name, bool lumen);
// The text of an A2 ".nam" file with the given name ("" for none).
juce::String NamText(const juce::String& name);
// One NAM model's transfer messages for a slot.
juce::MemoryBlock NamSyx(const juce::String& name, int slot);

// Writes a folder holding one file of every kind the scan reads, and one of each it refuses:
//   presets/clean16.syx (model 16 "Clean"), lead17.syx (model 17 "Lead"), old3.syx (model 3 "Old"),
//   bank16.syx (three presets "B1" to "B3"), sub/deep16.syx ("Deep")
//   cabs/std.syx ("Std Cab"), lumen.syx ("Lumen Cab"), cabbank.syx ("Bank Cab" and an empty slot),
//   std.ir ("Std IR"), lumen.ir ("Lumen IR"), mono.wav, stereo.wav, three.wav
//   nam/model.nam ("Fixture Amp"), unnamed.nam (no name), lstm.nam (another architecture),
//   one.syx (a model "Solo"), nambank.syx ("First" and an unnamed model)
void WriteFixtureFolder(const juce::File& folder);
}
