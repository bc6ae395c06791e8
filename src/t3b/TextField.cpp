/*
 * A single-line field that paints its own text while idle and shows a real text editor over it
 * while in use. The editor holds the text in both states. A click or keyboard focus leads to
 * StartEditing, which hands the focus to the editor; the editor losing that focus switches back.
 * The optional clear cross lies outside the editor, so it works in either state.
 */
#include "t3b/TextField.h"
#include "appui/ClipboardText.h"

namespace t3b
{
namespace
{
constexpr int kClearWidth = 24;
constexpr float kClearGlyph = 14.0f;
}

TextField::TextField(const Style& style, const juce::String& placeholder, const juce::String& title)
    : m_style(style), m_placeholder(placeholder)
{
    setTitle(title);
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::IBeamCursor);
    m_editor.setTitle(title);
    m_editor.setMultiLine(false);
    m_editor.setReturnKeyStartsNewLine(false);
    m_editor.setFont(UiFont(Plain, style.fontHeight));
    m_editor.setJustification(juce::Justification::centredLeft);
    // No indents and no border, so the editor's text starts at the left inset, where paint draws
    // it while idle. Its transparent colours let the painted body show through.
    m_editor.setIndents(0, 0);
    m_editor.setBorder({});
    for (const int id : { juce::TextEditor::backgroundColourId, juce::TextEditor::outlineColourId,
                          juce::TextEditor::focusedOutlineColourId, juce::TextEditor::shadowColourId })
        m_editor.setColour(id, juce::Colours::transparentBlack);
    m_editor.setColour(juce::TextEditor::textColourId, style.textColour);
    m_editor.setColour(juce::TextEditor::highlightColourId, juce::Colour(0xFF24426A));
    m_editor.setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    m_editor.setColour(juce::CaretComponent::caretColourId, style.textColour);
    m_editor.setTextToShowWhenEmpty(placeholder, style.placeholderColour);
    appui::GuardTextInput(m_editor);
    m_editor.addListener(this);
    // Added hidden; StartEditing shows it.
    addChildComponent(m_editor);
}

void TextField::SetPlaceholder(const juce::String& placeholder)
{
    // Kept twice: the editor shows its own copy while in use, and paint draws this one otherwise.
    m_placeholder = placeholder;
    m_editor.setTextToShowWhenEmpty(placeholder, m_style.placeholderColour);
    repaint();
}

TextField::~TextField()
{
    m_editor.removeListener(this);
}

int TextField::TextWidth() const
{
    const int width = juce::jmax(getWidth() - m_style.leftInset, 0) - m_style.rightInset;
    // The cross keeps its room even while it is hidden, so the text area does not change with the
    // first character. A width of 200 with insets 10 and 6 leaves 160; a field too narrow gives 0,
    // never a negative width.
    return m_style.showClear ? juce::jmax(width, kClearWidth) - kClearWidth : juce::jmax(width, 0);
}

juce::Rectangle<int> TextField::ClearArea() const
{
    // An empty area contains no point, so painting, cursor and clicks all agree that there is no
    // cross.
    if (!m_style.showClear || m_editor.isEmpty())
        return {};
    return { getWidth() - m_style.rightInset - kClearWidth, 0, kClearWidth, getHeight() };
}

void TextField::resized()
{
    m_editor.setBounds(m_style.leftInset, 0, TextWidth(), getHeight());
}

void TextField::paint(juce::Graphics& g)
{
    const juce::Rectangle<float> body(0.5f, 0.5f, (float) juce::jmax(getWidth() - 1, 0),
                                      (float) juce::jmax(getHeight() - 1, 0));
    g.setColour(m_style.backgroundColour);
    g.fillRoundedRectangle(body, m_style.cornerRadius);
    g.setColour(m_editing ? m_style.editingOutlineColour : m_style.outlineColour);
    g.drawRoundedRectangle(body, m_style.cornerRadius, 1.0f);
    // While editing, the editor draws the text or the placeholder itself; drawing it here as well
    // would show it twice.
    if (!m_editing)
    {
        const bool empty = m_editor.isEmpty();
        g.setFont(UiFont(Plain, m_style.fontHeight));
        g.setColour(empty ? m_style.placeholderColour : m_style.textColour);
        g.drawText(empty ? m_placeholder : m_editor.getText(), m_style.leftInset, 0, TextWidth(), getHeight(),
                   juce::Justification::centredLeft, true);
    }
    const auto clear = ClearArea();
    if (!clear.isEmpty())
        DrawIcon(g, Icon::Close,
                 { (float) clear.getX() + 5.0f, (float) (getHeight() - 14) / 2.0f, kClearGlyph, kClearGlyph },
                 m_style.placeholderColour);
}

void TextField::UpdateCursor(juce::Point<int> position)
{
    setMouseCursor(ClearArea().contains(position) ? juce::MouseCursor::NormalCursor : juce::MouseCursor::IBeamCursor);
}

void TextField::mouseMove(const juce::MouseEvent& e)
{
    UpdateCursor(e.getPosition());
}

void TextField::mouseEnter(const juce::MouseEvent& e)
{
    UpdateCursor(e.getPosition());
}

void TextField::mouseDown(const juce::MouseEvent& e)
{
    if (ClearArea().contains(e.getPosition()))
    {
        m_editor.clear();
        repaint();
        // Both callbacks find the field already empty, onChange first.
        if (onChange)
            onChange();
        if (onClear)
            onClear();
        // The cross has gone from under a mouse that has not moved, so the cursor is worked out
        // anew, after the callbacks in case they set a text.
        UpdateCursor(e.getPosition());
        return;
    }
    if (!m_editing)
        StartEditing();
}

void TextField::focusGained(FocusChangeType)
{
    StartEditing();
}

void TextField::StartEditing()
{
    if (m_editing)
        return;
    // Set first, so that a second call during the focus change returns at once.
    m_editing = true;
    // Must come before the focus is grabbed, as a hidden component cannot take it.
    m_editor.setVisible(true);
    // Otherwise stepping backwards with the keyboard could stop on the field, which would send the
    // focus straight back to the editor.
    setWantsKeyboardFocus(false);
    m_editor.grabKeyboardFocus();
    m_editor.setCaretPosition(m_editor.getTotalNumChars());
    repaint();
}

void TextField::textEditorReturnKeyPressed(juce::TextEditor&)
{
    if (onSubmit)
        onSubmit();
}

void TextField::textEditorTextChanged(juce::TextEditor&)
{
    // The editor repaints only itself, while the cross comes and goes with the first and last
    // character.
    repaint();
    if (onChange)
        onChange();
}

// Escape ends the typing and hands the keys to the nearest component around the field that takes them (the
// browser's view, where Escape then closes what shows): given away to none, later keys would reach nothing of the
// window.
void TextField::textEditorEscapeKeyPressed(juce::TextEditor&)
{
    for (auto* around = getParentComponent(); around != nullptr; around = around->getParentComponent())
        if (around->getWantsKeyboardFocus() && around->isShowing())
        {
            // Moving the focus is enough: textEditorFocusLost then ends the editing. The text
            // stays as typed.
            around->grabKeyboardFocus();
            return;
        }
    m_editor.giveAwayKeyboardFocus();
}

void TextField::textEditorFocusLost(juce::TextEditor&)
{
    if (!m_editing)
        return;
    // Cleared before the editor is hidden, so that a further focus message from hiding it does
    // nothing.
    m_editing = false;
    m_editor.setVisible(false);
    // Lets the keyboard reach the field again, which StartEditing had switched off.
    setWantsKeyboardFocus(true);
    repaint();
}
}
