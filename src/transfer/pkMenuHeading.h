#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A heading row of the device menu ("LEGACY"), drawn as the look-and-feel's popup-menu section header.
class pkMenuHeading : public juce::PopupMenu::CustomComponent
{
public:
    explicit pkMenuHeading(const juce::String& text);

    void getIdealSize(int& idealWidth, int& idealHeight) override;
    void paint(juce::Graphics& g) override;

private:
    juce::String m_text;
};
}
