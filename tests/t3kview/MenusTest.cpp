/*
 * Exercises the sort and account menus, the Help button, the filter terms and the suggestions of a
 * signed-in view, judged by the requests a local server receives. Menu answers are queued before a
 * menu opens and arrive later through the message loop, so a test pumps until the menu reports
 * itself closed. Each menu shown is also recorded with its item texts and enabled states. What the
 * view does next is read from the server's request list, the fake browser's opened addresses and
 * the view's own state.
 */
#include "support/t3k/FakeBrowser.h"
#include "support/t3k/Pump.h"
#include "support/t3k/StandInServer.h"
#include "t3kview/MessagePanel.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneList.h"
#include <gtest/gtest.h>

namespace menustest
{
using t3ktest::pumpUntil;
using t3ktest::StandInServer;

// A signed-in view against the stand-in whose menus are answered from a script.
struct Menus : ::testing::Test
{
    StandInServer server;
    app::MemorySecretStore store;
    t3ktest::FakeBrowser browser;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<Tone3000View> view;
    // One entry for each menu shown, holding the text and enabled state of its items without the
    // separators. Its size also tells how many menus came up.
    std::vector<std::vector<std::pair<juce::String, bool>>> menus;

    void SetUp() override
    {
        server.grant("access-0", "refresh-0");
        store.Save("Quillon/TONE3000", "oauth-tokens",
                   "{\"access_token\":\"access-0\",\"refresh_token\":\"refresh-0\",\"expires_at\":"
                       + juce::String(juce::Time::currentTimeMillis() + 3600000) + "}");
        // Installed before the view is made, so that no menu can open unrecorded.
        prompts.onMenu = [this](const juce::PopupMenu& menu, const app::UiPrompts::MenuPlacement&) {
            std::vector<std::pair<juce::String, bool>> items;
            for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
                if (!it.getItem().isSeparator)
                    items.emplace_back(it.getItem().text, it.getItem().isEnabled);
            menus.push_back(items);
        };
        makeView();
    }

    // Kept apart from SetUp so that a test can change what the server says about the user and then
    // build a second view that reads it.
    void makeView()
    {
        Tone3000View::Links links;
        links.service.baseUrl = server.baseUrl();
        links.service.clientId = StandInServer::clientId;
        links.store = &store;
        links.launcher = &browser;
        links.prompts = &prompts;
        view = std::make_unique<Tone3000View>("Corvane", links);
        // The user's name arrives by a request of its own. Waiting for it here keeps it from
        // mixing with the requests a test counts.
        ASSERT_TRUE(pumpUntil([&] { return view->GetUser().username == "ana"; }));
    }

    void TearDown() override
    {
        view.reset();
        browser.join();
    }

    // The path picks out the searches; the target, which also carries the query, is what gets
    // compared.
    juce::StringArray searches()
    {
        juce::StringArray found;
        for (const auto& request : server.requests())
            if (request.path == "/api/v1/tones/search")
                found.add(request.target);
        return found;
    }

    juce::StringArray askedFor(const juce::String& path)
    {
        juce::StringArray found;
        for (const auto& request : server.requests())
            if (request.path == path)
                found.add(request.target);
        return found;
    }

    // Opens the sort menu answered with id and waits for the answer.
    void chooseSort(int id)
    {
        // The answer has to be in the queue before the click opens the menu that uses it.
        prompts.menuAnswers.push_back(id);
        view->GetSearchBar().GetSortBox().onClick();
        EXPECT_TRUE(view->GetMenus().IsSortMenuOpen());
        EXPECT_TRUE(view->GetSearchBar().GetSortBox().open);
        view->GetMenus().ShowSortMenu(); // a second press while it is up shows nothing
        ASSERT_TRUE(pumpUntil([&] { return !view->GetMenus().IsSortMenuOpen(); }));
        EXPECT_FALSE(view->GetSearchBar().GetSortBox().open);
    }

