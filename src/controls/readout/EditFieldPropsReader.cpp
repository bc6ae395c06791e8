/*
 * Turns the attributes of a skin element into an EditFieldProps record, and puts editor and
 * placeholder colours straight onto a readout that already exists. The record is filled without a
 * readout, so CreateReadout can build one from it later; ReadTextEditorColours needs the finished
 * readout and so comes after that. Both look values up through a WidgetSkinReader and accept a
 * null element.
 */
#include "controls/WidgetSkinReader.h"
#include "controls/readout/EditFieldProps.h"
#include "skin/SkinValues.h"

namespace controls
{
juce::String PrintableAscii()
{
    juce::String characters;
    for (juce::juce_wchar c = 32; c <= 126; ++c)
        characters << juce::String::charToString(c);
    return characters;
}

void ReadEditFieldProps(const skin::SkinManager* skin, const juce::XmlElement* widget, EditFieldProps& props)
{
    // Reset before the null check, so a record used twice keeps nothing from the last element, and
    // a null skin or element leaves the defaults.
    props = EditFieldProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const WidgetSkinReader read(skin, widget);
    const auto colour = [&read](const char* key) { return skin::GetSkinColour(read.Text(key)); };

    read.Rect("bounds", props.bounds);
    props.backgroundColor = colour("backgroundColor");
    props.strokeWidth = (float) read.Decimal("strokeWidth");
    props.strokeColor = colour("strokeColor");
    // Preset to the plain stroke, which stays when the element names no focus colour.
    props.strokeColorFocus = props.strokeColor;
    read.Colour("strokeColorFocus", props.strokeColorFocus);
    read.Rect("textRect", props.textRect);
    read.Font("font", props.font);
    props.fontSize = (float) read.Decimal("fontSize");
    props.fontColor = colour("fontColor");
    props.justification = read.Justification("textJustify");
    props.minHorzScale = (float) read.Decimal("minHorzScaling", 1.0);
    props.tooltip = read.Text("toolTip");
    props.accessibilityLabel = read.Text("accessibilityLabel");
    props.useAlpha = read.Bool("useAlpha");
    props.alpha = (float) read.Decimal("alpha", 1.0);
    props.useCharMask = read.Bool("useCharMask");
    props.charMaskIndex = read.Int("charMaskIndex");
    props.charMaskAlpha = (float) read.Decimal("charMaskAlpha", 1.0);
    // Asks for the attribute first, so a field without one counts as editable.
    props.editable = widget->hasAttribute("editable") ? read.Bool("editable") : true;
    // The presence of the length switches the restriction on; acceptedCharacters keeps its
    // printable ASCII default.
    if (read.Has("input_restrictions_length"))
    {
        props.hasInputRestriction = true;
        props.maxLength = read.Int("input_restrictions_length");
    }
}

void ReadTextEditorColours(KestrelReadout& readout, const juce::XmlElement* widget)
{
    if (widget == nullptr)
        return;
    const WidgetSkinReader read(nullptr, widget);
    static const std::pair<const char*, int> kEditorColours[] = {
        { "editBackgroundColor", juce::TextEditor::backgroundColourId },
        { "editTextColor", juce::TextEditor::textColourId },
        { "editHighlightColor", juce::TextEditor::highlightColourId },
        { "editHighlightedTextColor", juce::TextEditor::highlightedTextColourId },
        { "editCaretColor", juce::CaretComponent::caretColourId },
    };
    for (const auto& [key, id] : kEditorColours)
    {
        juce::Colour colour;
        // Sets just the colours the element gives: editorShown tests isColourSpecified and uses
        // its own black on white for a missing text or background colour.
        if (read.Colour(key, colour))
            readout.setColour(id, colour);
    }
    if (read.Has("placeholderText"))
    {
        readout.placeholderText = read.Text("placeholderText");
        readout.placeholderColour = skin::GetSkinColour(widget->getStringAttribute("placeholderColor", "ff999999"));
        readout.repaint();
    }
}
}
