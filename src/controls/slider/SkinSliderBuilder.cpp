/*
 * Builds a slider bar from its record, handing the caption and the slider to the bar, which owns
 * them.
 */
#include "controls/LabelBuilder.h"
#include "controls/slider/LUMSliderBar.h"

namespace controls
{
std::unique_ptr<LUMSliderBar> CreateSlider(const SliderProps& props)
{
    auto bar = std::make_unique<LUMSliderBar>();
    bar->setBounds(props.bounds);
    bar->props = props;
    bar->SetCaptionLabel(CreateLabel(props.label));

    auto slider = std::make_unique<LUMSlider>();
    auto& s = *slider;
    bar->SetSlider(std::move(slider));
    s.setBounds(props.slider.bounds);
    s.setSliderStyle(juce::Slider::LinearBar);
    s.setTextBoxStyle(juce::Slider::TextBoxLeft, false, 60, 18);
    s.setNumDecimalPlacesToDisplay(4);
    s.addMouseListener(bar.get(), true);
    // The style goes in before the look is attached, since attaching it makes the slider create
    // its text box from that style.
    bar->lookAndFeel.style = props.slider;
    s.setLookAndFeel(&bar->lookAndFeel);
    return bar;
}
}
