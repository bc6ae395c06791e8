#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// The editor's top-level window: 1280 x 932 of content, resizable at a fixed aspect ratio between a quarter of
// that size and the monitor. Its close button asks the application to quit.
class StartupWindow : public juce::DocumentWindow
{
public:
    static constexpr int kContentWidth = 1280;
    static constexpr int kContentHeight = 932;

    explicit StartupWindow(const juce::String& title);

    void closeButtonPressed() override;

private:
    juce::ComponentBoundsConstrainer m_constrainer;
};
