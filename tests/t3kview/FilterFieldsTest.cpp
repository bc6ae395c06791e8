/*
 * Checks when the filter fields ask for suggestions, which replies they show and what a choice
 * writes back. Time moves only by the manual clock: a test types, advances the clock and calls the
 * timer callback itself, so no real waiting decides the result. Requests land in a list with their
 * reply callbacks, which lets a test answer late, twice or out of order. Menus are recorded as
 * text and answered from the prompt script, and those answers arrive through the message loop. The
 * tests need an X display and are skipped without one.
 */
#include "support/Display.h"
#include "support/t3k/Pump.h"
#include "t3kview/FilterFields.h"
#include <gtest/gtest.h>
// After JUCE's GUI headers, whose names the X11 macros would break.
#include <X11/Xlib.h>

namespace filterfieldstest
{
using t3ktest::pumpUntil;

juce::Array<t3b::SUGGESTION> List(std::initializer_list<t3b::SUGGESTION> items)
{
    juce::Array<t3b::SUGGESTION> list;
    for (const auto& item : items)
        list.add(item);
    return list;
}

// The fields on the desktop (suggestions are asked only for a field on screen), a clock that moves when told
// and a provider that keeps its replies for the test to send.
struct Filters : ::testing::Test
{
    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    // Declared after the clock and the prompts because members are built in order and this one
    // takes both.
    t3kview::FilterFields fields { clock, prompts };
    struct Asked
    {
        int field;
        juce::String term;
        // Kept so that a test decides when the answer comes, and may send more than one.
        t3kview::FilterFields::Reply reply;
    };
    std::vector<Asked> asked;
    std::vector<juce::StringArray> menus;
    int searches = 0;

    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        // Xlib's default handler ends the process on an error; this one ignores it, so a stray
        // window error does not take the whole test run down.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        fields.setBounds(0, 0, 600, 40);
        fields.addToDesktop(0);
        fields.setVisible(true);
        fields.onSuggestionsRequested = [this](t3b::MORE_FIELD field, const juce::String& term,
                                               t3kview::FilterFields::Reply reply) {
            asked.push_back({ field, term, std::move(reply) });
        };
        fields.onSearch = [this] { ++searches; };
        prompts.onMenu = [this](const juce::PopupMenu& menu, const app::UiPrompts::MenuPlacement&) {
            juce::StringArray items;
            // A disabled item is recorded with "(off) " in front, so one string comparison checks
            // the text and the state together.
            for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
                items.add((it.getItem().isEnabled ? "" : "(off) ") + it.getItem().text);
            menus.push_back(items);
        };
    }

    // The user types: the field changes and the clock moves on by stepMs.
    void type(int field, const juce::String& text, int stepMs)
    {
        // The text is set without a change notification, so the user's edit is reported by hand on
        // the next line.
        fields.Field(field).setText(text, false);
        fields.TextChangedByUser(field);
        clock.Advance(stepMs);
        fields.timerCallback(); // an early wake-up asks nothing while the pause is short
    }

    void pause()
    {
        clock.Advance(t3kview::FilterFields::kDelayMs);
        fields.timerCallback();
    }
};

// Each keystroke starts the wait anew: ten of them 200 ms apart ask nothing. After the last one
// 200 + 49 = 249 ms is still too early, and one more makes the 250 ms at which the whole word is
// asked for once.
TEST_F(Filters, KeystrokesUnderTheDelayAskOnceAfterTheLast)
{
    const juce::String word = "marshallxy";
    for (int i = 1; i <= 10; ++i)
        type(t3b::MAKES, word.substring(0, i), 200);
    EXPECT_TRUE(asked.empty());
    clock.Advance(49);
    fields.timerCallback();
    EXPECT_TRUE(asked.empty());
    clock.Advance(1);
    fields.timerCallback();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].field, t3b::MAKES);
    EXPECT_EQ(asked[0].term, word);

    // Emptied and typed again, the same term asks nothing; another term asks again.
    type(t3b::MAKES, "", 10);
    type(t3b::MAKES, word, 10);
    pause();
    EXPECT_EQ(asked.size(), 1u);
    type(t3b::MAKES, "", 10);
    pause();
    EXPECT_EQ(asked.size(), 1u) << "an empty term asks nothing";
}

