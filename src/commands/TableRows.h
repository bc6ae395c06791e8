/*
 * Builds MenuItemDef rows as constants; separators, submenu bounds and the table's end are rows
 * too, told apart by a special value in the id field.
 */
#pragma once
#include "controls/menus/MenuItemDef.h"

// Row makers for the static menu tables.
namespace commands::rows
{
using controls::MenuItemDef;

constexpr MenuItemDef Item(juce::uint32 id, const char* name, const char* category, const char* description = "",
                           juce::uint8 enabled = 1)
{
    // The record holds the description before the category, the reverse of the parameter order
    // above.
    return { id, name, description, category, enabled, 0 };
}

constexpr MenuItemDef Separator(const char* category)
{
    return { controls::Separator, "", "", category, 0, 0 };
}

constexpr MenuItemDef Begin(const char* title, const char* category)
{
    return { controls::SubmenuBegin, title, "", category, 1, 0 };
}

constexpr MenuItemDef End(const char* category)
{
    return { controls::SubmenuEnd, "", "", category, 0, 0 };
}

constexpr MenuItemDef Last(const char* category)
{
    return { controls::TableEnd, "", "", category, 0, 0 };
}
}
