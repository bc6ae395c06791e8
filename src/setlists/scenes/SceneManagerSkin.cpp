/*
 * Turns the skin's scene manager section into a record of positions, texts, fonts and colours that
 * the panel and its rows look up by widget name. ReadSceneManagerSkin fills the panel's part first
 * and then lets ReadRow fill the part shared by all rows. Lookups of unknown names return empty
 * values instead of failing, so an incomplete skin still yields a usable record.
 */
#include "setlists/scenes/SceneManagerSkin.h"
#include "app/GuardedXml.h"
#include "skin/SkinFonts.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace setlists
{
namespace
{
SceneLabelLook ReadLabelLook(const skin::SkinManager& skin, const juce::XmlElement& widget)
{
    SceneLabelLook look;
    look.text = widget.getStringAttribute("text");
    // A label without a font size gets 14.
    const float size = static_cast<float>(widget.getDoubleAttribute("fontSize", 14.0));
    look.font = skin::MakeSkinFont(&skin, widget.getStringAttribute("font"), size);
    skin::ReadSkinColourAttribute(widget, "fontColor", look.colour);
    return look;
}

void ReadRow(const skin::SkinManager& skin, const juce::XmlElement& element, SceneRowSkin& row)
{
    // Width and height fall back to the record's current values and are held to at least 1, so a
    // zero or negative skin value cannot produce an empty row.
    row.width = juce::jmax(1, element.getIntAttribute("width", row.width));
    row.height = juce::jmax(1, element.getIntAttribute("height", row.height));
    skin::ReadSkinColourAttribute(element, "oddRowColor", row.oddRowColour);
    skin::ReadSkinColourAttribute(element, "currentSceneColor", row.currentSceneColour);
    skin::ReadSkinColourAttribute(element, "bypassOnColor", row.bypassOnColour);
    skin::ReadSkinColourAttribute(element, "arrowColor", row.arrowColour);
    for (const auto* widget : app::ChildrenByTag(element, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        // If a name occurs twice, the later widget's bounds replace the earlier ones.
        row.bounds[name] = skin::ReadSkinBounds(widget->getStringAttribute("bounds"));
        if (name == "labelName")
        {
            row.name = ReadLabelLook(skin, *widget);
            skin::ReadSkinColourAttribute(*widget, "editBackgroundColor", row.nameEditBackground);
            skin::ReadSkinColourAttribute(*widget, "editTextColor", row.nameEditText);
        }
    }
}
}

juce::Rectangle<int> SceneRowSkin::Of(const juce::String& widgetName) const
{
    const auto found = bounds.find(widgetName);
    // A widget missing from the skin gets an empty rectangle, so it takes up no space on screen.
    return found != bounds.end() ? found->second : juce::Rectangle<int>();
}

juce::Rectangle<int> SceneManagerSkin::Of(const juce::String& name) const
{
    const auto found = bounds.find(name);
    return found != bounds.end() ? found->second : juce::Rectangle<int>();
}

const SceneLabelLook& SceneManagerSkin::Label(const juce::String& name) const
{
    // The result is a reference, so the fallback has to be static to remain valid after the call
    // returns.
    static const SceneLabelLook none;
    const auto found = labels.find(name);
    return found != labels.end() ? found->second : none;
}

juce::String SceneManagerSkin::TooltipOf(const juce::String& name) const
{
    const auto found = tooltips.find(name);
    return found != tooltips.end() ? found->second : juce::String();
}

juce::String SceneManagerSkin::TextOf(const juce::String& name) const
{
    const auto found = texts.find(name);
    return found != texts.end() ? found->second : juce::String();
}

juce::Point<int> SceneManagerSkin::RowOrigin(int rowIndex) const
{
    // The first row's offset is relative to the field, not to the panel. For example, a field at
    // (10, 40), an offset of (5, 20) and a step of 45 put row 2 at (15, 150).
    return field.getPosition() + firstRow + juce::Point<int>(0, rowIndex * rowStep);
}

SceneManagerSkin ReadSceneManagerSkin(const skin::SkinManager* skin)
{
    SceneManagerSkin result;
    const auto* section = skin != nullptr ? skin->FindSection("SceneManagerPanel") : nullptr;
    // Without a skin or its section, the record keeps its built-in defaults. Past this point skin
    // cannot be null, which the dereferences below rely on.
    if (section == nullptr)
        return result;
    skin::ReadSkinColourAttribute(*section, "backgroundColor", result.background);
    skin::ReadSkinColourAttribute(*section, "arrowColor", result.arrowColour);
    // Rows start with the panel's arrow colour. This must come before ReadRow, which can replace
    // it with the row element's own.
    result.row.arrowColour = result.arrowColour;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        result.bounds[name] = skin::ReadSkinBounds(widget->getStringAttribute("bounds"));
        if (widget->hasAttribute("toolTip"))
            result.tooltips[name] = widget->getStringAttribute("toolTip");
        if (widget->hasAttribute("labelText"))
            result.texts[name] = widget->getStringAttribute("labelText");
        // Label looks are kept only for names starting with "labelScene" that carry a text. The
        // name check is case-sensitive, although the tag match is not.
        if (name.startsWith("labelScene") && widget->hasAttribute("text"))
            result.labels[name] = ReadLabelLook(*skin, *widget);
        if (name == "fieldGrid")
        {
            // Reuses the bounds stored a few lines above, so the field is both a named widget and
            // the origin for RowOrigin.
            result.field = result.bounds[name];
            result.fieldRadius = static_cast<float>(widget->getDoubleAttribute("radius", result.fieldRadius));
            skin::ReadSkinColourAttribute(*widget, "fillColor", result.fieldFill);
            skin::ReadSkinColourAttribute(*widget, "strokeColor", result.fieldOutline);
        }
        else if (name == "sceneControls")
        {
            result.firstRow = { widget->getIntAttribute("x", result.firstRow.x),
                                widget->getIntAttribute("y", result.firstRow.y) };
            // A step of at least 1 keeps the rows from all landing on the same spot.
            result.rowStep = juce::jmax(1, widget->getIntAttribute("y_offset", result.rowStep));
        }
    }
    // The row's widgets sit inside their own element and go into the row's separate map, so their
    // names cannot clash with the panel's.
    if (const auto* rows = app::ChildByTag(*section, "SceneControl", app::TagCase::ignored))
        ReadRow(*skin, *rows, result.row);
    return result;
}
}