    juce::Array<t3b::SUGGESTION> suggest(t3b::MORE_FIELD field, const juce::String& term)
    {
        juce::Array<t3b::SUGGESTION> got;
        bool answered = false;
        view->GetSearchBar().GetFilters().onSuggestionsRequested(field, term,
                                                                 [&](const juce::Array<t3b::SUGGESTION>& list) {
                                                                     got = list;
                                                                     answered = true;
                                                                 });
        // The callback writes to locals of this method, so the answer is awaited before returning.
        EXPECT_TRUE(pumpUntil([&] { return answered; }));
        return got;
    }
};

TEST_F(Menus, SortMenuSearchesOnlyForANewSort)
{
    auto& box = view->GetSearchBar().GetSortBox();
    // 0 is a menu dismissed without a choice and 1 is Best Match, the sort already in use. Neither
    // may start a search.
    for (const int unchanged : { 0, 1 })
    {
        chooseSort(unchanged);
        EXPECT_EQ(box.getButtonText(), "Best Match");
    }
    // Two menus for two rounds, though chooseSort asks for the menu twice in each: the second
    // request did nothing while the first menu was up.
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].size(), 5u);
    EXPECT_EQ(menus[0][4].first, "Most Downloads (All Time)");
    EXPECT_FALSE(view->GetSearchPaging().inFlight) << "no search started";

    // A new sort searches; once its answer is in, anything the unchanged ones asked is in too.
    chooseSort(5);
    EXPECT_EQ(box.getButtonText(), "Most Downloads (All Time)");
    EXPECT_EQ(box.getTitle(), "Sort By: Most Downloads (All Time)");
    // Waits for the search to be sent and also answered, so the count below is final.
    ASSERT_TRUE(pumpUntil([&] { return !searches().isEmpty() && !view->GetSearchPaging().inFlight; }));
    ASSERT_EQ(searches().size(), 1) << searches().joinIntoString("\n");
    EXPECT_TRUE(searches()[0].contains("&sort=downloads-all-time&")) << searches()[0];
}

TEST_F(Menus, FilterTermsGoIntoTheSearch)
{
    auto& filters = view->GetSearchBar().GetFilters();
    // A comma inside quotes belongs to the term, so "hi, gain" stays in one piece, quotes
    // included. In the address the terms are joined by an underscore and the quotes, comma and
    // space are percent-encoded.
    filters.Field(t3b::TAGS).setText("crunch, \"hi, gain\", Crunch", false);
    filters.Field(t3b::CREATORS).setText("ana", false);
    view->NewSearch();
    ASSERT_TRUE(pumpUntil([&] { return searches().size() == 1; }));
    EXPECT_TRUE(searches()[0].contains("tags=crunch_%22hi%2C%20gain%22")) << searches()[0];
    EXPECT_TRUE(searches()[0].contains("creators=ana")) << searches()[0];
}

// "Help", right of the tabs, opens the service's site in the system browser and asks the service nothing.
TEST_F(Menus, HelpOpensTheServicesSite)
{
    browser.follow = false;
    // Taken before the click, so the comparison at the end shows that Help added no request.
    const auto asked = server.requests().size();
    auto& help = view->GetSearchBar().GetHelpButton();
    EXPECT_EQ(help.getRight(), 1259);
    EXPECT_EQ(help.getY(), 64);
    help.onClick();
    // The list of opened addresses is shared with the fake browser, so it is read under the
    // browser's lock. The lock ends with the test body, before TearDown joins the browser.
    std::lock_guard<std::mutex> lock(browser.lock);
    EXPECT_EQ(browser.opened, juce::StringArray(server.baseUrl()));
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(Menus, AccountMenuLogsOutAndHasNoProfileWithoutAnAddress)
{
    prompts.menuAnswers.push_back(1); // "Profile", disabled: a real menu would not answer it
    view->GetSearchBar().GetAccountButton().onClick();
    EXPECT_TRUE(view->GetSearchBar().GetAccountButton().menuOpen);
    ASSERT_TRUE(pumpUntil([&] { return !view->GetMenus().IsAccountMenuOpen(); }));
    ASSERT_EQ(menus.size(), 1u);
    // Profile is still listed for a user without a page, but disabled, so Log Out keeps its place
    // as the second item.
    ASSERT_EQ(menus[0].size(), 2u);
    EXPECT_EQ(menus[0][0], std::make_pair(juce::String("Profile"), false));
    EXPECT_EQ(menus[0][1], std::make_pair(juce::String("Log Out"), true));
    {
        // The inner block releases the lock before the test goes on to use the browser again.
        std::lock_guard<std::mutex> lock(browser.lock);
        EXPECT_TRUE(browser.opened.isEmpty());
    }

    // Answer 2 is Log Out. It has to remove the stored tokens as well as end the session, or the
    // next view would start out signed in.
    prompts.menuAnswers.push_back(2);
    view->GetMenus().ShowAccountMenu();
    ASSERT_TRUE(pumpUntil([&] { return !view->IsConnected(); }));
    EXPECT_FALSE(store.Contains("Quillon/TONE3000", "oauth-tokens"));
    EXPECT_EQ(view->GetPage(), Tone3000View::kMessagePage);
    EXPECT_EQ(view->GetMessagePanel().GetButton().getButtonText(), "Sign in");
    EXPECT_FALSE(view->GetSearchBar().GetAccountButton().menuOpen);

    // Signed out, the button signs in instead of showing a menu.
    browser.follow = false;
    view->GetSearchBar().GetAccountButton().onClick();
    // Still the two account menus from before, so this click opened none.
    EXPECT_EQ(menus.size(), 2u);
    EXPECT_FALSE(view->GetMenus().IsAccountMenuOpen());
    EXPECT_EQ(view->GetMessagePanel().GetButton().getButtonText(), "Cancel");
}

// A user with a profile page and a picture: the account button asks the image loader for the picture (the
// stand-in has none to give, so the default avatar stays), and "Profile" opens the page in the system browser.
TEST_F(Menus, AccountMenuOpensTheProfileAndTheButtonAsksForThePicture)
{
    // The first view has already read a user without a profile, so it is dropped and a new one
    // made once the server has the fuller answer.
    view.reset();
    server.fillUserProfile(true);
    makeView();
    auto& button = view->GetSearchBar().GetAccountButton();
    EXPECT_EQ(button.GetLabel(), "ana");
    EXPECT_EQ(button.avatar.GetUrl(), server.baseUrl() + StandInServer::avatarPath());
    // Loading has to end even when no picture can be had. Only then do the single request and the
    // missing image mean anything.
    ASSERT_TRUE(pumpUntil([&] { return !button.avatar.IsLoading(); }));
    EXPECT_EQ(server.count("GET", StandInServer::avatarPath()), 1);
    EXPECT_FALSE(button.avatar.GetImage().isValid()) << "a picture that cannot be had leaves the default avatar";

    browser.follow = false;
    prompts.menuAnswers.push_back(1);
    button.onClick();
    ASSERT_TRUE(pumpUntil([&] { return !view->GetMenus().IsAccountMenuOpen(); }));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0][0], std::make_pair(juce::String("Profile"), true));
    EXPECT_FALSE(button.menuOpen);
    std::lock_guard<std::mutex> lock(browser.lock);
    EXPECT_EQ(browser.opened, juce::StringArray(StandInServer::profileUrl));
    EXPECT_TRUE(view->IsConnected()) << "Profile signs nobody out";
}

