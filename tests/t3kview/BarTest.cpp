#include "t3kview/SearchBar.h"
#include "t3b/Look.h"
#include <gtest/gtest.h>

namespace t3kview
{
namespace
{
struct Bar : ::testing::Test
{
    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    SearchBar bar { clock, prompts };
    int heightChanges = 0;
    int tabs = 0;

    Bar()
    {
        bar.onHeightChanged = [this] { ++heightChanges; };
        bar.onTab = [this](int) { ++tabs; };
    }
};
}

// The Search button is the page's primary pill, drawn in its own look, beside the field and clear of the chips.
TEST_F(Bar, TheSearchButtonIsThePagesPrimaryPill)
{
    auto* button = dynamic_cast<t3b::PillButton*>(bar.findChildWithID("t3k.search.button"));
    ASSERT_NE(button, nullptr) << "not the page's pill button";
    EXPECT_EQ(button, &bar.GetSearchButton());
    EXPECT_EQ(button->getButtonText(), "Search");
    EXPECT_EQ(button->GetVariant(), 1) << "the primary look";
    EXPECT_GE(button->getWidth(), button->GetIdealWidth()) << "its text is cut";
    EXPECT_LE(bar.GetField().getRight(), button->getX());
    EXPECT_LE(button->getRight(), bar.GetFormatChips().getX());

    const auto picture = bar.createComponentSnapshot(button->getBounds());
    const auto fill = picture.getPixelAt(6, picture.getHeight() / 2);
    EXPECT_EQ(fill.getARGB(), button->FillFor(false).getARGB()) << "the pill's own fill, not a default button's";
    int searched = 0;
    bar.onSearch = [&searched] { ++searched; };
    button->triggerClick();
    for (int i = 0; i < 500 && searched == 0; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    EXPECT_EQ(searched, 1) << "a click searches";
}

TEST_F(Bar, ANewBarShowsTheSearchTabWithEveryChoiceAtItsFirst)
{
    EXPECT_EQ(bar.getBounds(), juce::Rectangle<int>(0, 0, 1280, 282));
    EXPECT_EQ(bar.GetTab(), 0);
    EXPECT_EQ(bar.GetSortBox().getButtonText(), "Best Match");
    EXPECT_EQ(bar.GetSortBox().getTitle(), "Sort By: Best Match");
    EXPECT_EQ(bar.GetGearChips().selected, 0);
    EXPECT_EQ(bar.GetGearChips().chips[0]->getButtonText(), "All");
    EXPECT_EQ(bar.GetGearChips().chips.size(), 8u) << "All and the seven gears";
    EXPECT_EQ(bar.GetFormatChips().chips[0]->getButtonText(), "NAM A2 Captures");
    EXPECT_TRUE(bar.GetFormatChips().chips[0]->getToggleState());
    EXPECT_FALSE(bar.GetFormatChips().chips[1]->available) << "Impulse Responses, not available yet";
    EXPECT_FALSE(bar.IsMoreOpen());
    EXPECT_FALSE(bar.GetFilters().isVisible());
    EXPECT_EQ(bar.GetGearKey(), "");

    for (const int tab : { 5, -1 })
    {
        bar.SetTab(tab);
        EXPECT_EQ(bar.GetTab(), 0);
    }
    EXPECT_EQ(heightChanges, 0);
    // Clicking the chosen capture type, or the one not available yet, changes nothing.
    bar.GetFormatChips().chips[1]->onClick();
    bar.GetFormatChips().chips[0]->onClick();
    EXPECT_EQ(bar.GetFormatChips().selected, 0);
}

// The filter row opens under the gear row and makes the bar 342 high, and the status row moves down with it;
// the creators tab has neither row, so leaving it or coming back changes the height too.
TEST_F(Bar, MoreOpensTheFilterRowAndTheHeightFollowsTheTab)
{
    const struct
    {
        const char* what;
        std::function<void(SearchBar&)> act;
        int height;
        int changes;
        bool filters;
        bool gears;
    } steps[] = {
        { "More", [](SearchBar& b) { b.GetMoreButton().onClick(); }, 342, 1, true, true },
        { "the discover tab", [](SearchBar& b) { b.SetTab(1); }, 342, 1, true, true },
        { "the creators tab", [](SearchBar& b) { b.SetTab(2); }, 282, 2, false, false },
        { "More on the creators tab stays hidden", [](SearchBar& b) { b.ToggleMore(); }, 282, 2, false, false },
        { "back on the search tab, More closed", [](SearchBar& b) { b.SetTab(0); }, 282, 2, false, true },
        { "More again", [](SearchBar& b) { b.ToggleMore(); }, 342, 3, true, true },
        { "More closes", [](SearchBar& b) { b.GetMoreButton().onClick(); }, 282, 4, false, true },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.act(bar);
        EXPECT_EQ(bar.GetHeightNeeded(), step.height);
        EXPECT_EQ(heightChanges, step.changes);
        EXPECT_EQ(bar.GetFilters().isVisible(), step.filters);
        EXPECT_EQ(bar.GetGearChips().isVisible(), step.gears);
        EXPECT_EQ(bar.GetMoreButton().chevronOpen, bar.IsMoreOpen());
        EXPECT_EQ(bar.GetSortBox().getY(), step.height - 34 - 6) << "the status row's sort box";
    }
    EXPECT_EQ(tabs, 0) << "SetTab tells no one";
}

// The account button ends at the bar's right edge and is as wide as its label (cut at 260), its picture and, signed
// in, its chevron; signed out it shows "Sign in" and asks for no picture, even when given an address.
TEST_F(Bar, TheAccountButtonShowsTheAccountAndGrowsLeftFromTheRightEdge)
{
    const auto labelWidth = [](const juce::String& text) {
        return juce::jmin(t3b::TextWidth(t3b::UiFont(t3b::Plain, 17.0f), text), 260);
    };
    const juce::String longName = juce::String::repeatedString("W", 80);
    const struct
    {
        bool signedIn;
        juce::String name, avatarUrl, label, title, shownUrl;
        int width;
    } cases[] = {
        { false, {}, {}, "Sign in", "Sign in to TONE3000", {}, labelWidth("Sign in") + 37 },
        { true, "Ana", "https://img.example/ana.png", "Ana", "Account: Ana", "https://img.example/ana.png",
          labelWidth("Ana") + 37 + 24 },
        { true, longName, {}, longName, "Account: " + longName, {}, 260 + 37 + 24 },
        { false,
          "Ana",
          "https://img.example/ana.png",
          "Sign in",
          "Sign in to TONE3000",
          {},
          labelWidth("Sign in") + 37 },
    };
    auto& button = bar.GetAccountButton();
    for (const auto& step : cases)
    {
        bar.SetAccount(step.signedIn, step.name, step.avatarUrl);
        EXPECT_EQ(button.GetLabel(), step.label);
        EXPECT_EQ(button.getTitle(), step.title);
        EXPECT_EQ(button.IsSignedIn(), step.signedIn);
        EXPECT_EQ(button.avatar.GetUrl(), step.shownUrl) << step.label;
        EXPECT_EQ(button.getBounds(), juce::Rectangle<int>(1260 - step.width, 14, step.width, 36)) << step.label;
        EXPECT_EQ(button.avatar.getBounds(), juce::Rectangle<int>(0, 4, 28, 28));
        EXPECT_TRUE(button.avatar.circular);
        bool clicks = true, childClicks = true;
        button.avatar.getInterceptsMouseClicks(clicks, childClicks);
        EXPECT_FALSE(clicks || childClicks) << "a click on the picture is the button's";
    }
}

// Drawn: the gear row's circles in their colours, those not available yet at 45 %; the More toggle at the right
// end of the gear row; the filter row's divider only while it shows.
TEST_F(Bar, TheGearRowIsDrawnAndTheFilterRowBelowItWhenOpen)
{
    auto& gears = bar.GetGearChips();
    const auto pixel = [&](juce::Point<int> at) {
        return bar.createComponentSnapshot(bar.getLocalBounds(), true, 1.0f).getPixelAt(at.x, at.y);
    };
    const auto circleOf = [&](int chip) {
        // Inside the circle (8, 9, 22, 22), left of the gear's picture in its middle.
        return gears.getPosition() + gears.chips[(size_t) chip]->getPosition() + juce::Point<int>(10, 20);
    };
    EXPECT_EQ(gears.getY(), 181);
    EXPECT_EQ(pixel(circleOf(1)).getARGB(), 0xFFC9893Du) << "Amp Only";
    EXPECT_EQ(pixel(circleOf(3)).getARGB(), 0xFF6FBF73u) << "Pedal";
    const auto cab = pixel(circleOf(6));
    const auto expected = juce::Colour(0xFF1F1F1F).interpolatedWith(juce::Colour(0xFFD6B84A), 0.45f);
    EXPECT_NEAR(cab.getRed(), expected.getRed(), 3) << "Cab, dimmed over the options area";
    EXPECT_NEAR(cab.getGreen(), expected.getGreen(), 3);
    EXPECT_EQ(bar.GetMoreButton().getRight(), 1241);
    EXPECT_LT(gears.getRight(), bar.GetMoreButton().getX()) << "the row fits before More";

    EXPECT_EQ(pixel({ 600, 235 }).getARGB(), 0xFF1F1F1Fu) << "the options area";
    EXPECT_NE(pixel({ 600, 236 }).getARGB(), 0xFF2A2A2Au) << "no divider while closed";
    bar.ToggleMore();
    bar.setSize(1280, bar.GetHeightNeeded());
    EXPECT_EQ(pixel({ 600, 236 }).getARGB(), 0xFF2A2A2Au) << "the divider";
    EXPECT_EQ(bar.GetFilters().getBounds(), juce::Rectangle<int>(39, 247, 1202, 38));
    EXPECT_EQ(bar.GetFilters().Box(1).getBounds(), juce::Rectangle<int>(404, 0, 393, 38));
}

// The sort box is a black rounded panel with its text in the primary colour; its outline lightens while its menu
// shows and darkens again after.
TEST(SortBox, OutlineLightensWhileItsMenuShows)
{
    MenuButton box("Sort By");
    box.setButtonText("Best Match");
    box.setSize(230, 34);
    const auto painted = [&] { return box.createComponentSnapshot(box.getLocalBounds(), true, 1.0f); };
    const auto countOf = [](const juce::Image& image, juce::uint32 argb) {
        int found = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                found += image.getPixelAt(x, y).getARGB() == argb ? 1 : 0;
        return found;
    };
    const auto closed = painted();
    EXPECT_EQ(closed.getPixelAt(150, 17).getARGB(), 0xFF000000u) << "the panel";
    EXPECT_EQ(closed.getPixelAt(115, 0).getARGB(), 0xFF4A4A4Au) << "the outline";
    EXPECT_GT(countOf(closed, 0xFFF2F2F2u), 10) << "the text";
    box.open = true;
    const auto open = painted();
    EXPECT_EQ(open.getPixelAt(115, 0).getARGB(), 0xFF6A6A6Au);
    EXPECT_EQ(open.getPixelAt(150, 17).getARGB(), 0xFF000000u);
    box.open = false;
    EXPECT_EQ(painted().getPixelAt(115, 0).getARGB(), 0xFF4A4A4Au);
}
// The status row tells the screen reader of each new line once, with the whole text; an empty line says nothing.
TEST(StatusRow, ANewSummaryIsAnnouncedOnceAndWhole)
{
    struct Recording : StatusAnnouncer
    {
        juce::StringArray said;
        void Announce(const juce::String& text) override { said.add(text); }
    } announcer;
    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    SearchBar bar(clock, prompts);
    bar.SetAnnouncer(announcer);
    const auto longQuery = juce::String::repeatedString("plexi ", 60).trimEnd();
    const auto longSummary = SearchSummaryOf(25, 3000, true, longQuery, {});
    const struct
    {
        const char* name;
        SearchSummary summary;
        juce::StringArray said;
    } steps[] = {
        { "nothing shown", {}, {} },
        { "a first line", SearchSummaryOf(2, 2, false, "", ""), { "2 NAM captures" } },
        { "the same again", SearchSummaryOf(2, 2, false, "", ""), {} },
        { "a long query", longSummary, { longSummary.Line() } },
        { "cleared", {}, {} },
        { "the first line again", SearchSummaryOf(2, 2, false, "", ""), { "2 NAM captures" } },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.name);
        announcer.said.clear();
        bar.SetSummary(step.summary);
        EXPECT_EQ(announcer.said, step.said);
    }
    EXPECT_TRUE(longSummary.Line().contains(longQuery)) << "the query is announced whole";
}
}
