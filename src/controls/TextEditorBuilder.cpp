#include "controls/TextEditorBuilder.h"
#include "appui/ClipboardText.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
juce::Point<int> SingleLineIndent(int boxHeight, float fontHeight)
{
    return { 4, (int) ((float) boxHeight / 2.0f - fontHeight / 2.0f) };
}

std::unique_ptr<juce::TextEditor> BuildTextEditorFromWidget(const skin::SkinManager* skin,
                                                            const juce::XmlElement* widget, const juce::String& name)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    const WidgetSkinReader read(skin, widget);
    juce::Rectangle<int> bounds;
    read.Rect("bounds", bounds);

    juce::Font font;
    read.Font("font", font);
    font.setHeight((float) read.Decimal("fontSize"));
    const bool multiline = read.Bool("multiline");
    const int justification =
        read.Has("textJustify") ? read.Justification("textJustify") : juce::Justification::topLeft;

    auto editor = std::make_unique<juce::TextEditor>();
    editor->setMultiLine(multiline, multiline);
    editor->setCaretVisible(read.Bool("caretVisible"));
    editor->setReadOnly(read.Bool("readOnly"));
    appui::GuardTextInput(*editor);
    editor->setSelectAllWhenFocused(read.Bool("selectAllWhenFocused"));
    editor->setTabKeyUsedAsCharacter(false);
    editor->setEscapeAndReturnKeysConsumed(false);
    editor->setTooltip(read.Text("toolTip"));
    editor->setJustification(juce::Justification(justification));
    juce::Colour hintColour;
    if (read.Colour("emptyTextColor", hintColour))
        editor->setTextToShowWhenEmpty(read.Text("emptyText"), hintColour);
    editor->setFont(font);
    editor->setBounds(bounds);
    if (multiline)
        editor->setReturnKeyStartsNewLine(true);
    else
    {
        const auto indent = SingleLineIndent(bounds.getHeight(), font.getHeight());
        editor->setIndents(indent.x, indent.y);
    }

    static const std::pair<const char*, int> kColours[] = {
        { "colorBackground", juce::TextEditor::backgroundColourId },
        { "colorText", juce::TextEditor::textColourId },
        { "colorHighlight", juce::TextEditor::highlightColourId },
        { "colorHighlightText", juce::TextEditor::highlightedTextColourId },
        { "colorBoxOutline", juce::TextEditor::outlineColourId },
        { "colorFocusOutline", juce::TextEditor::focusedOutlineColourId },
        { "colorBoxShadow", juce::TextEditor::shadowColourId },
    };
    for (const auto& [key, id] : kColours)
    {
        juce::Colour colour;
        if (!read.Colour(key, colour))
            continue;
        editor->setColour(id, colour);
        if (id == juce::TextEditor::textColourId)
            editor->setColour(juce::CaretComponent::caretColourId, colour);
    }
    editor->setName(name);
    return editor;
}
}
