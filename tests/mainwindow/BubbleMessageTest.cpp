/*
 * Checks when a shown bubble goes away and how large it is. ChooseTimerAction takes click counts
 * and times as plain arguments, so its table runs without a timer or a window; the size test shows
 * a real bubble and compares it with a layout of the same text.
 */
#include "mainwindow/KvBubbleMessage.h"
#include <gtest/gtest.h>

using mainwindow::KvBubbleMessage;

// A click since showing removes the bubble at once; its expiry fades it while it is on screen.
TEST(BubbleMessage, TimerActions)
{
    using Action = KvBubbleMessage::TimerAction;
    struct Case
    {
        const char* what;
        // A count above the baseline is a click since showing. Off screen the baseline is 3 +
        // 0xFFFFF, so 10 clicks stay far below it.
        int clicks, baseline;
        // 0 means no time limit; otherwise the time must be past the expiry, so 1000 against 1000
        // still keeps the bubble.
        juce::uint32 now, expiry;
        bool showing;
        Action action;
    };
    const std::vector<Case> cases {
        { "no click, no expiry", 3, 3, 100000, 0, true, Action::Keep },
        { "duration 0 stays until a click", 4, 3, 100000, 0, true, Action::Hide },
        { "before its time", 3, 3, 999, 1000, true, Action::Keep },
        { "at its time", 3, 3, 1000, 1000, true, Action::Keep },
        { "after its time it fades", 3, 3, 1001, 1000, true, Action::FadeOut },
        { "after its time, not on screen", 3, 3, 1001, 1000, false, Action::Hide },
        { "a click before its time, no fade", 4, 3, 500, 1000, true, Action::Hide },
        { "shown off screen: clicks do not count", 10, 3 + 0xFFFFF, 500, 1000, false, Action::Keep },
        { "shown off screen: only its expiry", 10, 3 + 0xFFFFF, 1001, 1000, false, Action::Hide },
    };
    for (const auto& c : cases)
        EXPECT_EQ(KvBubbleMessage::ChooseTimerAction(c.clicks, c.baseline, c.now, c.expiry, c.showing), c.action)
            << c.what;
}

TEST(BubbleMessage, ContentHasItsMargins)
{
    KvBubbleMessage bubble(256);
    int width = -1, height = -1;
    bubble.getContentSize(width, height);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 14);

    juce::AttributedString text;
    text.append("Preset saved.", juce::Font(14.0f), juce::Colours::white);
    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths(text, 256.0f);
    bubble.ShowText(text, { 10, 10, 1, 1 }, 0);
    bubble.getContentSize(width, height);
    // The margins are added before the cut to a whole number: a layout 80.6 wide gives 100.
    EXPECT_EQ(width, (int) (layout.getWidth() + 20.0f));
    EXPECT_EQ(height, (int) (layout.getHeight() + 14.0f));
    EXPECT_TRUE(bubble.isVisible());
}
