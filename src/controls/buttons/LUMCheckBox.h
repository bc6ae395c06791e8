#pragma once
#include "controls/buttons/CheckBoxProps.h"
#include "skin/LUMResizableComponent.h"

// The painted check box: a toggle button with its text beside a look-and-feel or square tick box.
class LUMCheckBox : public juce::ToggleButton, public skin::LUMResizableComponent
{
public:
    LUMCheckBox(const juce::String& text, const controls::CheckBoxProps& props);

    // The tick box and the text area for the current size and text.
    void LayoutText(juce::Rectangle<float>& tickBox, juce::Rectangle<int>& textArea) const;
    // Sets the width to the text area plus the tick box (owners call it after changing the text).
    void FitWidth();
    void SetDisabledOpacity(float opacity);
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

    controls::CheckBoxProps props;

private:
    void PaintSquareTickBox(juce::Graphics& g, juce::Rectangle<float> box, bool highlighted, bool down);
};

namespace controls
{
std::unique_ptr<LUMCheckBox> CreateCheckBox(const CheckBoxProps& props);
// One-step check box from a skin Widget element; none without skin or element.
std::unique_ptr<LUMCheckBox> BuildCheckBoxFromWidget(const skin::SkinManager* skin, const juce::XmlElement* widget);
}
