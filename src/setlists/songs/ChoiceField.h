#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace setlists
{
// A framed text that opens a choice when clicked (a section's preset or scene).
class ChoiceField : public juce::Label
{
public:
    ChoiceField(juce::Colour text, juce::Colour outline, juce::Colour background)
    {
        setColour(juce::Label::textColourId, text);
        setColour(juce::Label::outlineColourId, outline);
        setColour(juce::Label::backgroundColourId, background);
        setMouseCursor(juce::MouseCursor::PointingHandCursor);
    }

    void mouseUp(const juce::MouseEvent& e) override
    {
        if (isEnabled() && contains(e.getPosition()) && onClick)
            onClick();
    }

    std::function<void()> onClick;
};
}
