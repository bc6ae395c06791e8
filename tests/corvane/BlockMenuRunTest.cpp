#include "MenuBarDriver.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace blockmenue2e
{
constexpr int kBlockMenu = 1;

// The Block menu's entries from its bottom, as its picture shows them (disabled ones too): "Library", "Insert",
// "All Scenes", "Channel", "Bypass/Engage", "Move", "Disconnect All", "Reset Current Channel", "Delete".
constexpr int kAllScenesFromBottom = 3;
constexpr int kChannelFromBottom = 4;
constexpr int kDisconnectFromBottom = 7;
constexpr int kDeleteFromBottom = 9;
}

// With no block selected the block editor shows the preset's header; a block clicked in the grid is edited, and
// the Block menu acts on it in the emulated Kestrel: "Channel" > "Channel C", "All Scenes" > "Set to B",
// "Disconnect All" and "Delete". A click on an empty cell shows the header again, and the bar's Setup button opens
// the Global block's pages.
TEST_F(EditorRun, BlockMenuActsOnTheSelectedBlockAndTheHeaderShowsWithoutOne)
{
    using namespace blockmenue2e;
    if (!StartForInput())
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    editortest::ContentArea content;
    ASSERT_TRUE(editortest::WaitForControls(display, main, content, kStartLimitMs)) << log();
    const auto picture = [&] { return editortest::WindowPicture(display, main); };
    const auto waitFor = [&](const std::function<bool(const editortest::WindowPicture&)>& done) {
        return editortest::WaitForPicture(display, main, done, 20000);
    };

    // Factory preset 0: the amp in row 2, column 3, the Cabinet beside it, cabled to both neighbours.
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != editortest::kEmptyCellFill
                   && p.At(g.Centre(2, 4)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << "the grid never showed the preset\n" << log();
    EXPECT_FALSE(editortest::ShowsBlockPage(picture())) << "a block was edited before one was selected\n" << log();

    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(grid.Centre(2, 3)), kStartLimitMs)) << log();
    unsigned long selectedLook = 0;
    ASSERT_TRUE(waitFor([&](const editortest::WindowPicture& p) {
        selectedLook = p.At(grid.ChannelButton(0));
        return selectedLook != p.At(grid.ChannelButton(1));
    })) << "the amp's channel A was not shown selected\n"
        << log();
    const auto showsChannel = [&](int channel) {
        return waitFor([&](const editortest::WindowPicture& p) {
            for (int other = 0; other < 4; ++other)
                if ((p.At(grid.ChannelButton(other)) == selectedLook) != (other == channel))
                    return false;
            return true;
        });
    };

    // Chooses a Block menu entry: the highlight is moved onto the entry fromBottom places up from the menu's bottom
    // (read from the menu's picture, so a key taken late or twice is made good); with downs at 0 or more, Right
    // opens that entry's submenu on its first entry and Down steps on. A menu that went wrong is closed and tried
    // again; missed collects what went wrong, for the failure's message.
    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    juce::StringArray missed;
    const auto now = [] { return juce::Time::getMillisecondCounterHiRes(); };
    const auto choose = [&](int fromBottom, int downs, double deadline) {
        const auto keep = menuBar.WindowsNow();
        for (int attempt = 0; attempt < 3 && now() < deadline; ++attempt)
        {
            std::set<Window> seen = keep;
            const auto menu = menuBar.OpenMenu(kBlockMenu, seen);
            if (menu == 0)
            {
                missed.add("the Block menu did not open; open: " + menuBar.OpenBeyond(keep));
                menuBar.CloseMenus(keep);
                continue;
            }
            bool ready = menuBar.HighlightEntry(menu, -fromBottom);
            if (!ready)
                missed.add("the highlight did not reach entry " + juce::String(fromBottom) + " from the bottom");
            if (ready && downs >= 0)
            {
                const auto submenu = menuBar.OpenSubmenu(menu, seen);
                ready = submenu != 0 && menuBar.StepDown(submenu, downs);
                if (!ready)
                    missed.add("Right opened no submenu of entry " + juce::String(fromBottom)
                               + "; open: " + menuBar.OpenBeyond(keep));
            }
            if (ready)
            {
                editortest::PressKey(display, XK_Return);
                return true;
            }
            menuBar.CloseMenus(keep);
        }
        return false;
    };
    // Each entry chosen here does the same when chosen twice: one whose effect never shows (its Return lost on a
    // loaded machine) is chosen once more. No attempt starts after kChoiceLimitMs, so a run whose menus keep
    // going wrong fails with what went wrong in time for its second run.
    constexpr double kChoiceLimitMs = 90000;
    const auto chooseUntil = [&](int fromBottom, int downs, const std::function<bool()>& done) {
        const auto deadline = now() + kChoiceLimitMs;
        for (int attempt = 0; attempt < 2 && now() < deadline; ++attempt)
            if (choose(fromBottom, downs, deadline) && done())
                return true;
        missed.add("no attempt left after " + juce::String(kChoiceLimitMs / 1000.0) + " s");
        return false;
    };
    const auto report = [&] { return missed.joinIntoString("\n") + "\n" + log(); };

    ASSERT_TRUE(chooseUntil(kChannelFromBottom, 2, [&] { return showsChannel(2); }))
        << "Block > Channel > Channel C did not switch the amp to channel C\n"
        << report();
    ASSERT_TRUE(chooseUntil(kAllScenesFromBottom, 3, [&] { return showsChannel(1); }))
        << "Block > All Scenes > Set to B did not switch the amp to channel B\n"
        << report();

    // A click on an empty cell leaves no block selected: the editor shows the preset's header again.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen(grid.Centre(1, 3)));
            return editortest::PollFor([&] { return !editortest::ShowsBlockPage(picture()); }, 3000, 100);
        },
        kStartLimitMs, 0))
        << "deselecting kept the block's page\n"
        << log();

    // The Cabinet's cables run to the amp on its left and to the next block on its right. Disconnect All sends
    // one message per cable: the Delete entry moves up only once both are gone.
    const auto between = [&](int leftColumn) {
        return juce::Point<int> { (grid.Centre(2, leftColumn).x + grid.Centre(2, leftColumn + 1).x) / 2,
                                  grid.Centre(2, 3).y };
    };
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(grid.Centre(2, 4)), kStartLimitMs)) << log();
    const auto cabledLook = picture();
    const unsigned long cabled[] = { cabledLook.At(between(3)), cabledLook.At(between(4)) };
    ASSERT_TRUE(chooseUntil(kDisconnectFromBottom, -1,
                            [&] {
                                return waitFor([&](const editortest::WindowPicture& p) {
                                    return p.At(between(3)) != cabled[0] && p.At(between(4)) != cabled[1];
                                });
                            }))
        << "Block > Disconnect All left the Cabinet's cables\n"
        << report();
    EXPECT_TRUE(chooseUntil(kDeleteFromBottom, -1,
                            [&] {
                                return waitFor([&](const editortest::WindowPicture& p) {
                                    return p.At(grid.Centre(2, 4)) == editortest::kEmptyCellFill;
                                });
                            }))
        << "Block > Delete left the Cabinet\n"
        << report();

    EXPECT_TRUE(waitFor([](const editortest::WindowPicture& p) { return !editortest::ShowsBlockPage(p); }))
        << "the deleted block's page stayed\n"
        << log();

    // The bar's Setup button (content 436, 121, 100 x 22) opens the Global block in the editor.
    const auto setup = content.ToScreen(486, 132);
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, setup);
            return editortest::PollFor([&] { return editortest::ShowsBlockPage(picture()); }, 3000, 100);
        },
        kStartLimitMs, 0))
        << "Setup showed no page\n"
        << log();
    EXPECT_EQ(QuitAndWait(), 0) << log();
}
