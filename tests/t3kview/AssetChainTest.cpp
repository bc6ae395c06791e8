#include "support/t3k/Pump.h"
#include "support/t3k/StandInServer.h"
#include "t3b/AssetPageModels.h"
#include "t3b/Flyout.h"
#include "t3kview/DiscoverPage.h"
#include "t3kview/ScrollArea.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneList.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace t3kviewtest
{
// A signed-in view against the stand-in whose search has listed tones 1 to 25.
struct ToneChain : ::testing::Test
{
    // The view keeps plain pointers to the store, launcher and prompts and talks to the server. It
    // is declared last so that it is destroyed first, while they still exist.
    t3ktest::StandInServer server;
    app::MemorySecretStore store;
    app::RecordingLauncher launcher;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<Tone3000View> view;

    void SetUp() override
    {
        server.holdSearchTones(25);
        // The server has to know the same token pair that the store holds, or the view's requests
        // would not count as signed in.
        server.grant("access-0", "refresh-0");
        // The stored token runs out 3,600,000 ms from now, one hour, so it stays valid for the
        // length of a test.
        store.Save("Quillon/TONE3000", "oauth-tokens",
                   "{\"access_token\":\"access-0\",\"refresh_token\":\"refresh-0\",\"expires_at\":"
                       + juce::String(juce::Time::currentTimeMillis() + 3600000) + "}");
        Tone3000View::Links links;
        links.service.baseUrl = server.baseUrl();
        links.service.clientId = t3ktest::StandInServer::clientId;
        links.store = &store;
        links.launcher = &launcher;
        links.prompts = &prompts;
        view = std::make_unique<Tone3000View>("Corvane", links);
        view->NewSearch();
        // A fatal failure here keeps the test body from running, so the tests may take the 25 rows
        // for granted.
        ASSERT_TRUE(t3ktest::pumpUntil([&] { return view->GetResults().RowCount() == 25; }));
    }

    // Valid only while a tone page is open. It looks the page up on each call, so a pump condition
    // that uses it follows a page that is replaced meanwhile.
    t3b::AssetPage& page() { return *view->GetAssetPage(); }
    t3b::AssetPage::ModelsPanel& panel() { return page().GetModelsPanel(); }

    // Targets in the order they arrived, without the searches, whose path also starts with the
    // tones prefix.
    juce::StringArray toneAndModelRequests()
    {
        juce::StringArray found;
        for (const auto& request : server.requests())
            if ((request.path.startsWith("/api/v1/tones/") && !request.path.startsWith("/api/v1/tones/search"))
                || request.path == "/api/v1/models")
                found.add(request.target);
        return found;
    }

    // 1 once the models of this tone were asked for, however often, else 0. The whole target must
    // match, so tone 1 is not taken for tone 10.
    int modelsAskedFor(int toneId)
    {
        return toneAndModelRequests().contains("/api/v1/models?tone_id=" + juce::String(toneId)
                                               + "&architecture=2&page_size=100")
                   ? 1
                   : 0;
    }

    // Only id and title are set, so anything more on the page must have come from the service.
    static t3k::Tone ListedTone(int id)
    {
        t3k::Tone tone;
        tone.id = id;
        tone.title = "Tone " + juce::String(id);
        return tone;
    }

    // The tone's answer waits delayMs at the stand-in, so whatever the view does meanwhile comes first.
    void holdTone(int id, int delayMs)
    {
        // The status stays at its default of 200. A scripted reply is served once, so only the
        // next request for this tone is held; the path is matched without its query.
        standin::Reply reply;
        reply.body = "{\"id\":" + juce::String(id) + ",\"title\":\"Tone " + juce::String(id) + "\"}";
        reply.headers.set("Content-Type", "application/json");
        reply.delayMs = delayMs;
        server.script("GET", "/api/v1/tones/" + juce::String(id), reply);
    }
};

TEST_F(ToneChain, AClickedRowOpensItsPageFilledByTheServiceAndBackReturnsToTheList)
{
    // An offset other than 0, so that both the jump to the page's top and the return to 40 can be
    // seen.
    view->GetScrollArea().setViewPosition(0, 40);
    view->GetResults().RowAt(0)->onOpen();
    ASSERT_NE(view->GetAssetPage(), nullptr);
    EXPECT_EQ(view->GetPage(), Tone3000View::kAssetPage);
    EXPECT_EQ(view->GetScrollArea().getViewedComponent(), view->GetAssetPage());
    EXPECT_EQ(view->GetScrollArea().getViewPositionY(), 0);
    auto& bar = view->GetSearchBar();
    EXPECT_EQ(bar.GetRowMode(), t3kview::SearchBar::kBreadcrumbRow);
    EXPECT_TRUE(bar.GetBackLink().isVisible());
    EXPECT_FALSE(bar.GetSortBox().isVisible()) << "no sort beside a tone";
    EXPECT_EQ(page().GetTone().title, "Tone 1");
    EXPECT_EQ(page().getWidth(), view->GetScrollArea().getWidth() - 14);
    // No message has been dispatched since the click, so the answer cannot have been shown yet.
    EXPECT_EQ(panel().GetMessage(), "Loading models...");

    ASSERT_TRUE(t3ktest::pumpUntil([&] { return panel().RowCount() == 1; }));
    // The order matters: the models are asked for after the tone.
    EXPECT_EQ(toneAndModelRequests(), juce::StringArray("/api/v1/tones/1?architecture=2",
                                                        "/api/v1/models?tone_id=1&architecture=2&page_size=100"));
    EXPECT_EQ(panel().HeadingText(), "1 model");
    EXPECT_TRUE(panel().GetBox().isVisible());
    EXPECT_EQ(panel().RowAt(0).model.name, "Crunch");
    EXPECT_EQ(page().GetTone().published_at, "2025-03-02T10:15:00.000Z") << "the full record replaces the listed one";
    EXPECT_EQ(bar.GetBackLink().getRight(), panel().getRight()) << "BACK ends where the models panel ends";
    EXPECT_EQ(bar.GetBackLink().getY(), bar.GetStatusRowTop());

    // Scrolled past the models box's top, its toolbar stays at the top of the visible area.
    auto& toolbar = panel().GetToolbar();
    const int boxTop = panel().getY() + panel().GetBox().getY();
    // The viewport may stop short of the wished position on a low page, so the offset below is
    // worked out from the position it really reached.
    view->GetScrollArea().setViewPosition(0, juce::jmin(boxTop + 10, page().getHeight()));
    const int offset = view->GetScrollArea().getViewPositionY() - boxTop;
    // The toolbar moves down with the scrolling but stops 57 above the box's lower edge. Scrolled
    // 10 past the box's top it sits at 10, if the box is at least 67 high.
    EXPECT_EQ(toolbar.getY(), juce::jlimit(0, panel().GetBox().getHeight() - 57, offset));
    EXPECT_EQ(toolbar.stuck, toolbar.getY() >= 1);

    // Turns null when the page is deleted, which lets the test tell a hidden page from a deleted
    // one.
    juce::Component::SafePointer<t3b::AssetPage> closed(view->GetAssetPage());
    bar.GetBackLink().onClick();
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_EQ(view->GetAssetPage(), nullptr);
    EXPECT_EQ(view->GetScrollArea().getViewPositionY(), 40) << "the list comes back at its offset";
    EXPECT_FALSE(bar.GetBackLink().isVisible());
    EXPECT_EQ(bar.GetRowMode(), t3kview::SearchBar::kSummaryRow);
    EXPECT_TRUE(bar.GetSortBox().isVisible());
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return closed == nullptr; })) << "the closed page goes later";
}

