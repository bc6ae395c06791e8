#pragma once
#include "online/UpdateOffer.h"

namespace online
{
// A notes element of a feed: present when the feed has it, with the address of the notes text.
struct NotesLink
{
    bool present = false;
    juce::String url;
};

struct NotesLinks
{
    NotesLink releaseNotes;
    NotesLink eolNotes;
};

// Reads an update feed's text into the offer and the notes addresses: VERSION (with URL, whose address
// attribute is urlKey, or "mac" when that is empty) and FIRMWARE under the document element, the first of each.
// Missing elements and attributes leave the offer's defaults. False, changing nothing, when the text is not XML.
bool ParseUpdateFeed(const juce::MemoryBlock& text, const juce::String& urlKey, UpdateOffer& offer, NotesLinks& links);

// The notes text for a link: fallback when the address is empty or the fetched text is a web page ("<html").
juce::String NotesText(const NotesLink& link, const juce::String& fetched, const juce::String& fallback);
}
