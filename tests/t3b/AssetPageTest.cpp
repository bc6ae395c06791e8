/*
 * Drives the tone page and its models panel by hand: a test builds a tone or models in code,
 * passes them to SetTone or SetModels, calls the handlers a user's click or mouse release would
 * reach, and reads back texts, bounds and recorded calls. Results arrive by two routes, the
 * launcher's list of opened addresses and the page's callbacks. Both lists and counters grow
 * through a test, so the order of steps matters and later expectations include what earlier steps
 * added. Pixel positions depend on the page width that the fixture sets.
 */
#include "t3b/AssetPageModels.h"
#include <gtest/gtest.h>

namespace t3b
{
namespace
{
// Builds a mouse release with its press. For a drag the press is placed 30 pixels to the left and
// the dragged flag is set, so a release at x 30 has its press at x 0, and code that checks either
// the distance or the flag sees a drag.
juce::MouseEvent MouseUpAt(juce::Component& component, juce::Point<float> at, bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &component, &component, now, dragged ? at.translated(-30.0f, 0.0f) : at, now, 1, dragged);
}

// The default raw text parses to an object without keys, which gives a row no training details. A
// test that needs details passes its own JSON.
t3k::Model ModelNamed(const juce::String& name, const char* raw = "{}")
{
    t3k::Model model;
    model.name = name;
    model.raw = juce::JSON::parse(juce::String(raw));
    return model;
}

// Tags and the favourites count keep their defaults here; a test that needs them sets them on the
// returned tone before SetTone.
t3k::Tone ToneWith(const juce::String& description, const juce::StringArray& links = {})
{
    t3k::Tone tone;
    tone.id = 7;
    tone.title = "Plexi";
    tone.description = description;
    tone.links = links;
    tone.url = "https://www.tone3000.example/tones/7";
    return tone;
}
}

// The launcher is declared before the page because the page keeps a pointer to it: members are
// destroyed in reverse order, so the page goes first. GoogleTest builds a new fixture for each
// test, so the list of opened addresses starts empty.
struct TonePage : ::testing::Test
{
    app::RecordingLauncher launcher;
    AssetPage page;

    void SetUp() override
    {
        page.launcher = &launcher;
        // At this width the content column runs from x 262 to x 1022, 760 wide, and the positions
        // expected below are measured from those edges.
        page.setSize(1264, 100);
    }
};

TEST_F(TonePage, TagsGiveOneChipEachThatReportsTheTrimmedTag)
{
    auto tone = ToneWith({});
    // The three spellings of rock fold into one chip and the blank name gives none. The long row
    // of Ws is wider than the column, so its chip is held at 760.
    for (const auto* name : { "rock", " Rock ", "ROCK", "  ",
                              "W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W "
                              "W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W" })
    {
        t3k::Taxonomy tag;
        tag.name = name;
        tone.tags.add(tag);
    }
    juce::StringArray searched;
    page.onSearchTag = [&](const juce::String& tag) { searched.add(tag); };
    page.SetTone(tone);
    const auto& chips = page.GetTagChips();
    ASSERT_EQ(chips.size(), 2u);
    EXPECT_EQ(chips[0]->getTitle(), "Search tag ROCK");
    EXPECT_EQ(chips[0]->getHeight(), 22);
    EXPECT_EQ(chips[1]->getWidth(), 760);
    EXPECT_EQ(chips[1]->getX(), 262) << "a chip that does not fit starts a new line";
    // Lines of chips are 26 apart: a chip's height of 22 and a gap of 4.
    EXPECT_EQ(chips[1]->getY(), chips[0]->getY() + 26);
    chips[0]->onClick();
    // The title shows the tag in upper case, but the callback gets the first spelling as it was
    // written.
    EXPECT_EQ(searched, juce::StringArray("rock"));
}