TEST_F(ToneChain, AMissingToneShowsItsFailureAndAsksNoModels)
{
    view->OpenAsset(ListedTone(t3ktest::StandInServer::unknownToneId));
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return panel().GetMessage() != "Loading models..."; }));
    EXPECT_EQ(panel().GetMessage(), "Loading the models failed (HTTP 404): Tone not found");
    EXPECT_FALSE(panel().GetBox().isVisible());
    // The failed tone request ends the chain, so the second request is never sent.
    EXPECT_EQ(server.count("GET", "/api/v1/models"), 0);
    EXPECT_EQ(page().GetTone().title, "Tone 999999") << "the page keeps the listed record";
}

TEST_F(ToneChain, OnlyTheLastOpenedToneFillsThePage)
{
    // Tone 1 answers 600 ms late, so its record arrives when the page already belongs to tone 2.
    holdTone(1, 600);
    view->OpenAsset(ListedTone(1));
    view->OpenAsset(ListedTone(2));
    // Waiting for tone 1's models request as well makes sure its late answer did arrive; tone 2's
    // row alone could be there long before.
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return panel().RowCount() == 1 && modelsAskedFor(1) == 1; }));
    // The held tone's chain still runs to its end; its answer reaches nothing.
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return !view->IsAsking(); }));
    // Lets work that is already posted run before the checks, so a late change to the page would
    // be caught.
    ASSERT_TRUE(t3ktest::pumpPosted());
    EXPECT_EQ(page().GetTone().id, 2);
    ASSERT_EQ(panel().RowCount(), 1);
    EXPECT_EQ(panel().RowAt(0).model.tone_id, 2);
}

