/*
 * Turns a skin section into a plain struct that the dialog's widgets take their places and colours
 * from. Reading starts with a default-constructed struct and fills it in from the section, so
 * callers get a usable result on every path. Widgets are looked up by name afterwards, and
 * repeated ones are derived from their first row.
 */
#include "setlists/songs/SongDialogSkin.h"
#include "app/GuardedXml.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"
#include <utility>

namespace setlists
{
namespace
{
// The section's attribute of each table and field colour.
const std::pair<const char*, juce::Colour SongDialogColours::*> kSongDialogColourAttributes[] = {
    { "textColor", &SongDialogColours::text },
    { "rowEvenColor", &SongDialogColours::rowEven },
    { "rowOddColor", &SongDialogColours::rowOdd },
    { "rowSelectedColor", &SongDialogColours::rowSelected },
    { "tableColor", &SongDialogColours::table },
    { "fieldColor", &SongDialogColours::field },
    { "fieldOutlineColor", &SongDialogColours::fieldOutline },
    { "fieldEditingOutlineColor", &SongDialogColours::fieldEditingOutline },
    { "choiceColor", &SongDialogColours::choice },
    { "placeholderColor", &SongDialogColours::placeholder },
    { "linkColor", &SongDialogColours::link },
    { "dropMarkerColor", &SongDialogColours::marker },
    { "gripColor", &SongDialogColours::grip },
};
}

juce::Rectangle<int> SongDialogSkin::Of(const juce::String& name) const
{
    // Uses find because operator[] would insert an entry and is not available on a const map.
    const auto found = bounds.find(name);
    return found != bounds.end() ? found->second : juce::Rectangle<int>();
}

juce::Rectangle<int> SongDialogSkin::OfRow(const juce::String& name, int row, int step) const
{
    // Row 0 is the first row itself; with step 58, row 2 lies 116 pixels lower. An unnamed widget
    // stays a plain empty rectangle in every row.
    const auto first = Of(name);
    return first.isEmpty() ? first : first.translated(0, step * row);
}

SongDialogSkin ReadSongDialogSkin(const skin::SkinManager* skin)
{
    SongDialogSkin result;
    const auto* section = skin != nullptr ? skin->FindSection("SongSetListDlg") : nullptr;
    if (section == nullptr)
        return result;
    // A missing attribute keeps the default, while zero or a negative number is raised to 1, so
    // rows never collapse onto each other.
    result.rowHeight = juce::jmax(1, section->getIntAttribute("rowHeight", result.rowHeight));
    result.sectionRowStep = juce::jmax(1, section->getIntAttribute("sectionRowStep", result.sectionRowStep));
    result.content = skin::ReadSkinBounds(section->getStringAttribute("contentBounds")).toFloat();
    skin::ReadSkinColourAttribute(*section, "overlayColor", result.overlay);
    skin::ReadSkinColourAttribute(*section, "panelColor", result.panel);
    skin::ReadSkinColourAttribute(*section, "dividerColor", result.divider);
    // The table pairs each attribute with a member pointer, so a new colour needs a field in
    // SongDialogColours and an entry there, but no change to this loop.
    for (const auto& [attribute, member] : kSongDialogColourAttributes)
        skin::ReadSkinColourAttribute(*section, attribute, result.colours.*member);
    // A widget named twice keeps its last bounds.
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        result.bounds[widget->getStringAttribute("name")] = skin::ReadSkinBounds(widget->getStringAttribute("bounds"));
    return result;
}
}
