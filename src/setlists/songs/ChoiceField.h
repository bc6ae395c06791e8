#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace setlists
{
// A framed text that opens a choice when clicked (a section's preset or scene).
class ChoiceField : public juce::Label
{
public:
    ChoiceField()
    {
        setColour(juce::Label::textColourId, juce::Colours::black);
        setColour(juce::Label::outlineColourId, juce::Colour(0xFF303030));
        setColour(juce::Label::backgroundColourId, juce::Colour(0xFFEDEDED));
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
