/*
 * Paints a skin slider's bar and text box from one style record and sets up the editor for typing
 * a value. createSliderTextBox dresses the label and registers this object as its listener, which
 * is how editorShown comes to run when the label opens its editor. The style must be filled before
 * a slider takes this look, because the text box gets its colours and font once, at creation.
 */
#include "controls/slider/SliderBarLookAndFeel.h"
#include "appui/ClipboardText.h"
#include "controls/ColourAlpha.h"
#include "controls/slider/SliderBarRules.h"

SliderBarLookAndFeel::SliderBarLookAndFeel()
{
    // The editor's background, text, highlight and outline colours hold only until editorShown
    // replaces them with the style's.
    setColour(juce::Label::backgroundWhenEditingColourId, juce::Colour(0xFFFFFFFF));
    setColour(juce::Label::textWhenEditingColourId, juce::Colour(0xFF000000));
    setColour(juce::TextEditor::backgroundColourId, juce::Colour(0xFFFFFFFF));
    setColour(juce::TextEditor::textColourId, juce::Colour(0xFF000000));
    setColour(juce::TextEditor::outlineColourId, juce::Colour(0x00000000));
    setColour(juce::TextEditor::highlightColourId, juce::Colour(0xFF000000));
    setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour(0xFFFFFFFF));
    setColour(juce::TextEditor::shadowColourId, juce::Colour(0x00000000));
}

void SliderBarLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    // The variable starts as the background colour, so a disabled label that is being edited gets
    // an outline that blends into its fill.
    auto outline = label.findColour(juce::Label::backgroundColourId);
    g.fillAll(outline);
    const bool enabled = label.isEnabled();
    if (label.isBeingEdited())
    {
        if (enabled)
            outline = label.findColour(juce::Label::outlineColourId);
    }
    else
    {
        const auto alpha = enabled ? 1.0f : 0.5f;
        const auto font = getLabelFont(label);
        g.setFont(font);
        const auto area = getLabelBorderSize(label).subtractedFrom(label.getLocalBounds());
        // Whole lines only, but at least one: an area 18 high with a font 10 high gives 1, and so
        // does an area lower than the font.
        const auto lines = juce::jmax(1, (int) ((float) area.getHeight() / font.getHeight()));
        const auto textColour = label.findColour(juce::Label::textColourId);
        const auto justification = label.getJustificationType();
        const auto scale = label.getMinimumHorizontalScale();
        g.setColour(textColour.contrasting(1.0f));
        // The shadow lies one pixel left and down, and is drawn first so that the text covers it.
        g.drawFittedText(label.getText(), area.translated(-1, 1), justification, lines, scale);
        g.setColour(controls::WithAlphaMultiplied(textColour, alpha));
        g.drawFittedText(label.getText(), area, justification, lines, scale);
        outline = controls::WithAlphaMultiplied(label.findColour(juce::Label::outlineColourId), alpha);
    }
    g.setColour(outline);
    g.drawRect(label.getLocalBounds(), 1);
}

void SliderBarLookAndFeel::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                            float, float, juce::Slider::SliderStyle, juce::Slider&)
{
    g.setColour(style.backgroundColour);
    g.fillRect(x, y, width, height);
    g.setColour(style.trackColour);
    // sliderPos is already a pixel position, not a proportion, so it goes to TrackSpan
    // unconverted.
    const auto track = controls::TrackSpan((float) x, (float) width, sliderPos, direction);
    g.fillRect(juce::Rectangle<float>(track.getStart(), (float) y, track.getLength(), (float) height));
    g.setColour(style.borderColour);
    g.drawRect(juce::Rectangle<float>((float) x, (float) y, (float) width, (float) height), style.borderLineThickness);
}

juce::Label* SliderBarLookAndFeel::createSliderTextBox(juce::Slider& slider)
{
    auto* label = juce::LookAndFeel_V4::createSliderTextBox(slider);
    if (label->getJustificationType().getFlags() != style.textJustify)
    {
        label->setJustificationType(juce::Justification(style.textJustify));
        label->repaint();
    }
    label->setColour(juce::Label::backgroundColourId, style.textBackgroundColour);
    label->setColour(juce::Label::textColourId, style.textColour);
    label->setColour(juce::Label::outlineColourId, style.textOutlineColour);
    style.font.setHeight(style.fontSize);
    label->setFont(style.font);
    label->addListener(this);
    return label;
}

juce::Slider::SliderLayout SliderBarLookAndFeel::getSliderLayout(juce::Slider&)
{
    // Both rectangles come from the style alone, so the text box side and size set on the slider
    // do not affect the layout.
    juce::Slider::SliderLayout layout;
    layout.sliderBounds = style.boundsSlider;
    layout.textBoxBounds = style.boundsTextBox;
    return layout;
}

void SliderBarLookAndFeel::editorShown(juce::Label*, juce::TextEditor& editor)
{
    appui::GuardTextInput(editor, 8, ".-0123456789");
    editor.setColour(juce::TextEditor::backgroundColourId, style.textEditBackgroundColour);
    editor.setColour(juce::TextEditor::textColourId, style.textEditColour);
    editor.setColour(juce::TextEditor::highlightColourId, style.textEditHighlightColour);
    editor.setColour(juce::TextEditor::highlightedTextColourId, style.textEditHighlightedTextColour);
    editor.setColour(juce::TextEditor::outlineColourId, style.textEditOutlineColour);
    if (unitText.isEmpty())
        return;
    const auto text = editor.getText();
    const auto number = controls::NumberPartOf(text);
    if (number == text)
        return;
    // The text is replaced without a change message, then selected whole so that the first typed
    // key overwrites it: "12.5 ms" becomes "12.5" with characters 0 to 4 selected.
    editor.setText(number, false);
    editor.setHighlightedRegion({ 0, number.length() });
}
