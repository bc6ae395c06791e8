#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace grid
{
// The "Linked to Global Block" badge of a block button: a ringed disc behind the global block's number.
class GlobalBlockLabel : public juce::Label
{
public:
    GlobalBlockLabel();
    void paint(juce::Graphics& g) override;

    juce::Colour fillColour { 0xff00ffff };
    juce::Colour ringColour { 0xff000000 };
};
}
