#pragma once
#include "online/exchange/TulvarChangeItem.h"

namespace online::exchange
{
// A search reply as the dialog uses it.
struct SearchReply
{
    // False when the text is not a JSON object: the exchange could not be read.
    bool readable = false;
    int total = 0; // "totalResults"
    ItemList items; // empty whenever total is 0
};

// Reads a reply (through the program's JSON door) leniently: a missing or mistyped value reads as 0, empty or false; "results" that is not an
// array gives no items.
SearchReply ParseSearchReply(const juce::MemoryBlock& bytes, ItemKind kind);
}
