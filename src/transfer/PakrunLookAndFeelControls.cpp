/*
 * Draws scroll bars, tick boxes, toggles, progress bars, text fields, combo boxes and sliders in a
 * flat dark style. Colours come partly from fixed values here and partly from the colour ids
 * LoadSkin sets, and text sizes go through GetScaledFont. Some methods rely on each other's
 * geometry: a toggle draws its box through drawTickBox, the combo box label leaves room for the
 * chevron, and the slider's thumb radius has to match the thumb that is painted. Disabled toggles
 * and combo boxes are faded to 35 percent as a whole.
 */
#include "transfer/PakrunLookAndFeel.h"
#include <cmath>

namespace transfer
{
void PakrunLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                      bool vertical, int thumbStart, int thumbSize, bool mouseOver, bool mouseDown)
{
    if (thumbSize < 1)
        return;
    // The thumb is inset 2 px on both sides across the bar. At the default width of 10 it is 6 px
    // thick, so the 3 px corner radius gives fully round ends.
    const auto thumb = vertical ? juce::Rectangle<int>(x + 2, thumbStart, width - 4, thumbSize)
                                : juce::Rectangle<int>(thumbStart, y + 2, thumbSize, height - 4);
    g.setColour(juce::Colour((mouseOver || mouseDown) ? 0xff555555 : 0xff444444));
    g.fillRoundedRectangle(thumb.toFloat(), 3.0f);
}

void PakrunLookAndFeel::drawTickBox(juce::Graphics& g, juce::Component& component, float x, float y, float w, float h,
                                    bool ticked, bool enabled, bool highlighted, bool)
{
    const auto* toggle = dynamic_cast<juce::ToggleButton*>(&component);
    // A toggle in a radio group has a non-zero group id and is drawn as a circle; other components
    // get the rounded square.
    const bool circle = toggle != nullptr && toggle->getRadioGroupId() != 0;
    const juce::Rectangle<float> box(x, y, w, h);
    // Half a pixel in from each edge, a 1 px stroke fills whole pixels instead of blurring across
    // two: a 14 px box is stroked from 0.5 to 13.5. The lower limit of 0 stops a tiny box from
    // getting a negative size.
    const auto outline =
        juce::Rectangle<float>(x + 0.5f, y + 0.5f, juce::jmax(0.0f, w - 1.0f), juce::jmax(0.0f, h - 1.0f));
    const juce::Colour outlineColour(enabled && highlighted ? 0xff9a9a9a : 0xff5a5a5a);
    if (circle)
    {
        g.setColour(juce::Colour(ticked ? 0xff444444 : 0xff0c0c0c));
        g.fillEllipse(box);
        if (ticked)
        {
            g.setColour(juce::Colour(0xffe6e6e6));
            // The offsets are fixed for a 14 px box, where 4 + 6 + 4 centres the dot. Another box
            // size needs other numbers here and for the check mark below.
            g.fillEllipse(x + 4.0f, y + 4.0f, 6.0f, 6.0f);
        }
        else
        {
            g.setColour(outlineColour);
            g.drawEllipse(outline, 1.0f);
        }
        return;
    }
    g.setColour(juce::Colour(ticked ? 0xff444444 : 0xff0c0c0c));
    g.fillRoundedRectangle(box, 3.0f);
    if (ticked)
        DrawTickMark(g, juce::Colour(0xffe6e6e6), { x + 7.0f, y + 6.0f });
    else
    {
        g.setColour(outlineColour);
        // The radius is half a pixel less than the fill's, matching the half pixel inset, so the
        // two curves stay parallel.
        g.drawRoundedRectangle(outline, 2.5f, 1.0f);
    }
}

void PakrunLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool down)
{
    const bool disabled = !button.isEnabled();
    // The layer fades box and text together as one picture. It must be closed at the end of the
    // method, so do not return early in between.
    if (disabled)
        g.beginTransparencyLayer(0.35f);
    // The box is 14 px, centred vertically by whole-number division: a button 25 high puts it at y
    // = 5.
    drawTickBox(g, button, 0.0f, static_cast<float>((button.getHeight() - 14) / 2), 14.0f, 14.0f,
                button.getToggleState(), button.isEnabled(), highlighted, down);
    // "Main text (suffix)": the bracketed suffix is drawn in grey after the main text.
    const auto text = button.getButtonText();
    auto main = text;
    juce::String suffix;
    // For "Keep files (slow)" the last " (" is at 10, so the main text is "Keep files" and the
    // suffix "(slow)". Requiring an index above 0 leaves text without a bracket, or with nothing
    // before it, in one piece.
    const int open = text.lastIndexOf(" (");
    if (open > 0 && text.endsWithChar(')'))
    {
        main = text.substring(0, open);
        suffix = text.substring(open + 1);
    }
    const auto font = GetScaledFont(0, 14.0f);
    g.setFont(font);
    g.setColour(button.findColour(juce::ToggleButton::textColourId));
    // Text starts at 22: the 14 px box and a gap of 8.
    g.drawText(main, 22, 0, button.getWidth() - 22, button.getHeight(), juce::Justification::centredLeft, true);
    if (suffix.isNotEmpty())
    {
        const int available = button.getWidth() - 22;
        const int mainWidth = juce::roundToInt(font.getStringWidthFloat(main + " "));
        // Measuring the main text with a trailing space leaves a gap before the suffix. The limit
        // keeps the remaining width from going negative: with 100 px available and a main text of
        // 130, the offset is 100 and the suffix gets no room.
        const int offset = juce::jmin(available, mainWidth);
        g.setColour(juce::Colour(0xff8c8c8c));
        g.drawText(suffix, 22 + offset, 0, available - offset, button.getHeight(), juce::Justification::centredLeft,
                   true);
    }
    if (disabled)
        g.endTransparencyLayer();
}

void PakrunLookAndFeel::drawProgressBar(juce::Graphics& g, juce::ProgressBar& bar, int width, int height,
                                        double progress, const juce::String& textToShow)
{
    // The base class receives an empty text so that it draws only the bar; the text then goes on
    // top in this look's own font and colour.
    juce::LookAndFeel_V2::drawProgressBar(g, bar, width, height, progress, {});
    if (textToShow.isEmpty())
        return;
    g.setColour(juce::Colours::white);
    g.setFont(GetScaledFont(0, 13.0f));
    g.drawText(textToShow, 0, 0, width, height, juce::Justification::centred, false);
}

void PakrunLookAndFeel::fillTextEditorBackground(juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    g.setColour(editor.findColour(juce::TextEditor::backgroundColourId));
    // An editor opts in to rounded corners by carrying this property, read as a whole number of
    // pixels. With it the corners stay unpainted; without it the whole area is filled.
    const auto* radius = editor.getProperties().getVarPointer("pkFieldRadius");
    if (radius == nullptr)
    {
        g.fillAll();
        return;
    }
    g.fillRoundedRectangle(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height),
                           static_cast<float>(static_cast<int>(*radius)));
}

void PakrunLookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                     juce::ComboBox& box)
{
    const bool enabled = box.isEnabled();
    const float alpha = enabled ? 1.0f : 0.35f;
    // This runs while painting, and a changed alpha or label colour asks for another repaint, so
    // both are set only when they differ. An alpha given to the box elsewhere is overwritten at
    // the next paint.
    if (box.getAlpha() != alpha)
        box.setAlpha(alpha);
    const auto text = enabled ? box.findColour(juce::ComboBox::textColourId) : juce::Colour(0xff8c8c8c);
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child))
            if (label->findColour(juce::Label::textColourId) != text)
                label->setColour(juce::Label::textColourId, text);
    const auto area = juce::Rectangle<float>(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    g.setColour(juce::Colour(isButtonDown && enabled ? 0xff1c1c1c : 0xff0c0c0c));
    g.fillRoundedRectangle(area, 4.0f);
    g.setColour(juce::Colour(0xff2d2d2d));
    g.drawRoundedRectangle(area.reduced(0.5f), 3.5f, 1.0f);
    // Passing true counts child components as well; the label covers most of the box and would
    // otherwise end the hover state.
    const bool over = enabled && box.isMouseOver(true);
    // Nothing is drawn while no chevron is loaded. In a box 120 wide it spans 100 to 111, and its
    // fixed top of 10 centres it when the box is 26 high.
    if (const auto* chevron = over ? m_chevronOver.get() : m_chevron.get())
        chevron->drawWithin(g, { static_cast<float>(width - 20), 10.0f, 11.0f, 6.0f },
                            juce::RectanglePlacement::stretchToFit, 1.0f);
}