// A line of text is 24 high and the collapsed box holds 120. Five lines fill it exactly and need
// no button; six need 144, so the box stays at 120 and the button appears.
TEST_F(TonePage, ATallDescriptionCollapsesUntilShowMore)
{
    const struct
    {
        const char* text;
        int boxHeight;
        bool showMore;
    } cases[] = {
        { "a\nb\nc\nd\ne", 120, false },
        { "a\nb\nc\nd\ne\nf", 120, true },
    };
    for (const auto& c : cases)
    {
        page.SetTone(ToneWith(c.text));
        EXPECT_EQ(page.GetDescriptionBox().getHeight(), c.boxHeight) << c.text;
        EXPECT_EQ(page.GetShowMoreButton().isVisible(), c.showMore) << c.text;
    }
    // The callback is attached after the cases have run, so the count covers the click alone.
    int relaid = 0;
    page.onLayoutChanged = [&] { ++relaid; };
    // Taken while the six-line text is still collapsed; expanding it must add 144 - 120 = 24 to
    // the whole page.
    const int collapsedHeight = page.getHeight();
    page.GetShowMoreButton().onClick();
    EXPECT_EQ(page.GetDescriptionBox().getHeight(), 144);
    EXPECT_EQ(page.GetShowMoreButton().getButtonText(), "SHOW LESS");
    EXPECT_EQ(page.getHeight(), collapsedHeight + 24);
    EXPECT_EQ(relaid, 1);

    page.SetTone(ToneWith({}, { "https://a.example" }));
    EXPECT_EQ(page.GetDescriptionBox().ContentHeight(), 26) << "rows alone have no gap above them";
    page.SetTone(ToneWith({}));
    EXPECT_FALSE(page.GetDescriptionBox().isVisible());
}

TEST_F(TonePage, LinksOpenOnlyWebAddressesAndNeverAfterADrag)
{
    // The three links give two rows, as the first is trimmed and the blank one is dropped. The
    // address inside the text ends in a full stop that must not become part of what is opened.
    page.SetTone(ToneWith("See https://b.example/y. for more", { " example.com ", "https://a.example/x", " " }));
    auto& box = page.GetDescriptionBox();
    ASSERT_EQ(box.rows.size(), 2u);
    EXPECT_EQ(box.rows[0].label, "example.com");
    // Rows are 26 high and start here, so an offset of 5 falls in the first row and 31 in the
    // second.
    const float rowsTop = (float) box.RowsTop();

    box.UpdateHover({ 30.0f, rowsTop + 5.0f });
    EXPECT_EQ(box.hoverRow, 0);
    EXPECT_EQ(box.getTooltip(), "example.com");
    box.mouseUp(MouseUpAt(box, { 30.0f, rowsTop + 5.0f }, false));
    EXPECT_TRUE(launcher.opened.isEmpty()) << "a bare domain shows but opens nothing";

    box.mouseUp(MouseUpAt(box, { 30.0f, rowsTop + 31.0f }, true));
    EXPECT_TRUE(launcher.opened.isEmpty()) << "a dragged press opens nothing";
    box.mouseUp(MouseUpAt(box, { 30.0f, rowsTop + 31.0f }, false));
    // The label starts at x 28, so this point is 2 pixels past its end. The link is as wide as its
    // label, not as wide as the row.
    box.UpdateHover({ 28.0f + box.rows[1].layout.Width() + 2.0f, rowsTop + 31.0f });
    EXPECT_EQ(box.hoverRow, -1) << "right of the label is not the link";

    // Measuring the words before the address with the text's font puts the click just inside the
    // address, whatever widths the installed font has.
    const float linkX = UiFont(Plain, 15.0f).getStringWidthFloat("See ") + 4.0f;
    box.mouseUp(MouseUpAt(box, { linkX, 10.0f }, false));
    EXPECT_EQ(box.getTooltip(), "") << "text links have no tooltip";
    // The list holds both successful clicks in order, the row first and the address in the text
    // second; the bare domain and the drag added nothing.
    EXPECT_EQ(launcher.opened, juce::StringArray("https://a.example/x", "https://b.example/y"));
}

