#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace online::exchange
{
// The two kinds of item the exchange shares.
enum class ItemKind
{
    preset,
    cab
};

// The "searchType" form value of a kind: "preset" or "cab".
const char* SearchTypeOf(ItemKind kind);

// One search result, as the site described it.
struct TulvarChangeItem
{
    int id = -1;
    juce::String author;
    juce::String name;
    juce::String date;
    int downloads = -1;
    juce::String fw;
    juce::String genre;
    juce::String artist;
    juce::String song;
    juce::String instrument;
    juce::String cabtype;
    bool velvet = false;
    bool tonematch = false;
    bool live = false;
    juce::String description;
    juce::String filename;
};

using ItemList = std::vector<TulvarChangeItem>;
}