TEST_F(ToneChain, GoingBackBeforeTheAnswerHidesThePageAndTheAnswerChangesNothing)
{
    // The 400 ms keep the answer away until GoBack has run.
    holdTone(2, 400);
    view->OpenAsset(ListedTone(2));
    juce::Component::SafePointer<t3b::AssetPage> closed(view->GetAssetPage());
    view->GoBack();
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_EQ(view->GetAssetPage(), nullptr);
    ASSERT_NE(closed, nullptr) << "deleted only once the call stack has unwound";
    EXPECT_FALSE(closed->isVisible());
    // The request for the models goes out although the page is gone: closing a page does not cut
    // its chain short.
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return closed == nullptr && modelsAskedFor(2) == 1; }));
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return !view->IsAsking(); }));
    ASSERT_TRUE(t3ktest::pumpPosted());
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_EQ(view->GetScrollArea().getViewedComponent(), &view->GetResults());
}

TEST_F(ToneChain, BackReturnsToTheListTheToneCameFrom)
{
    // Pages 4, 1 and 0 are lists and come back as themselves; 3 and 5 fall back to 0.
    const struct
    {
        int shown, back;
    } cases[] = { { 4, 4 }, { 1, 1 }, { 0, 0 }, { 3, 0 }, { 5, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(Tone3000View::ReturnPageFor(c.shown), c.back) << c.shown;

    view->GetSearchBar().GetTabButton(1).onClick();
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return view->GetDiscover().Latest().RowCount() == 2; }));
    view->GetDiscover().Latest().RowAt(1)->onOpen();
    EXPECT_EQ(view->GetReturnPage(), Tone3000View::kDiscoverPage);
    EXPECT_EQ(page().GetTone().id, 2);
    // The breadcrumb: one link per item on the status row, with room for a ">" between two.
    auto& bar = view->GetSearchBar();
    ASSERT_EQ(bar.GetCrumbCount(), 4);
    const char* const items[] = { "Home", "Browse", "NAM", "Amp Only" };
    // The first link starts at 21 and each next one at the right edge of the one before plus the
    // separator's width, so a changed text moves all links after it.
    int x = 21;
    for (int i = 0; i < 4; ++i)
    {
        auto& crumb = bar.GetCrumb(i);
        EXPECT_EQ(crumb.getButtonText(), items[i]);
        EXPECT_TRUE(crumb.isVisible());
        EXPECT_EQ(crumb.getBounds(), juce::Rectangle<int>(x, bar.GetStatusRowTop(), crumb.GetIdealWidth(), 22));
        x = crumb.getRight() + t3kview::SearchBar::CrumbSeparatorWidth();
    }
    // Shown first, or the check that Escape leaves the view open would have nothing to prove.
    view->setVisible(true);
    EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_EQ(view->GetPage(), Tone3000View::kDiscoverPage);
    EXPECT_EQ(view->GetAssetPage(), nullptr);
    EXPECT_TRUE(view->isVisible()) << "Escape on a tone page goes back without closing the view";

    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(bar.GetCrumb(i).isVisible());

    view->GetDiscover().Latest().RowAt(0)->onOpen();
    // Link 1 is "Browse"; it leaves the tone page for the feeds.
    bar.GetCrumb(1).onClick();
    EXPECT_EQ(view->GetPage(), Tone3000View::kDiscoverPage);
    EXPECT_EQ(bar.GetRowMode(), t3kview::SearchBar::kEmptyRow);
    EXPECT_FALSE(bar.GetSortBox().isVisible()) << "the feeds have no sort";
}