TEST_F(TonePage, TheCoverFollowsTheHeaderWithin120To380)
{
    auto tone = ToneWith({});
    page.SetTone(tone);
    // The header's height depends on font metrics, so the short title is checked against the
    // limits and not against one exact size.
    const auto cover = page.GetCover().getBounds();
    EXPECT_EQ(cover.getPosition(), juce::Point<int>(262, 16));
    EXPECT_GE(cover.getWidth(), 120);
    EXPECT_LE(cover.getWidth(), 380);
    EXPECT_EQ(cover.getWidth(), cover.getHeight());

    // repeatedString is static and ignores the string it is called on, so the title is 60 copies,
    // long enough to push the cover to its upper limit.
    tone.title = juce::String("Long title ").repeatedString("Long title ", 60);
    page.SetTone(tone);
    EXPECT_EQ(page.GetCover().getWidth(), 380);

    // With no width yet, Layout falls back to 1280.
    page.setSize(0, 100);
    page.Layout();
    EXPECT_EQ(page.getWidth(), 1280);
}

TEST_F(TonePage, FavouriteWithoutAClientIsUndoneAtOnceAndTheLinkIsCopied)
{
    auto tone = ToneWith({});
    tone.favorites_count = 4;
    page.SetTone(tone);
    // Without a client the change cannot be sent, so the handler has already restored the flag,
    // the count and the button's title when it returns, and the page is not left busy.
    page.GetFavoriteButton().onClick();
    EXPECT_FALSE(page.GetTone().is_favorite);
    EXPECT_EQ(page.GetTone().favorites_count, 4);
    EXPECT_FALSE(page.IsFavoriteBusy());
    EXPECT_EQ(page.GetFavoriteButton().getTitle(), "Favorite");

    page.GetShareButton().onClick();
    // This goes through the system clipboard and replaces whatever it held.
    EXPECT_EQ(juce::SystemClipboard::getTextFromClipboard(), tone.url);
    EXPECT_TRUE(page.ShowsLinkCopied());
    EXPECT_TRUE(page.GetViewButton().isVisible());
    page.GetViewButton().onClick();
    EXPECT_EQ(launcher.opened, juce::StringArray(tone.url));

    // The page works on the tone it was last given, so the change to this local one counts after
    // SetTone. With no address the View button goes, and Share moves to the right edge, 262 + 760
    // = 1022.
    tone.url.clear();
    page.SetTone(tone);
    EXPECT_FALSE(page.GetViewButton().isVisible());
    EXPECT_EQ(page.GetShareButton().getRight(), 1022) << "two pills end at the header's right edge";
}

