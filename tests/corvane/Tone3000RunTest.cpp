#include "Tone3000Way.h"
#include "support/t3k/FakeBrowser.h"
#include "support/t3k/StandInServer.h"
#include "t3kview/ToneColumns.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cstdlib>
#include <iostream>
#include <set>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace tone3000run
{
const juce::String kFirstSearch = "/api/v1/tones/search?page=1&page_size=25&sort=best-match&gears=amp_amp-cab_pedal_"
                                  "outboard_experimental&format=nam&architecture=2";

// The creators page with the stand-in's one creator: a name in the first row (view y 338 to 402), and no title
// below it where a list of tones would have its second row.
bool CreatorRowDrawn(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    return viewTop >= 0 && picture.Contains({ 20, viewTop + 338, 560, 64 }, kTextPrimary)
           && !picture.Contains({ 20, viewTop + 412, 560, 30 }, kTextPrimary);
}

// The your-tones page: its chosen chip's label (view y 298 to 338) and its rows below the list's header (from 378).
bool YourTonesDrawn(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    return viewTop >= 0 && picture.Contains({ 21, viewTop + 298, 400, 40 }, kTextPrimary)
           && picture.Contains({ 20, viewTop + 378, 560, 112 }, kTextPrimary);
}

// The results list's left edge: its header band (0x222222, from view y 282 for 40 pixels) starts one pixel in.
int ListLeft(const editortest::WindowPicture& picture)
{
    const int y = picture.Height() - 1 - 932 + 302;
    for (int x = 0; x < 60; ++x)
        if (picture.At(x, y) == 0x222222)
            return x - 1;
    return -1;
}

// How many of the list's seven column titles show in their columns of the header, in the secondary text colour.
int ColumnTitlesDrawn(const editortest::WindowPicture& picture)
{
    const int left = ListLeft(picture);
    if (left < 0)
        return 0;
    int drawn = 0;
    for (const auto& column : t3kview::ToneColumns())
        drawn +=
            picture.Contains({ left + column.textX, picture.Height() - 1 - 932 + 282, column.textWidth, 40 }, 0xBDBDBD)
                ? 1
                : 0;
    return drawn;
}

// The first placeholder row under the header (centred on view y 350): its name bar, a grey between the panel's and
// the palette's placeholder fill as it pulses, over 70 per cent of the name column, and the panel beyond it.
bool PlaceholdersDrawn(const editortest::WindowPicture& picture)
{
    const int left = ListLeft(picture);
    const int centre = picture.Height() - 1 - 932 + 350;
    if (left < 0)
        return false;
    int bar = 0;
    for (int y = centre - 5; y < centre + 5; ++y)
        for (int x = left + 100; x < left + 320; ++x)
        {
            const auto pixel = picture.At(x, y);
            const auto grey = pixel & 0xFF;
            bar += pixel == grey * 0x010101ul && grey >= 0x1E && grey <= 0x2A ? 1 : 0;
        }
    return bar > 2000 && picture.At(left + 400, centre) == 0x191919;
}

// The plain "Retry" pill (0x141414) centred under the error line, view y 362 to 398.
bool RetryPillDrawn(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    int fill = 0;
    for (int y = viewTop + 366; y < viewTop + 394; ++y)
        for (int x = 560; x < 704; ++x)
            fill += picture.At(x, y) == 0x141414 ? 1 : 0;
    return fill > 500;
}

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

// The tone page's model rows show their Install pills, filled in the primary colour that nothing else of the
// browser uses.
bool ModelRowsDrawn(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    return viewTop >= 0 && picture.Contains({ 0, viewTop + 282, 1278, 618 }, 0x0D1B2E);
}

std::vector<juce::String> ToneAndModelTargets(t3ktest::StandInServer& server)
{
    std::vector<juce::String> found;
    for (const auto& request : server.requests())
        if (request.path == "/api/v1/tones/1" || request.path == "/api/v1/models")
            found.push_back(request.target);
    return found;
}

// The bounds of the lowest group of pixels of one colour on the page below the bar (from view y 282): those within
// 24 rows of the lowest one, in window pixels; empty when there are fewer than 8.
template <unsigned long colour>
juce::Rectangle<int> PageAreaOf(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    int lowest = -1;
    for (int y = picture.Height() - 2; y >= juce::jmax(0, viewTop + 282) && lowest < 0; --y)
        for (int x = 0; x < picture.Width() && lowest < 0; ++x)
            lowest = picture.At(x, y) == colour ? y : -1;
    juce::Rectangle<int> found;
    int count = 0;
    for (int y = juce::jmax(0, lowest - 23); lowest >= 0 && y <= lowest; ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == colour)
            {
                ++count;
                found = found.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1)
                                        : found.getUnion(juce::Rectangle<int>(x, y, 1, 1));
            }
    return count < 8 ? juce::Rectangle<int>() : found;
}

// Pixels in the stand-in's two picture colours: the rows' thumbnails, and the hover preview's larger picture.
int PicturePixels(const editortest::WindowPicture& picture)
{
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
        {
            const auto pixel = picture.At(x, y) & 0xFFFFFF;
            count += pixel == 0xFFA500 || pixel == 0x008080 ? 1 : 0;
        }
    return count;
}

// The first result row's thumbnail (view y 322 to 378, from the row's left), in window pixels; empty until drawn.
juce::Rectangle<int> FirstRowPicture(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    juce::Rectangle<int> found;
    for (int y = juce::jmax(0, viewTop + 322); y < viewTop + 378; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const auto pixel = picture.At(x, y) & 0xFFFFFF;
            if (pixel == 0xFFA500 || pixel == 0x008080)
                found = found.isEmpty() ? juce::Rectangle<int>(x, y, 1, 1)
                                        : found.getUnion(juce::Rectangle<int>(x, y, 1, 1));
        }
    return found.getWidth() >= 20 && found.getHeight() >= 20 ? found : juce::Rectangle<int>();
}

// Pixels in the stand-in's avatar colour on the account button (view y 14 to 50, from view x 900 to its right end
// at 1260).
int AvatarPixels(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    int count = 0;
    for (int y = juce::jmax(0, viewTop + 14); y < viewTop + 50; ++y)
        for (int x = 900; x < 1260; ++x)
            count += (picture.At(x, y) & 0xFFFFFF) == 0xFF00FF ? 1 : 0;
    return count;
}

// The download panel's box, 520 x 172 in 0x1F1F1F, centred on the view.
bool DownloadPanelShown(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    return picture.At(639 - 250, viewTop + 466 - 60) == 0x1F1F1F
           && picture.At(639 + 250, viewTop + 466 + 60) == 0x1F1F1F;
}

}

