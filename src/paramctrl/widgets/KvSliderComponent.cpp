/*
 * Paints a fader with a highlight behind it and a modifier mark in front, and builds one from a
 * skin record. The factory works in a fixed order: artwork first, then the handle made from it,
 * then the travel limits, and then the value that places the handle within them. Readout,
 * background, caption and fill follow. Many settings are plain fields that trigger no redraw, so
 * one repaint ends the set-up.
 */
#include "paramctrl/widgets/KvSliderComponent.h"

namespace paramctrl
{
void KvSliderComponent::paint(juce::Graphics& g)
{
    // The highlight has to go down before the library slider paints, or it would cover the slot
    // and the caption.
    if (!m_highlight.isTransparent())
        g.fillAll(m_highlight);
    LUMSliderComponent::paint(g);
    if (modifierAssignable)
        controls::PaintOnOffStyle(g, modifierStyle, modifierEnabled != 0);
}

void KvSliderComponent::SetHighlightColour(juce::Colour colour)
{
    if (colour == m_highlight)
        return;
    m_highlight = colour;
    repaint();
}

std::unique_ptr<KvSliderComponent> CreateSliderCtrl(const SliderKindProps& kind, const juce::String& parameterName)
{
    if (!kind.loaded)
        return nullptr;
    auto slider = std::make_unique<KvSliderComponent>();
    slider->setName("Slider");
    slider->setBounds(kind.bounds);
    if (kind.imageSlot != nullptr)
    {
        slider->slot = kind.imageSlot->createCopy();
        slider->slotRect = kind.slotRect;
    }
    if (kind.imageFader != nullptr)
    {
        // The resting and the pressed fader are separate copies of one image, because each member
        // owns its drawable. They are in place before CreateHandle is called; a record without a
        // fader image gets no handle here.
        slider->fader = kind.imageFader->createCopy();
        slider->faderDown = kind.imageFader->createCopy();
        slider->faderRect = kind.faderRect;
        slider->vertical = kind.vertical;
        slider->CreateHandle();
    }
    slider->travelMin = kind.faderTravelMin;
    slider->travelMax = kind.faderTravelMax;
    // The handle stands at the slider's value from the start, not where the skin drew it: until the device's value
    // arrives, a handle shown elsewhere would take a drag to where it stands as no move and send nothing.
    slider->SetValue(slider->GetValue());

    const auto& f = kind.field;
    auto field = std::make_unique<KestrelReadout>(f.fieldRect.getX(), f.fieldRect.getY(), f.fieldRect.getWidth(),
                                                  f.fieldRect.getHeight(), juce::String(), juce::Image(), &f.fieldFont,
                                                  f.fieldFontColor, juce::Justification(f.fieldTextJustify),
                                                  f.fieldTextRect, f.fieldFontSize);
    field->minHorizontalScale = f.fieldMinHorzScaling;
    // Typed entry takes at most 100 characters, limited to digits, the point and the minus sign.
    field->SetInputRestrictions(100, "0123456789.-");
    field->backgroundColour = f.fieldColor;
    field->hoverTextColour = f.fieldFontColor;
    slider->SetReadout(std::move(field));
    if (auto* readout = slider->GetReadout())
        readout->setVisible(true);

    if (kind.background.isValid())
    {
        // The record holds a plain image while the slider's background is a drawable, hence the
        // wrapper.
        auto background = std::make_unique<juce::DrawableImage>();
        background->setImage(kind.background);
        slider->background = std::move(background);
        slider->backgroundRect = kind.backgroundRect;
    }

    auto area = kind.label.labelTextRect;
    // Zero means the slider's own size, taken separately for each side: a 0 x 16 caption on a 40 x
    // 200 slider becomes 40 x 16.
    if (area.getWidth() == 0)
        area.setWidth(kind.bounds.getWidth());
    if (area.getHeight() == 0)
        area.setHeight(kind.bounds.getHeight());
    slider->labelRect = area;
    slider->labelFont = kind.label.labelFont;
    slider->labelFontHeight = kind.label.labelFontSize;
    slider->labelTextColour = kind.label.labelFontColor;
    slider->labelBackground = juce::Colours::transparentBlack;
    slider->labelJustification = kind.label.labelTextJustify;
    slider->SetParamName(parameterName);
    slider->setWantsKeyboardFocus(true);
    slider->modifierStyle = kind.modifier;
    slider->fillMode = kind.indicatorType;
    slider->fillRect = kind.indicatorRect;
    slider->fillCornerSize = kind.indicatorRadius;
    slider->fillColour = kind.indicatorColor;
    slider->fillAlphaDisabled = kind.disabledOpacity;
    slider->fillCentre = kind.indicatorCenter;
    slider->repaint();
    return slider;
}
}
