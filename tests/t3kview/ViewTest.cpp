/*
 * Drives a whole Tone3000View against an HTTP server on this machine and compares the requests it
 * sends with what it shows and stores. A typical test seeds tokens, builds the view, triggers an
 * action and pumps the message loop until the replies have been taken in, then reads the server's
 * log and the components. Tokens must be stored before the view is built, and a scripted reply
 * must be in place before the action that asks for it. A few tests lay out a ToneList on its own
 * and check its geometry and pixels instead.
 */
#include "support/t3k/FakeBrowser.h"
#include "support/t3k/Pump.h"
#include "support/t3k/StandInServer.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"
#include "t3kview/CreatorsPage.h"
#include "t3kview/DiscoverPage.h"
#include "t3kview/MessagePanel.h"
#include "t3kview/ScrollArea.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneColumns.h"
#include "t3kview/ToneList.h"
#include "t3kview/YourTonesPage.h"
#include <gtest/gtest.h>
#include <set>

namespace t3kviewtest
{
using t3ktest::pumpUntil;
using t3ktest::StandInServer;

// A picture as the service serves one: a PNG in one colour.
t3ktest::Reply PngOf(juce::Colour colour, int w, int h)
{
    juce::Image image(juce::Image::RGB, w, h, true);
    juce::Graphics(image).fillAll(colour);
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream(image, png);
    t3ktest::Reply reply;
    // The length is passed explicitly because PNG data contains zero bytes, at which a copy of a C
    // string would stop.
    reply.bytes.assign(static_cast<const char*>(png.getData()), png.getDataSize());
    return reply;
}

const juce::String kSignInText = "Sign in to TONE3000 to search and install NAM captures.";
const juce::String kEndedText = "Your TONE3000 session has ended. Sign in again to search and install NAM captures.";
// Targets are compared as whole strings, so the order of the parameters is part of the
// expectation. The gears are the NAM gear keys joined with underscores, which is how a search for
// all gears is sent.
const juce::String kFirstSearch = "/api/v1/tones/search?page=1&page_size=25&sort=best-match&gears=amp_amp-cab_pedal_"
                                  "outboard_experimental&format=nam&architecture=2";

// Counts the closing calls, so a test can tell one notification from none or from two.
struct RecordingListener : Tone3000View::Listener
{
    int closed = 0;
    void OnViewClosed(Tone3000View&) override { ++closed; }
};

// A view against the stand-in, with its tokens in memory and the fake browser as the system's.
struct View : ::testing::Test
{
    // The view is given the addresses of the store, the browser and the prompts, so these members
    // have to outlive it.
    StandInServer server;
    app::MemorySecretStore store;
    t3ktest::FakeBrowser browser;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<Tone3000View> view;

    void TearDown() override
    {
        // The view goes first because it holds pointers to the other members. The fixture's
        // members are destroyed only after TearDown, so the server is still there while the view
        // and the browser finish.
        view.reset();
        browser.join();
    }

    // Builds the view on the server's current address. What the view takes up when it is built,
    // such as stored tokens, has to be in place before this call: a test that wants a signed-in
    // view calls seedTokens first, and one that wants the sign-in page leaves it out.
    void makeView()
    {
        Tone3000View::Links links;
        links.service.baseUrl = server.baseUrl();
        links.service.clientId = StandInServer::clientId;
        links.store = &store;
        links.launcher = &browser;
        links.prompts = &prompts;
        view = std::make_unique<Tone3000View>("Corvane", links);
    }

    // Tokens the stand-in accepts, stored as a previous run left them.
    void seedTokens(juce::int64 expiresInMs = 3600000, const juce::String& refresh = "refresh-0")
    {
        // Both sides need the pair: grant makes the server accept it, and Save puts it under the
        // names the view looks up. The expiry is an absolute time in milliseconds, by default
        // 3600000 ms, one hour, from now, so the access token is still current when the view
        // starts.
        server.grant("access-0", refresh);
        store.Save("Quillon/TONE3000", "oauth-tokens",
                   "{\"access_token\":\"access-0\",\"refresh_token\":\"" + refresh
                       + "\",\"expires_at\":" + juce::String(juce::Time::currentTimeMillis() + expiresInMs) + "}");
    }

    // Every request so far, one a line, for failure messages.
    juce::String requestList()
    {
        juce::StringArray lines;
        for (const auto& request : server.requests())
            lines.add(request.method + " " + request.target);
        return lines.joinIntoString("\n");
    }

    // Gives the full targets in order of arrival. The match is on the path alone, so a search
    // counts whatever its parameters are, and a test can then compare those parameters.
    juce::StringArray searches()
    {
        juce::StringArray found;
        for (const auto& request : server.requests())
            if (request.path == "/api/v1/tones/search")
                found.add(request.target);
        return found;
    }

    t3kview::ToneList& results() { return view->GetResults(); }
    // True whenever no search request is under way, so on its own it does not show that a search
    // ever ran. The waits therefore pair it with a row count, a request count or the list's
    // loading flag.
    bool settled() { return !view->GetSearchPaging().inFlight; }
};

TEST_F(View, SignedOutShowsTheSignInPageAndAsksNothing)
{
    makeView();
    EXPECT_FALSE(view->IsConnected());
    EXPECT_EQ(view->GetPage(), Tone3000View::kMessagePage);
    EXPECT_EQ(view->GetMessagePanel().GetText(), kSignInText);
    EXPECT_EQ(view->GetMessagePanel().GetButton().getButtonText(), "Sign in");
    // Even an explicit search must not reach the service while signed out. The check below looks
    // at the whole log, so a request for the user or for a token would fail it too.
    view->NewSearch();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(View, StoredTokensFetchTheUserOnceAndSearchOnlyWhenAsked)
{
    seedTokens();
    makeView();
    EXPECT_TRUE(view->IsConnected());
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    // The account name is the sign that the view's first exchange with the server is over.
    // Checking the searches only after it gives a search started by mistake time to show up in the
    // log.
    ASSERT_TRUE(pumpUntil([&] { return view->GetUser().username == "ana"; }));
    EXPECT_TRUE(searches().isEmpty()) << "a hidden view does not search";
    EXPECT_EQ(view->GetSearchBar().GetAccountText(), "ana");

    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 2; }));
    EXPECT_EQ(searches(), juce::StringArray(kFirstSearch));
    EXPECT_EQ(server.count("GET", "/api/v1/user"), 1);
    EXPECT_EQ(results().RowAt(0)->GetTone().title, "Tone 1");
    // Both of the two tones are loaded and no page is left, so the line gives the bare total
    // instead of the "Showing 25 of 26" form.
    EXPECT_EQ(view->GetSearchBar().GetSummaryLine(), "2 NAM captures");
    EXPECT_EQ(results().FooterText(), "End of results");
}

TEST_F(View, PagesArriveAsTheListScrollsToItsEnd)
{
    // With 25 tones to a page, 26 is the smallest number that needs a second page, and that page
    // holds a single tone.
    server.holdSearchTones(26);
    seedTokens();
    makeView();
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 25; }));
    EXPECT_EQ(view->GetSearchBar().GetSummaryLine(), "Showing 25 of 26 NAM captures");
    EXPECT_EQ(searches().size(), 1) << "the first page fills the view: nothing more is asked yet";

    // The list's full height is further than the viewport can scroll, so it stops at the last
    // screenful. That brings the visible bottom to the end of the list, within the 300 pixels at
    // which the next page is asked.
    view->GetScrollArea().setViewPosition(0, results().getHeight());
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 26; }));
    ASSERT_EQ(searches().size(), 2);
    EXPECT_TRUE(searches()[1].startsWith("/api/v1/tones/search?page=2&page_size=25&")) << searches()[1];
    EXPECT_EQ(view->GetSearchBar().GetSummaryLine(), "26 NAM captures");
    EXPECT_TRUE(results().endOfResults);
}