// Tools > "TONE3000" with tokens from an earlier sign-in opens the browser's window, which searches the
// stand-in service and lists its tones with their thumbnails; its Discover tab loads the feeds once; its sort menu
// searches again with the chosen sort; the mouse resting on a row's thumbnail shows it larger beside the list until it
// moves off; a row opens its tone page with its models, whose Install and Audition pills
// write it to the emulated Kestrel, Escape cancels a download under way, and BACK returns to the list; the Creators and Your Tones tabs ask for and show
// their lists; a search the service fails once shows "Retry", which lists the tones and announces the status row's
// new line; Tab reaches a row and Space opens it; a gear chip searches for that gear alone, and More opens the filter row, whose Tags field suggests
// tags as the player types and searches with the one chosen; the word mark and "Help" open the service's site in
// the desktop's browser; the account button shows the user's picture, its menu's Profile opens the user's page and
// its Log Out forgets the tokens and shows the signed-out page, and the account button then signs in again through
// the browser, after which the list and the picture come back; closing and opening it again asks nothing new, and
// quitting while it shows stores its place.
TEST_F(EditorRun, Tone3000WindowListsTonesFromTheStandIn)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    server.grant("access-0", "refresh-0");
    server.nameToneImages(true);
    server.servePicture(t3ktest::StandInServer::imagePath(1), Picture(juce::Colours::orange));
    server.servePicture(t3ktest::StandInServer::imagePath(2), Picture(juce::Colours::teal));
    server.serveValidModels(true);
    server.fillUserProfile(true);
    server.servePicture(t3ktest::StandInServer::avatarPath(), Picture(juce::Colours::magenta));
    app::FileSecretStore secrets(SettingsFile().getParentDirectory().getChildFile("secrets"));
    ASSERT_TRUE(StoreSignIn(secrets));
    const RecordingOpener opener;
    if (!StartForInput(ServiceSettings(server)))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    // The emulated Kestrel's second factory preset holds NAM Player 1: "Next Preset" (Ctrl+Page Up, the key going to
    // the window under the pointer) moves there from the first. A press the busy editor ignored is repeated once the
    // preset number has stayed for long.
    {
        editortest::ContentArea area;
        int windowTop = 0;
        ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
        ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
        const auto centre = area.ToScreen(640, 466);
        XTestFakeMotionEvent(display, -1, centre.x, centre.y, CurrentTime);
        XFlush(display);
        std::vector<bool> first;
        ASSERT_TRUE(editortest::PollFor(
            [&] { return editortest::AnyLit(first = editortest::PresetNumberDigits(display, area)); }, kStartLimitMs))
            << "no preset number shown\n"
            << EditorLog();
        const auto stepped = [&] {
            const auto now = editortest::PresetNumberDigits(display, area);
            return editortest::AnyLit(now) && now != first;
        };
        for (int attempt = 0; attempt < 4 && !stepped(); ++attempt)
        {
            editortest::PressWithControl(display, XK_Page_Up);
            editortest::PollFor(stepped, 20000, 100);
        }
        ASSERT_TRUE(stepped()) << "the preset number never changed\n" << EditorLog();
    }

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    juce::StringArray missed;
    const auto openBrowser = [&] { return OpenBrowser(menuBar, finder, m_pid, kStartLimitMs * 2, missed); };
    ASSERT_TRUE(openBrowser()) << "missed: " << missed.joinIntoString("; ") << "\n" << EditorLog();
    const Window browser = Tone3000WindowOf(finder, m_pid);
    ASSERT_TRUE(editortest::WaitUntilPainted(display, browser));

    ASSERT_TRUE(editortest::PollFor([&] { return !Searches(server).empty(); }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(Searches(server).front(), kFirstSearch);
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs)) << "no rows drawn";
    // The stand-in's odd tones have a verified creator: the badge's blue shows after the name (view x 456 on).
    EXPECT_TRUE(editortest::WaitForPicture(
        display, browser,
        [](const editortest::WindowPicture& picture) {
            const int viewTop = picture.Height() - 1 - 932;
            for (int y = viewTop + 322; y < viewTop + 434; ++y)
                for (int x = 456; x < 660; ++x)
                {
                    const auto pixel = picture.At(x, y);
                    if ((pixel & 0xFF) > 200 && ((pixel >> 8) & 0xFF) < 80 && ((pixel >> 16) & 0xFF) < 80)
                        return true;
                }
            return false;
        },
        kStartLimitMs))
        << "no verified badge drawn";
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            return server.count("GET", t3ktest::StandInServer::imagePath(1)) == 1
                   && server.count("GET", t3ktest::StandInServer::imagePath(2)) == 1;
        },
        kStartLimitMs))
        << "the rows fetch their thumbnails once each";

    XWindowAttributes attributes {};
    XGetWindowAttributes(display, browser, &attributes);
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, browser, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    const int viewTop = y + attributes.height - 1 - 932;

    // The account button shows the signed-in user's round picture left of the name, fetched once.
    const auto avatarShown = [](const editortest::WindowPicture& picture) { return AvatarPixels(picture) > 300; };
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, avatarShown, kStartLimitMs)) << "no avatar drawn";
    EXPECT_EQ(server.count("GET", t3ktest::StandInServer::avatarPath()), 1);

    // The Discover tab (view 178, 64, 148 x 36) loads the trending and latest feeds once.
    const auto feedsAsked = [&] {
        return server.count("GET", "/api/v1/tones/trending") + server.count("GET", "/api/v1/tones/latest");
    };
    for (int attempt = 0; attempt < 4 && feedsAsked() == 0; ++attempt)
    {
        editortest::ClickAt(display, { x + 252, viewTop + 82 });
        editortest::PollFor([&] { return feedsAsked() == 2; }, 5000, 20);
    }
    EXPECT_TRUE(editortest::PollFor([&] { return feedsAsked() == 2; }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(server.count("GET", "/api/v1/tones/trending"), 1);
    // Back on the Search tab (view 21, 64), the list shows as it was left.
    editortest::ClickAt(display, { x + 95, viewTop + 82 });
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs));

    // The list sits in a rounded panel (from view y 282): its outline down its left edge beside the first row with
    // the panel inside it, the header band over the rows, and no panel in its rounded top-left corner.
    const auto panelDrawn = [](const editortest::WindowPicture& picture) {
        const int listTop = picture.Height() - 1 - 932 + 282;
        int edge = 0;
        while (edge < 40 && picture.At(edge, listTop + 84) != 0x2A2A2Aul)
            ++edge;
        return edge < 40 && picture.At(edge + 1, listTop + 84) == 0x191919ul
               && picture.At(400, listTop + 8) == 0x222222ul && picture.At(edge, listTop) != 0x222222ul;
    };
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, panelDrawn, kStartLimitMs)) << "no rounded list panel";

    // The sort box (on the status row, view y 242 to 276, ending at view x 1259) opens the sort menu inside the
    // view, under the box; its second item, "Newest" (36 pixels a row from view y 286), searches the stand-in
    // again with that sort. The menu
    // takes no click in its first moments, so a click on the item repeats while the menu stays open.
    const auto sortedSearches = [&] {
        int found = 0;
        for (const auto& target : Searches(server))
            found += target.contains("&sort=newest&") ? 1 : 0;
        return found;
    };
    // The closed look is taken once the list holds still, so no repaint in progress passes for the menu.
    const int newestY = attributes.height - 1 - 932 + 316;
    ASSERT_TRUE(editortest::WaitUntilPainted(display, browser));
    const auto closedLook = editortest::WindowPicture(display, browser).At(1200, newestY);
    const auto menuShown = [&](const editortest::WindowPicture& picture) {
        return picture.At(1200, newestY) != closedLook;
    };
    for (int attempt = 0; attempt < 12 && sortedSearches() == 0; ++attempt)
    {
        if (!menuShown(editortest::WindowPicture(display, browser)))
        {
            editortest::ClickAt(display, { x + 1200, viewTop + 259 });
            editortest::WaitForPicture(display, browser, menuShown, 5000);
            continue;
        }
        editortest::ClickAt(display, { x + 1200, viewTop + 340 });
        const auto menuClosed = [&] { return !menuShown(editortest::WindowPicture(display, browser)); };
        if (editortest::PollFor([&] { return sortedSearches() > 0 || menuClosed(); }, 3000, 50))
            break; // taken: the search follows
    }
    ASSERT_TRUE(editortest::PollFor([&] { return sortedSearches() == 1; }, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs));

    // Resting the mouse on the first row's thumbnail shows the picture larger beside the list (a 278 x 250
    // preview); moved along the row off the thumbnail, the preview goes. A move the busy editor took before the
    // row showed is made again.
    juce::Rectangle<int> thumbnail;
    ASSERT_TRUE(editortest::WaitForPicture(
        display, browser, [&](const auto& picture) { return !(thumbnail = FirstRowPicture(picture)).isEmpty(); },
        kStartLimitMs))
        << "the first row shows no thumbnail";
    const int picturesAlone = PicturePixels(editortest::WindowPicture(display, browser));
    const auto previewShown = [&](const editortest::WindowPicture& picture) {
        return PicturePixels(picture) > picturesAlone + 40000;
    };
    bool previewed = false;
    for (int attempt = 0; attempt < 4 && !previewed; ++attempt)
    {
        const auto centre = juce::Point<int>(x, y) + thumbnail.getCentre();
        XTestFakeMotionEvent(display, -1, centre.x - 3, centre.y - 3, CurrentTime);
        XSync(display, False);
        XTestFakeMotionEvent(display, -1, centre.x, centre.y, CurrentTime);
        XSync(display, False);
        previewed = editortest::WaitForPicture(display, browser, previewShown, 10000);
    }
    EXPECT_TRUE(previewed) << "no preview beside the list\n" << EditorLog();
    XTestFakeMotionEvent(display, -1, x + 700, y + thumbnail.getCentreY(), CurrentTime);
    XSync(display, False);
    EXPECT_TRUE(editortest::WaitForPicture(
        display, browser, [&](const auto& picture) { return PicturePixels(picture) < picturesAlone + 10000; },
        kStartLimitMs))
        << "the preview stays once the mouse has left the thumbnail";

    // A click on the first row (view y 322 to 378) opens its page: the tone and then its models are asked, and the
    // model rows are drawn with their Install pills; the favourite pill sends its PUT; BACK returns to the list.
    const auto toneAsked = [&] { return server.count("GET", "/api/v1/tones/1"); };
    for (int attempt = 0; attempt < 4 && toneAsked() == 0; ++attempt)
    {
        editortest::ClickAt(display, { x + 700, viewTop + 366 });
        editortest::PollFor([&] { return toneAsked() == 1; }, 5000, 20);
    }
    ASSERT_TRUE(editortest::PollFor([&] { return server.count("GET", "/api/v1/models") == 1; }, kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(ToneAndModelTargets(server),
              std::vector<juce::String>(
                  { "/api/v1/tones/1?architecture=2", "/api/v1/models?tone_id=1&architecture=2&page_size=100" }));
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, ModelRowsDrawn, kStartLimitMs)) << "no model rows drawn";
    // The favourite pill: the tone has no web address, so its two pills end at page x 1022, 32 px below its title.
    const auto favouriteSent = [&] { return server.count("PUT", "/api/v1/tones/1/favorite"); };
    for (int attempt = 0; attempt < 4 && favouriteSent() == 0; ++attempt)
    {
        editortest::ClickAt(display, { x + 966, viewTop + 282 + 79 });
        editortest::PollFor([&] { return favouriteSent() == 1; }, 5000, 20);
    }
    EXPECT_EQ(favouriteSent(), 1) << EditorLog();

    // The tone page's links open through the desktop's opener: the creator's name beside the default avatar
    // (0x8D8D92, the tone's creator has no picture) opens the creator's page, and the expanded model row's "Logs"
    // (in 0x7FB0FF on its details line) the model's training log.
    const auto openedAfterClick = [&](juce::Rectangle<int> (*find)(const editortest::WindowPicture&), int dx,
                                      const juce::String& address) {
        for (int attempt = 0; attempt < 4 && !opener.Opened().contains(address); ++attempt)
        {
            juce::Rectangle<int> spot;
            if (!editortest::WaitForPicture(
                    display, browser, [&](const auto& picture) { return !(spot = find(picture)).isEmpty(); }, 5000))
                continue;
            editortest::ClickAt(display, { x + spot.getRight() + dx, y + spot.getCentreY() });
            editortest::PollFor([&] { return opener.Opened().contains(address); }, 5000, 20);
        }
        return opener.Opened().contains(address);
    };
    EXPECT_TRUE(openedAfterClick(&PageAreaOf<0x8D8D92>, 16, "https://www.tone3000.example/ana"))
        << opener.Opened().joinIntoString("\n") << EditorLog();
    // "Logs" shows once the row is expanded by a click on its name box (left of its Audition and Install pills).
    const auto logsShown = [](const editortest::WindowPicture& picture) {
        const auto pill = InstallPillIn(picture);
        return !pill.isEmpty() && PageAreaOf<0x7FB0FF>(picture).getY() > pill.getBottom();
    };
    for (int attempt = 0; attempt < 4 && !logsShown(editortest::WindowPicture(display, browser)); ++attempt)
    {
        juce::Rectangle<int> pill;
        if (!editortest::WaitForPicture(
                display, browser, [&](const auto& picture) { return !(pill = InstallPillIn(picture)).isEmpty(); },
                5000))
            continue;
        editortest::ClickAt(display, { x + pill.getX() - 250, y + pill.getCentreY() });
        editortest::WaitForPicture(display, browser, logsShown, 10000);
    }
    EXPECT_TRUE(logsShown(editortest::WindowPicture(display, browser))) << "the row expanded shows its details";
    EXPECT_TRUE(openedAfterClick(&PageAreaOf<0x7FB0FF>, -4, "https://www.tone3000.example/logs/11"))
        << opener.Opened().joinIntoString("\n") << EditorLog();

    // The model row's Install pill: the model downloads from the stand-in and, checked, asks for its slot in the
    // picker laid over the browser, which lists the emulated Kestrel's NAM slots. The first slot (view 141, 180)
    // and Save (view 1068, 866) lead to the overwrite question, and OK writes the model to the device; the
    // installer reports it installed once the device has acknowledged every message of the transfer.
    const auto slotChoiceShown = [&] { return Announced("TONE3000: slot choice shown"); };
    for (int attempt = 0; attempt < 4 && !slotChoiceShown(); ++attempt)
    {
        juce::Rectangle<int> pill;
        if (!editortest::WaitForPicture(
                display, browser, [&](const auto& picture) { return !(pill = InstallPillIn(picture)).isEmpty(); },
                5000))
            continue;
        editortest::ClickAt(display, { x + pill.getCentreX(), y + pill.getCentreY() });
        editortest::PollFor(slotChoiceShown, 10000, 20);
    }
    ASSERT_TRUE(editortest::PollFor(slotChoiceShown, kStartLimitMs))
        << server.count("GET", "/models/11.nam") << " model downloads\n"
        << EditorLog();
    EXPECT_EQ(server.count("GET", "/models/11.nam"), 1);
    const auto questionAsked = [&] {
        return Announced("TONE3000: question Install NAM Model: Are you sure you want to overwrite the selected NAM "
                         "locations?");
    };
    const auto known = [&] {
        std::set<Window> windows;
        for (const auto& window : finder.WindowsOf(m_pid))
            windows.insert(window.first);
        return windows;
    }();
    for (int attempt = 0; attempt < 4 && !questionAsked(); ++attempt)
    {
        editortest::ClickAt(display, { x + 141, viewTop + 180 });
        editortest::ClickAt(display, { x + 1068, viewTop + 866 });
        editortest::PollFor(questionAsked, 5000, 20);
    }
    ASSERT_TRUE(editortest::PollFor(questionAsked, kStartLimitMs)) << EditorLog();
    // OK is the question's Return key; a key lost before the box takes the keyboard is sent again.
    const auto answered = [&] { return Announced("TONE3000: answered OK"); };
    const Window question = editortest::WaitForNewWindow(finder, m_pid, browser, known, 5000);
    for (int attempt = 0; attempt < 8 && !answered(); ++attempt)
    {
        if (question != 0)
            editortest::WaitForFocus(display, question, 5000);
        editortest::PressKey(display, XK_Return);
        editortest::PollFor(answered, 3000, 20);
    }
    ASSERT_TRUE(answered()) << EditorLog();
    ASSERT_TRUE(editortest::PollFor(
        [&] { return Announced("TONE3000: alert Install NAM Model: 1 Capture successfully installed."); }, 60000, 50))
        << EditorLog();
    EXPECT_TRUE(EditorLog().contains("TONE3000: progress Writing \"Stand-In 11\" to NAM slot ")) << EditorLog();
    EXPECT_TRUE(Announced("TONE3000: slot choice closed"));
    // The report's box takes Return too; until it has gone the browser takes no click.
    const auto report = editortest::WaitForNewWindow(finder, m_pid, browser, known, 5000);
    std::cout << "question box " << (question != 0 ? "found" : "not found") << ", report box "
              << (report != 0 ? "found" : "not found") << "\n";
    if (report != 0)
        editortest::AnswerWithKey(finder, display, m_pid, report, XK_Return);

    // The model row's Audition pill, left of its Install pill, shows the guidance card: its shade dims the row's
    // pills, and its note box shows in the primary colour across the view's centre. The card's Audition button
    // holds the keyboard, so Return downloads the model again, into the emulated Kestrel's scratch pad; then the
    // host points the preset's NAM Player 1 at it.
    juce::Rectangle<int> installPill;
    ASSERT_TRUE(editortest::WaitForPicture(
        display, browser, [&](const auto& picture) { return !(installPill = InstallPillIn(picture)).isEmpty(); },
        kStartLimitMs))
        << "the Install pill shows again once the report is closed";
    const auto cardShown = [&](const editortest::WindowPicture& picture) {
        return picture.At(installPill.getCentreX(), installPill.getCentreY()) != 0x0D1B2E
               && picture.Contains({ 639, picture.Height() - 1 - 932, 3, 932 }, 0x0D1B2E);
    };
    const auto auditionDownloaded = [&] { return server.count("GET", "/models/11.nam") == 2; };
    const auto alerts = [&] {
        int count = 0;
        for (const auto& line : juce::StringArray::fromLines(EditorLog()))
            count += line.contains("TONE3000: alert") ? 1 : 0;
        return count;
    };
    const auto alertsBefore = alerts();
    for (int attempt = 0; attempt < 4 && !auditionDownloaded(); ++attempt)
    {
        if (!cardShown(editortest::WindowPicture(display, browser)))
        {
            editortest::ClickAt(display, { x + installPill.getX() - 24, y + installPill.getCentreY() });
            if (!editortest::WaitForPicture(display, browser, cardShown, 10000))
                continue;
        }
        editortest::EnsureFocus(display, browser, 5000);
        editortest::PressKey(display, XK_Return);
        editortest::PollFor(auditionDownloaded, 5000, 20);
    }
    ASSERT_TRUE(auditionDownloaded()) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("TONE3000: scratch pad loaded"); }, 60000, 50))
        << EditorLog();
    // The player's report follows the scratch pad's in its own message.
    EXPECT_TRUE(
        editortest::PollFor([&] { return Announced("TONE3000: NAM Player 1 set to the scratch pad"); }, 60000, 50))
        << EditorLog();
    EXPECT_EQ(alerts(), alertsBefore) << "the audition reports nothing" << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(
        display, browser, [&](const auto& picture) { return !cardShown(picture); }, kStartLimitMs))
        << "the card has gone";

    // Install again, with the download held back by the stand-in: the download panel covers the page; Escape cancels the download at once and the tone page stays.
    {
        standin::Reply held;
        held.delayMs = 20000;
        held.body = "held";
        server.script("GET", "/models/11.nam", held);
    }
    const auto heldAsked = [&] { return server.count("GET", "/models/11.nam") == 3; };
    for (int attempt = 0; attempt < 4 && !heldAsked(); ++attempt)
    {
        if (!editortest::WaitForPicture(
                display, browser,
                [&](const auto& picture) { return !(installPill = InstallPillIn(picture)).isEmpty(); }, 5000))
            continue;
        editortest::ClickAt(display, { x + installPill.getCentreX(), y + installPill.getCentreY() });
        editortest::PollFor(heldAsked, 10000, 20);
    }
    ASSERT_TRUE(heldAsked()) << EditorLog();
    ASSERT_TRUE(editortest::WaitForPicture(display, browser, DownloadPanelShown, kStartLimitMs)) << "no download panel";
    // The mouse leaves the pill, whose hovered fill would hide it from ModelRowsDrawn. A second Escape would leave
    // the page, so it is sent again only when the panel stayed for long.
    XTestFakeMotionEvent(display, -1, x + 40, y + attributes.height - 12, CurrentTime);
    XSync(display, False);
    const auto panelGone = [&](const editortest::WindowPicture& picture) { return !DownloadPanelShown(picture); };
    for (int attempt = 0; attempt < 4 && !panelGone(editortest::WindowPicture(display, browser)); ++attempt)
    {
        editortest::EnsureFocus(display, browser, 5000);
        editortest::PressKey(display, XK_Escape);
        editortest::WaitForPicture(display, browser, panelGone, 15000);
    }
    EXPECT_TRUE(panelGone(editortest::WindowPicture(display, browser))) << "Escape ends the download";
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, ModelRowsDrawn, kStartLimitMs)) << "the page stays";
    // The stand-in serves one request at a time: once it answers again, the held download has been answered too,
    // and its late answer reports nothing (its body is no model).
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            juce::String location, body;
            return t3ktest::fetch(server.baseUrl() + t3ktest::StandInServer::imagePath(1), location, body) == 200;
        },
        kStartLimitMs))
        << "the stand-in answers again";
    EXPECT_EQ(alerts(), alertsBefore) << "a cancelled download reports nothing" << EditorLog();

    // BACK (view 40, 243, 100 x 32, on the status row).
    const auto goBack = [&] {
        for (int attempt = 0; attempt < 4; ++attempt)
        {
            editortest::ClickAt(display, { x + 90, viewTop + 259 });
            if (editortest::WaitForPicture(
                    display, browser,
                    [](const auto& picture) { return RowsDrawn(picture) && !ModelRowsDrawn(picture); }, 5000))
                break;
        }
        EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs)) << "BACK shows the list";
    };
    goBack();

    // The Creators tab (view 335, 64) asks the stand-in for its creators and shows the one it has; the Your Tones
    // tab (view 492, 64) asks for the favourite tones and shows them under its chips; back on Search.
    const struct
    {
        const char* tab;
        int tabX;
        const char* path;
        bool (*shown)(const editortest::WindowPicture&);
    } tabs[] = {
        { "Creators", 409, "/api/v1/users", CreatorRowDrawn },
        { "Your Tones", 566, "/api/v1/tones/favorited", YourTonesDrawn },
    };
    for (const auto& tab : tabs)
    {
        for (int attempt = 0; attempt < 4 && server.count("GET", tab.path) == 0; ++attempt)
        {
            editortest::ClickAt(display, { x + tab.tabX, viewTop + 82 });
            editortest::PollFor([&] { return server.count("GET", tab.path) > 0; }, 5000, 20);
        }
        EXPECT_EQ(server.count("GET", tab.path), 1) << tab.tab << EditorLog();
        EXPECT_TRUE(editortest::WaitForPicture(display, browser, tab.shown, kStartLimitMs)) << tab.tab;
    }
    editortest::ClickAt(display, { x + 95, viewTop + 82 });
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs)) << "the Search tab again";

    // The search field (view 40, 115, 36 high) is a painted box: a click brings up its editor, drawn with the
    // editing outline along its top; typed text and Return search the stand-in for it.
    const auto fieldEditing = FieldEditing;
    for (int attempt = 0; attempt < 4 && !fieldEditing(editortest::WindowPicture(display, browser)); ++attempt)
    {
        editortest::ClickAt(display, { x + 300, viewTop + 133 });
        editortest::WaitForPicture(display, browser, fieldEditing, 5000);
    }
    ASSERT_TRUE(fieldEditing(editortest::WindowPicture(display, browser))) << "the field is being edited";
    const auto queried = [&] {
        int found = 0;
        for (const auto& target : Searches(server))
            found += target.contains("fuzz") ? 1 : 0;
        return found;
    };
    // The stand-in fails that search once: the list shows the error line and "Retry", a plain pill (centred on
    // view x 632, 362 to 398, 40 pixels below the column header), which searches again and lists the tones.
    // The failure is held back until the list has been seen pulsing five placeholder rows under its header.
    const auto failureHeld = std::make_shared<juce::WaitableEvent>(true);
    {
        standin::Reply failed;
        failed.status = 500;
        failed.body = "{\"message\":\"down for a moment\"}";
        failed.heldUntil = failureHeld;
        server.script("GET", "/api/v1/tones/search", failed);
    }
    for (const KeySym key : std::initializer_list<KeySym> { XK_f, XK_u, XK_z, XK_z, XK_Return })
        editortest::PressKey(display, key);
    EXPECT_TRUE(editortest::PollFor([&] { return queried() == 1; }, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, PlaceholdersDrawn, kStartLimitMs))
        << "no placeholder rows";
    failureHeld->signal();
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RetryPillDrawn, kStartLimitMs)) << "no Retry pill";
    EXPECT_EQ(ColumnTitlesDrawn(editortest::WindowPicture(display, browser)), 7) << "the header's seven titles";
    for (int attempt = 0; attempt < 8 && queried() < 2; ++attempt)
    {
        editortest::ClickAt(display, { x + 632, viewTop + 380 });
        editortest::PollFor([&] { return queried() == 2; }, 5000, 20);
    }
    EXPECT_EQ(queried(), 2) << "Retry searches again\n" << SearchesText(server) << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs));
    // The status row's new line is announced to the screen reader once, with the query.
    const auto statusLines = [&] {
        juce::StringArray found;
        for (const auto& line : juce::StringArray::fromLines(EditorLog()))
            if (line.startsWith("TONE3000: status ") && line.contains("fuzz"))
                found.add(line);
        return found;
    };
    EXPECT_TRUE(editortest::PollFor([&] { return !statusLines().isEmpty(); }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(statusLines().size(), 1) << statusLines().joinIntoString("\n");

    // A query too long for the status row: typed after "fuzz", it is searched for whole and announced whole, while
    // the row (view y 248 to 270, between BACK and the sort box) cuts it inside its quotes and so spans its whole
    // width, where the short line before stood in its middle; the mouse resting on the row shows the whole query as
    // its tooltip, a box far wider than anything else of the window says there.
    {
        const auto statusSpan = [](const editortest::WindowPicture& picture) {
            const int rowTop = picture.Height() - 1 - 932 + 248;
            int left = picture.Width(), right = -1;
            for (int py = juce::jmax(0, rowTop); py < rowTop + 22; ++py)
                for (int px = 150; px < 1029; ++px)
                    if (picture.At(px, py) == 0xBDBDBD)
                    {
                        left = juce::jmin(left, px);
                        right = juce::jmax(right, px);
                    }
            return right < 0 ? 0 : right - left;
        };
        ASSERT_TRUE(editortest::WaitUntilPainted(display, browser));
        const int shortSpan = statusSpan(editortest::WindowPicture(display, browser));
        EXPECT_GT(shortSpan, 100) << "the short line shows";
        for (int attempt = 0; attempt < 4 && !fieldEditing(editortest::WindowPicture(display, browser)); ++attempt)
        {
            editortest::ClickAt(display, { x + 300, viewTop + 133 });
            editortest::WaitForPicture(display, browser, fieldEditing, 5000);
        }
        ASSERT_TRUE(fieldEditing(editortest::WindowPicture(display, browser))) << "the field is being edited again";
        editortest::PressKey(display, XK_End);
        const auto longQuery = "fuzz" + juce::String::repeatedString("w", 100);
        editortest::TypeText(display, longQuery.substring(4));
        editortest::PressKey(display, XK_Return);
        const auto longSearched = [&] {
            for (const auto& target : Searches(server))
                if (target.contains("query=" + longQuery + "&"))
                    return true;
            return false;
        };
        ASSERT_TRUE(editortest::PollFor(longSearched, kStartLimitMs)) << SearchesText(server) << EditorLog();
        const auto longAnnounced = [&] {
            for (const auto& line : statusLines())
                if (line.contains(longQuery))
                    return true;
            return false;
        };
        EXPECT_TRUE(editortest::PollFor(longAnnounced, kStartLimitMs)) << statusLines().joinIntoString("\n");
        EXPECT_TRUE(editortest::WaitForPicture(
            display, browser, [&](const auto& picture) { return statusSpan(picture) > shortSpan + 200; },
            kStartLimitMs))
            << "the cut line spans the row: " << statusSpan(editortest::WindowPicture(display, browser)) << " against "
            << shortSpan;

        const Window tip =
            tone3000run::RestForTooltip(finder, display, m_pid, { x + 630, viewTop + 257 }, { x + 640, viewTop + 259 });
        ASSERT_NE(tip, 0u) << "no tooltip over the cut line";
        XWindowAttributes tipSize {};
        ASSERT_NE(XGetWindowAttributes(display, tip, &tipSize), 0);
        EXPECT_GT(tipSize.width, 350) << "the tooltip holds the whole query";
        XTestFakeMotionEvent(display, -1, x + 40, y + attributes.height - 12, CurrentTime);
        XSync(display, False);
        EXPECT_TRUE(editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, tip); }, kStartLimitMs))
            << "the tooltip goes with the mouse";
    }

    // Tab moves the keyboard along the window to the first row, which then shows its hover fill (view 590, 342,
    // between its title and its creator); Space opens its page, and BACK returns to the list.
    const auto rowSpotY = attributes.height - 1 - 932 + 342;
    const auto unfocusedRow = editortest::WindowPicture(display, browser).At(590, rowSpotY);
    const auto firstRowFocused = [&](const editortest::WindowPicture& picture) {
        return picture.At(590, rowSpotY) != unfocusedRow;
    };
    for (int press = 0; press < 40 && !firstRowFocused(editortest::WindowPicture(display, browser)); ++press)
    {
        editortest::EnsureFocus(display, browser, 5000);
        editortest::PressKey(display, XK_Tab);
        editortest::WaitForPicture(display, browser, firstRowFocused, 1000);
    }
    ASSERT_TRUE(firstRowFocused(editortest::WindowPicture(display, browser))) << "Tab reaches the first row";
    const auto modelsAsked = server.count("GET", "/api/v1/models");
    for (int attempt = 0; attempt < 4 && server.count("GET", "/api/v1/models") == modelsAsked; ++attempt)
    {
        editortest::PressKey(display, XK_space);
        editortest::PollFor([&] { return server.count("GET", "/api/v1/models") > modelsAsked; }, 5000, 20);
    }
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, ModelRowsDrawn, kStartLimitMs)) << "Space opens the tone";
    goBack();

    // The gear chips (view y 181 to 221) filter the search: the Pedal chip, found by its green circle, searches
    // for pedals alone; clicking it again returns to every gear a NAM capture can be of.
    const auto pedalChip = [&] {
        const editortest::WindowPicture picture(display, browser);
        const int rowY = picture.Height() - 1 - 932 + 201;
        for (int px = 100; px < 1100; ++px)
            for (int dy = -8; dy <= 8; ++dy)
                if (picture.At(px, rowY + dy) == 0x6FBF73)
                    return juce::Point<int>(px, rowY + dy);
        return juce::Point<int>();
    };
    const auto searchesWith = [&](const char* part) {
        int found = 0;
        for (const auto& target : Searches(server))
            found += target.contains(part) ? 1 : 0;
        return found;
    };
    // Every gear: the first search, the newest sort, "fuzz" and its retry, the long query, and the chip's second
    // click.
    const auto allGears = "&gears=amp_amp-cab_pedal_outboard_experimental&";
    const struct
    {
        const char* part;
        int count;
    } gearSearches[] = { { "&gears=pedal&", 1 }, { allGears, 6 } };
    for (const auto& gearSearch : gearSearches)
    {
        const char* part = gearSearch.part;
        const int count = gearSearch.count;
        // A click toggles the chip, so it is made again only when no search at all followed it: clicking again
        // after a slow search would toggle the chip back and search once more.
        for (int attempt = 0; attempt < 4 && searchesWith(part) < count; ++attempt)
        {
            juce::Point<int> chip;
            editortest::PollFor([&] { return !(chip = pedalChip()).isOrigin(); }, 5000, 50);
            const auto before = Searches(server).size();
            editortest::ClickAt(display, { x + chip.x, y + chip.y });
            editortest::PollFor([&] { return Searches(server).size() > before; }, 20000, 20);
        }
        EXPECT_EQ(searchesWith(part), count) << part << "\n" << EditorLog();
        EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs));
    }

    // More (at the right end of the gear row) opens the filter row: the bar grows to 342 pixels and draws its
    // divider at view y 236; More again closes it.
    const auto filterRowShown = [](const editortest::WindowPicture& picture) {
        return picture.At(600, picture.Height() - 1 - 932 + 236) == 0x2A2A2A;
    };
    for (const bool open : { true, false })
    {
        for (int attempt = 0; attempt < 4 && filterRowShown(editortest::WindowPicture(display, browser)) != open;
             ++attempt)
        {
            editortest::ClickAt(display, { x + 1228, viewTop + 201 });
            editortest::WaitForPicture(
                display, browser, [&](const auto& picture) { return filterRowShown(picture) == open; }, 5000);
        }
        EXPECT_EQ(filterRowShown(editortest::WindowPicture(display, browser)), open) << "More, open: " << open;
    }

    // With the filter row open again, typing in its Tags field (view 39, 247, 393 x 38) asks the stand-in for tags
    // after a pause; they pop up under the field (22 pixels a row from view y 292), and choosing the first, "Marsh",
    // writes it into the field and searches with it. More then closes the row; the tag stays in the search.
    const auto toggleMore = [&](bool open) {
        for (int attempt = 0; attempt < 4 && filterRowShown(editortest::WindowPicture(display, browser)) != open;
             ++attempt)
        {
            editortest::ClickAt(display, { x + 1228, viewTop + 201 });
            editortest::WaitForPicture(
                display, browser, [&](const auto& picture) { return filterRowShown(picture) == open; }, 5000);
        }
        return filterRowShown(editortest::WindowPicture(display, browser)) == open;
    };
    ASSERT_TRUE(toggleMore(true));
    const auto tagsEditing = [](const editortest::WindowPicture& picture) {
        const int top = picture.Height() - 1 - 932 + 247;
        for (int row = top - 1; row <= top + 1; ++row)
            if (picture.At(200, row) == 0x4A5056)
                return true;
        return false;
    };
    for (int attempt = 0; attempt < 4 && !tagsEditing(editortest::WindowPicture(display, browser)); ++attempt)
    {
        editortest::ClickAt(display, { x + 200, viewTop + 266 });
        editortest::WaitForPicture(display, browser, tagsEditing, 5000);
    }
    ASSERT_TRUE(tagsEditing(editortest::WindowPicture(display, browser))) << "the Tags field is being edited";
    const int suggestionY = attributes.height - 1 - 932 + 303;
    const auto noSuggestions = editortest::WindowPicture(display, browser).At(200, suggestionY);
    for (const KeySym key : std::initializer_list<KeySym> { XK_m, XK_a })
        editortest::PressKey(display, key);
    ASSERT_TRUE(editortest::PollFor([&] { return server.count("GET", "/api/v1/tags") > 0; }, kStartLimitMs))
        << EditorLog();
    const auto tagSearched = [&] { return searchesWith("&tags=Marsh&") > 0; };
    const auto suggestionsShown = [&](const editortest::WindowPicture& picture) {
        return picture.At(200, suggestionY) != noSuggestions;
    };
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, suggestionsShown, kStartLimitMs)) << "no suggestions";
    for (int attempt = 0; attempt < 12 && !tagSearched(); ++attempt)
    {
        if (!editortest::WaitForPicture(display, browser, suggestionsShown, 5000))
            break;
        editortest::ClickAt(display, { x + 200, viewTop + 303 });
        editortest::PollFor(
            [&] { return tagSearched() || !suggestionsShown(editortest::WindowPicture(display, browser)); }, 3000, 50);
    }
    EXPECT_TRUE(editortest::PollFor(tagSearched, kStartLimitMs)) << SearchesText(server) << EditorLog();
    EXPECT_EQ(searchesWith("&tags=Marsh&"), 1);
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs));
    EXPECT_TRUE(toggleMore(false));

    // The word mark (view 544 to 736, 17 to 46) opens the service's site.
    const auto siteOpened = [&] { return opener.Opened().contains(server.baseUrl()); };
    for (int attempt = 0; attempt < 4 && !siteOpened(); ++attempt)
    {
        editortest::ClickAt(display, { x + 640, viewTop + 32 });
        editortest::PollFor(siteOpened, 5000, 20);
    }
    EXPECT_TRUE(siteOpened()) << opener.Opened().joinIntoString("\n") << EditorLog();
    // "Help", right of the tabs (view y 64 to 100, ending at view x 1259), opens the site too.
    const auto helpOpened = [&] {
        int site = 0;
        for (const auto& address : opener.Opened())
            site += address == server.baseUrl() ? 1 : 0;
        return site == 2;
    };
    for (int attempt = 0; attempt < 4 && !helpOpened(); ++attempt)
    {
        editortest::ClickAt(display, { x + 1240, viewTop + 82 });
        editortest::PollFor(helpOpened, 5000, 20);
    }
    EXPECT_TRUE(helpOpened()) << opener.Opened().joinIntoString("\n");

    // The account button (view y 14 to 50, ending at view x 1260) opens its menu under its right end: "Profile"
    // (view y 62 to 98), a separator, then "Log Out" (view y 107 to 143). Profile opens the user's page on the
    // service's site. The menu takes no click in its first moments, so a click on an item repeats while it shows.
    const auto accountLookY = attributes.height - 1 - 932 + 70;
    ASSERT_TRUE(editortest::WaitUntilPainted(display, browser));
    const auto accountClosedLook = editortest::WindowPicture(display, browser).At(1150, accountLookY);
    const auto accountMenuShown = [&](const editortest::WindowPicture& picture) {
        return picture.At(1150, accountLookY) != accountClosedLook;
    };
    const auto profileOpened = [&] { return opener.Opened().contains(t3ktest::StandInServer::profileUrl); };
    for (int attempt = 0; attempt < 12 && !profileOpened(); ++attempt)
    {
        if (!accountMenuShown(editortest::WindowPicture(display, browser)))
        {
            editortest::ClickAt(display, { x + 1240, viewTop + 32 });
            editortest::WaitForPicture(display, browser, accountMenuShown, 5000);
            continue;
        }
        editortest::ClickAt(display, { x + 1150, viewTop + 70 });
        editortest::PollFor(profileOpened, 3000, 50);
    }
    EXPECT_TRUE(profileOpened()) << opener.Opened().joinIntoString("\n") << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(
        display, browser, [&](const auto& picture) { return !accountMenuShown(picture); }, kStartLimitMs))
        << "the menu closes";

    // Log Out forgets the tokens, and the view shows its signed-out page instead of the list, and the account
    // button the default avatar.
    const auto loggedOut = [&] { return secrets.Load("Quillon/TONE3000", "oauth-tokens").isEmpty(); };
    for (int attempt = 0; attempt < 12 && !loggedOut(); ++attempt)
    {
        if (!accountMenuShown(editortest::WindowPicture(display, browser)))
        {
            editortest::ClickAt(display, { x + 1240, viewTop + 32 });
            editortest::WaitForPicture(display, browser, accountMenuShown, 5000);
            continue;
        }
        editortest::ClickAt(display, { x + 1150, viewTop + 125 });
        editortest::PollFor(loggedOut, 3000, 50);
    }
    ASSERT_TRUE(loggedOut()) << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(
        display, browser, [](const auto& picture) { return !RowsDrawn(picture); }, kStartLimitMs))
        << "the signed-out page replaces the list";
    EXPECT_TRUE(editortest::WaitForPicture(
        display, browser, [](const auto& picture) { return AvatarPixels(picture) == 0; }, kStartLimitMs))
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
    for (int attempt = 0; attempt < 4 && signInPage().isEmpty(); ++attempt)
    {
        editortest::ClickAt(display, { x + 1240, viewTop + 32 });
        editortest::PollFor([&] { return signInPage().isNotEmpty(); }, 5000, 20);
    }
    ASSERT_TRUE(signInPage().isNotEmpty()) << opener.Opened().joinIntoString("\n") << EditorLog();
    juce::String callback, body;
    ASSERT_EQ(t3ktest::fetch(signInPage(), callback, body), 302) << body;
    ASSERT_TRUE(callback.startsWith("http://127.0.0.1:")) << callback;
    EXPECT_EQ(t3ktest::fetch(callback, callback, body), 200) << body;
    EXPECT_TRUE(editortest::PollFor([&] { return !loggedOut(); }, kStartLimitMs)) << "the new tokens are stored";
    EXPECT_TRUE(editortest::PollFor([&] { return Searches(server).size() == searchesSignedOut + 1; }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs)) << "signed in, the list";

    // Signed in again, the account button shows the picture again from the image loader's cache.
    EXPECT_TRUE(editortest::WaitForPicture(display, browser, avatarShown, kStartLimitMs)) << "no avatar drawn";
    EXPECT_EQ(server.count("GET", t3ktest::StandInServer::avatarPath()), 1);

    // ---- The browser's own look: its popup menus ----
    // The sort menu opens as a dark panel (0x1F1F1F) whose five 36-pixel items show their texts in the browser's
    // primary text colour; a click outside closes it without a new search.
    {
        const int searchesBefore = static_cast<int>(Searches(server).size());
        const juce::Rectangle<int> menuArea(1000, attributes.height - 1 - 932 + 276, 279, 200);
        const auto countOf = [&](const editortest::WindowPicture& picture, unsigned long colour) {
            int found = 0;
            for (int py = menuArea.getY(); py < menuArea.getBottom(); ++py)
                for (int px = menuArea.getX(); px < menuArea.getRight(); ++px)
                    found += picture.At(px, py) == colour ? 1 : 0;
            return found;
        };
        // Five items of 36 pixels over a box at least 230 wide: far more of the menu's fill than anything else
        // of the view shows there.
        const auto sortMenuShown = [&](const editortest::WindowPicture& picture) {
            return countOf(picture, 0x1F1F1F) > 20000;
        };
        ASSERT_TRUE(editortest::WaitUntilPainted(display, browser));
        const editortest::WindowPicture closed(display, browser);
        ASSERT_FALSE(sortMenuShown(closed)) << "no menu fill before it opens";
        const int textBefore = countOf(closed, kTextPrimary);
        for (int attempt = 0; attempt < 6 && !sortMenuShown(editortest::WindowPicture(display, browser)); ++attempt)
        {
            editortest::ClickAt(display, { x + 1200, viewTop + 259 });
            editortest::WaitForPicture(display, browser, sortMenuShown, 5000);
        }
        ASSERT_TRUE(editortest::WaitForPicture(display, browser, sortMenuShown, kStartLimitMs)) << "the sort menu";
        EXPECT_GT(countOf(editortest::WindowPicture(display, browser), kTextPrimary), textBefore + 100)
            << "its item texts";
        editortest::ClickAt(display, { x + 40, y + attributes.height - 12 });
        EXPECT_TRUE(editortest::WaitForPicture(
            display, browser, [&](const auto& picture) { return !sortMenuShown(picture); }, kStartLimitMs))
            << "a click outside closes the menu";
        EXPECT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs));
        EXPECT_EQ(static_cast<int>(Searches(server).size()), searchesBefore) << "closing it searches nothing";
    }

    // Escape in the window hides it; the menu shows it again with its list, asking nothing new.
    // A click on the view's footer strip gives the window the keyboard.
    editortest::ClickAt(display, { x + 40, y + attributes.height - 12 });
    ASSERT_TRUE(editortest::WaitForFocus(display, browser));
    editortest::PressKey(display, XK_Escape);
    ASSERT_TRUE(editortest::PollFor([&] { return Tone3000WindowOf(finder, m_pid) == 0; }, 10000, 20)) << EditorLog();
    const auto asked = server.requests().size();

    ASSERT_TRUE(openBrowser()) << "missed: " << missed.joinIntoString("; ") << "\n" << EditorLog();
    const Window again = Tone3000WindowOf(finder, m_pid);
    ASSERT_TRUE(editortest::WaitUntilPainted(display, again));
    EXPECT_TRUE(editortest::WaitForPicture(display, again, RowsDrawn, kStartLimitMs));
    EXPECT_EQ(server.requests().size(), asked) << "the list comes back as it was left";
    EXPECT_EQ(Searches(server).size(), searchesSignedOut + 1) << "one search after signing in again\n"
                                                              << SearchesText(server);

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
    EXPECT_TRUE(OpenSettings()->getValue("TONE3000_WINDOW_STATE").isNotEmpty()) << "the place is stored on quit";
}
