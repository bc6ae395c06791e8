/*
 * Checks that every layout an export needs was read, and proposes the file name.
 */
#include "footctrl/files/LayoutExport.h"

namespace footctrl
{
juce::String UnreadLayoutsMessage(int pending, const device::FcLayoutList& layouts)
{
    const int expected = pending == kExportEveryLayout ? fcparam::kLayoutCount : 1;
    juce::StringArray unread;
    // A list shorter than expected counts its missing entries as unread. A single export sits at
    // index 0 whatever its number, so pending 4 is reported as layout 5.
    for (int i = 0; i < expected; ++i)
        if (i >= layouts.size() || !layouts.getReference(i).valid)
            unread.add(juce::String((pending == kExportEveryLayout ? i : pending) + 1));
    if (unread.isEmpty())
        return {};
    return (unread.size() == 1 ? "Layout " + unread[0] + " could not"
                               : "Layouts " + unread.joinIntoString(", ") + " could not")
           + " be read from the device, so no file was written.";
}

juce::String ExportFileName(int pending, const device::FcLayoutList& layouts, juce::Time now)
{
    // A single export needs a first record here, which an empty UnreadLayoutsMessage guarantees.
    const auto name = pending == kExportEveryLayout ? "all-layouts " + now.formatted("%Y-%m-%d %H%M%S")
                                                    : layouts.getReference(0).name.trim();
    return juce::File::createLegalFileName(name.isEmpty() ? juce::String("layout") : name) + ".fclayout";
}
}
