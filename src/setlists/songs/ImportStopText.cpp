/*
 * Puts together the texts for a stopped import or paste piece by piece, leaving out the parts for
 * an empty name or for no unsent entries and fitting nouns and verbs to the counts.
 */
#include "setlists/songs/ImportStopText.h"

namespace setlists
{
namespace
{
juce::String Counted(int count, const juce::String& kind)
{
    // Zero takes the plural, as in "0 songs".
    return juce::String(count) + " " + kind + (count == 1 ? "" : "s");
}
}

juce::String ImportStoppedText(const juce::String& kind, int number, const juce::String& name, int written, int notSent)
{
    auto text = "The import stopped at " + kind + " " + juce::String(number);
    if (name.isNotEmpty())
        text << " (\"" << name << "\")";
    text << ": the Kestrel did not store all of it, so it may now hold part of it.\n\n";
    text << "The " << Counted(written, kind) << " before it in the file " << (written == 1 ? "was" : "were")
         << " imported";
    // For songs with written 2 and notSent 1 the sentence reads "The 2 songs before it in the file
    // were imported; the 1 song after it was not sent and keeps what it holds." The full stop is
    // added below in either case.
    if (notSent > 0)
        text << "; the " << Counted(notSent, kind) << " after it " << (notSent == 1 ? "was" : "were")
             << " not sent and keep" << (notSent == 1 ? "s" : "") << " what "
             << (notSent == 1 ? "it holds" : "they hold");
    text << ".\n\nCheck that the Kestrel is connected, then import the file again.";
    return text;
}

juce::String PasteStoppedText(int number, const juce::String& pasted)
{
    auto text = "The paste onto song " + juce::String(number)
                + " stopped: the Kestrel did not store all of it, so it may now hold part of it.\n\n";
    text << "The song clipboard still holds";
    if (pasted.isNotEmpty())
        text << " \"" << pasted << "\"";
    text << ": check that the Kestrel is connected, then paste it again.";
    return text;
}
}
