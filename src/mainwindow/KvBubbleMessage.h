#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace mainwindow
{
// The content's message bubble: shows an attributed text pointing at a spot and fades out after its time,
// or at the next mouse click.
class KvBubbleMessage : public juce::BubbleComponent, private juce::Timer
{
public:
    static constexpr int kTimerMs = 77;
    static constexpr int kFadeMs = 150;

    explicit KvBubbleMessage(int layoutWidth) : m_layoutWidth(layoutWidth) {}

    // Shows text at target (in the parent's coordinates); timeMs 0 keeps it until a click.
    void ShowText(const juce::AttributedString& text, juce::Rectangle<int> target, int timeMs);

    void getContentSize(int& width, int& height) override;
    void paintContent(juce::Graphics& g, int width, int height) override;

private:
    void timerCallback() override;

    int m_layoutWidth;
    juce::TextLayout m_layout;
    juce::uint32 m_expiryMs = 0;
    int m_clickCount = 0;
};
}
