/*
 * Checks how the look of an edit field gets from a skin element into a readout component.
 * ReadEditFieldProps resets a record and fills it from the attributes, ReadTextEditorColours sets
 * the colours and the placeholder directly on an existing readout, and CreateReadout builds a
 * component from a record. The record's own defaults and the reader's defaults are not the same,
 * so both are pinned down here. The last test opens the text editor to see the input limits at
 * work.
 */
#include "controls/readout/EditFieldProps.h"
#include <gtest/gtest.h>

using controls::EditFieldProps;

namespace
{
// Runs the reader on one element, starting from a record that already holds a value, so a missing
// reset would show up in the results.
EditFieldProps ReadEditFieldProps(const char* xml)
{
    skin::SkinManager skin;
    const auto widget = juce::parseXML(juce::String(xml));
    EditFieldProps props;
    props.fontSize = 99.0f; // the reader resets the record first
    controls::ReadEditFieldProps(&skin, widget.get(), props);
    return props;
}
}

TEST(EditFieldProps, DefaultsOfTheRecordAndOfTheReader)
{
    // A record made in code, without the reader, has a minimum scale of 0, while a record read
    // from an element that lacks the key has 1.
    const EditFieldProps constructed;
    EXPECT_FLOAT_EQ(constructed.minHorzScale, 0.0f);
    EXPECT_TRUE(constructed.editable);
    // The accepted characters are printable ASCII, from the space, 32, to the tilde, 126: 126 - 32
    // + 1 = 95 characters.
    EXPECT_EQ(constructed.acceptedCharacters.length(), 95);
    EXPECT_EQ(constructed.acceptedCharacters[0], ' ');
    EXPECT_EQ(constructed.acceptedCharacters[94], '~');

    const auto read = ReadEditFieldProps(R"(<Widget name="f"/>)");
    EXPECT_FLOAT_EQ(read.minHorzScale, 1.0f) << "an absent key reads as no squeezing";
    EXPECT_FLOAT_EQ(read.fontSize, 0.0f);
    EXPECT_FLOAT_EQ(read.alpha, 1.0f);
    EXPECT_FLOAT_EQ(read.charMaskAlpha, 1.0f);
    EXPECT_TRUE(read.editable);
    EXPECT_FALSE(read.hasInputRestriction);
    EXPECT_EQ(read.strokeColorFocus, juce::Colour());

    // There is nothing to read here, yet the old font size of 5 must not remain.
    EditFieldProps untouched;
    untouched.fontSize = 5.0f;
    controls::ReadEditFieldProps(nullptr, nullptr, untouched);
    EXPECT_FLOAT_EQ(untouched.fontSize, 0.0f) << "a null skin or element still resets";
}

TEST(EditFieldProps, ReadsEveryKey)
{
    // The values are written in different styles on purpose of coverage: "yes" and "True" both
    // count as true, "0" as false, and numbers are read up to the first character that does not
    // belong to them, so "4x" gives 4 and "0.5f" gives 0.5.
    const auto p =
        ReadEditFieldProps(R"(<Widget name="f" bounds="1,2,90,22" backgroundColor="ff101010" strokeWidth="1.5"
        strokeColor="ff202020" strokeColorFocus="lumYellow" textRect="4 0 80 22" fontSize="13.5"
        fontColor="white" textJustify="centredLeft" minHorzScaling="0.8" toolTip="tip" accessibilityLabel="Gain"
        useAlpha="yes" alpha="0.3" useCharMask="True" charMaskIndex="4x" charMaskAlpha="0.5f" editable="0"
        input_restrictions_length="8"/>)");
    EXPECT_EQ(p.bounds, juce::Rectangle<int>(1, 2, 90, 22));
    EXPECT_EQ(p.backgroundColor, juce::Colour(0xff101010));
    EXPECT_FLOAT_EQ(p.strokeWidth, 1.5f);
    EXPECT_EQ(p.strokeColor, juce::Colour(0xff202020));
    // A colour may be given by name as well as in hex digits, here one of the skin's own names.
    EXPECT_EQ(p.strokeColorFocus, juce::Colour(0xFFFFBC00));
    EXPECT_EQ(p.textRect, juce::Rectangle<int>(4, 0, 80, 22));
    EXPECT_FLOAT_EQ(p.fontSize, 13.5f);
    EXPECT_EQ(p.fontColor, juce::Colours::white);
    EXPECT_EQ(p.justification, juce::Justification::centredLeft);
    EXPECT_FLOAT_EQ(p.minHorzScale, 0.8f);
    EXPECT_EQ(p.tooltip, "tip");
    EXPECT_EQ(p.accessibilityLabel, "Gain");
    EXPECT_TRUE(p.useAlpha);
    EXPECT_FLOAT_EQ(p.alpha, 0.3f);
    EXPECT_TRUE(p.useCharMask);
    EXPECT_EQ(p.charMaskIndex, 4);
    EXPECT_FLOAT_EQ(p.charMaskAlpha, 0.5f);
    EXPECT_FALSE(p.editable);
    // There is no separate switch for the restriction: giving a length turns it on.
    EXPECT_TRUE(p.hasInputRestriction);
    EXPECT_EQ(p.maxLength, 8);
}

