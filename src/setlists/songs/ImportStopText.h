#pragma once
#include <juce_core/juce_core.h>

namespace setlists
{
// What the player reads when an import of songs or setlists stopped at one the Kestrel did not store whole: that
// one may hold part of the file's, those before it in the file are imported, those after it keep what they hold.
// kind is "song" or "setlist"; number counts from 1 as the dialog shows it.
juce::String ImportStoppedText(const juce::String& kind, int number, const juce::String& name, int written,
                               int notSent);
// What the player reads when "Paste Song" onto song number (from 1) was not stored whole; pasted names the song
// the clipboard still holds.
juce::String PasteStoppedText(int number, const juce::String& pasted);
}
