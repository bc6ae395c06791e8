#include "setlists/songs/SongDialogSkin.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace setlists
{
namespace
{
// "x y w h" with blanks or commas between the numbers.
juce::Rectangle<int> ReadBounds(const juce::String& text)
{
    juce::StringArray parts;
    parts.addTokens(text, " ,", {});
    parts.removeEmptyStrings();
    if (parts.size() != 4)
        return {};
    return { parts[0].getIntValue(), parts[1].getIntValue(), juce::jmax(0, parts[2].getIntValue()),
             juce::jmax(0, parts[3].getIntValue()) };
}

void ReadColour(const juce::XmlElement& section, const char* name, juce::Colour& colour)
{
    if (section.hasAttribute(name))
        colour = skin::GetSkinColour(section.getStringAttribute(name));
}
}

juce::Rectangle<int> SongDialogSkin::Of(const juce::String& name) const
{
    const auto found = bounds.find(name);
    return found != bounds.end() ? found->second : juce::Rectangle<int>();
}

juce::Rectangle<int> SongDialogSkin::OfRow(const juce::String& name, int row, int step) const
{
    const auto first = Of(name);
    return first.isEmpty() ? first : first.translated(0, step * row);
}

SongDialogSkin ReadSongDialogSkin(const skin::SkinManager* skin)
{
    SongDialogSkin result;
    const auto* section = skin != nullptr ? skin->FindSection("SongSetListDlg") : nullptr;
    if (section == nullptr)
        return result;
    result.rowHeight = juce::jmax(1, section->getIntAttribute("rowHeight", result.rowHeight));
    result.sectionRowStep = juce::jmax(1, section->getIntAttribute("sectionRowStep", result.sectionRowStep));
    result.content = ReadBounds(section->getStringAttribute("contentBounds")).toFloat();
    ReadColour(*section, "overlayColor", result.overlay);
    ReadColour(*section, "panelColor", result.panel);
    ReadColour(*section, "dividerColor", result.divider);
    auto& colours = result.colours;
    ReadColour(*section, "textColor", colours.text);
    ReadColour(*section, "rowEvenColor", colours.rowEven);
    ReadColour(*section, "rowOddColor", colours.rowOdd);
    ReadColour(*section, "rowSelectedColor", colours.rowSelected);
    ReadColour(*section, "tableColor", colours.table);
    ReadColour(*section, "fieldColor", colours.field);
    ReadColour(*section, "fieldOutlineColor", colours.fieldOutline);
    ReadColour(*section, "fieldEditingOutlineColor", colours.fieldEditingOutline);
    ReadColour(*section, "choiceColor", colours.choice);
    ReadColour(*section, "placeholderColor", colours.placeholder);
    ReadColour(*section, "linkColor", colours.link);
    ReadColour(*section, "dropMarkerColor", colours.marker);
    ReadColour(*section, "gripColor", colours.grip);
    // A widget named twice keeps its last bounds.
    for (const auto* widget : section->getChildWithTagNameIterator("Widget"))
        result.bounds[widget->getStringAttribute("name")] = ReadBounds(widget->getStringAttribute("bounds"));
    return result;
}
}
