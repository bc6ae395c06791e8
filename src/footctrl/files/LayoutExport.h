#pragma once
#include "footctrl/editor/LayoutAddresses.h"
#include "footctrl/files/LayoutFile.h"

namespace footctrl
{
// What an export decides once the device's layouts have been copied. Pure logic. pending is the exported layout
// (0..8), or kExportEveryLayout for all nine.
constexpr int kExportEveryLayout = fcparam::kLayoutCount;

// Why no file is written: the layouts of the export the copy could not read, by their numbers; empty when every
// one was read.
juce::String UnreadLayoutsMessage(int pending, const device::FcLayoutList& layouts);
// The file name proposed for the export: the layout's name (trimmed), "all-layouts" and the time for all of them,
// "layout" for a layout without a name; made a legal file name, with the ".fclayout" extension.
juce::String ExportFileName(int pending, const device::FcLayoutList& layouts, juce::Time now);
}