TEST_F(ToneChain, ATagSearchesFromTheTop)
{
    auto tone = ListedTone(1);
    t3k::Taxonomy tag;
    // The blanks around the name must be gone from the query.
    tag.name = " Rock ";
    tone.tags.add(tag);
    // BACK would restore this offset; a tag starts a new search and must end at 0.
    view->GetScrollArea().setViewPosition(0, 40);
    view->OpenAsset(tone);
    ASSERT_EQ(page().GetTagChips().size(), 1u);
    juce::Component::SafePointer<t3b::AssetPage> closed(view->GetAssetPage());
    page().GetTagChips()[0]->onClick();
    EXPECT_EQ(view->GetAssetPage(), nullptr);
    // The page can still be read here, as its deletion waits for the message loop and nothing has
    // run it since the click.
    EXPECT_FALSE(closed->isVisible());
    EXPECT_EQ(view->GetPage(), Tone3000View::kResultsPage);
    EXPECT_EQ(view->GetSearchBar().GetQuery(), "Rock");
    EXPECT_EQ(view->GetScrollArea().getViewPositionY(), 0);
    // The tone page's own requests may reach the site after the search: any request counts, not only the last.
    ASSERT_TRUE(t3ktest::pumpUntil([&] {
        // Kept in a local, since requests() returns a new vector on each call and begin and end
        // must belong to the same one.
        const auto requests = server.requests();
        return std::any_of(requests.begin(), requests.end(), [](const auto& request) {
            return request.path == "/api/v1/tones/search" && request.target.contains("query=Rock");
        });
    }));
}

TEST_F(ToneChain, FavouriteGoesThroughTheViewsClientAndIsUndoneOnFailure)
{
    view->OpenAsset(ListedTone(1));
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return panel().RowCount() == 1; }));
    auto& favourite = page().GetFavoriteButton();
    favourite.onClick();
    // No message runs between the two clicks, so the first request is still open and this click is
    // dropped; taken, it would have switched the favourite off again.
    favourite.onClick();
    EXPECT_TRUE(page().GetTone().is_favorite);
    EXPECT_EQ(page().GetTone().favorites_count, 1);
    EXPECT_EQ(favourite.getTitle(), "Remove from favorites");
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return !page().IsFavoriteBusy(); }));
    EXPECT_EQ(server.count("PUT", "/api/v1/tones/1/favorite"), 1) << "the second click came while the first was asked";
    EXPECT_TRUE(page().GetTone().is_favorite);

    // A listed favourite with no count: the count stays 0, and comes back as 1 when the service refuses.
    auto listed = page().GetTone();
    // Taking the favourite away cannot push the count below 0, and the undo adds one: 0 stays 0,
    // then becomes 1.
    listed.favorites_count = 0;
    page().SetTone(listed);
    // Only this one DELETE is refused with a 500.
    server.script("DELETE", "/api/v1/tones/1/favorite", { 500, "{\"error\":\"boom\"}", {}, 0 });
    favourite.onClick();
    EXPECT_FALSE(page().GetTone().is_favorite);
    EXPECT_EQ(page().GetTone().favorites_count, 0);
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return !page().IsFavoriteBusy(); }));
    EXPECT_TRUE(page().GetTone().is_favorite);
    EXPECT_EQ(page().GetTone().favorites_count, 1);
    EXPECT_EQ(favourite.getTitle(), "Remove from favorites");
}