// The view paints through the browser's look: the list's 14-pixel scroll bar shows only its thin grey thumb, and
// the list and its rows take the palette's colours.
TEST_F(View, TheListScrollsWithTheBrowsersThinThumbInThePalettesColours)
{
    // 25 tones are exactly one page: the list is tall enough to need the scroll bar, and no second
    // page can arrive and change the layout between the measurements below.
    server.holdSearchTones(25);
    seedTokens();
    makeView();
    // Addresses are compared, so this has to be the view's own look object and not merely one with
    // the same colours. The scroll bar is checked the same way further down, since it belongs to a
    // child component and inherits the look.
    EXPECT_EQ(&view->getLookAndFeel(), &view->GetBrowserLook());
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 25; }));
    auto& bar = view->GetScrollArea().getVerticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(&bar.getLookAndFeel(), &view->GetBrowserLook());
    const auto barArea = view->getLocalArea(&bar, bar.getLocalBounds());
    EXPECT_EQ(barArea.getWidth(), 14);

    const auto picture = view->createComponentSnapshot(view->getLocalBounds(), true, 1.0f);
    // Counts the pixels in one column of the bar that have exactly the thumb's colour. The picture
    // covers the whole view, which is why the bar's area was first converted to view coordinates.
    const auto thumbColumn = [&](int x) {
        int found = 0;
        for (int y = barArea.getY(); y < barArea.getBottom(); ++y)
            found += picture.getPixelAt(x, y).getARGB() == 0xFF3A3A3Au ? 1 : 0;
        return found;
    };
    EXPECT_GT(thumbColumn(barArea.getCentreX()), 20) << "the thumb";
    // An 8-pixel pill centred in 14 pixels leaves 3 clear on either side, so the column one pixel
    // in must hold none of the thumb's colour.
    EXPECT_EQ(thumbColumn(barArea.getX() + 1), 0) << "an 8-pixel pill in the middle of the bar";
    EXPECT_EQ(picture.getPixelAt(barArea.getCentreX(), barArea.getBottom() - 2),
              picture.getPixelAt(view->getWidth() - 1, barArea.getBottom() - 2))
        << "no track below the thumb: the view's background shows";

    // The list's rounded panel: its header band, the panel under the rows, its outline and no panel in the corner;
    // then the first row's title.
    const auto list = view->getLocalArea(&results(), results().getLocalBounds());
    // The header is 40 pixels high: y + 3 falls in its filled band and y + 39 is its last line,
    // where the dividing line runs. At y + 100, the list's first column is the outline and the
    // next one the panel.
    EXPECT_EQ(picture.getPixelAt(list.getX() + 40, list.getY() + 3).getARGB(), 0xFF222222u) << "the header";
    EXPECT_EQ(picture.getPixelAt(list.getX() + 40, list.getY() + 39).getARGB(), 0xFF333333u) << "the header's line";
    EXPECT_EQ(picture.getPixelAt(list.getX(), list.getY() + 100).getARGB(), 0xFF2A2A2Au) << "the outline";
    EXPECT_EQ(picture.getPixelAt(list.getX() + 1, list.getY() + 100).getARGB(), 0xFF191919u) << "the panel";
    EXPECT_NE(picture.getPixelAt(list.getX(), list.getY()).getARGB(), 0xFF222222u) << "the rounded corner";
    const auto row = view->getLocalArea(results().RowAt(0), results().RowAt(0)->getLocalBounds());
    // Where the glyphs fall depends on the font, so the row is scanned until one pixel has the
    // exact text colour. Smoothed edges blend with the background and do not match; a fully
    // covered pixel does.
    bool titleDrawn = false;
    for (int y = row.getY(); y < row.getBottom() && !titleDrawn; ++y)
        for (int x = row.getX(); x < row.getX() + 560 && !titleDrawn; ++x)
            titleDrawn = picture.getPixelAt(x, y).getARGB() == 0xFFF2F2F2u;
    EXPECT_TRUE(titleDrawn) << "the title in the primary text colour";

    // Scrolled, the column header stays at the top of the scroll area over the rows, square at its top.
    view->GetScrollArea().setViewPosition(0, 300);
    // The header is a child of the list, so its y is in list coordinates. To stay at the top of
    // the viewport it has to move down by as much as the list scrolled up, here 300.
    EXPECT_EQ(results().GetHeader().getY(), 300);
    EXPECT_TRUE(results().HeaderStuck());
    view->GetScrollArea().setViewPosition(0, 0);
    EXPECT_EQ(results().GetHeader().getY(), 0);
    EXPECT_FALSE(results().HeaderStuck());
}

// A creator's avatar comes through the view's image loader, asked once for the rows that share it, and fills
// the circle before the creator's name.
TEST_F(View, TheRowsShowTheirCreatorsAvatarFromTheService)
{
    server.nameCreatorAvatars(true);
    // The picture must be on the server before the view is built and searches, or the rows'
    // request for it would find nothing.
    server.servePicture(StandInServer::creatorAvatarPath(), PngOf(juce::Colours::magenta, 80, 60));
    seedTokens();
    makeView();
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 2; }));
    const auto delivered = [&] {
        return results().RowAt(0)->GetAvatar().GetImage().isValid()
               && results().RowAt(1)->GetAvatar().GetImage().isValid();
    };
    ASSERT_TRUE(pumpUntil(delivered));
    EXPECT_EQ(server.count("GET", StandInServer::creatorAvatarPath()), 1);
    auto& row = *results().RowAt(0);
    EXPECT_EQ(row.GetAvatar().GetUrl(), server.baseUrl() + StandInServer::creatorAvatarPath());
    const auto picture = row.createComponentSnapshot(row.getLocalBounds(), true, 1.0f);
    // The avatar's box is 34 pixels square at (456, 11) in the row, so its middle is at x 456 + 17
    // and y 11 + 17 = 28. The point (456, 11) is the corner of the box, which the circle does not
    // reach.
    EXPECT_EQ(picture.getPixelAt(456 + 17, 28), juce::Colours::magenta) << "the middle of the circle";
    EXPECT_EQ(picture.getPixelAt(456 + 3, 28), juce::Colours::magenta) << "its left side";
    EXPECT_NE(picture.getPixelAt(456, 11), juce::Colours::magenta) << "its corner stays clear";
}

// The pinned header follows the viewport's top down the list and stops 40 pixels above its end; it takes no clicks,
// so a row under it still opens.
TEST_F(View, TheToneListsHeaderStaysPinnedAboveItsEnd)
{
    t3kview::ToneList list;
    // Only the width matters here: Layout replaces the height with the one that the rows and the
    // footer need.
    list.setSize(1264, 1);
    juce::Array<t3k::Tone> tones;
    for (int i = 0; i < 3; ++i)
        tones.add({});
    list.AddTones(tones);
    list.endOfResults = true;
    list.Layout();
    // 40 for the header, 3 x 56 for the rows and 48 for the end text make 256. The header can
    // therefore go down to 256 - 40 = 216 at most, which is where a view top of 500 leaves it; a
    // view top of -16 is held at 0.
    ASSERT_EQ(list.getHeight(), 256);
    const struct
    {
        int viewTop, headerY;
        bool stuck;
    } cases[] = { { -16, 0, false }, { 0, 0, false }, { 100, 100, true }, { 500, 216, true } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.viewTop);
        list.PinHeader(c.viewTop);
        EXPECT_EQ(list.GetHeader().getBounds(), juce::Rectangle<int>(0, c.headerY, 1264, 40));
        EXPECT_EQ(list.HeaderStuck(), c.stuck);
    }
    list.PinHeader(100);
    // getComponentAt finds visible components only, and a component created on its own starts out
    // hidden.
    list.setVisible(true);
    // Pinned at 100, the header covers y 100 to 139, while row 1 spans 96 to 151. The point (400,
    // 110) lies in both, so the result shows which of them receives the mouse.
    EXPECT_EQ(list.getComponentAt(400, 110), list.RowAt(1)) << "the row under the header takes the click";
    list.AddTones(tones);
    // JUCE paints later children over earlier ones. Rows added after the header would cover it
    // unless it is moved back to the last place.
    EXPECT_EQ(list.getIndexOfChildComponent(&list.GetHeader()), list.getNumChildComponents() - 1)
        << "the header stays over rows added later";
}

