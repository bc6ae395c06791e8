#pragma once
#include <juce_core/juce_core.h>
#include <functional>

namespace controls
{
// Marker ids of menu table rows.
enum MenuTableMarker : juce::uint32
{
    Separator = 0x7FFFFFFF,
    TableEnd = 0x7FFFFFFE,
    SubmenuBegin = 0x7FFFFFFD,
    SubmenuEnd = 0x7FFFFFFC,
};

// One row of a static menu table. Texts are 8-bit (Latin-1); a SubmenuBegin row carries the submenu title.
struct MenuItemDef
{
    juce::uint32 id;
    const char* name;
    const char* description;
    const char* category;
    juce::uint8 enabled;
    juce::uint8 ticked;
};

// Decides whether a row with the given command id may appear; an empty filter lets every row through.
// Called on the message thread while the menu is built.
using MenuFilter = std::function<bool(int commandId)>;

// A table text as a string, each byte taken as the character of the same code.
juce::String MenuText(const char* text);
}
