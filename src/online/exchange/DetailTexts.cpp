/*
 * Builds the labelled strings for one search result, with the kind choosing which three fields
 * fill the middle lines.
 */
#include "online/exchange/DetailTexts.h"

namespace online::exchange
{
namespace
{
juce::String YesNo(bool flag)
{
    return flag ? "Y" : "N";
}
}

DetailTexts DetailTextsOf(const TulvarChangeItem& item, ItemKind kind)
{
    DetailTexts texts;
    texts.name = item.name;
    texts.author = "Author: " + item.author;
    // Both branches fill all three lines, and an empty field, such as a missing song, still shows
    // its label.
    if (kind == ItemKind::preset)
    {
        texts.lines[0] = "Band/Artist/Player: " + item.artist;
        texts.lines[1] = "Song: " + item.song;
        texts.lines[2] = "Instrument: " + item.instrument;
    }
    else
    {
        texts.lines[0] = "Type: " + item.cabtype;
        texts.lines[1] = "Velvet: " + YesNo(item.velvet);
        texts.lines[2] = "Tonematch of a live amp/cab: " + YesNo(item.live);
    }
    texts.description = "Description: " + item.description;
    return texts;
}
}