// The list's header is 40 pixels with the grid's seven titles; its footer follows its state: five placeholder rows
// while loading, the error line over a centred plain "Retry" pill 40 pixels below the last row, "End of results".
// Only a final row with nothing under it goes without its divider.
TEST_F(View, TheToneListsHeaderAndFooterFollowTheColumnGridAndItsState)
{
    const auto tones = [](int count) {
        juce::Array<t3k::Tone> list;
        for (int i = 0; i < count; ++i)
        {
            t3k::Tone tone;
            tone.title = "Tone " + juce::String(i + 1);
            list.add(tone);
        }
        return list;
    };
    // The heights add up as header, rows and footer: 280 is five placeholder rows of 56, 48 the
    // end text and 96 the error with its button. A lastRow of -1 means that no row may be marked
    // as last, because a footer follows or there are no rows.
    const struct
    {
        const char* name;
        int rows;
        bool loading, end;
        const char* error;
        int height;
        juce::String footer;
        int lastRow;
    } cases[] = {
        { "new", 0, false, false, "", 40, "", -1 },
        { "loading", 0, true, false, "", 40 + 280, "", -1 },
        { "three rows at the end", 3, false, true, "", 40 + 168 + 48, "End of results", -1 },
        { "three rows, nothing pending", 3, false, false, "", 40 + 168, "", 2 },
        { "an error under two rows", 2, false, false, "Search failed (HTTP 500)", 40 + 112 + 96,
          "Search failed (HTTP 500)", -1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        t3kview::ToneList list;
        list.setSize(1264, 1);
        list.AddTones(tones(c.rows));
        // Loading is set before the error text because starting to load clears that text, as the
        // end of this test shows. An error assigned first would be lost in a case that also loads.
        list.SetLoading(c.loading);
        list.endOfResults = c.end;
        list.errorText = c.error;
        // Layout comes after the fields are set, since the height, the footer and the rows' last
        // marks all follow from them.
        list.Layout();
        EXPECT_EQ(list.getHeight(), c.height);
        EXPECT_EQ(list.FooterText(), c.footer);
        const auto picture = list.createComponentSnapshot(list.getLocalBounds(), true, 1.0f);
        for (int i = 0; i < c.rows; ++i)
        {
            EXPECT_EQ(list.RowAt(i)->getBounds(), juce::Rectangle<int>(0, 40 + 56 * i, 1264, 56));
            EXPECT_EQ(list.RowAt(i)->isLast, i == c.lastRow) << "row " << i;
            auto& row = *list.RowAt(i);
            // Compares two truth values: whether the row's bottom line, y 55 of 56, has the
            // divider's colour, and whether the row is expected to have something below it.
            EXPECT_EQ(row.createComponentSnapshot(row.getLocalBounds(), true, 1.0f).getPixelAt(600, 55)
                          == t3b::colours::rowDivider,
                      i != c.lastRow)
                << "the divider under row " << i << " only with something below it";
        }
        auto& retry = list.GetRetryButton();
        EXPECT_EQ(retry.isVisible(), juce::String(c.error).isNotEmpty());
        if (!retry.isVisible())
            continue;
        const int width = retry.GetIdealWidth();
        // Reached only by the case with an error, which has two rows: 40 for the header, 2 x 56 =
        // 112 for the rows and a gap of 40 put the button at y 192.
        EXPECT_EQ(retry.getBounds(), juce::Rectangle<int>((1264 - width) / 2, 40 + 112 + 40, width, 36));
        EXPECT_EQ(retry.GetVariant(), 0) << "the plain pill";
        EXPECT_EQ(picture.getPixelAt(retry.getX() + 8, retry.getBounds().getCentreY()).getARGB(), 0xFF141414u)
            << "the pill's fill";
        list.SetLoading(true);
        EXPECT_TRUE(list.errorText.isEmpty());
        EXPECT_FALSE(retry.isVisible()) << "loading again starts from a clean footer";
    }
}

// The header draws each of the seven titles inside its own column, right-aligned ones at their column's end, and
// nothing between the columns; while loading, each placeholder row draws its bars where the row's texts go, in a
// fill whose alpha pulses from 55 to 100 per cent of the palette's.
TEST_F(View, TheToneListsTitlesAndPlaceholdersSitOnTheGrid)
{
    t3kview::ToneList list;
    list.setSize(1264, 1);
    list.SetLoading(true);
    const auto picture = list.createComponentSnapshot(list.getLocalBounds(), true, 1.0f);
    // Counts the pixels that differ from the given ground in a box whose right and bottom limits
    // are excluded. Expecting 0 proves a gap empty, and expecting more than a few proves that
    // something was drawn.
    const auto inked = [&](int x0, int x1, int y0, int y1, juce::Colour ground) {
        int found = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                found += picture.getPixelAt(x, y) != ground ? 1 : 0;
        return found;
    };
    const juce::Colour headerFill(0xFF222222);
    // Each pass checks the gap between the end of the previous column and the start of its own;
    // the first gap is measured from x 12.
    int previousEnd = 12;
    for (const auto& column : t3kview::ToneColumns())
    {
        SCOPED_TRACE(column.title);
        const int width = t3b::TextWidth(t3b::UiFont(t3b::Bold, 14.0f), column.title);
        // A right-aligned title ends where its column ends, so its start depends on its own width.
        // In a column at x 700 that is 80 wide, for instance, a 50-pixel title would start at 700
        // + 80 - 50 = 730.
        const int left = column.rightAligned ? column.textX + column.textWidth - width : column.textX;
        EXPECT_GT(inked(left, left + width, 2, 37, headerFill), 20) << "the title in its place";
        EXPECT_EQ(inked(previousEnd, column.textX, 2, 37, headerFill), 0) << "nothing before the column";
        EXPECT_EQ(inked(left + width + 1, column.textX + column.textWidth, 2, 37, headerFill), 0)
            << "nothing after the title";
        previousEnd = column.textX + column.textWidth;
    }

    const auto panel = t3b::colours::panelFill;
    for (int k = 0; k < t3kview::ToneList::kPlaceholderRows; ++k)
    {
        // The middle of placeholder row k, below the 40-pixel header: 68 for the first row, 124
        // for the second.
        const int centre = 40 + 56 * k + 28;
        // The bar is 53 x 40 = 2120 pixels, and more than 2110 of them must differ from the panel,
        // so at most 9 may stay clear.
        EXPECT_GT(inked(12, 65, centre - 20, centre + 20, panel), 53 * 40 - 10) << "the picture's bar, row " << k;
        EXPECT_EQ(inked(66, 89, centre - 20, centre + 20, panel), 0) << "no bar between picture and name";
        for (const auto& bar : t3kview::PlaceholderBars())
            EXPECT_GT(inked((int) bar.x + 4, (int) (bar.x + bar.width) - 4, centre - 4, centre + 4, panel), 0)
                << "a bar at " << bar.x;
        // The name column runs from x 90 to 431, 342 pixels. 70 per cent of that is about 239, so
        // the bar ends near x 329, and the check starts a little after it at 332.
        EXPECT_EQ(inked(90 + 242, 456, centre - 6, centre + 6, panel), 0) << "the name bar ends at 70 per cent";
    }
    // 0.775 is halfway between 0.55 and 1, and 0.775 x 255 rounds to 198. This has to be read
    // before the message loop is pumped, as the pulse moves on from then.
    EXPECT_EQ(list.PlaceholderColour().getAlpha(), 198) << "0.775 of the opaque fill before the first tick";
    // The set keeps the alphas sorted, so its last element is the highest seen so far and its
    // first the lowest. Sampling on each turn of the message loop is enough, because the waits
    // need just one value near either end.
    std::set<int> alphas;
    ASSERT_TRUE(t3ktest::pumpUntil(
        [&] {
            alphas.insert(list.PlaceholderColour().getAlpha());
            return *alphas.rbegin() > 250;
        },
        60000))
        << "the pulse reaches full alpha";
    ASSERT_TRUE(t3ktest::pumpUntil(
        [&] {
            alphas.insert(list.PlaceholderColour().getAlpha());
            return *alphas.begin() < 145;
        },
        60000))
        << "and falls to 55 per cent";
    // 0.55 x 255 is 140.25, so 140 is the floor. The set still holds the samples of both waits, so
    // this covers the whole time watched.
    EXPECT_GE(*alphas.begin(), 140);
}

TEST_F(View, QueryTextAndEmptyResults)
{
    server.holdSearchTones(0);
    seedTokens();
    makeView();
    // The spaces around the query are trimmed, and the one inside is sent as %20.
    view->GetSearchBar().SetQuery("  fuzz face ");
    view->NewSearch();
    // An empty result leaves the row count at 0, the same as before the search, so the wait has to
    // go by the loading flag.
    ASSERT_TRUE(pumpUntil([&] { return settled() && !results().loading; }));
    ASSERT_EQ(searches().size(), 1);
    EXPECT_TRUE(searches()[0].contains("&query=fuzz%20face&sort=best-match&")) << searches()[0];
    // The opening quote's bytes stand in a literal of their own because a hex escape takes in as
    // many hex digits as follow. Written together with the query, the f of "fuzz" would be read as
    // part of \x9c.
    EXPECT_EQ(results().FooterText(), "No NAM captures for "
                                          + juce::String(juce::CharPointer_UTF8("\xe2\x80\x9c"
                                                                                "fuzz face"
                                                                                "\xe2\x80\x9d"))
                                          + ".");
    EXPECT_EQ(view->GetSearchBar().GetSummaryLine(), "");
}

TEST_F(View, FailedPagesShowTheirTextAndRetryAsksTheSamePage)
{
    // 429 has a fixed text of its own. Other failures name the HTTP status and add the service's
    // error message when the body carries one.
    const struct
    {
        int status;
        const char* body;
        const char* text;
    } cases[] = {
        { 429, "{}", "Too many requests. Wait a moment and try again." },
        { 500, "{\"error\":\"database away\"}", "Search failed (HTTP 500): database away" },
    };
    seedTokens();
    makeView();
    for (const auto& c : cases)
    {
        // A scripted reply is used for one request. The retry further down then gets the server's
        // ordinary answer of two tones, without anything having to be reset between the cases.
        server.script("GET", "/api/v1/tones/search", { c.status, c.body, {}, 0 });
        // The log is shared by all cases, so each one counts from where the previous one stopped.
        // The failed request is then at index before and its retry at before + 1.
        const int before = searches().size();
        view->NewSearch();
        ASSERT_TRUE(pumpUntil([&] { return settled() && !results().loading; }));
        EXPECT_EQ(results().FooterText(), c.text);
        EXPECT_TRUE(results().GetRetryButton().isVisible());

        results().GetRetryButton().onClick();
        ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 2; }));
        ASSERT_EQ(searches().size(), before + 2);
        EXPECT_EQ(searches()[before + 1], searches()[before]) << "the same page again";
        EXPECT_FALSE(results().GetRetryButton().isVisible());
    }
}