void PakrunLookAndFeel::positionComboBoxText(juce::ComboBox& box, juce::Label& label)
{
    // The label ends 24 px before the right edge, clear of the chevron: in a box 120 wide it spans
    // 11 to 96. Below a width of 35 the label's width stays 0.
    const juce::Rectangle<int> bounds(11, 0, juce::jmax(box.getWidth(), 35) - 35, box.getHeight());
    const auto font = getComboBoxFont(box);
    // Only properties that differ are set, so a repeated layout call with nothing new leaves the
    // label alone and requests no repaint.
    bool changed = false;
    if (label.getBorderSize() != juce::BorderSize<int>())
    {
        label.setBorderSize({});
        changed = true;
    }
    if (label.getBounds() != bounds)
    {
        label.setBounds(bounds);
        changed = true;
    }
    if (label.getFont() != font)
    {
        label.setFont(font);
        changed = true;
    }
    if (label.getJustificationType() != juce::Justification::centredLeft)
    {
        label.setJustificationType(juce::Justification::centredLeft);
        changed = true;
    }
    if (changed)
        label.repaint();
}

void PakrunLookAndFeel::drawComboBoxTextWhenNothingSelected(juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    g.setColour(box.findColour(juce::ComboBox::textColourId));
    g.setFont(label.getFont());
    // Takes bounds, font and justification from the label, so the hint sits where a chosen item's
    // text would, as arranged by positionComboBoxText.
    g.drawText(box.getTextWhenNothingSelected(), label.getBounds(), label.getJustificationType(), true);
}

void PakrunLookAndFeel::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                         float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                         juce::Slider& slider)
{
    // Other styles go to the base class, which draws their thumb through drawLinearSliderThumb.
    // The horizontal style paints its own thumb below.
    if (style != juce::Slider::LinearHorizontal)
    {
        juce::LookAndFeel_V2::drawLinearSlider(g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style,
                                               slider);
        return;
    }
    const int centre = y + height / 2;
    g.setColour(slider.findColour(juce::Slider::backgroundColourId));
    g.fillRoundedRectangle(static_cast<float>(x), static_cast<float>(centre - 2), static_cast<float>(width), 4.0f,
                           2.0f);
    g.setColour(slider.findColour(juce::Slider::trackColourId));
    // The filled part runs from the left end to the thumb's centre; the limit keeps its length at
    // 0 when the position lies left of x.
    g.fillRoundedRectangle(static_cast<float>(x), static_cast<float>(centre - 2),
                           juce::jmax(sliderPos - static_cast<float>(x), 0.0f), 4.0f, 2.0f);
    juce::Path thumb;
    thumb.addEllipse(sliderPos - 7.0f, static_cast<float>(centre) - 7.0f, 14.0f, 14.0f);
    // The shadow has to come before the thumb's fill, or it would darken the thumb itself.
    juce::DropShadow(juce::Colours::black.withAlpha(static_cast<juce::uint8>(0x80)), 4, { 0, 1 }).drawForPath(g, thumb);
    g.setColour(slider.findColour(juce::Slider::thumbColourId));
    g.fillPath(thumb);
}

void PakrunLookAndFeel::drawLinearSliderThumb(juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                              float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                              juce::Slider& slider)
{
    juce::LookAndFeel_V2::drawLinearSliderThumb(g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style,
                                                slider);
}

int PakrunLookAndFeel::getSliderThumbRadius(juce::Slider& slider)
{
    // Half of the 14 px thumb drawn above. JUCE shortens the slider's travel by this radius at
    // both ends, so change the two together or the thumb will be cut off or stop short.
    if (slider.getSliderStyle() == juce::Slider::LinearHorizontal)
        return 7;
    // A vertical slider 10 wide and 200 high gives min(7, 5, 100) + 2 = 7.
    return juce::jmin(7, slider.getWidth() / 2, slider.getHeight() / 2) + 2;
}
}
