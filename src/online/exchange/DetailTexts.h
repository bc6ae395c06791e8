#pragma once
#include "online/exchange/TulvarChangeItem.h"

namespace online::exchange
{
// What the details pane shows of one item: its name, author, three lines that depend on the kind, and its
// description.
struct DetailTexts
{
    juce::String name;
    juce::String author;
    juce::String lines[3];
    juce::String description;
};

DetailTexts DetailTextsOf(const TulvarChangeItem& item, ItemKind kind);
}
