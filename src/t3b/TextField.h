#pragma once
#include "t3b/Look.h"

namespace t3b
{
// A single-line text entry painted as a rounded box; a real editor appears only while the player types.
class TextField : public juce::Component, private juce::TextEditor::Listener
{
public:
    struct Style
    {
        juce::Colour backgroundColour;
        juce::Colour outlineColour;
        juce::Colour editingOutlineColour;
        juce::Colour textColour;
        juce::Colour placeholderColour;
        float fontHeight = 17.0f;
        float cornerRadius = 18.0f;
        int leftInset = 20;
        int rightInset = 20;
        // A clear glyph is offered at the right end while the field holds text.
        bool showClear = false;
    };

    TextField(const Style& style, const juce::String& placeholder, const juce::String& title);
    ~TextField() override;

    // Return pressed; every change of the text (a clear too); the clear glyph clicked, after onChange.
    std::function<void()> onSubmit;
    std::function<void()> onChange;
    std::function<void()> onClear;

    // The owner reads and sets the text through the editor.
    juce::TextEditor& GetEditor() { return m_editor; }
    const juce::TextEditor& GetEditor() const { return m_editor; }
    bool IsEditing() const { return m_editing; }
    // The text shown while the field is empty, painted and in the editor alike.
    void SetPlaceholder(const juce::String& placeholder);
    const Style& GetStyle() const { return m_style; }

    // Where the text goes, and the clear glyph's area (empty while no glyph shows).
    int TextWidth() const;
    juce::Rectangle<int> ClearArea() const;

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void focusGained(FocusChangeType cause) override;
    void resized() override;

private:
    void textEditorReturnKeyPressed(juce::TextEditor&) override;
    void textEditorTextChanged(juce::TextEditor&) override;
    void textEditorFocusLost(juce::TextEditor&) override;
    void textEditorEscapeKeyPressed(juce::TextEditor&) override;

    void StartEditing();
    void UpdateCursor(juce::Point<int> position);

    Style m_style;
    juce::String m_placeholder;
    juce::TextEditor m_editor;
    bool m_editing = false;
};
}
