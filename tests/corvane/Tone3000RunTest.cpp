#include "DrivenEditor.h"
#include "Tone3000Way.h"
#include "support/t3k/FakeBrowser.h"
#include "support/t3k/StandInServer.h"
#include "t3kview/ToneColumns.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace tone3000run
{
const juce::String kFirstSearch = "/api/v1/tones/search?page=1&page_size=25&sort=best-match&gears=amp_amp-cab_pedal_"
                                  "outboard_experimental&format=nam&architecture=2";
const juce::String kAllGears = "&gears=amp_amp-cab_pedal_outboard_experimental&";
constexpr auto kTone3000 = "2551";

standin::Reply Picture(juce::Colour colour)
{
    juce::Image image(juce::Image::RGB, 96, 64, true);
    juce::Graphics(image).fillAll(colour);
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream(image, png);
    standin::Reply reply;
    reply.bytes.assign(static_cast<const char*>(png.getData()), png.getDataSize());
    return reply;
}

// The stand-in as these runs find it: it has signed the editor in, its tones have pictures and valid models, and
// the user has a profile with a picture.
void ServeTheBrowser(t3ktest::StandInServer& server)
{
    server.grant("access-0", "refresh-0");
    server.nameToneImages(true);
    server.servePicture(t3ktest::StandInServer::imagePath(1), Picture(juce::Colours::orange));
    server.servePicture(t3ktest::StandInServer::imagePath(2), Picture(juce::Colours::teal));
    server.serveValidModels(true);
    server.fillUserProfile(true);
    server.servePicture(t3ktest::StandInServer::avatarPath(), Picture(juce::Colours::magenta));
}

// How many of the stand-in's tone searches hold part.
int SearchesWith(t3ktest::StandInServer& server, const juce::String& part)
{
    int found = 0;
    for (const auto& target : Searches(server))
        found += target.contains(part) ? 1 : 0;
    return found;
}

// A component's place on the screen as the driver reads it; empty when it has none.
juce::Rectangle<int> ScreenBounds(driver::DriverClient& driver, const juce::String& id)
{
    const auto parts = juce::StringArray::fromTokens(driver.Get(id, "bounds"), " ", "");
    if (parts.size() != 4)
        return {};
    return { parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue(), parts[3].getIntValue() };
}

// A component's place within the browser's view.
juce::Rectangle<int> InView(driver::DriverClient& driver, const juce::String& id)
{
    return ScreenBounds(driver, id) - ScreenBounds(driver, "t3k.view").getPosition();
}

// The pixels of the browser's view in a colour (RRGGBB, or a range "RRGGBB-RRGGBB") within an area of it.
struct Pixels
{
    int count = 0;
    juce::Rectangle<int> bounds;
};

Pixels ViewPixels(driver::DriverClient& driver, const juce::String& colours, juce::Rectangle<int> area)
{
    const auto reply = driver.Ask({ "pixels", "t3k.view", colours, juce::String(area.getX()), juce::String(area.getY()),
                                    juce::String(area.getWidth()), juce::String(area.getHeight()) });
    if (!reply.ok || reply.values.size() != 5)
        return {};
    return { reply.values[0].getIntValue(),
             { reply.values[1].getIntValue(), reply.values[2].getIntValue(), reply.values[3].getIntValue(),
               reply.values[4].getIntValue() } };
}

// The pixels of a component's own picture in a colour within an area of its own pixels.
Pixels PixelsOf(driver::DriverClient& driver, const juce::String& id, const juce::String& colour,
                juce::Rectangle<int> area)
{
    const auto reply = driver.Ask({ "pixels", id, colour, juce::String(area.getX()), juce::String(area.getY()),
                                    juce::String(area.getWidth()), juce::String(area.getHeight()) });
    if (!reply.ok || reply.values.size() != 5)
        return {};
    return { reply.values[0].getIntValue(),
             { reply.values[1].getIntValue(), reply.values[2].getIntValue(), reply.values[3].getIntValue(),
               reply.values[4].getIntValue() } };
}

// The results list's left edge in the view: its header band (0x222222) starts one pixel in.
int ListLeft(driver::DriverClient& driver)
{
    const auto listTop = InView(driver, "t3k.results").getY();
    const auto band = ViewPixels(driver, "222222", { 0, listTop + 20, 60, 1 });
    return band.count > 0 ? band.bounds.getX() - 1 : -1;
}

// The lines the editor logged starting with prefix.
juce::StringArray LoggedLines(const juce::String& log, const juce::String& prefix)
{
    juce::StringArray found;
    for (const auto& line : juce::StringArray::fromLines(log))
        if (line.startsWith(prefix))
            found.add(line);
    return found;
}
}

