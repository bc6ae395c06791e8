#pragma once
#include "controls/style/OnOffStyle.h"
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace paramctrl
{
// A knob's or slider's value field as its kind's skin describes it.
struct ValueFieldProps
{
    juce::Rectangle<int> fieldRect;
    juce::Image fieldImage;
    juce::Colour fieldColor;
    juce::Font fieldFont;
    float fieldFontSize = 0.0f;
    juce::Colour fieldFontColor;
    int fieldTextJustify = 0;
    float fieldMinHorzScaling = 1.0f;
    juce::Rectangle<int> fieldTextRect;
    bool fieldHide = false;
};

// The caption of a knob or slider kind.
struct KindLabelProps
{
    juce::Font labelFont;
    juce::Colour labelFontColor;
    float labelFontSize = 0.0f;
    int labelTextJustify = 0;
    juce::Rectangle<int> labelTextRect;
};

// The look of one knob kind (knob to knobPerform).
struct KnobKindProps
{
    bool loaded = false;
    juce::Rectangle<int> bounds;
    juce::Image background;
    juce::Rectangle<float> backgroundRect;
    const juce::Drawable* knobBase = nullptr; // drawables belong to the skin manager
    juce::Rectangle<float> knobBaseRect;
    const juce::Drawable* knobTop = nullptr;
    juce::Rectangle<float> knobTopRect;
    juce::Point<float> knobCenter;
    KindLabelProps label;
    juce::String labelText;
    ValueFieldProps field;
    controls::OnOffStyle modifier;
    const juce::Drawable* globalMixUp = nullptr;
    const juce::Drawable* globalMixDown = nullptr;
    juce::Rectangle<int> globalMixPlacement;
    juce::Rectangle<float> arcBounds;
    juce::Colour arcValueColor;
    juce::Colour arcTrackColor;
    float arcScale = 1.0f;
    float arcWidth = 0.0f;
    int arcDirection = 0; // 0 forward, 1 reverse, 2 bipolar
};

// The look of one slider kind (slider, sliderMiniA, sliderMiniB, hslider).
struct SliderKindProps
{
    bool loaded = false;
    juce::Rectangle<int> bounds;
    juce::Image background;
    juce::Rectangle<int> backgroundRect;
    juce::DrawableComposite* imageSlot = nullptr; // the skin manager's drawables
    juce::Rectangle<int> slotRect;
    juce::DrawableComposite* imageFader = nullptr;
    juce::Rectangle<int> faderRect;
    int faderTravelMin = 0;
    int faderTravelMax = 0;
    bool vertical = false;
    KindLabelProps label;
    ValueFieldProps field;
    controls::OnOffStyle modifier;
    int indicatorType = 0; // 0 vertical, 1 vertical_inv, 2 horizontal, 3 horizontal_inv, 4 h_center_out, 5 v_center_out
    juce::Rectangle<float> indicatorRect;
    float indicatorRadius = 1.0f;
    juce::Colour indicatorColor { 0xFF000000 };
    float disabledOpacity = 0.6f;
    float indicatorCenter = 0.5f;
};

// Resets the record, then reads a knob kind's Widget element. Null skin or element: only the reset.
void ReadKnobKindProps(const skin::SkinManager* skin, const juce::XmlElement* widget, KnobKindProps& props);

// Reads a slider kind's Widget element over the record as it is; null skin or element change nothing.
void ReadSliderKindProps(const skin::SkinManager* skin, const juce::XmlElement* widget, SliderKindProps& props);

// "vertical" 0 ... "v_center_out" 5 after trimming, any case; anything else 2.
int ParseIndicatorType(const juce::String& text);
}