TEST_F(TonePage, ModelsPanelLaysOutSelectsAndInstallsInRowOrder)
{
    auto& panel = page.GetModelsPanel();
    EXPECT_EQ(panel.GetMessage(), "Loading models...");
    EXPECT_EQ(panel.Layout(900), 88) << "a hidden box leaves the message band";
    panel.SetModels({});
    EXPECT_EQ(panel.GetMessage(), "This asset has no NAM A2 models.");
    EXPECT_EQ(panel.HeadingText(), "Models");

    panel.SetModels({ ModelNamed("One") });
    EXPECT_EQ(panel.HeadingText(), "1 model");
    EXPECT_EQ(panel.NaturalWidth(), 760);
    panel.SetModels({ ModelNamed("A"), ModelNamed("B"), ModelNamed("C") });
    EXPECT_EQ(panel.HeadingText(), "3 models");
    int relaid = 0;
    page.onLayoutChanged = [&] { ++relaid; };
    juce::Array<juce::Array<t3k::Model>> installs;
    page.onInstall = [&](const juce::Array<t3k::Model>& models) { installs.add(models); };

    // Expands the middle row. A collapsed row is 47 high and an expanded one 83, so the rows start
    // at 57, 57 + 47 = 104 and 104 + 83 = 187. The last ends at 234, one more pixel makes the box
    // 235, and the panel adds 48 to that.
    panel.RowAt(1).GetNameBox().onClick();
    EXPECT_EQ(relaid, 1);
    EXPECT_EQ(panel.RowAt(0).getY(), 57);
    EXPECT_EQ(panel.RowAt(1).getY(), 104);
    EXPECT_EQ(panel.RowAt(2).getY(), 187);
    EXPECT_EQ(panel.GetBox().getHeight(), 235);
    EXPECT_EQ(panel.getHeight(), 283);
    EXPECT_TRUE(panel.RowAt(2).isLast);
    EXPECT_EQ(panel.GetExpandButton().getButtonText(), "Expand all");

    EXPECT_EQ(panel.GetSelectAllLabel().getButtonText(), "Select all");
    EXPECT_EQ(panel.GetInstallButton().GetVariant(), 2);
    // A real click changes the state and then runs onClick. The state is set silently here so that
    // the handler runs once, from the next line.
    panel.RowAt(2).GetSelectBox().setToggleState(true, juce::dontSendNotification);
    panel.RowAt(2).GetSelectBox().onClick();
    EXPECT_EQ(panel.GetSelectAllLabel().getButtonText(), "1 selected");
    // A partial selection is shown as mixed with the toggle state off, which is why the next click
    // on this box selects the rest instead of clearing.
    EXPECT_TRUE(panel.GetSelectAllBox().IsMixed());
    EXPECT_FALSE(panel.GetSelectAllBox().getToggleState());
    EXPECT_EQ(panel.GetInstallButton().getButtonText(), "Install selected (1)");
    EXPECT_EQ(panel.GetInstallButton().GetVariant(), 1);

    // From the mixed look the box selects every row; the install keeps row order.
    panel.GetSelectAllBox().setToggleState(true, juce::dontSendNotification);
    panel.GetSelectAllBox().onClick();
    EXPECT_EQ(panel.GetSelectAllLabel().getButtonText(), "3 selected");
    EXPECT_FALSE(panel.GetSelectAllBox().IsMixed());
    panel.GetInstallButton().onClick();
    panel.RowAt(0).GetInstallButton().onClick();
    ASSERT_EQ(installs.size(), 2);
    ASSERT_EQ(installs[0].size(), 3);
    // C was ticked first, yet A leads the list.
    EXPECT_EQ(installs[0][0].name, "A");
    EXPECT_EQ(installs[0][2].name, "C");
    // A row's own button sends that row alone, even while all three are selected.
    EXPECT_EQ(installs[1].size(), 1);

    panel.GetSelectAllLabel().onClick();
    EXPECT_EQ(panel.GetSelectAllLabel().getButtonText(), "Select all");
    panel.GetInstallButton().onClick();
    EXPECT_EQ(installs.size(), 2) << "nothing selected installs nothing";

    panel.GetExpandButton().onClick();
    EXPECT_EQ(panel.GetExpandButton().getButtonText(), "Collapse all");
    EXPECT_EQ(panel.GetBox().getHeight(), 57 + 3 * 83 + 1);
    panel.GetExpandButton().onClick();
    EXPECT_EQ(panel.GetExpandButton().getButtonText(), "Expand all");
    // The name click, Expand all and Collapse all each laid the page out once; selecting and
    // installing did not.
    EXPECT_EQ(relaid, 3);

    panel.SetModels({ ModelNamed(juce::String("Very long model name ").repeatedString("Very long model name ", 20)) });
    page.Layout();
    EXPECT_EQ(panel.NaturalWidth(), 960);
    // A panel wider than the column is centred on it: (760 - 960) / 2 = -100, so it starts at x
    // 162.
    EXPECT_EQ(panel.getX(), (760 - 960) / 2 + 262);
}

TEST_F(TonePage, LogsOpenOnAClickOfAnExpandedRowOnly)
{
    AssetPage::ModelRow row(ModelNamed("A", "{\"log_url\":\"https://t.example/log\",\"esr\":0.01}"));
    row.launcher = &launcher;
    row.setBounds(0, 0, 760, 83);
    // The snapshot is taken for its side effect: painting the row is what sets the area of the
    // logs link. It must be repeated after the row is expanded, before the area is read again.
    row.createComponentSnapshot(row.getLocalBounds());
    EXPECT_TRUE(row.GetLogsLinkArea().isEmpty()) << "a collapsed row draws no details";

    row.expanded = true;
    row.createComponentSnapshot(row.getLocalBounds());
    const auto logs = row.GetLogsLinkArea();
    ASSERT_FALSE(logs.isEmpty());
    EXPECT_GT(logs.getX(), 56 + 21) << "the ESR pill and a separator come first";
    row.mouseUp(MouseUpAt(row, logs.getCentre().toFloat(), true));
    EXPECT_TRUE(launcher.opened.isEmpty());
    row.mouseUp(MouseUpAt(row, logs.getCentre().toFloat(), false));
    EXPECT_EQ(launcher.opened, juce::StringArray("https://t.example/log"));
}
}