// Tools > "TONE3000" with tokens from an earlier sign-in opens the browser's window, which searches the stand-in
// service and lists its tones with their thumbnails and their creators' verified badges in a rounded panel, and
// the account button the user's picture; the Discover tab loads the feeds once; the sort menu, drawn in the
// browser's look, searches again with the chosen sort and closes searching nothing at a click outside; the mouse
// resting on a row's thumbnail shows it larger beside the list until it moves off; the Creators and Your Tones tabs
// ask for and show their lists; Escape in the search field ends the typing, Escape again hides the window and gives
// the main window the keyboard back, Tools > TONE3000 shows the window again asking nothing new, and quitting while
// it shows stores its place. The menus stay open only while the editor is the active application.
TEST_F(DrivenFocusRun, Tone3000WindowOpensFromToolsAndListsTheStandInsTones)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    ServeTheBrowser(server);
    if (!StartSignedIn(*this, server))
        return;

    // Tools > "TONE3000", once the menu offers it.
    const auto chooseFromTools = [&] {
        if (!WaitForCommandEnabled(kTone3000))
            return testing::AssertionFailure() << "TONE3000 was never offered\n" << EditorLog();
        driver::Reply opened;
        driver.Poll(
            [&] {
                opened = driver.Ask({ "menubar", "Tools" });
                return opened.ok || !opened.problem.startsWith("not ready");
            },
            kStartLimitMs);
        if (!opened.ok)
            return testing::AssertionFailure() << "the Tools menu did not open: " << opened.problem;
        if (!driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("TONE3000"); }, kStartLimitMs))
            return testing::AssertionFailure()
                   << "Tools offers no TONE3000: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
        Act({ "choose", "TONE3000" });
        if (!driver.Poll([&] { return driver.Ask({ "windows" }).values.contains("TONE3000"); }, kStartLimitMs))
            return testing::AssertionFailure() << "no TONE3000 window\n" << EditorLog();
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(chooseFromTools());

    // The first search asks for every gear a NAM capture can be of; the rows show, the stand-in's odd tones with
    // their creator's verified badge, and each row's thumbnail, fetched once.
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.1", "showing", "1", kStartLimitMs)) << EditorLog();
    ASSERT_FALSE(Searches(server).empty());
    EXPECT_EQ(Searches(server).front(), kFirstSearch);
    EXPECT_EQ(driver.Get("t3k.results.row.0.verified", "showing"), "1") << "tone 1's creator is verified";
    EXPECT_EQ(driver.Get("t3k.results.row.1.verified", "showing"), "0") << "tone 2's is not";
    for (const auto* art : { "t3k.results.row.0.art", "t3k.results.row.1.art" })
        EXPECT_TRUE(driver.WaitForValue(art, "picture", "1", kStartLimitMs)) << art << " shows no thumbnail";
    EXPECT_EQ(server.count("GET", t3ktest::StandInServer::imagePath(1)), 1);
    EXPECT_EQ(server.count("GET", t3ktest::StandInServer::imagePath(2)), 1);

    // The account button shows the signed-in user's picture, fetched once.
    EXPECT_TRUE(driver.WaitForValue("t3k.account.avatar", "picture", "1", kStartLimitMs)) << "no avatar";
    EXPECT_EQ(server.count("GET", t3ktest::StandInServer::avatarPath()), 1);

    // The Discover tab loads the trending and latest feeds once each; back on the Search tab the list shows as it
    // was left.
    Act({ "click", "t3k.tab.1" });
    EXPECT_TRUE(driver.Poll(
        [&] {
            return server.count("GET", "/api/v1/tones/trending") == 1
                   && server.count("GET", "/api/v1/tones/latest") == 1;
        },
        kStartLimitMs))
        << EditorLog();
    Act({ "click", "t3k.tab.0" });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs));
    EXPECT_EQ(server.count("GET", "/api/v1/tones/trending"), 1);
    EXPECT_EQ(Searches(server).size(), 1u) << "the list is kept";

    // The list sits in a rounded panel: its outline (0x2A2A2A) down its left edge beside the first row with the panel
    // (0x191919) inside it, the header band (0x222222) over the rows, and no band in its rounded top-left corner.
    {
        const int listTop = InView(driver, "t3k.results").getY();
        const auto outline = ViewPixels(driver, "2A2A2A", { 0, listTop + 84, 40, 1 });
        ASSERT_GT(outline.count, 0) << "no outline down the list's left edge";
        const int edge = outline.bounds.getX();
        EXPECT_EQ(ViewPixels(driver, "191919", { edge + 1, listTop + 84, 1, 1 }).count, 1) << "the panel inside";
        EXPECT_EQ(ViewPixels(driver, "222222", { 400, listTop + 8, 1, 1 }).count, 1) << "the header band";
        EXPECT_EQ(ViewPixels(driver, "222222", { edge, listTop, 1, 1 }).count, 0) << "the rounded corner";
    }

    // The sort box opens the sort menu under it inside the view: a dark panel (0x1F1F1F) of five items showing their
    // texts in the primary colour; a click outside closes it searching nothing.
    {
        const auto box = InView(driver, "t3k.sort");
        const juce::Rectangle<int> menuArea(box.getX() - 20, box.getBottom(), box.getWidth() + 20, 200);
        ASSERT_EQ(ViewPixels(driver, "1F1F1F", menuArea).count, 0) << "no menu fill before it opens";
        const int textBefore = ViewPixels(driver, "F2F2F2", menuArea).count;
        Act({ "click", "t3k.sort" });
        ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Newest"); }, kStartLimitMs))
            << "the sort menu: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
        EXPECT_EQ(driver.Ask({ "menu" }).values.size(), 5) << driver.Ask({ "menu" }).values.joinIntoString(", ");
        EXPECT_GT(ViewPixels(driver, "1F1F1F", menuArea).count, 20000) << "the menu's panel";
        EXPECT_GT(ViewPixels(driver, "F2F2F2", menuArea).count, textBefore + 100) << "its item texts";
        Act({ "click", "t3k.view", "left", "40", "916" });
        EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "menu" }).ok; }, kStartLimitMs))
            << "a click outside closes the menu";
        EXPECT_EQ(Searches(server).size(), 1u) << "closing it searches nothing";
    }

    // Its item "Newest" searches the stand-in again with that sort, and the list shows the answer.
    Act({ "click", "t3k.sort" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Newest"); }, kStartLimitMs));
    Act({ "choose", "Newest" });
    ASSERT_TRUE(driver.Poll([&] { return SearchesWith(server, "&sort=newest&") == 1; }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0.art", "picture", "1", kStartLimitMs)) << "the list again";

    // The mouse resting on the first row's thumbnail shows the picture larger beside the list; moved along the row
    // off the thumbnail, the preview goes.
    EXPECT_EQ(driver.Get("t3k.preview", "showing"), "0");
    Act({ "hover", "t3k.results.row.0.art" });
    EXPECT_TRUE(driver.WaitForValue("t3k.preview", "showing", "1", kStartLimitMs)) << "no preview beside the list";
    EXPECT_TRUE(driver.WaitForValue("t3k.preview.art", "picture", "1", kStartLimitMs)) << "the preview's picture";
    EXPECT_GT(ScreenBounds(driver, "t3k.preview.art").getWidth(),
              2 * ScreenBounds(driver, "t3k.results.row.0.art").getWidth())
        << "larger than the thumbnail";
    Act({ "hover", "t3k.results.row.0", "700", "20" });
    EXPECT_TRUE(driver.WaitForValue("t3k.preview", "showing", "0", kStartLimitMs))
        << "the preview stays once the mouse has left the thumbnail";

    // The Creators tab asks the stand-in for its creators and shows the one it has; the Your Tones tab asks for the
    // favourite tones and shows them under its chips, the first chosen; back on Search.
    Act({ "click", "t3k.tab.2" });
    EXPECT_TRUE(driver.WaitForValue("t3k.creators.row.0", "showing", "1", kStartLimitMs)) << EditorLog();
    EXPECT_EQ(driver.Get("t3k.creators.row.1", "exists"), "0") << "one creator";
    EXPECT_EQ(server.count("GET", "/api/v1/users"), 1);
    Act({ "click", "t3k.tab.3" });
    EXPECT_TRUE(driver.WaitForValue("t3k.yourTones.row.0", "showing", "1", kStartLimitMs)) << EditorLog();
    EXPECT_EQ(driver.Get("t3k.yourTones.chip.0", "toggle"), "1");
    EXPECT_EQ(driver.Get("t3k.yourTones.chip.0", "showing"), "1");
    EXPECT_EQ(server.count("GET", "/api/v1/tones/favorited"), 1);
    Act({ "click", "t3k.tab.0" });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << "the Search tab again";

    // Escape while typing in the search field ends the typing and leaves the keys with the view; Escape again hides
    // the window, and the main window takes the keyboard back, its menu bar in use: Tools > TONE3000 shows the window
    // again with its list, asking nothing new.
    const auto asked = server.requests().size();
    Act({ "click", "t3k.search" });
    ASSERT_TRUE(driver.WaitForValue("t3k.search.editor", "focused", "1", kStartLimitMs)) << "the field is edited";
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(driver.WaitForValue("t3k.view", "focused", "1", kStartLimitMs)) << "Escape left the keys nowhere";
    ASSERT_TRUE(driver.Ask({ "windows" }).values.contains("TONE3000")) << "the first Escape only ends the typing";
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(driver.Poll([&] { return !driver.Ask({ "windows" }).values.contains("TONE3000"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("grid", "active", "1", kStartLimitMs)) << "the main window never took the keys";
    ASSERT_TRUE(chooseFromTools());
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.1", "showing", "1", kStartLimitMs));
    EXPECT_EQ(server.requests().size(), asked) << "the list comes back as it was left";

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
    EXPECT_TRUE(OpenSettings()->getValue("TONE3000_WINDOW_STATE").isNotEmpty()) << "the place is stored on quit";
}

// A row opens its tone page, which asks for the tone and its models: the favourite pill sends its PUT, the creator's
// name and an expanded model row's "Logs" open in the desktop's browser; a model row's Install pill writes the model
// to the emulated Kestrel through the slot picker; its Audition pill shows the guidance card, whose Audition button
// holds the keyboard, so Return loads the model into the Kestrel's scratch pad for NAM Player 1; Escape cancels a
// download under way and the page stays; BACK returns to the list, where Tab reaches a row and Space opens it.
TEST_F(DrivenFocusRun, Tone3000TonePageInstallsAuditionsAndCancelsAModel)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    ServeTheBrowser(server);
    const RecordingOpener opener;
    if (!StartSignedIn(*this, server))
        return;

    // The emulated Kestrel's second factory preset holds NAM Player 1: "Next Preset" moves there from the first.
    constexpr auto kNextPreset = "1123";
    ASSERT_EQ(Device({ "preset" }), "0");
    ASSERT_TRUE(WaitForCommandEnabled(kNextPreset)) << EditorLog();
    Act({ "command", kNextPreset });
    ASSERT_TRUE(WaitForDevice({ "preset" }, "1", kStartLimitMs)) << EditorLog();

    ASSERT_TRUE(WaitForCommandEnabled(kTone3000)) << "TONE3000 was never offered\n" << EditorLog();
    Act({ "command", kTone3000 });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << EditorLog();

    // The first row opens its page: the tone and then its models are asked, and the model rows show their pills.
    Act({ "click", "t3k.results.row.0" });
    ASSERT_TRUE(driver.WaitForValue("t3k.model.0.install", "showing", "1", kStartLimitMs)) << EditorLog();
    std::vector<juce::String> asked;
    for (const auto& request : server.requests())
        if (request.path == "/api/v1/tones/1" || request.path == "/api/v1/models")
            asked.push_back(request.target);
    EXPECT_EQ(asked, std::vector<juce::String>({ "/api/v1/tones/1?architecture=2",
                                                 "/api/v1/models?tone_id=1&architecture=2&page_size=100" }));

    // The favourite pill sends its PUT once.
    Act({ "click", "t3k.tone.favorite" });
    EXPECT_TRUE(driver.Poll([&] { return server.count("PUT", "/api/v1/tones/1/favorite") == 1; }, kStartLimitMs))
        << EditorLog();

    // The creator's name, right of their picture, opens the creator's page.
    {
        const auto tone = ScreenBounds(driver, "t3k.tone");
        const auto avatar = ScreenBounds(driver, "t3k.tone.avatar");
        ASSERT_FALSE(avatar.isEmpty());
        Act({ "click", "t3k.tone", "left", juce::String(avatar.getRight() - tone.getX() + 16),
              juce::String(avatar.getCentreY() - tone.getY()) });
        EXPECT_TRUE(
            driver.Poll([&] { return opener.Opened().contains("https://www.tone3000.example/ana"); }, kStartLimitMs))
            << opener.Opened().joinIntoString("\n") << EditorLog();
    }

    // The wheel brings the model row into sight. A click on its name expands it: its details line shows "Logs"
    // under the row's pills, in the link colour (0x7FB0FF, which the keyboard's focus ring shares), which opens the
    // model's training log.
    const auto inSight = [&](const juce::String& id) {
        const auto part = ScreenBounds(driver, id);
        return !part.isEmpty() && ScreenBounds(driver, "t3k.scroll").contains(part);
    };
    Act({ "wheel", "t3k.scroll", "100" });
    ASSERT_TRUE(driver.Poll([&] { return inSight("t3k.model.0"); }, kStartLimitMs)) << "the model row in sight";
    {
        // Below the pills, in the row's own pixels.
        const auto details = [&] {
            const auto row = ScreenBounds(driver, "t3k.model.0");
            const int top = ScreenBounds(driver, "t3k.model.0.install").getBottom() - row.getY() + 1;
            return PixelsOf(driver, "t3k.model.0", "7FB0FF", { 0, top, row.getWidth(), row.getHeight() - top });
        };
        EXPECT_EQ(details().count, 0) << "no Logs while folded";
        Act({ "click", "t3k.model.0.name" });
        juce::Rectangle<int> logs;
        ASSERT_TRUE(driver.Poll(
            [&] {
                const auto found = details();
                logs = found.bounds;
                return found.count > 8;
            },
            kStartLimitMs))
            << "the row expanded shows its details";
        // The expanded row reaches further down the page: the wheel brings it into sight again.
        Act({ "wheel", "t3k.scroll", "100" });
        ASSERT_TRUE(driver.Poll([&] { return inSight("t3k.model.0"); }, kStartLimitMs)) << "the expanded row in sight";
        Act({ "click", "t3k.model.0", "left", juce::String(logs.getCentreX()), juce::String(logs.getCentreY()) });
        EXPECT_TRUE(driver.Poll([&] { return opener.Opened().contains("https://www.tone3000.example/logs/11"); },
                                kStartLimitMs))
            << opener.Opened().joinIntoString("\n") << EditorLog();
    }

    const auto alerts = [&] { return LoggedLines(EditorLog(), "TONE3000: alert").size(); };

    // The model row's Install pill: the model downloads from the stand-in and asks for its slot in the picker laid
    // over the browser, which lists the emulated Kestrel's NAM slots. The first slot and Save lead to the overwrite
    // question, and OK writes the model to the device; the installer reports it installed once the device has
    // acknowledged every message of the transfer.
    Act({ "click", "t3k.model.0.install" });
    ASSERT_TRUE(driver.Poll([&] { return Announced("TONE3000: slot choice shown"); }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(server.count("GET", "/models/11.nam"), 1);
    // The picker takes no choice in the moment after it shows: the clicks on a slot and Save come once it does.
    ActWhenReady({ "click", "picker.list.cell.0" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitFor(
        "picker.list", "selected", [](const juce::String& rows) { return rows.startsWith("0"); }, kStartLimitMs))
        << "the click selected " << driver.Get("picker.list", "selected");
    ActWhenReady({ "click", "picker.btnSave" }, kStartLimitMs);
    ASSERT_TRUE(AnswerMessage("Are you sure you want to overwrite the selected NAM locations?", "OK"));
    EXPECT_TRUE(Announced(
        "TONE3000: question Install NAM Model: Are you sure you want to overwrite the selected NAM locations?"));
    ASSERT_TRUE(driver.Poll([&] { return Announced("TONE3000: answered OK"); }, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(driver.Poll(
        [&] { return Announced("TONE3000: alert Install NAM Model: 1 Capture successfully installed."); }, 60000))
        << EditorLog();
    EXPECT_TRUE(EditorLog().contains("TONE3000: progress Writing \"Stand-In 11\" to NAM slot ")) << EditorLog();
    EXPECT_TRUE(Announced("TONE3000: slot choice closed"));
    EXPECT_TRUE(AnswerMessage("1 Capture successfully installed.", "OK"));
    ASSERT_TRUE(driver.Poll([&] { return !driver.Ask({ "buttons" }).ok; }, kStartLimitMs)) << "the report closes";

    // The model row's Audition pill shows the guidance card: its shade dims the row's Install pill (0x0D1B2E), and
    // its note box shows in that colour across the view's centre. The card's Audition button holds the keyboard,
    // so Return downloads the model again, into the emulated Kestrel's scratch pad; then the host points the
    // preset's NAM Player 1 at it.
    const auto alertsBefore = alerts();
    const auto pill = InView(driver, "t3k.model.0.install");
    EXPECT_GT(ViewPixels(driver, "0D1B2E", pill).count, 100) << "the Install pill before the card";
    ActWhenReady({ "click", "t3k.model.0.audition" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("t3k.guidance", "showing", "1", kStartLimitMs)) << EditorLog();
    EXPECT_EQ(ViewPixels(driver, "0D1B2E", pill).count, 0) << "the card's shade over the pill";
    EXPECT_GT(ViewPixels(driver, "0D1B2E", { 639, 0, 3, 932 }).count, 0) << "the card's note box";
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.Poll([&] { return server.count("GET", "/models/11.nam") == 2; }, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(driver.Poll([&] { return Announced("TONE3000: scratch pad loaded"); }, 60000)) << EditorLog();
    // The player's report follows the scratch pad's in its own message.
    EXPECT_TRUE(driver.Poll([&] { return Announced("TONE3000: NAM Player 1 set to the scratch pad"); }, 60000))
        << EditorLog();
    EXPECT_EQ(alerts(), alertsBefore) << "the audition reports nothing\n" << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("t3k.guidance", "exists", "0", kStartLimitMs)) << "the card has gone";

    // Install again, with the download held back by the stand-in: the download card covers the page; Escape cancels
    // the download at once and the tone page stays.
    {
        standin::Reply held;
        held.delayMs = 20000;
        held.body = "held";
        server.script("GET", "/models/11.nam", held);
    }
    ActWhenReady({ "click", "t3k.model.0.install" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return server.count("GET", "/models/11.nam") == 3; }, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("t3k.download", "showing", "1", kStartLimitMs)) << "no download card";
    Act({ "key", "t3k.download", "escape" });
    EXPECT_TRUE(driver.WaitForValue("t3k.download", "exists", "0", 5000)) << "Escape ends the download at once";
    EXPECT_EQ(driver.Get("t3k.model.0.install", "showing"), "1") << "the page stays";
    // The stand-in serves one request at a time: once it answers again, the held download has been answered too,
    // and its late answer reports nothing (its body is no model).
    ASSERT_TRUE(driver.Poll(
        [&] {
            juce::String location, body;
            return t3ktest::fetch(server.baseUrl() + t3ktest::StandInServer::imagePath(1), location, body) == 200;
        },
        kStartLimitMs))
        << "the stand-in answers again";
    EXPECT_EQ(alerts(), alertsBefore) << "a cancelled download reports nothing\n" << EditorLog();

    // BACK returns to the list.
    Act({ "click", "t3k.back" });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << "BACK shows the list";
    EXPECT_NE(driver.Get("t3k.tone", "showing"), "1");

    // Tab moves the keyboard on from the sort box, the bar's last control, to the scroll area and then to the first
    // row; Space opens its page.
    const auto modelsAsked = server.count("GET", "/api/v1/models");
    {
        const auto row = InView(driver, "t3k.results.row.0");
        EXPECT_EQ(ViewPixels(driver, "202020", { 560, row.getY() + 10, 60, 36 }).count, 0) << "no fill before";
    }
    Act({ "key", "t3k.sort", "tab" });
    ASSERT_TRUE(driver.WaitForValue("t3k.scroll", "focused", "1", kStartLimitMs)) << "Tab reaches the scroll area";
    EXPECT_EQ(driver.Get("t3k.results.row.0", "focused"), "0");
    Act({ "key", "-", "tab" });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "focused", "1", kStartLimitMs)) << "Tab reaches the first row";
    // The focused row shows the hover fill (0x202020) between its title and its creator.
    EXPECT_TRUE(driver.Poll(
        [&] {
            const auto row = InView(driver, "t3k.results.row.0");
            return ViewPixels(driver, "202020", { 560, row.getY() + 10, 60, 36 }).count > 1000;
        },
        kStartLimitMs))
        << "the focused row's fill";
    Act({ "key", "-", "spacebar" });
    EXPECT_TRUE(driver.WaitForValue("t3k.model.0.install", "showing", "1", kStartLimitMs)) << "Space opens the tone";
    EXPECT_EQ(server.count("GET", "/api/v1/models"), modelsAsked + 1);

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// A search the service fails once shows placeholder rows while it waits, then the error and "Retry", which searches
// again, lists the tones and announces the status row's new line once; a query too long for the status row is
// searched for and announced whole, cut on the row, and shown whole as the row's tooltip; a gear chip searches for
// that gear alone and a second click for every gear again; More opens the filter row, whose Tags field suggests tags
// as the player types and searches with the one chosen. The suggestions menu stays open only while the editor is
// the active application.
TEST_F(DrivenFocusRun, Tone3000SearchRetriesAndFiltersByGearAndTag)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    ServeTheBrowser(server);
    if (!StartSignedIn(*this, server))
        return;
    ASSERT_TRUE(WaitForCommandEnabled(kTone3000)) << "TONE3000 was never offered\n" << EditorLog();
    Act({ "command", kTone3000 });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << EditorLog();
    // The browser's window has taken the keyboard from the main window: until the windows' focus has settled, the
    // main window taking it back would end the typing in the search field.
    ASSERT_TRUE(driver.WaitForValue("t3k.view", "active", "1", kStartLimitMs)) << "the browser never took the keys";

    // The stand-in fails the next search once, holding its answer until the list has been seen pulsing placeholder
    // rows under its header: the first one's name bar a grey between the panel's and the palette's placeholder
    // fill over 70 per cent of the name column, and the panel beyond it.
    const auto failureHeld = std::make_shared<juce::WaitableEvent>(true);
    {
        standin::Reply failed;
        failed.status = 500;
        failed.body = "{\"message\":\"down for a moment\"}";
        failed.heldUntil = failureHeld;
        server.script("GET", "/api/v1/tones/search", failed);
    }
    // The search field is a painted box: a click brings up its editor; typed text and Return search for it.
    Act({ "click", "t3k.search" });
    ASSERT_TRUE(driver.WaitForValue("t3k.search.editor", "focused", "1", kStartLimitMs)) << "the field is edited";
    Act({ "type", "-", "fuzz" });
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.Poll([&] { return SearchesWith(server, "fuzz") == 1; }, kStartLimitMs)) << EditorLog();
    const int left = ListLeft(driver);
    ASSERT_GE(left, 0) << "no list header";
    const int centre = InView(driver, "t3k.results").getY() + 68;
    EXPECT_TRUE(driver.Poll(
        [&] {
            return ViewPixels(driver, "1E1E1E-2A2A2A", { left + 100, centre - 5, 220, 10 }).count > 2000
                   && ViewPixels(driver, "191919", { left + 400, centre, 1, 1 }).count == 1;
        },
        kStartLimitMs))
        << "no placeholder rows";
    failureHeld->signal();

    // The failed search shows "Retry" under the header's seven column titles, which searches again and lists the
    // tones.
    ASSERT_TRUE(driver.WaitForValue("t3k.results.retry", "showing", "1", kStartLimitMs)) << "no Retry";
    EXPECT_EQ(driver.Get("t3k.results.row.0", "exists"), "0");
    {
        const int headerTop = InView(driver, "t3k.results").getY();
        int titles = 0;
        for (const auto& column : t3kview::ToneColumns())
            titles += ViewPixels(driver, "BDBDBD", { left + column.textX, headerTop, column.textWidth, 40 }).count > 0;
        EXPECT_EQ(titles, 7) << "the header's seven titles";
    }
    Act({ "click", "t3k.results.retry" });
    EXPECT_TRUE(driver.Poll([&] { return SearchesWith(server, "fuzz") == 2; }, kStartLimitMs))
        << "Retry searches again\n"
        << SearchesText(server) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs));
    // The status row's new line is announced to the screen reader once, with the query.
    const auto statusLines = [&](const juce::String& query) {
        juce::StringArray found;
        for (const auto& line : LoggedLines(EditorLog(), "TONE3000: status "))
            if (line.contains(query))
                found.add(line);
        return found;
    };
    EXPECT_TRUE(driver.Poll([&] { return !statusLines("fuzz").isEmpty(); }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(statusLines("fuzz").size(), 1) << statusLines("fuzz").joinIntoString("\n");

    // A query too long for the status row: typed after "fuzz", it is searched for whole and announced whole, while
    // the row (view y 248 to 270, between BACK and the sort box, in the secondary text colour) cuts it inside its
    // quotes and so spans its whole width, where the short line before stood in its middle; the mouse resting on
    // the row shows the whole query as its tooltip.
    const auto statusSpan = [&] { return ViewPixels(driver, "BDBDBD", { 150, 248, 879, 22 }).bounds.getWidth(); };
    const int shortSpan = statusSpan();
    EXPECT_GT(shortSpan, 100) << "the short line shows";
    const auto longQuery = "fuzz" + juce::String::repeatedString("w", 100);
    Act({ "click", "t3k.search" });
    ASSERT_TRUE(driver.WaitForValue("t3k.search.editor", "focused", "1", kStartLimitMs)) << "the field again";
    Act({ "key", "-", "end" });
    Act({ "type", "-", longQuery.substring(4) });
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.Poll([&] { return SearchesWith(server, "query=" + longQuery + "&") == 1; }, kStartLimitMs))
        << "the field holds \"" << driver.Get("t3k.search.editor", "text") << "\", focused "
        << driver.Get("t3k.search.editor", "focused") << ", its window active " << driver.Get("t3k.view", "active")
        << "\n"
        << SearchesText(server) << EditorLog();
    EXPECT_TRUE(driver.Poll([&] { return statusLines(longQuery).size() == 1; }, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(driver.Poll([&] { return statusSpan() > shortSpan + 200; }, kStartLimitMs))
        << "the cut line spans the row: " << statusSpan() << " against " << shortSpan;
    Act({ "hover", "t3k.bar", "640", "259" });
    EXPECT_TRUE(driver.WaitForValue("t3k.bar", "tooltip", longQuery, kStartLimitMs))
        << "the tooltip holds the whole query: " << driver.Get("t3k.bar", "tooltip");
    Act({ "hover", "t3k.bar", "640", "20" });
    EXPECT_TRUE(driver.WaitForValue("t3k.bar", "tooltip", server.baseUrl(), kStartLimitMs))
        << "over the word mark, the site: " << driver.Get("t3k.bar", "tooltip");

    // The gear chips filter the search: Pedal searches for pedals alone; clicking it again returns to every gear a
    // NAM capture can be of.
    const int allGearsBefore = SearchesWith(server, kAllGears);
    // Chip 0 is All, then Amp Only, Amp & Cab and Pedal.
    const juce::String pedal = "t3k.gear.3";
    Act({ "click", pedal });
    EXPECT_TRUE(driver.Poll([&] { return SearchesWith(server, "&gears=pedal&") == 1; }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs));
    Act({ "click", pedal });
    EXPECT_TRUE(driver.Poll([&] { return SearchesWith(server, kAllGears) == allGearsBefore + 1; }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs));
    EXPECT_EQ(SearchesWith(server, "&gears=pedal&"), 1);

    // More opens the filter row and closes it again.
    EXPECT_EQ(driver.Get("t3k.filter.0", "showing"), "0");
    Act({ "click", "t3k.more" });
    EXPECT_TRUE(driver.WaitForValue("t3k.filter.0", "showing", "1", kStartLimitMs)) << "More opens the row";
    Act({ "click", "t3k.more" });
    EXPECT_TRUE(driver.WaitForValue("t3k.filter.0", "showing", "0", kStartLimitMs)) << "More closes it";

    // With the filter row open again, typing in its Tags field asks the stand-in for tags after a pause; they pop up
    // under the field, and choosing the first, "Marsh", writes it into the field and searches with it. More then
    // closes the row.
    Act({ "click", "t3k.more" });
    ASSERT_TRUE(driver.WaitForValue("t3k.filter.0", "showing", "1", kStartLimitMs));
    Act({ "click", "t3k.filter.0" });
    ASSERT_TRUE(driver.WaitForValue("t3k.filter.0.editor", "focused", "1", kStartLimitMs)) << "the Tags field";
    Act({ "type", "-", "ma" });
    ASSERT_TRUE(driver.Poll([&] { return server.count("GET", "/api/v1/tags") > 0; }, kStartLimitMs)) << EditorLog();
    juce::String marsh;
    ASSERT_TRUE(driver.Poll(
        [&] {
            for (const auto& item : driver.Ask({ "menu" }).values)
                if (item.startsWith("Marsh"))
                    marsh = item;
            return marsh.isNotEmpty();
        },
        kStartLimitMs))
        << "no suggestions: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", marsh });
    EXPECT_TRUE(driver.Poll([&] { return SearchesWith(server, "&tags=Marsh&") == 1; }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    EXPECT_TRUE(driver.Get("t3k.filter.0.editor", "text").contains("Marsh"))
        << driver.Get("t3k.filter.0.editor", "text");
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs));
    Act({ "click", "t3k.more" });
    EXPECT_TRUE(driver.WaitForValue("t3k.filter.0", "showing", "0", kStartLimitMs));
    EXPECT_EQ(SearchesWith(server, "&tags=Marsh&"), 1);

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// The word mark and "Help" open the service's site in the desktop's browser; the account button's menu's Profile
// opens the user's page and its Log Out forgets the tokens and shows the signed-out page, and the account button
// then signs in again through the browser, after which the list and the user's picture come back, the picture
// from the loader's cache. The account menu stays open only while the editor is the active application.
TEST_F(DrivenFocusRun, Tone3000AccountMenuSignsOutAndInAgain)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    ServeTheBrowser(server);
    const RecordingOpener opener;
    if (!StartSignedIn(*this, server))
        return;
    app::FileSecretStore secrets(SecretsFolder(SettingsFile()));
    ASSERT_TRUE(WaitForCommandEnabled(kTone3000)) << "TONE3000 was never offered\n" << EditorLog();
    Act({ "command", kTone3000 });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("t3k.account.avatar", "picture", "1", kStartLimitMs)) << "no avatar";

    // The word mark (view 544 to 736, 17 to 46) opens the service's site, and so does "Help".
    const auto siteOpened = [&] {
        int times = 0;
        for (const auto& address : opener.Opened())
            times += address == server.baseUrl() ? 1 : 0;
        return times;
    };
    Act({ "click", "t3k.bar", "left", "640", "32" });
    EXPECT_TRUE(driver.Poll([&] { return siteOpened() == 1; }, kStartLimitMs))
        << opener.Opened().joinIntoString("\n") << EditorLog();
    Act({ "click", "t3k.help" });
    EXPECT_TRUE(driver.Poll([&] { return siteOpened() == 2; }, kStartLimitMs)) << opener.Opened().joinIntoString("\n");

    // The account button opens its menu: "Profile", then "Log Out". Profile opens the user's page on the service's
    // site, and the menu closes.
    const auto openAccountMenu = [&] {
        Act({ "click", "t3k.account" });
        return driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Log Out"); }, kStartLimitMs);
    };
    ASSERT_TRUE(openAccountMenu()) << driver.Ask({ "menu" }).values.joinIntoString(", ");
    EXPECT_EQ(driver.Ask({ "menu" }).values, juce::StringArray({ "Profile", "Log Out" }))
        << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", "Profile" });
    EXPECT_TRUE(
        driver.Poll([&] { return opener.Opened().contains(t3ktest::StandInServer::profileUrl); }, kStartLimitMs))
        << opener.Opened().joinIntoString("\n") << EditorLog();
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "menu" }).ok; }, kStartLimitMs)) << "the menu closes";

    // Log Out forgets the tokens, and the view shows its signed-out page instead of the list, and the account
    // button the default avatar.
    ASSERT_TRUE(openAccountMenu());
    Act({ "choose", "Log Out" });
    const auto loggedOut = [&] { return secrets.Load("Quillon/TONE3000", "oauth-tokens").isEmpty(); };
    ASSERT_TRUE(driver.Poll(loggedOut, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.0", "exists", "0", kStartLimitMs))
        << "the signed-out page replaces the list";
    EXPECT_EQ(driver.Get("t3k.scroll", "showing"), "0");
    EXPECT_TRUE(driver.WaitForValue("t3k.account.avatar", "picture", "0", kStartLimitMs))
        << "signed out, the default avatar";
    const auto searchesSignedOut = Searches(server).size();

    // Signed out, the account button signs in: the editor hands the stand-in's sign-in page to the desktop's
    // browser, played here by the test, which follows the page's redirect back to the editor. The editor then
    // holds new tokens and searches again.
    const auto signInPage = [&] {
        for (const auto& url : opener.Opened())
            if (url.startsWith(server.baseUrl() + "/api/v1/oauth/authorize?"))
                return url;
        return juce::String();
    };
    Act({ "click", "t3k.account" });
    ASSERT_TRUE(driver.Poll([&] { return signInPage().isNotEmpty(); }, kStartLimitMs))
        << opener.Opened().joinIntoString("\n") << EditorLog();
    EXPECT_FALSE(driver.Ask({ "menu" }).ok) << "signed out, no menu";
    juce::String callback, body;
    ASSERT_EQ(t3ktest::fetch(signInPage(), callback, body), 302) << body;
    ASSERT_TRUE(callback.startsWith("http://127.0.0.1:")) << callback;
    EXPECT_EQ(t3ktest::fetch(callback, callback, body), 200) << body;
    EXPECT_TRUE(driver.Poll([&] { return !loggedOut(); }, kStartLimitMs)) << "the new tokens are stored";
    EXPECT_TRUE(driver.Poll([&] { return Searches(server).size() == searchesSignedOut + 1; }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << "signed in, the list";

    // Signed in again, the account button shows the picture again from the image loader's cache.
    EXPECT_TRUE(driver.WaitForValue("t3k.account.avatar", "picture", "1", kStartLimitMs)) << "no avatar";
    EXPECT_EQ(server.count("GET", t3ktest::StandInServer::avatarPath()), 1);

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