TEST_F(View, AReplyOfAnOlderSearchChangesNothing)
{
    seedTokens();
    makeView();
    auto slow = standin::Reply { 200, {}, {}, 400 };
    slow.body = "{\"page\":1,\"page_size\":25,\"total\":1,\"data\":[{\"id\":77,\"title\":\"Old\"}]}";
    server.script("GET", "/api/v1/tones/search", slow);
    view->NewSearch();
    // The old search has to reach the server before the new one starts. Otherwise the slow reply
    // could go to the newer search, and the test would no longer show what happens to an outdated
    // one.
    ASSERT_TRUE(pumpUntil([&] { return searches().size() == 1; }));
    view->GetSearchBar().SetQuery("newer");
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return searches().size() == 2 && settled() && results().RowCount() > 0; }));
    // The stand-in answers one request at a time: the older, slow reply came first and was dropped.
    for (int i = 0; i < results().RowCount(); ++i)
        EXPECT_NE(results().RowAt(i)->GetTone().title, "Old");
    // The dropped reply held one tone and the newer one holds two, so a count of 2 rules out both
    // a replaced list and a mixed one.
    EXPECT_EQ(results().RowCount(), 2);
}

TEST_F(View, SignInThroughTheBrowserLeadsToTheResults)
{
    makeView();
    view->GetMessagePanel().GetButton().onClick();
    view->StartSignIn(); // a second press starts nothing
    EXPECT_EQ(view->GetMessagePanel().GetText(),
              "Finish signing in in your browser. You'll be brought back here automatically.");
    ASSERT_TRUE(pumpUntil([&] { return view->IsConnected() && view->GetUser().username == "ana"; }))
        << view->GetMessagePanel().GetText();
    {
        // The list of opened addresses is guarded by the browser's mutex, and the inner braces
        // release it before the test goes on. One entry, although signing in was started twice,
        // shows that the second start was ignored.
        std::lock_guard<std::mutex> lock(browser.lock);
        EXPECT_EQ(browser.opened.size(), 1);
    }
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_EQ(server.count("GET", "/api/v1/user"), 1);
    // Nothing was seeded in this test, so the stored tokens can only come from the sign-in that
    // just finished.
    EXPECT_TRUE(store.Contains("Quillon/TONE3000", "oauth-tokens"));
}

TEST_F(View, CancelledOrFailedSignInShowItsPage)
{
    // The browser takes the address but does not follow it, so the sign-in stays open until the
    // button, by now "Cancel", ends it.
    browser.follow = false;
    makeView();
    view->StartSignIn();
    view->GetMessagePanel().GetButton().onClick(); // "Cancel"
    ASSERT_TRUE(pumpUntil([&] { return view->GetMessagePanel().GetText() == kSignInText; }));

    // The same view is used again, which also shows that a cancelled sign-in does not block the
    // next one. This time the browser cannot be opened, and the page has to offer "Sign in" once
    // more.
    browser.failToOpen = true;
    view->StartSignIn();
    ASSERT_TRUE(pumpUntil([&] { return view->GetMessagePanel().GetText().startsWith("Sign-in failed: "); }));
    EXPECT_EQ(view->GetMessagePanel().GetButton().getButtonText(), "Sign in");
    EXPECT_FALSE(view->IsConnected());
}

// A port where nothing answers any more.
int ClosedPort()
{
    // The return value is read while the server still exists, and the server is then destroyed, so
    // the caller receives a port that has just been closed.
    StandInServer gone;
    return gone.port();
}