// A reply counts only while its term is still the one in the field. "Mar" is answered after the
// user has gone on to "Marb", so that list is dropped.
TEST_F(Filters, AStaleReplyIsNotShownAndACurrentOneIs)
{
    type(t3b::TAGS, "Alpha, Mar", 10);
    pause();
    type(t3b::TAGS, "Alpha, Marb", 10);
    pause();
    ASSERT_EQ(asked.size(), 2u);
    asked[0].reply(List({ { "Marble", "" } }));
    ASSERT_TRUE(t3ktest::pumpPosted());
    EXPECT_TRUE(menus.empty()) << "the user typed on";
    EXPECT_FALSE(fields.IsOpen());

    asked[1].reply(List({}));
    EXPECT_TRUE(menus.empty()) << "nothing to show";
    asked[1].reply(List({ { "Marble", "3 tones" }, { "Alpha", "1 tone" } }));
    ASSERT_EQ(menus.size(), 1u);
    // Alpha is already one of the field's terms, so it is listed but cannot be chosen.
    EXPECT_EQ(menus[0], juce::StringArray("Marble   3 tones", "(off) Alpha   1 tone"));
    EXPECT_TRUE(fields.IsOpen());
    asked[1].reply(List({ { "Other", "" } }));
    EXPECT_EQ(menus.size(), 1u) << "one menu at a time";
    // No menu answer is queued, so the menu closes without a choice.
    ASSERT_TRUE(pumpUntil([&] { return !fields.IsOpen(); }));
    EXPECT_EQ(fields.Field(t3b::TAGS).getText(), "Alpha, Marb") << "a dismissal changes nothing";
    EXPECT_EQ(searches, 0);
}

// Only the term being typed is replaced, and the ones before it stay. Commas separate terms, so a
// chosen name that holds one is put in quotes: "Alpha, Smi" with Smith, John becomes Alpha,
// "Smith, John".
TEST_F(Filters, AChoiceIsWrittenIntoTheFieldAndSearches)
{
    const struct
    {
        const char* typed;
        t3b::SUGGESTION chosen;
        const char* result;
    } cases[] = {
        { "Alpha, Mar", { "Marble", "" }, "Alpha, Marble" },
        { "Alpha, Smi", { "Smith, John", "" }, "Alpha, \"Smith, John\"" },
        { "mar", { "Marsh", "9 tones" }, "Marsh" },
    };
    for (const auto& c : cases)
    {
        asked.clear();
        type(t3b::CREATORS, c.typed, 10);
        pause();
        ASSERT_EQ(asked.size(), 1u) << c.typed;
        const int before = searches;
        // Queued before the reply is sent, because the reply opens the menu that takes it. Item
        // numbers start at 1.
        prompts.menuAnswers.push_back(1);
        asked[0].reply(List({ c.chosen }));
        ASSERT_TRUE(pumpUntil([&] { return searches == before + 1; })) << c.typed;
        EXPECT_EQ(fields.Field(t3b::CREATORS).getText(), c.result);
        EXPECT_FALSE(fields.IsOpen());
    }
    // The chosen text counts as asked: pausing on it asks nothing.
    asked.clear();
    type(t3b::CREATORS, "Marsh", 10);
    pause();
    EXPECT_TRUE(asked.empty());
}
}

namespace filterfieldstest
{
// The clear glyph empties the field and searches once; the emptied field asks for no suggestions.
TEST_F(Filters, TheClearGlyphEmptiesTheFieldAndSearchesOnce)
{
    type(t3b::MAKES, "marsh", 10);
    auto& box = fields.Box(t3b::MAKES);
    const auto clear = box.ClearArea();
    ASSERT_FALSE(clear.isEmpty());
    const auto at = clear.getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    // A press made up at the centre of the glyph and handed straight to the box, so the real
    // pointer plays no part.
    box.mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                   0.0f, &box, &box, now, at, now, 1, false));
    EXPECT_EQ(fields.Field(t3b::MAKES).getText(), "");
    EXPECT_EQ(searches, 1);
    // Only 10 ms had passed since typing, so a request for "marsh" was still due. Clearing has to
    // drop it, or it would go out now.
    pause();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(box.ClearArea().isEmpty());
}
}
