#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// A block of wrapped, scrollable text that can be read but not changed or clicked into.
class LUMMultiLineLabelComponent : public juce::TextEditor
{
public:
    LUMMultiLineLabelComponent(int x, int y, int width, int height);

    void mouseDown(const juce::MouseEvent&) override {}

    int createdWidth = 0;
    int createdHeight = 0;
    juce::Font font;
};
