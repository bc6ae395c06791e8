#pragma once
#include "controls/ParamBinding.h"
#include "controls/parts/WidgetText.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The library's painted text display with state colours, background field, icon, group lines and parameter binding.
class LUMLabelComponent : public juce::Label,
                          public skin::LUMResizableComponent,
                          public LUMEffectParam_Impl,
                          public WidgetText
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::Label; }
    LUMLabelComponent();
    ~LUMLabelComponent() override;

    void UpdateColours();
    void SetIcon(const juce::Drawable* drawable, juce::Rectangle<int> placement);
    void ResizeToFitText();
    // A text too wide for the box at the label's font, even squeezed to the minimum horizontal scale, is drawn at
    // a smaller font, down to smallestHeight; the font set before this call is the one the label returns to.
    void ShrinkToFit(float smallestHeight);
    void SetNormalTextColour(juce::Colour colour);
    void SetInputRestrictions(int maxLength, const juce::String& allowed);

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseDown(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void visibilityChanged() override;
    void enablementChanged() override;
    void paint(juce::Graphics&) override;
    void focusGained(FocusChangeType) override;
    void focusLost(FocusChangeType) override;
    void UpdateNameLabel() override {}
    void ShowText(const juce::String& text) override
    {
        setText(text, juce::dontSendNotification);
        ResizeToFitText();
    }

    // The opacity of the text: alpha while disabled (with useAlpha), else 1.
    float TextOpacity() const;
    // Whether the label, all its parents and no blocking modal allow the pointer-over state.
    bool IsActive() const;

    int maxLines = -1;
    bool restrictInput = false;
    int maxTextLength = 0;
    juce::String allowedCharacters;
    juce::DropShadowEffect dropShadow;
    bool mouseOver = false;
    bool selected = false;
    bool useAlpha = true;
    float alpha = 0.5f;
    bool useCharMask = false;
    int charMaskIndex = 0;
    float charMaskAlpha = 1.0f;
    juce::Colour normalTextColor { 0xFF000000 }, normalBgColor;
    bool useStateColors = false;
    juce::Colour selectedTextColor { 0xFF000000 }, selectedBgColor;
    juce::Colour mouseOverTextColor { 0xFF000000 }, mouseOverBgColor;
    bool groupLines = false;
    int groupLinesStyle = 2;
    juce::Colour groupLinesColor;
    float groupLinesWidth = 0.0f;
    std::unique_ptr<juce::Drawable> icon;
    juce::Rectangle<int> iconPlacement;
    bool hasBgField = false;
    juce::Rectangle<int> bgField;
    float bgFieldRadius = 0.0f;
    float emptyTextAlpha = 1.0f;
    juce::String emptyText;
    bool notifyOnClick = false;
    bool notifySynchronously = false;

protected:
    juce::TextEditor* createEditorComponent() override;
    void textWasEdited() override;
    void textWasChanged() override;
    void resized() override;

private:
    void FitFontToText();

    void SetMouseOver(bool state);
    bool PointerOverOrHeld() const;
    void PaintText(juce::Graphics& g);
    void PaintGroupLines(juce::Graphics& g);
    void TakeTextAsName();

    juce::Font fullFont;
    float smallestFontHeight = 0.0f; // 0: the font never shrinks
};