// With the service out of reach the sign-in page cannot load in the browser: the waiting page says what it waits
// for, then that the service cannot be reached and what to check; Cancel still leads back.
TEST_F(View, SignInWithTheServiceOutOfReachSaysWhatToCheck)
{
    browser.follow = false;
    // The links are filled in by hand because makeView points the view at the fixture's running
    // server, which would answer.
    Tone3000View::Links links;
    links.service.baseUrl = "http://127.0.0.1:" + juce::String(ClosedPort());
    links.service.clientId = StandInServer::clientId;
    links.store = &store;
    links.launcher = &browser;
    links.prompts = &prompts;
    view = std::make_unique<Tone3000View>("Corvane", links);
    view->StartSignIn();
    auto& panel = view->GetMessagePanel();
    EXPECT_EQ(panel.GetText(), "Finish signing in in your browser. You'll be brought back here automatically.");
    EXPECT_TRUE(panel.GetNote().startsWith("Waiting for TONE3000's sign-in page")) << panel.GetNote();
    // The panel's text goes on asking to finish in the browser; it is the note below it that
    // changes, from waiting to the failure, once the service has been found out of reach. The
    // sign-in itself stays open, so the button still reads "Cancel".
    ASSERT_TRUE(pumpUntil([&] { return panel.GetNote().startsWith("Could not reach 127.0.0.1"); })) << panel.GetNote();
    EXPECT_TRUE(panel.GetNote().contains("Check your internet connection")) << panel.GetNote();
    EXPECT_EQ(panel.GetButton().getButtonText(), "Cancel");
    panel.GetButton().onClick();
    ASSERT_TRUE(pumpUntil([&] { return panel.GetText() == kSignInText; }));
    EXPECT_EQ(panel.GetNote(), "");
}

// Signed in with the service out of reach, a list says so and its Retry asks again once the service answers.
TEST_F(View, AListOutOfReachSaysSoAndRetriesOnceTheServiceAnswers)
{
    const int port = ClosedPort();
    Tone3000View::Links links;
    links.service.baseUrl = "http://127.0.0.1:" + juce::String(port);
    links.service.clientId = StandInServer::clientId;
    links.store = &store;
    links.launcher = &browser;
    links.prompts = &prompts;
    // This grants the pair on the fixture's own server, which this view does not talk to. What
    // counts here is the stored copy, from which the view takes itself as signed in without
    // reaching the service.
    seedTokens();
    view = std::make_unique<Tone3000View>("Corvane", links);
    ASSERT_TRUE(view->IsConnected());
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return settled() && !results().loading; }));
    EXPECT_EQ(results().FooterText(), "Could not reach 127.0.0.1");
    EXPECT_TRUE(results().GetRetryButton().isVisible());

    // The new server has to take the same port, because the view keeps the address it was built
    // with. It knows no tokens yet, so the stored pair is granted to it before the retry.
    StandInServer back(60000, port);
    ASSERT_EQ(back.port(), port);
    back.grant("access-0", "refresh-0");
    results().GetRetryButton().onClick();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 2; }));
    EXPECT_FALSE(results().GetRetryButton().isVisible());
    // The view goes before the local server it talks to. TearDown would be too late, as it runs
    // after this function's variables are gone.
    view.reset();
}

TEST_F(View, ARefusedRefreshEndsTheSessionAndEmptiesTheList)
{
    seedTokens();
    makeView();
    // Both other lists are filled first; otherwise the checks that they are empty at the end would
    // hold without anything having been cleared.
    view->ShowCreatorsTab();
    view->ShowYourTonesTab();
    ASSERT_TRUE(pumpUntil([&] {
        return view->GetCreators().RowCount() == 1 && view->GetYourTones().List().RowCount() == 2
               && view->GetYourTones().summary.isNotEmpty();
    }));
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 2; }));

    // The service no longer takes the access token, nor the refresh token.
    server.script("GET", "/api/v1/tones/search", { 401, "{\"error\":\"unauthorized\"}", {}, 0 });
    // Both refusals are needed. After the 401 the view tries its refresh token, and with a new
    // access token it could simply carry on; only the refused refresh ends the session.
    server.script("POST", "/api/v1/oauth/token", { 400, "{\"error\":\"invalid_grant\"}", {}, 0 });
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return view->GetMessagePanel().GetText() == kEndedText; }));
    EXPECT_FALSE(view->IsConnected());
    EXPECT_EQ(view->GetPage(), Tone3000View::kMessagePage);
    EXPECT_EQ(results().RowCount(), 0);
    EXPECT_EQ(view->GetSearchBar().GetSummaryLine(), "");
    auto& creators = view->GetCreators();
    EXPECT_EQ(creators.RowCount(), 0);
    // A cleared list is in neither state: it has not been asked for, so it shows no empty text and
    // no placeholders, just the 40-pixel header of the panel.
    EXPECT_FALSE(creators.IsEmpty() || creators.IsLoading()) << "no empty text over a list nobody asked for";
    EXPECT_EQ(creators.GetPanelBounds().getHeight(), 40);
    EXPECT_EQ(view->GetYourTones().List().RowCount(), 0);
    EXPECT_EQ(view->GetYourTones().summary, "");
    EXPECT_FALSE(store.Contains("Quillon/TONE3000", "oauth-tokens") && view->IsConnected());
}

TEST_F(View, TabsKeepTheirPagesAndLoadTheFeedsOnce)
{
    server.holdSearchTones(26);
    seedTokens();
    makeView();
    view->NewSearch();
    // The user is fetched alongside the first search: both are in before counting.
    ASSERT_TRUE(
        pumpUntil([&] { return settled() && results().RowCount() == 25 && view->GetUser().username == "ana"; }));
    view->GetScrollArea().setViewPosition(0, 400);
    EXPECT_TRUE(settled()) << "400 pixels down is not the end of the list";
    // The count from which the rest of the test measures. It is taken only when the search and the
    // user request are both in, since a late one would be mistaken for something a tab click
    // asked.
    const auto asked = server.requests().size();

    view->GetSearchBar().GetTabButton(1).onClick();
    EXPECT_EQ(view->GetPage(), Tone3000View::kDiscoverPage);
    auto& discover = view->GetDiscover();
    ASSERT_TRUE(pumpUntil([&] { return discover.Trending().RowCount() == 2 && discover.Latest().RowCount() == 2; }));
    EXPECT_EQ(server.count("GET", "/api/v1/tones/trending"), 1);
    EXPECT_EQ(server.count("GET", "/api/v1/tones/latest"), 1);
    EXPECT_EQ(discover.Latest().getY(), discover.Trending().getBottom() + t3kview::DiscoverPage::kHeadingHeight);

    view->GetSearchBar().GetTabButton(0).onClick();
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_EQ(view->GetScrollArea().getViewPositionY(), 400) << "the results come back where they were left";
    view->GetSearchBar().GetTabButton(1).onClick();
    EXPECT_EQ(view->GetSearchBar().GetTab(), 1);
    // A second visit that asked again would have set a loading flag at once, so this catches a
    // reload without waiting for a request to arrive.
    EXPECT_FALSE(discover.Trending().loading || discover.Latest().loading);

    // The creators tab asks for its first list; once that is in, anything the clicks before asked is in too.
    view->GetSearchBar().GetTabButton(2).onClick();
    ASSERT_TRUE(pumpUntil([&] { return !view->GetCreators().IsLoading() && view->GetCreators().RowCount() == 1; }));
    // The three are the trending feed, the latest feed and the creators. Returning to the results
    // and to the discover page must add none.
    EXPECT_EQ(server.requests().size(), asked + 3) << "nothing is asked again; asked:\n" << requestList();
    EXPECT_EQ(server.count("GET", "/api/v1/users"), 1) << requestList();
}

