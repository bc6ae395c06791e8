#include "t3kview/GuidancePanel.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneRow.h"
#include "t3b/Look.h"
#include <gtest/gtest.h>

namespace t3kview
{
namespace
{
juce::Colour PixelOf(juce::Component& component, int x, int y)
{
    return component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f).getPixelAt(x, y);
}
}

// The word mark sits in its box at the top of the bar: "TONE" blue, "3000" red.
TEST(Pictures, TheBarShowsTheWordMark)
{
    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    SearchBar bar(clock, prompts);
    // The mark is 210 x 32 fitted into 192 x 29: scale 29/32, centred across.
    const float scale = 29.0f / 32.0f;
    const float left = SearchBar::kWordMark.getX() + (192.0f - 210.0f * scale) / 2.0f;
    const auto at = [&](float x, float y) {
        return PixelOf(bar, (int) (left + x * scale), (int) (SearchBar::kWordMark.getY() + y * scale));
    };
    EXPECT_EQ(at(11.0f, 17.0f).getARGB(), 0xFF0000FFu) << "the T's stem";
    EXPECT_EQ(at(130.0f, 17.0f).getARGB(), 0xFFFF0000u) << "the 3's neighbour, a zero";
}

// A verified creator's badge follows the name 7 pixels after it; the name gives up room so the badge fits.
TEST(Pictures, AVerifiedCreatorsRowShowsTheBadgeAfterTheName)
{
    const juce::String longName = juce::String::repeatedString("W", 60);
    const struct
    {
        const char* name;
        juce::String creator;
        bool verified;
        int nameWidth;
    } cases[] = {
        { "verified", "ana", true, t3b::TextWidth(t3b::UiFont(t3b::Plain, 15.0f), "ana") },
        { "verified, long name", longName, true, 240 - 7 - 18 },
        { "not verified", "ana", false, -1 },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        t3k::Tone tone;
        tone.title = "Plexi";
        tone.user.username = row.creator;
        tone.user.is_verified = row.verified;
        ToneRow toneRow(tone);
        toneRow.setSize(1232, 56);
        auto& mark = toneRow.GetVerifiedMark();
        EXPECT_EQ(mark.isVisible(), row.verified);
        if (!row.verified)
            continue;
        EXPECT_EQ(mark.getBounds(), juce::Rectangle<int>(600 + row.nameWidth + 7, 19, 18, 18));
        const auto picture = toneRow.createComponentSnapshot(mark.getBounds(), true, 1.0f);
        int blue = 0;
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
            {
                const auto pixel = picture.getPixelAt(x, y);
                blue += pixel.getBlue() > 200 && pixel.getRed() < 80 && pixel.getGreen() < 80 ? 1 : 0;
            }
        EXPECT_GT(blue, 0) << "the badge drawn";
    }
}

// The guidance card's guitar, in its own grey, 26 pixels below the card's top.
TEST(Pictures, TheGuidanceCardShowsTheGuitar)
{
    GuidancePanel panel;
    panel.setSize(1280, 932);
    const int cx = panel.GetCloseButton().getX() - 294;
    const int top = panel.GetCloseButton().getY() - 14;
    // The guitar's upper body (11, 12.5 of its 23 units) in the 52-pixel square at (cx - 26, top + 26).
    const float scale = 52.0f / 23.0f;
    EXPECT_EQ(PixelOf(panel, (int) ((float) cx - 26.0f + 11.0f * scale), (int) ((float) top + 26.0f + 12.5f * scale))
                  .getARGB(),
              0xFFBBC0CAu);
}
}

namespace t3kview
{
namespace
{
juce::MouseEvent MouseAt(juce::Component& component, juce::Point<float> at, juce::Point<float> pressedAt, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &component, &component, now, pressedAt, now, 1, dragged);
}
}

// The word mark names the service's site in its tooltip and opens it on a plain click.
TEST(Pictures, TheWordMarkOpensTheSiteOnAPlainClickOnly)
{
    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    app::RecordingLauncher launcher;
    SearchBar bar(clock, prompts);
    bar.SetSite(launcher, "https://www.tone3000.example");
    const juce::Point<float> onMark(600.0f, 30.0f), offMark(800.0f, 30.0f);
    bar.mouseMove(MouseAt(bar, onMark, onMark, false));
    EXPECT_EQ(bar.getTooltip(), "https://www.tone3000.example");
    EXPECT_EQ(bar.getMouseCursor(), juce::MouseCursor(juce::MouseCursor::PointingHandCursor));
    bar.mouseMove(MouseAt(bar, offMark, offMark, false));
    EXPECT_EQ(bar.getTooltip(), "");

    const struct
    {
        const char* name;
        juce::Point<float> pressedAt, releasedAt;
        bool dragged;
        int opened;
    } cases[] = {
        { "plain click", onMark, onMark, false, 1 },
        { "dragged away and back", onMark, onMark, true, 0 },
        { "released elsewhere", onMark, offMark, true, 0 },
        { "click beside it", offMark, offMark, false, 0 },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        launcher.opened.clear();
        bar.mouseUp(MouseAt(bar, row.releasedAt, row.pressedAt, row.dragged));
        EXPECT_EQ(launcher.opened.size(), row.opened);
        if (row.opened > 0)
        {
            EXPECT_EQ(launcher.opened[0], "https://www.tone3000.example");
        }
    }
}
}
