/*
 * Turns the status word of a ToneMatch export into an English message, using it as an index into a
 * fixed table and falling back to a text with the number.
 */
#include "blockeditor/library/ExportStatusText.h"

namespace blockeditor::library
{
juce::String ToneMatchExportText(juce::uint32 status)
{
    // The order of the texts is the meaning of the codes, so a new text must stand at its own
    // code's position.
    static const char* const kTexts[] = {
        "ToneMatch successfully exported.",
        "Error: ToneMatch Export encountered an invalid message.",
        "Error: ToneMatch Export encountered an invalid id.",
        "Error: ToneMatch Export encountered an invalid parameter.",
        "Error: ToneMatch Export encountered an invalid value.",
        "Error: ToneMatch Export encountered an invalid argument.",
        "Error: ToneMatch Export encountered a function failure.",
        "Error: ToneMatch Export failed due to excessive CPU.",
    };
    // The status is unsigned, so one comparison covers the range: 7 takes the last text, 8 goes on
    // to the numbered one.
    if (status < std::size(kTexts))
        return kTexts[status];
    return juce::String::formatted("Error: ToneMatch Export encountered unknown error (%d).", static_cast<int>(status));
}
}