TEST_F(View, FeedsWithoutNamTonesShowTheirEmptyTexts)
{
    seedTokens();
    makeView();
    // The feed answers with a tone, but not a NAM one. It is left out, and the list has to show
    // its empty text as if nothing had come.
    const auto irOnly = "{\"data\":[{\"id\":5,\"title\":\"Room\",\"format\":\"ir\"}]}";
    server.script("GET", "/api/v1/tones/trending", { 200, irOnly, {}, 0 });
    server.script("GET", "/api/v1/tones/latest", { 503, "{}", {}, 0 });
    view->ShowDiscoverTab();
    auto& discover = view->GetDiscover();
    ASSERT_TRUE(pumpUntil([&] { return !discover.Trending().loading && !discover.Latest().loading; }));
    EXPECT_EQ(discover.Trending().FooterText(), "No trending tones.");
    EXPECT_EQ(discover.Latest().FooterText(), "Loading latest tones failed (HTTP 503)");
    // Each feed has its own state, so this retry concerns the latest tones alone. The scripted 503
    // is used up, and the ordinary answer follows.
    discover.Latest().GetRetryButton().onClick();
    ASSERT_TRUE(pumpUntil([&] { return discover.Latest().RowCount() == 2; }));
    EXPECT_EQ(discover.GetGearLabel(), "") << "every gear: no caption";

    // A chosen gear names itself after the heading and in the empty text.
    const auto caption = [&] {
        // Counts the bright pixels in the strip from x 150 to 449 of the first heading, to the
        // right of the heading's own words. The width is set first so that the picture is taken of
        // a page laid out at its normal size.
        discover.setSize(1264, discover.getHeight());
        const auto image = discover.createComponentSnapshot({ 150, 0, 300, t3kview::DiscoverPage::kHeadingHeight });
        int lit = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                lit += image.getPixelAt(x, y).getBrightness() > 0.3f ? 1 : 0;
        return lit;
    };
    EXPECT_EQ(caption(), 0);
    // Choosing a gear asks the feed again, and the first scripted reply is already spent, so the
    // tone without NAM format has to be scripted anew before the click.
    server.script("GET", "/api/v1/tones/trending", { 200, irOnly, {}, 0 });
    view->GetSearchBar().GetGearChips().chips[3]->onClick();
    EXPECT_EQ(discover.GetGearLabel(), "Pedal");
    ASSERT_TRUE(pumpUntil([&] { return !discover.Trending().loading; }));
    EXPECT_EQ(discover.Trending().FooterText(), "No trending Pedal tones.");
    EXPECT_GT(caption(), 20) << "\"in Pedal\" after the heading";
}

// The sort box sorts searched tones: it shows on the status row beside the search results once a search ran, and
// on no other page, nor signed out.
TEST_F(View, TheSortBoxShowsOnlyBesideSearchedResults)
{
    makeView();
    auto& bar = view->GetSearchBar();
    const auto sortShown = [&] { return bar.GetSortBox().isVisible(); };
    EXPECT_FALSE(sortShown()) << "signed out";
    // The signed-out view is removed before the tokens are stored, because a view looks for them
    // when it is built; this one would stay signed out.
    view.reset();

    seedTokens();
    makeView();
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_FALSE(view->GetSearchBar().GetSortBox().isVisible()) << "nothing searched yet";
    view->NewSearch();
    auto& signedIn = view->GetSearchBar();
    // Checked without pumping: the box appears when the search starts, not when its reply arrives.
    EXPECT_TRUE(signedIn.GetSortBox().isVisible());
    EXPECT_EQ(signedIn.GetRowMode(), t3kview::SearchBar::kSummaryRow);
    for (const int tab : { 1, 2, 3 })
    {
        signedIn.GetTabButton(tab).onClick();
        EXPECT_FALSE(signedIn.GetSortBox().isVisible()) << "tab " << tab;
        EXPECT_EQ(signedIn.GetRowMode(), t3kview::SearchBar::kEmptyRow) << "tab " << tab;
    }
    signedIn.GetTabButton(0).onClick();
    EXPECT_TRUE(signedIn.GetSortBox().isVisible());
    // Lets the search finish, so that the test does not end with its request under way.
    ASSERT_TRUE(pumpUntil([&] { return settled(); }));
}

TEST_F(View, ATabWhileSignedOutOnlyChecksTheConnection)
{
    makeView();
    view->GetSearchBar().GetTabButton(1).onClick();
    EXPECT_EQ(view->GetSearchBar().GetTab(), 1) << "the clicked tab lights up";
    EXPECT_TRUE(view->GetSearchBar().GetTabButton(1).getToggleState());
    EXPECT_FALSE(view->GetSearchBar().GetTabButton(0).getToggleState());
    EXPECT_EQ(view->GetPage(), Tone3000View::kMessagePage);
    EXPECT_EQ(view->GetMessagePanel().GetText(), kSignInText);

    // Signing in asks the service; once the user is in, anything the click asked is in too.
    view->GetMessagePanel().GetButton().onClick();
    ASSERT_TRUE(pumpUntil([&] { return view->GetUser().username == "ana"; }));
    juce::StringArray paths;
    for (const auto& request : server.requests())
        paths.add(request.method + " " + request.path);
    // Sorted, so the comparison does not depend on the order of arrival. The list has to match as
    // a whole, so a request for a feed, which the click on the discover tab might have caused,
    // would show as an extra entry.
    paths.sort(false);
    EXPECT_EQ(paths.joinIntoString(", "),
              "GET /, GET /api/v1/oauth/authorize, GET /api/v1/user, POST /api/v1/oauth/token")
        << "only the sign-in's own; asked:\n"
        << requestList();
}

TEST_F(View, EscapeClosesTheViewAndTellsTheHost)
{
    makeView();
    RecordingListener listener;
    int hidden = 0;
    view->listener = &listener;
    view->onHide = [&] { ++hidden; };
    // The view has to be showing first, or the later check that it is hidden would prove nothing.
    view->setVisible(true);
    // A false result means that the key was not taken, which leaves it to whatever else handles
    // keys. Shift+Escape and letters have to pass through like this without closing anything.
    EXPECT_FALSE(view->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE(view->keyPressed(juce::KeyPress('a')));
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(listener.closed, 1);
}
}

