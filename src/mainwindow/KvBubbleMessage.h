#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace mainwindow
{
// The content's message bubble: shows an attributed text pointing at a spot and fades out after its time,
// or goes at once at the next mouse click.
class KvBubbleMessage : public juce::BubbleComponent, private juce::Timer
{
public:
    static constexpr int kTimerMs = 77;
    static constexpr int kFadeMs = 150;

    // What the timer does with a shown bubble.
    enum class TimerAction
    {
        Keep,
        Hide, // at once
        FadeOut // then hide
    };
    // A click since showing hides it; a passed expiry (0 = none) fades it while it is on screen.
    static TimerAction ChooseTimerAction(int clickCount, int clickBaseline, juce::uint32 nowMs, juce::uint32 expiryMs,
                                         bool showing);

    explicit KvBubbleMessage(int layoutWidth) : m_layoutWidth(layoutWidth) {}

    // Shows text at target (in the parent's coordinates); timeMs 0 keeps it until a click.
    void ShowText(const juce::AttributedString& text, juce::Rectangle<int> target, int timeMs);

    // The text's size with a margin of 10 at the sides and 7 above and below.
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
