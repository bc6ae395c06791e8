#include "t3kview/GuidancePanel.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneColumns.h"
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
        { "verified, long name", longName, true, ToneColumns()[kCreatorColumn].textWidth - 7 - 18 },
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
        EXPECT_EQ(mark.getBounds(),
                  juce::Rectangle<int>(ToneColumns()[kCreatorColumn].textX + row.nameWidth + 7, 19, 18, 18));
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
juce::MouseEvent MouseAt(juce::Component& component, juce::Point<float> at, juce::Point<float> pressedAt, bool dragged,
                         juce::ModifierKeys mods = {})
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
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
// A tone row opens on a plain click, and, once it has the keyboard, on Space or Return; a pop-up click, a
// Ctrl-click, a drag, a release off the row and a key with a modifier open nothing.
TEST(Pictures, AToneRowOpensOnAPlainClickSpaceOrReturn)
{
    t3k::Tone tone;
    tone.title = "Plexi";
    ToneRow row(tone);
    row.setSize(1232, 56);
    EXPECT_TRUE(row.getWantsKeyboardFocus());
    int opened = 0;
    row.onOpen = [&] { ++opened; };
    const juce::Point<float> on(700.0f, 28.0f), off(700.0f, 80.0f);
    const auto left = juce::ModifierKeys::leftButtonModifier;
    const struct
    {
        const char* name;
        juce::Point<float> releasedAt;
        bool dragged;
        juce::ModifierKeys mods;
        int opened;
    } clicks[] = {
        { "plain click", on, false, left, 1 },
        { "right click", on, false, juce::ModifierKeys::rightButtonModifier, 0 },
        { "Ctrl-click", on, false, juce::ModifierKeys(left | juce::ModifierKeys::ctrlModifier), 0 },
        { "drag", on, true, left, 0 },
        { "released off the row", off, false, left, 0 },
    };
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.name);
        opened = 0;
        row.mouseUp(MouseAt(row, click.releasedAt, on, click.dragged, click.mods));
        EXPECT_EQ(opened, click.opened);
    }
    const struct
    {
        const char* name;
        juce::KeyPress key;
        bool opens;
    } keys[] = {
        { "Space", juce::KeyPress(juce::KeyPress::spaceKey), true },
        { "Return", juce::KeyPress(juce::KeyPress::returnKey), true },
        { "Shift+Return", juce::KeyPress(juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0), false },
        { "Ctrl+Space", juce::KeyPress(juce::KeyPress::spaceKey, juce::ModifierKeys::ctrlModifier, 0), false },
        { "a letter", juce::KeyPress('a'), false },
    };
    for (const auto& key : keys)
    {
        SCOPED_TRACE(key.name);
        opened = 0;
        EXPECT_EQ(row.keyPressed(key.key), key.opens) << "taken";
        EXPECT_EQ(opened, key.opens ? 1 : 0);
    }
}

// The status row fits its line beside the sort box by cutting the query inside its quotes, as long as a cut
// fits, and names the whole query in its tooltip while cut; the announcement keeps the whole line.
TEST(Pictures, TheStatusRowCutsALongQueryInsideItsQuotes)
{
    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    SearchBar bar(clock, prompts);
    bar.ShowSummary(true);
    const int avail = 1190 - 2 * SearchBar::SortBoxWidth();
    const auto font = t3b::UiFont(t3b::Plain, 16.0f);
    const juce::String open(juce::CharPointer_UTF8("\xe2\x80\x9c")), close(juce::CharPointer_UTF8("\xe2\x80\x9d")),
        ellipsis(juce::CharPointer_UTF8("\xe2\x80\xa6"));
    const auto longQuery = juce::String::repeatedString("W", 300);
    const struct
    {
        const char* name;
        juce::String query, gear;
        bool cut;
    } cases[] = {
        { "a short query, whole", "fuzz", "", false },
        { "a long query, cut", longQuery, "", true },
        { "no room for the query", "fuzz", juce::String::repeatedString("Gear ", 80), true },
        { "no query, never cut", "", juce::String::repeatedString("Gear ", 80), false },
    };
    const juce::Point<float> onRow(600.0f, (float) bar.GetStatusRowTop() + 10.0f);
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        const auto summary = SearchSummaryOf(25, 3000, true, row.query, row.gear);
        bar.SetSummary(summary);
        const auto shown = bar.GetShownSummary();
        bar.mouseMove(MouseAt(bar, onRow, onRow, false));
        if (!row.cut)
        {
            EXPECT_EQ(shown, summary.Line());
            EXPECT_EQ(bar.getTooltip(), "");
            continue;
        }
        EXPECT_EQ(bar.getTooltip(), row.query) << "the whole query";
        ASSERT_TRUE(shown.startsWith(summary.text + open)) << shown;
        ASSERT_TRUE(shown.endsWith(ellipsis + close + summary.suffix)) << shown;
        const auto kept = shown.substring(summary.text.length() + 1, shown.length() - summary.suffix.length() - 2);
        EXPECT_TRUE(row.query.startsWith(kept));
        const auto withNext =
            summary.text + open + row.query.substring(0, kept.length() + 1) + ellipsis + close + summary.suffix;
        if (row.gear.isEmpty())
        {
            EXPECT_GT(kept.length(), 10) << "as much of the query as fits";
            EXPECT_LE(t3b::TextWidth(font, shown), avail);
        }
        else
        {
            EXPECT_EQ(kept, "") << "the quotes hold the ellipsis alone";
        }
        EXPECT_GT(t3b::TextWidth(font, withNext), avail) << "one character more would not fit";
    }
    bar.mouseMove(MouseAt(bar, { 600.0f, 10.0f }, { 600.0f, 10.0f }, false));
    EXPECT_EQ(bar.getTooltip(), "") << "above the row";
}
}