namespace t3kviewtest
{
// Builds the body of one reply: first the NAM tones, then the IRs, with ids counting up from
// firstId. TonesPage(27, 1, 23, 2) gives ids 1 to 23 as "nam" and 24 and 25 as "ir". The total is
// what the service claims for the whole list, not the number of tones in this body, and "page"
// stays 1 even where the body answers a request for page 2.
juce::String TonesPage(int total, int firstId, int namCount, int otherCount)
{
    juce::StringArray tones;
    for (int i = 0; i < namCount + otherCount; ++i)
        tones.add("{\"id\":" + juce::String(firstId + i) + ",\"title\":\"Mine " + juce::String(firstId + i)
                  + "\",\"format\":\"" + (i < namCount ? "nam" : "ir") + "\"}");
    return "{\"page\":1,\"total\":" + juce::String(total) + ",\"data\":[" + tones.joinIntoString(",") + "]}";
}

// The last target asked at path, once more requests of it than before arrived.
juce::String NextTarget(StandInServer& server, const juce::String& path, int before)
{
    // The caller takes the count before it acts, so a request already in the log does not end the
    // wait. If none arrives, the text returned makes the caller's comparison fail with a readable
    // message.
    if (!pumpUntil([&] { return server.count("GET", path) > before; }))
        return "(not asked)";
    juce::String last;
    for (const auto& request : server.requests())
        if (request.path == path)
            last = request.target;
    return last;
}

TEST_F(View, CreatorsAndYourTonesAskTheirExactPaths)
{
    seedTokens();
    makeView();
    auto& bar = view->GetSearchBar();
    // The rows are steps of one session and depend on their order. "Most favorites", for example,
    // still carries query=ana from the search before it, and the last row finds the "clean" typed
    // on the your tones tab four steps earlier than that search's sort changes.
    const struct
    {
        const char* what;
        std::function<void()> act;
        const char* path;
        const char* target;
    } cases[] = {
        { "your tones tab", [&] { bar.GetTabButton(3).onClick(); }, "/api/v1/tones/favorited",
          "/api/v1/tones/favorited?page=1&page_size=25" },
        { "Created chip", [&] { view->GetYourTones().GetChip(1).onClick(); }, "/api/v1/tones/created",
          "/api/v1/tones/created?page=1&page_size=25" },
        { "Downloaded chip", [&] { view->GetYourTones().GetChip(2).onClick(); }, "/api/v1/tones/downloaded",
          "/api/v1/tones/downloaded?page=1&page_size=25" },
        { "search on your tones",
          [&] {
              bar.SetQuery(" clean ");
              bar.GetSearchButton().onClick();
          },
          "/api/v1/tones/downloaded", "/api/v1/tones/downloaded?page=1&page_size=25&query=clean" },
        { "creators tab", [&] { bar.GetTabButton(2).onClick(); }, "/api/v1/users",
          "/api/v1/users?page=1&page_size=25&sort=tones" },
        { "Most downloads", [&] { bar.GetCreatorSortChip(1).onClick(); }, "/api/v1/users",
          "/api/v1/users?page=1&page_size=25&sort=downloads" },
        { "search on creators",
          [&] {
              bar.SetQuery("ana");
              bar.GetSearchButton().onClick();
          },
          "/api/v1/users", "/api/v1/users?page=1&page_size=25&sort=downloads&query=ana" },
        { "Most favorites", [&] { bar.GetCreatorSortChip(2).onClick(); }, "/api/v1/users",
          "/api/v1/users?page=1&page_size=25&sort=favorites&query=ana" },
        { "Most models", [&] { bar.GetCreatorSortChip(3).onClick(); }, "/api/v1/users",
          "/api/v1/users?page=1&page_size=25&sort=models&query=ana" },
        { "your tones keep their own text",
          [&] {
              bar.GetTabButton(3).onClick();
              bar.GetSearchButton().onClick();
          },
          "/api/v1/tones/downloaded", "/api/v1/tones/downloaded?page=1&page_size=25&query=clean" },
    };
    for (const auto& c : cases)
    {
        // Several steps ask the same path, so each one takes its own count just before it acts.
        const int before = server.count("GET", c.path);
        c.act();
        EXPECT_EQ(NextTarget(server, c.path, before), c.target) << c.what;
    }
    EXPECT_EQ(view->GetPage(), Tone3000View::kYourTonesPage);
    EXPECT_EQ(bar.GetQuery(), "clean");
    EXPECT_FALSE(bar.GetCreatorSortChips().isVisible());
    // More is opened on the your tones tab and stays open through the changes of tab. The creators
    // hide the filters all the same, and the discover tab shows them again.
    bar.GetMoreButton().onClick();
    bar.GetTabButton(2).onClick();
    EXPECT_EQ(bar.GetQuery(), "ana");
    EXPECT_EQ(bar.GetField().GetEditor().getTextToShowWhenEmpty(), "Search creators");
    EXPECT_TRUE(bar.GetCreatorSortChips().isVisible());
    EXPECT_FALSE(bar.GetFilters().isVisible()) << "the creators have no filter fields, More open or not";
    EXPECT_FALSE(bar.GetGearChips().isVisible());
    bar.GetTabButton(1).onClick();
    EXPECT_EQ(bar.GetQuery(), "") << "the tones' own text, empty so far";
    EXPECT_TRUE(bar.GetFilters().isVisible()) << "More is still open";
    EXPECT_TRUE(bar.GetGearChips().isVisible());
    EXPECT_EQ(server.count("GET", "/api/v1/tones/search"), 0) << "no tab here searches the tones";
}

// The gear chips filter the list of the tab that shows: the search results (one gear, or every NAM gear for
// "All"), the trending feed and your tones; an unavailable gear asks nothing, and the chosen gear names the
// results in the summary.
TEST_F(View, GearChipsFilterTheListOfTheTabThatShows)
{
    server.holdSearchTones(3);
    seedTokens();
    makeView();
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 3; }));
    auto& bar = view->GetSearchBar();
    auto& gears = bar.GetGearChips();
    // The ampersands at both ends make the match cover the whole parameter, so a longer list of
    // gears would not pass. The table below keeps a pointer into this string, which therefore has
    // to live as long as the table.
    const juce::String allNamGears = "&gears=amp_amp-cab_pedal_outboard_experimental&";
    const struct
    {
        const char* what;
        int tab;
        int chip;
        const char* path;
        const char* part; // of the newest request's target; null when the click asks nothing
    } cases[] = {
        { "Pedal on the search tab", 0, 3, "/api/v1/tones/search", "&gears=pedal&" },
        { "Pedal again returns to All", 0, 3, "/api/v1/tones/search", allNamGears.toRawUTF8() },
        { "Cab is not available yet", 0, 6, "/api/v1/tones/search", nullptr },
        { "Amp Only on the discover tab", 1, 1, "/api/v1/tones/trending", "/api/v1/tones/trending?gear=amp" },
        { "Outboard on your tones", 3, 4, "/api/v1/tones/favorited", "&gear=outboard" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (bar.GetTab() != c.tab)
            bar.GetTabButton(c.tab).onClick();
        // A tab shown for the first time asks for its list on its own. That request has to be in
        // the log before the count is taken, or it would be mistaken for the one the chip causes;
        // the search tab already had its search above.
        ASSERT_TRUE(pumpUntil([&] { return (server.count("GET", c.path) > 0 || c.tab == 0) && settled(); }));
        const int before = server.count("GET", c.path);
        gears.chips[(size_t) c.chip]->onClick();
        if (c.part == nullptr)
        {
            EXPECT_TRUE(settled()) << "no search started";
            EXPECT_EQ(server.count("GET", c.path), before);
            // 0 is "All": the row before switched Pedal off again, and a click on the unavailable
            // gear leaves that choice as it was.
            EXPECT_EQ(gears.selected, 0);
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return server.count("GET", c.path) == before + 1; }));
        // The new request is already in the log, so a count of 0 lets NextTarget return the newest
        // target at once.
        EXPECT_TRUE(NextTarget(server, c.path, 0).contains(c.part)) << NextTarget(server, c.path, 0);
    }

    bar.GetTabButton(0).onClick();
    gears.chips[3]->onClick();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 3; }));
    EXPECT_EQ(bar.GetGearLabel(), "Pedal");
    EXPECT_EQ(bar.GetSummaryLine(), "3 NAM captures in Pedal");
}

