#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace setlists
{
// The arrow beside a title that opens its menu, drawn as a path.
class MenuArrow : public juce::Component
{
public:
    void paint(juce::Graphics& g) override;
    void mouseUp(const juce::MouseEvent& e) override;
    std::function<void()> onClick;
    // The arrow's fill; its owner sets the one its skin gives.
    juce::Colour colour { 0xFF303030 };
};
}
