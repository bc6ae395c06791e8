/*
 * Declares the value box and the state that its clicks, its editor and its painting share. The
 * binding comes in through SetValue, ShowText and CloseValueEditor, which lead to SetText and
 * HideEditor; the user comes in through the mouse, label and editor callbacks. Look and behaviour
 * settings are public fields, and writing one repaints nothing, so a change of look after the box
 * is shown needs a call to repaint.
 */
#pragma once
#include "controls/parts/WidgetText.h"
#include "controls/readout/ReadoutText.h"
#include "controls/ParamBinding.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The value box: one line of painted text that becomes an in-place editor when clicked. Its displayed text is
// the binding's parameter name; clicks, commits and cancels are posted as change codes.
class KestrelReadout : public juce::Component,
                       public juce::SettableTooltipClient,
                       public juce::Label::Listener,
                       public juce::TextEditor::Listener,
                       public skin::LUMResizableComponent,
                       public LUMEffectParam_Impl,
                       public WidgetText
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::TextReadout; }
    KestrelReadout(int x, int y, int width, int height, const juce::String& name, const juce::Image& backgroundImage,
                   const juce::Font* font, juce::Colour textColour, juce::Justification justification,
                   const juce::Rectangle<int>& textRect, float fontHeight);
    ~KestrelReadout() override;

    // Adds the unit, and does nothing while the editor is open or when the result is the text
    // already shown.
    void SetText(const juce::String& text);
    juce::String GetText() const { return paramName; }
    float GetValue();
    juce::String GetEnteredText() const { return enteredText; }
    void SetUnitText(const juce::String& unit);

    void ShowEditor();
    void HideEditor();
    bool IsEditing() const;
    void SetInputRestrictions(int maxLength, const juce::String& acceptedCharacters);
    // The in-place editor while it is open, else null.
    juce::TextEditor* GetEditor() const;

    // Binding operations.
    float GetNumericValue() override { return GetValue(); }
    // Gives the last accepted entry, while GetText gives the text on show with its unit.
    void GetValueFieldText(juce::String& out) override { out = enteredText; }
    void SetValue(uint16_t, uint16_t, const juce::String& text) override { SetText(text); }
    void ShowText(const juce::String& text) override { SetText(text); }
    void CloseValueEditor() override { HideEditor(); }
    bool IsValueEditorOpen() override { return IsEditing(); }
    void UpdateTooltip() override;
    // Keeps unitPresent in step with the unit, since it decides whether texts are cut down to
    // their number characters.
    void OnUnitChanged() override { unitPresent = unitText.isNotEmpty(); }
    void UpdateNameLabel() override { repaint(); }

    void labelTextChanged(juce::Label* label) override;
    void editorShown(juce::Label*, juce::TextEditor& editor) override;
    void editorHidden(juce::Label*, juce::TextEditor& editor) override;
    void textEditorTextChanged(juce::TextEditor&) override;

    void ApplyScale(bool apply) override;

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void enablementChanged() override { repaint(); }
    void paint(juce::Graphics& g) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    // The last accepted entry, after any limiting; SetText leaves it alone.
    juce::String enteredText;
    juce::Font font;
    juce::Colour textColour, hoverTextColour;
    juce::Image backgroundImage;
    juce::Rectangle<int> backgroundRect;
    juce::Colour backgroundColour;
    float strokeWidth = 0.0f;
    juce::Colour strokeColour, hoverStrokeColour;
    bool useAlpha = false;
    // Counts only with useAlpha set and the readout disabled.
    float disabledAlpha = 0.5f;
    int maxLength = 0;
    juce::String acceptedCharacters;
    bool useCharMask = false;
    int charMaskIndex = 0;
    float charMaskAlpha = 1.0f;
    // A click opens the editor only when this, editable and isEnabled() are all true.
    bool fieldEditable = true;
    juce::Justification justification { 0 };
    juce::String placeholderText;
    juce::Colour placeholderColour;
    juce::Rectangle<int> textRect;
    juce::Rectangle<int> labelRect;
    bool unitPresent = false;
    // Its defaults leave the range check off, so a typed text is accepted as it is.
    controls::NumericEntry numericEntry;
    // Lets the wheel step the number, and then only with the editor open.
    bool wheelEditing = false;
    // Hides the whole readout, not just the label, when the editor closes.
    bool editOnly = false;
    float minHorizontalScale = 1.0f;

private:
    class InPlaceLabel;

    void SetHover(bool state);
    void InstallInputFilter();
    void PaintText(juce::Graphics& g, const juce::String& text, juce::Colour colour, float alphaFactor);

    std::unique_ptr<InPlaceLabel> m_label;
    juce::String m_textAtOpening;
    bool hover = false;
    // Set by Escape before the label closes its editor, cleared at each opening.
    bool cancelled = false;
    // Stops editorHidden from posting during destruction.
    bool m_closing = false;
};