TEST_F(View, CreatorsPageShowsItsStatesAndACreatorOpensTheirSearch)
{
    seedTokens();
    makeView();
    auto& creators = view->GetCreators();
    // Three scripted replies take the page through its states in turn: a failure, an empty list
    // and a list of three creators. Each is set just before the step that asks for it.
    server.script("GET", "/api/v1/users", { 503, "{}", {}, 0 });
    view->ShowCreatorsTab();
    EXPECT_TRUE(creators.IsLoading());
    EXPECT_EQ(creators.GetPanelBounds(), juce::Rectangle<int>(21, 16, 1238, 360)) << "40 + five placeholders";
    ASSERT_TRUE(pumpUntil([&] { return !creators.IsLoading(); }));
    EXPECT_EQ(creators.GetErrorText(), "Loading creators failed (HTTP 503)");
    // The error takes 96 pixels below the 40-pixel header, and the empty text later takes the
    // same. The panel itself starts at y 16, so a button 80 pixels down in it is at 96 on the
    // page.
    EXPECT_EQ(creators.GetPanelBounds().getHeight(), 136);
    EXPECT_TRUE(creators.GetRetryButton().isVisible());
    EXPECT_EQ(creators.GetRetryButton().getY(), 16 + 80);

    server.script("GET", "/api/v1/users", { 200, "{\"data\":[]}", {}, 0 });
    creators.GetRetryButton().onClick();
    ASSERT_TRUE(pumpUntil([&] { return creators.IsEmpty(); }));
    EXPECT_EQ(creators.GetPanelBounds().getHeight(), 136);
    EXPECT_FALSE(creators.GetRetryButton().isVisible());

    server.script("GET", "/api/v1/users",
                  { 200,
                    "{\"data\":[{\"id\":\"a\",\"username\":\"ana\",\"display_name\":\"Ana\",\"is_verified\":true,"
                    "\"tones_count\":1234567},{\"id\":\"b\",\"username\":\"bo\"},{\"id\":\"c\",\"username\":\"cy\"}]}",
                    {},
                    0 });
    creators.GetRetryButton().onClick();
    ASSERT_TRUE(pumpUntil([&] { return creators.RowCount() == 3; }));
    // Creator rows are 64 pixels high: 40 + 3 x 64 = 232. With 16 above the panel and 24 below it,
    // the page comes to 272.
    EXPECT_EQ(creators.GetPanelBounds().getHeight(), 232);
    EXPECT_EQ(creators.getHeight(), 272);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_EQ(creators.RowAt(k)->getY(), 16 + 40 + 64 * k);
        EXPECT_EQ(creators.RowAt(k)->isLast, k == 2);
    }
    EXPECT_EQ(creators.RowAt(0)->NameText(), "Ana");
    EXPECT_EQ(creators.RowAt(1)->NameText(), "bo") << "no display name: the username";
    EXPECT_EQ(creators.RowAt(1)->HandleText(), "@bo");

    // Right and control clicks, and keys with a modifier, open nothing; Return does.
    auto* row = creators.RowAt(1);
    EXPECT_FALSE(row->keyPressed(juce::KeyPress(juce::KeyPress::returnKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ(view->GetPage(), Tone3000View::kCreatorsPage);
    // Text left over from an earlier search must not narrow the creator's tones, so opening a
    // creator has to clear it. The checks below look for an empty query and for the username in
    // the creators filter.
    view->GetSearchBar().SetQuery("old words");
    EXPECT_TRUE(row->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_EQ(view->GetSearchBar().GetTab(), 0);
    EXPECT_EQ(view->GetSearchBar().GetQuery(), "");
    EXPECT_EQ(view->GetSearchBar().GetFilters().Field(t3b::CREATORS).getText(), "bo");
    EXPECT_TRUE(view->GetSearchBar().IsMoreOpen()) << "the filter that holds the creator shows";
    EXPECT_TRUE(view->GetSearchBar().GetFilters().isVisible());
    EXPECT_EQ(view->GetSearchBar().getHeight(), 342);
    // The open filters make the bar taller, and the scroll area has to start exactly where the bar
    // ends, or the two would overlap or leave a gap.
    EXPECT_EQ(view->GetScrollArea().getY(), 342);
    ASSERT_TRUE(pumpUntil([&] { return searches().size() == 1; }));
    EXPECT_TRUE(searches()[0].contains("&creators=bo&")) << searches()[0];
    EXPECT_EQ(view->GetScrollArea().getViewPositionY(), 0);
}

TEST_F(View, YourTonesKeepOnlyNamCapturesAndPageToTheirEnd)
{
    seedTokens();
    makeView();
    auto& page = view->GetYourTones();
    auto& list = page.List();
    // This list has paging of its own, so settled(), which watches the search, would say nothing
    // about it.
    const auto settledYours = [&] { return !view->GetYourTonesPaging().inFlight && !list.loading; };
    // 27 tones, two of them IRs on the first page: 25 NAM captures in all.
    server.script("GET", "/api/v1/tones/favorited", { 200, TonesPage(27, 1, 23, 2), {}, 0 });
    view->ShowYourTonesTab();
    ASSERT_TRUE(pumpUntil([&] { return settledYours() && list.RowCount() == 23; }));
    // The two IRs are taken off the claimed total, 27 - 2 = 25, and the 23 kept are what is
    // loaded, so the summary counts only tones that can appear in the list.
    EXPECT_EQ(page.summary, "Showing 23 of 25 tones");
    EXPECT_EQ(server.count("GET", "/api/v1/tones/favorited"), 1) << "the first page fills the view";

    // The last two of the 27 are both NAM captures: 23 + 2 = 25 reaches the corrected total and
    // ends the list. The reply has to be scripted before the scroll below asks for page 2.
    server.script("GET", "/api/v1/tones/favorited", { 200, TonesPage(27, 26, 2, 0), {}, 0 });
    view->GetScrollArea().setViewPosition(0, page.getHeight());
    ASSERT_TRUE(pumpUntil([&] { return settledYours() && list.RowCount() == 25; }));
    EXPECT_EQ(NextTarget(server, "/api/v1/tones/favorited", 1), "/api/v1/tones/favorited?page=2&page_size=25");
    EXPECT_EQ(page.summary, "25 tones");
    EXPECT_EQ(list.FooterText(), "End of results");

    // A list of IRs only is an empty list; a failure shows its text, and Retry asks again.
    server.script("GET", "/api/v1/tones/created", { 200, TonesPage(1, 5, 0, 1), {}, 0 });
    page.GetChip(1).onClick();
    // The row count cannot tell an empty answer from one still to come, so the wait also asks for
    // a footer text, which appears once the reply has been handled.
    ASSERT_TRUE(pumpUntil([&] { return settledYours() && list.FooterText().isNotEmpty(); }));
    EXPECT_EQ(list.FooterText(), "No created tones yet.");
    EXPECT_EQ(page.summary, "");

    server.script("GET", "/api/v1/tones/downloaded", { 429, "{}", {}, 0 });
    page.GetChip(2).onClick();
    ASSERT_TRUE(pumpUntil([&] { return settledYours() && list.FooterText().isNotEmpty(); }));
    EXPECT_EQ(list.FooterText(), "Too many requests. Wait a moment and try again.");
    list.GetRetryButton().onClick();
    ASSERT_TRUE(pumpUntil([&] { return settledYours() && list.RowCount() == 2; }));
    // The refused request and its retry, and nothing beyond them.
    EXPECT_EQ(server.count("GET", "/api/v1/tones/downloaded"), 2);

    // Leaving the tab and coming back asks nothing.
    const auto asked = server.requests().size();
    // The search has not run in this test yet, so showing its tab starts the first one. That is
    // one of the two requests counted at the end; the other is the creators' list.
    view->ShowSearchTab();
    ASSERT_TRUE(pumpUntil([&] { return settled() && results().RowCount() == 2; }));
    view->GetSearchBar().GetTabButton(3).onClick();
    EXPECT_EQ(view->GetPage(), Tone3000View::kYourTonesPage);
    EXPECT_TRUE(settledYours());

    // The creators tab asks for its first list; once that is in, anything the click before asked is in too.
    view->GetSearchBar().GetTabButton(2).onClick();
    ASSERT_TRUE(pumpUntil([&] { return !view->GetCreators().IsLoading() && view->GetCreators().RowCount() == 1; }));
    EXPECT_EQ(server.requests().size(), asked + 2) << "only the first search and the creators; asked:\n"
                                                   << requestList();
}
}
