#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace panels::preferences
{
// The Refresh page's bubble: a short text pointing at a button, gone after its time or at a click on it.
class RefreshBubble : public juce::BubbleComponent, private juce::Timer
{
public:
    static constexpr float kLayoutWidth = 320.0f;

    // Shows text at anchor (a sibling of the bubble, or its parent); timeMs 0 or less keeps it until a click.
    void ShowText(const juce::AttributedString& text, juce::Component& anchor, int timeMs);
    juce::String GetText() const { return m_text; }

    void getContentSize(int& width, int& height) override;
    void paintContent(juce::Graphics& g, int width, int height) override;
    void mouseDown(const juce::MouseEvent&) override { setVisible(false); }

private:
    void timerCallback() override;

    juce::TextLayout m_layout;
    juce::String m_text;
};
}