TEST(EditFieldProps, FocusStrokeFallsBackToTheStroke)
{
    // A focus colour that is empty is treated like one that is absent, and both take the normal
    // stroke colour.
    for (const char* xml :
         { R"(<Widget strokeColor="ff00ff00"/>)", R"(<Widget strokeColor="ff00ff00" strokeColorFocus=""/>)" })
        EXPECT_EQ(ReadEditFieldProps(xml).strokeColorFocus, juce::Colour(0xff00ff00)) << xml;
}

TEST(EditFieldProps, EditorColoursAndPlaceholder)
{
    KestrelReadout readout(0, 0, 50, 20, "r", juce::Image(), nullptr, juce::Colour(), juce::Justification(0), {},
                           12.0f);
    readout.placeholderText = "kept";
    // Without an element the readout stays as it is. This differs from the record reader, which
    // resets its target even then.
    controls::ReadTextEditorColours(readout, nullptr);
    EXPECT_EQ(readout.placeholderText, "kept");

    const auto widget = juce::parseXML(R"(<Widget editBackgroundColor="ff010101" editTextColor="ff020202"
        editHighlightColor="ff030303" editHighlightedTextColor="" editCaretColor="ff050505" placeholderText=""/>)");
    controls::ReadTextEditorColours(readout, widget.get());
    EXPECT_EQ(readout.findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xff010101));
    EXPECT_EQ(readout.findColour(juce::TextEditor::textColourId), juce::Colour(0xff020202));
    EXPECT_EQ(readout.findColour(juce::TextEditor::highlightColourId), juce::Colour(0xff030303));
    // The lookup of a colour falls back to the look and feel when none is set on the component, so
    // only isColourSpecified can tell that nothing was set here.
    EXPECT_FALSE(readout.isColourSpecified(juce::TextEditor::highlightedTextColourId)) << "empty value sets nothing";
    EXPECT_EQ(readout.findColour(juce::CaretComponent::caretColourId), juce::Colour(0xff050505));
    EXPECT_EQ(readout.placeholderText, "kept") << "an empty placeholder leaves the old one";

    const auto search = juce::parseXML(R"(<Widget placeholderText="Search"/>)");
    controls::ReadTextEditorColours(readout, search.get());
    EXPECT_EQ(readout.placeholderText, "Search");
    // The element gives a placeholder text but no colour for it, and the placeholder is then grey.
    EXPECT_EQ(readout.placeholderColour, juce::Colour(0xFF999999));
}

TEST(EditFieldProps, BuilderAppliesTheRecord)
{
    EditFieldProps p;
    p.bounds = { 3, 4, 60, 18 };
    p.fontSize = 11.0f;
    p.fontColor = juce::Colours::orange;
    p.strokeWidth = 1.0f;
    p.strokeColor = juce::Colours::grey;
    p.strokeColorFocus = juce::Colours::white;
    p.tooltip = "Level";
    p.accessibilityLabel = "Output";
    p.editable = false;
    p.hasInputRestriction = true;
    p.maxLength = 8;
    auto readout = controls::CreateReadout(p);
    EXPECT_EQ(readout->getBounds(), p.bounds);
    EXPECT_FLOAT_EQ(readout->font.getHeight(), 11.0f);
    EXPECT_EQ(readout->textRect, juce::Rectangle<int>(0, 0, 60, 18)) << "an empty text rectangle fills the readout";
    // The record has no hover colours. The font colour also serves as the hover text colour, and
    // the focus stroke as the hover stroke.
    EXPECT_EQ(readout->hoverTextColour, juce::Colours::orange);
    EXPECT_EQ(readout->hoverStrokeColour, juce::Colours::white);
    EXPECT_EQ(readout->getTooltip(), "Level");
    EXPECT_EQ(readout->displayName, "Output");
    EXPECT_FALSE(readout->fieldEditable);
    EXPECT_FALSE(readout->useAlpha) << "use alpha off keeps the readout's own";
    EXPECT_FLOAT_EQ(readout->disabledAlpha, 0.5f);

    // The editor is opened directly by the test, which works although the field is marked as not
    // editable.
    readout->ShowEditor();
    auto* editor = readout->GetEditor();
    // Selecting everything first makes the inserted text replace whatever the editor already
    // holds, so the result depends on the limits alone. Of the twelve letters the first eight
    // remain.
    editor->selectAll();
    editor->insertTextAtCaret("abcdefghijkl\x01");
    EXPECT_EQ(editor->getText(), "abcdefgh") << "at most 8 printable characters";
    readout->HideEditor();
}
