/*
 * Sets up a text editor as a wrapped, read-only label with no caret and an ordinary mouse pointer.
 */
#include "controls/dialog/LUMMultiLineLabelComponent.h"

LUMMultiLineLabelComponent::LUMMultiLineLabelComponent(int x, int y, int width, int height)
    : createdWidth(width), createdHeight(height)
{
    const juce::Colour black(0xFF000000), lightGrey(0xFFD3D3D3);
    setColour(juce::TextEditor::textColourId, black);
    // Highlight colours equal the normal ones, so selected text would look no different.
    setColour(juce::TextEditor::highlightedTextColourId, black);
    setColour(juce::TextEditor::backgroundColourId, lightGrey);
    setColour(juce::TextEditor::highlightColourId, lightGrey);
    setColour(juce::TextEditor::shadowColourId, lightGrey);
    setBounds(x, y, createdWidth, createdHeight);
    setMultiLine(true, true);
    setReadOnly(true);
    setCaretVisible(false);
    setMouseCursor(juce::MouseCursor::NormalCursor);
}
