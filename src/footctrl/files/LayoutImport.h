#pragma once
#include "footctrl/files/LayoutFile.h"

namespace footctrl
{
// The checks and translations between reading a layout file and handing its layouts to "Paste Layout". Pure
// logic; the connected device is described by a header of its own.

// Whether the file was made for another model or firmware (bit 6 of the majors aside), so its block indexes
// must be translated.
bool NeedsBlockTranslation(const LayoutFileHeader& file, const LayoutFileHeader& device);
// Moves value 1 of every block function (category 4) of the valid layouts from the file's block list to the
// device's.
void TranslateBlocks(device::FcLayoutList& layouts, const LayoutFileHeader& file, const LayoutFileHeader& device);
// The question asked before a file from a newer firmware or another model is imported; empty when none.
juce::String CompatibilityQuestion(const LayoutFileHeader& file, const LayoutFileHeader& device);
// Why the file does not suit the chosen import ("Import All Layouts..." wants 2 or more, "Import Layout..."
// exactly 1); empty when it does.
juce::String ModeCheckMessage(int layoutCount, bool allLayouts);
// Refuses values the device cannot take, naming the layout and the switch: category 0 to 13, ring colour 0 to
// 12, override -1 to 23, links 0 to 9, views 0 to 2, values signed 16-bit. Only what "Paste Layout" sends is
// checked: the valid layouts, their valid functions and their overrides.
juce::Result CheckLayoutRanges(const device::FcLayoutList& layouts);
// Names and custom labels as the device can show them: characters other than printable ASCII become "?".
void MakeTextsPrintable(device::FcLayoutList& layouts);
}