// The view goes while its sort menu is still waiting for an answer. Answer 5 is a new sort, which
// starts a search in a living view; here it has to find the view gone and send nothing.
TEST_F(Menus, MenuAnswersAfterTheViewWentDoNothing)
{
    prompts.menuAnswers.push_back(5);
    view->GetMenus().ShowSortMenu();
    view.reset();
    ASSERT_TRUE(t3ktest::pumpPosted()) << "the menu's answer arrives";
    EXPECT_TRUE(searches().isEmpty());
}

// Makes and tags are asked for by the typed term, eight to a page, sorted by tones. The scripted
// answer covers the wording of the count: 1 gives "1 tone", 1500 gives "1500 tones" and a missing
// count gives "0 tones". Its total says 2 while three entries follow, and all three are listed.
TEST_F(Menus, SuggestionsAskTheServiceForEightByTones)
{
    server.script("GET", "/api/v1/makes",
                  { 200,
                    "{\"page\":1,\"total\":2,\"data\":[{\"id\":1,\"name\":\"Marshall\",\"tones_count\":1},"
                    "{\"id\":2,\"name\":\"Mars\",\"tones_count\":1500},{\"id\":3,\"name\":\"Marz\"}]}",
                    {},
                    0 });
    auto makes = suggest(t3b::MAKES, "mars");
    EXPECT_EQ(askedFor("/api/v1/makes"), juce::StringArray("/api/v1/makes?page=1&page_size=8&query=mars&sort=tones"));
    EXPECT_TRUE(askedFor("/api/v1/tags").isEmpty());
    ASSERT_EQ(makes.size(), 3);
    EXPECT_EQ(makes[0].text, "Marshall");
    EXPECT_EQ(makes[0].detail, "1 tone");
    EXPECT_EQ(makes[1].detail, "1500 tones");
    EXPECT_EQ(makes[2].detail, "0 tones");

    // The space in the term is sent as %20. This answer is the server's built-in one.
    auto tags = suggest(t3b::TAGS, "Vo x");
    EXPECT_EQ(askedFor("/api/v1/tags"), juce::StringArray("/api/v1/tags?page=1&page_size=8&query=Vo%20x&sort=tones"));
    EXPECT_EQ(tags.size(), 2);

    server.script("GET", "/api/v1/users",
                  { 200, "{\"data\":[{\"username\":\"ana\",\"display_name\":\"Ana\"},{\"username\":\"bo\"}]}", {}, 0 });
    auto creators = suggest(t3b::CREATORS, "a");
    // Looks for the request among those to this path rather than comparing the whole list.
    EXPECT_TRUE(askedFor("/api/v1/users").contains("/api/v1/users?page=1&page_size=8&sort=tones&query=a"))
        << askedFor("/api/v1/users").joinIntoString(" ");
    ASSERT_EQ(creators.size(), 2);
    // For creators the detail is the display name, and it stays empty for a user who has none.
    EXPECT_EQ(creators[0].detail, "Ana");
    EXPECT_EQ(creators[1].detail, "");

    // A refused request still has to call back, with an empty list; suggest would otherwise report
    // that no answer came.
    server.script("GET", "/api/v1/tags", { 429, "{}", {}, 0 });
    EXPECT_TRUE(suggest(t3b::TAGS, "x").isEmpty());
}
}