TEST_F(ToneChain, ThePreviewShowsOnlyOnceTheMouseRestsAndStaysInTheScrollArea)
{
    view->setVisible(true);
    auto& flyout = view->GetPreview().GetFlyout();
    auto& first = *view->GetResults().RowAt(0);
    auto& second = *view->GetResults().RowAt(1);

    // The mouse passes over the first row and comes to rest on the second, so the second row's
    // picture is the one to show.
    view->GetPreview().SetHoveredRow(first, true);
    view->GetPreview().SetHoveredRow(first, false);
    view->GetPreview().SetHoveredRow(second, true);
    view->GetPreview().SetHoveredRow(first, false); // a report from a row not remembered changes nothing
    EXPECT_FALSE(flyout.isVisible()) << "nothing shows before the mouse rests";
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return flyout.isVisible(); }));
    EXPECT_EQ(flyout.art.GetUrl(), second.GetArt().GetUrl());
    // Both are compared in the view's coordinates, as the thumbnail's own bounds are relative to
    // its row. The flyout overlaps the thumbnail by 12.
    const auto thumb = view->getLocalArea(&second.GetArt(), second.GetArt().getLocalBounds());
    EXPECT_EQ(flyout.getX(), thumb.getRight() - 12);
    const auto& area = view->GetScrollArea();
    // The picture starts 24 below the flyout's top and keeps 8 clear of the area's top; its top
    // stays at least 258 above the area's bottom.
    EXPECT_GE(flyout.getY() + 24, area.getY() + 8);
    EXPECT_LE(flyout.getY() + 24, area.getBottom() - 258);

    view->GetScrollArea().setViewPosition(0, 1);
    EXPECT_FALSE(flyout.isVisible()) << "scrolling ends the preview";

    // The picture is centred on the thumbnail, 125 above its centre: 500 gives 375. Centre 170
    // would give 45 and is held at 160 + 8 = 168; centre 880 would give 755 and is held at 160 +
    // 740 - 258 = 642. In an area only 200 high the lower limit, 102, lies above the upper one,
    // and the upper one wins with 168.
    const struct
    {
        int thumbCentre, areaTop, areaHeight, top;
    } places[] = { { 500, 160, 740, 375 }, { 170, 160, 740, 168 }, { 880, 160, 740, 642 }, { 300, 160, 200, 168 } };
    for (const auto& c : places)
        EXPECT_EQ(t3b::Flyout::PictureTop(c.thumbCentre, c.areaTop, c.areaHeight), c.top) << c.thumbCentre;

    // Off the list pages there is no preview.
    view->GetPreview().SetHoveredRow(first, true);
    view->GetResults().RowAt(2)->onOpen();
    EXPECT_FALSE(flyout.isVisible());
    // Hovering still starts the wait on a tone page. The test sits it out, as a check made earlier
    // would pass even if the flyout came up afterwards.
    view->GetPreview().SetHoveredRow(first, true);
    ASSERT_TRUE(t3ktest::pumpUntil([&] { return !view->GetPreview().IsWaiting(); })) << "the rest is timed out";
    EXPECT_FALSE(flyout.isVisible());
}
}
