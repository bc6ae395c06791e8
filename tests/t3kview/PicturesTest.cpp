#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/t3k/Pump.h"
#include "t3kview/GuidancePanel.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneColumns.h"
#include "t3kview/ToneRow.h"
#include "t3b/Colours.h"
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

// A verified creator's badge follows the name 7 pixels after it; the name, which starts at 499 after the avatar,
// gives up room so the badge fits.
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
        { "verified, long name", longName, true, 118 },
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
        EXPECT_EQ(mark.getBounds(), juce::Rectangle<int>(499 + row.nameWidth + 7, 19, 18, 18));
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

// The creator's column starts with the avatar, a 34-pixel circle at the column's text x: the default avatar's grey
// and black while the creator has no picture, nothing outside the circle. The name follows 9 pixels after it, the
// display name when there is one.
TEST(Pictures, AToneRowShowsTheCreatorsAvatarBeforeTheName)
{
    const struct
    {
        const char* name;
        juce::String displayName, username, shown;
    } cases[] = {
        { "display name", "Ana Lopes", "ana", "Ana Lopes" },
        { "no display name", "", "ana", "ana" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        t3k::Tone tone;
        tone.title = "Plexi";
        tone.user.display_name = c.displayName;
        tone.user.username = c.username;
        ToneRow row(tone);
        row.setSize(1264, 56);
        row.setVisible(true);
        EXPECT_EQ(row.CreatorName(), c.shown);
        auto& avatar = row.GetAvatar();
        EXPECT_EQ(avatar.getBounds(), juce::Rectangle<int>(456, 11, 34, 34));
        EXPECT_EQ(avatar.kind, t3b::RemoteArt::Avatar);
        EXPECT_TRUE(avatar.circular);
        EXPECT_EQ(avatar.GetUrl(), "");
        EXPECT_EQ(row.getComponentAt(456 + 17, 28), &row) << "a click there reaches the row";

        const auto picture = row.createComponentSnapshot(row.getLocalBounds(), true, 1.0f);
        EXPECT_EQ(picture.getPixelAt(456 + 6, 11 + 14).getARGB(), 0xFF8D8D92u) << "the default avatar's grey";
        EXPECT_EQ(picture.getPixelAt(456 + 17, 11 + 14).getARGB(), 0xFF000000u) << "its head";
        EXPECT_EQ(picture.getPixelAt(456, 11).getAlpha(), 0) << "outside the circle";
        const auto inked = [&](int x0, int x1) {
            int found = 0;
            for (int y = 18; y < 38; ++y)
                for (int x = x0; x < x1; ++x)
                    found += picture.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
            return found;
        };
        EXPECT_EQ(inked(490, 499), 0) << "between the avatar and the name";
        const int nameWidth = t3b::TextWidth(t3b::UiFont(t3b::Plain, 15.0f), c.shown);
        EXPECT_GT(inked(499, 499 + nameWidth), 20) << "the name";
        EXPECT_EQ(inked(499 + nameWidth + 1, 654), 0) << "nothing after it";
    }
}

// The gear and format columns show badges 24 high, centred on the row at the columns' text x: the gear in its
// row's colours, the format in the neutral ones.
TEST(Pictures, AToneRowDrawsItsGearAndFormatBadgesAtTheirColumns)
{
    t3k::Tone tone;
    tone.title = "Plexi";
    tone.gear = "pedal";
    tone.format = "nam";
    ToneRow row(tone);
    row.setSize(1264, 56);
    const auto picture = row.createComponentSnapshot(row.getLocalBounds(), true, 1.0f);
    const auto font = t3b::UiFont(t3b::Plain, 14.0f);
    const struct
    {
        const char* name;
        ToneColumnIndex column;
        int width;
        juce::uint32 fill;
    } badges[] = {
        { "gear", kTypeColumn, t3b::TextWidth(font, "Pedal") + 20, 0xFF1F3A22u },
        { "format", kFormatColumn, t3b::TextWidth(font, "NAM A2") + 20, 0xFF3A3A3Au },
    };
    for (const auto& badge : badges)
    {
        SCOPED_TRACE(badge.name);
        const int x = ToneColumns()[badge.column].textX;
        EXPECT_EQ(picture.getPixelAt(x + 4, 28).getARGB(), badge.fill);
        EXPECT_EQ(picture.getPixelAt(x + badge.width - 4, 28).getARGB(), badge.fill);
        EXPECT_EQ(picture.getPixelAt(x + 4, 17).getARGB(), badge.fill) << "from y 16";
        EXPECT_EQ(picture.getPixelAt(x + 4, 38).getARGB(), badge.fill) << "to y 40";
        EXPECT_EQ(picture.getPixelAt(x + 4, 14).getAlpha(), 0) << "above";
        EXPECT_EQ(picture.getPixelAt(x - 2, 28).getAlpha(), 0) << "before";
        EXPECT_EQ(picture.getPixelAt(x + badge.width + 1, 28).getAlpha(), 0) << "after";
    }
}

// The name column's tooltip is the whole title, from x 90 to 431 inclusive over the row's height; elsewhere,
// over the picture too, there is none. The verified badge keeps a tooltip of its own. A row that holds the
// keyboard focus is outlined.
TEST(Pictures, AToneRowsTitleTooltipCoversTheNameColumnOnly)
{
    t3k::Tone tone;
    tone.title = juce::String::repeatedString("Very long title ", 12);
    tone.user.username = "ana";
    tone.user.is_verified = true;
    ToneRow row(tone);
    row.setSize(1264, 56);
    row.setVisible(true);
    const struct
    {
        int x, y;
        bool title;
    } cases[] = { { 90, 28, true }, { 431, 28, true }, { 432, 28, false }, { 89, 28, false },  { 40, 28, false },
                  { 260, 0, true }, { 260, 55, true }, { 260, 56, false }, { 260, -1, false }, { 700, 28, false } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.x) + ", " + juce::String(c.y));
        EXPECT_EQ(row.TooltipAt({ c.x, c.y }), c.title ? tone.title : juce::String());
    }
    auto& mark = row.GetVerifiedMark();
    EXPECT_EQ(row.getComponentAt(mark.getBounds().getCentre()), &mark);
    EXPECT_EQ(mark.getTooltip(), "Verified");

    // Under the mouse: the row on the display, the mouse moved over its name column, off it, and off the row.
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display: the tooltip under the mouse is not tried";
    testsupport::InstallQuietXErrorHandler();
    row.addToDesktop(0);
    const auto origin = row.getScreenPosition();
    const auto moveTo = [&row](juce::Point<int> at) {
        row.getPeer()->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at.toFloat(), {},
                                        juce::MouseInputSource::defaultPressure,
                                        juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    };
    moveTo({ 431, 20 });
    EXPECT_EQ(row.getTooltip(), tone.title);
    moveTo({ 432, 20 });
    EXPECT_EQ(row.getTooltip(), "");
    moveTo({ 260, 20 });
    moveTo({ 260, 80 });
    EXPECT_EQ(row.getTooltip(), "") << "the mouse left the row";

    // Holding the keyboard focus, the row is highlighted and outlined in the focus ring's colour.
    juce::Desktop::setMousePosition(origin + juce::Point<int>(600, 200));
    row.grabKeyboardFocus();
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return row.hasKeyboardFocus(false); }));
    const auto focused = row.createComponentSnapshot(row.getLocalBounds(), true, 1.0f);
    EXPECT_EQ(focused.getPixelAt(0, 28), t3b::colours::focusRing);
    EXPECT_EQ(focused.getPixelAt(1263, 28), t3b::colours::focusRing);
    EXPECT_EQ(focused.getPixelAt(600, 0), t3b::colours::focusRing);
    EXPECT_EQ(focused.getPixelAt(1, 28), t3b::colours::rowHover);
    row.removeFromDesktop();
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
    bar.SetRowMode(SearchBar::kSummaryRow);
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
