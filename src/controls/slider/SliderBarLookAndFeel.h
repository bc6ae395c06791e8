#pragma once
#include "controls/slider/SliderBarRules.h"
#include "controls/slider/SliderProps.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The look of a skin slider: a filled bar with an outline, a text box with a shadowed text at the skin's fixed
// rectangles, and a numeric in-place editor.
class SliderBarLookAndFeel : public juce::LookAndFeel_V4, public juce::Label::Listener
{
public:
    SliderBarLookAndFeel();

    void drawLabel(juce::Graphics& g, juce::Label& label) override;
    void drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                          float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override;
    juce::Label* createSliderTextBox(juce::Slider& slider) override;
    juce::Slider::SliderLayout getSliderLayout(juce::Slider& slider) override;
    void labelTextChanged(juce::Label*) override {}
    void editorShown(juce::Label* label, juce::TextEditor& editor) override;

    controls::SliderBarStyle style;
    juce::String unitText;
    controls::BarDirection direction = controls::BarDirection::forward;
};
