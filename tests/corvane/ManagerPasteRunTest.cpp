#include "ManagerPicture.h"
#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <tuple>

using editortest::EditorRun;

// The player copies the selected preset with Ctrl+C, moves down one cell, pastes with Ctrl+V and SAVEs; the
// manager opened again lists the copied name in that cell, read from the emulated Kestrel. Then a Shift range
// chosen with the mouse is dragged onto other cells, which swaps the presets once SAVE writes them; Delete clears
// a cell, Ctrl+Z reverts it, and a cell cleared again and saved no longer holds its preset.
TEST_F(EditorRun, ManagerPastesAPresetAndSavesItToTheDevice)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    managerpicture::ShownManager manager;
    const auto shown = [&] { return manager.Find(display, main); };
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    const auto open = [&] { return managerpicture::OpenFromToolsMenu(driver, display, main, manager, kStartLimitMs); };
    ASSERT_TRUE(open()) << "Tools > Manage Presets never opened the manager\n" << log();
    const auto scaled = [&](juce::Rectangle<int> r) { return manager.Scaled(r); };
    const auto listArea = manager.ListArea();
    const auto listShows = [&](unsigned long colour) {
        return editortest::WindowPicture(display, main).Contains(listArea, colour);
    };
    const auto selectedCell = [&] {
        return managerpicture::SelectedCell(editortest::WindowPicture(display, main), listArea);
    };
    const auto selectedName = [&] {
        const editortest::WindowPicture picture(display, main);
        return managerpicture::NamePixels(picture, managerpicture::SelectedCell(picture, listArea));
    };
    // Moves the selection with an arrow key until it reaches the wanted cell.
    const auto moveTo = [&](KeySym key, juce::Rectangle<int> wanted) {
        return editortest::PollFor(
            [&] {
                if (selectedCell() == wanted)
                    return true;
                editortest::PressKey(display, key);
                return editortest::PollFor([&] { return selectedCell() == wanted; }, 2000);
            },
            30000, 0);
    };
    ASSERT_TRUE(editortest::PollFor([&] { return !selectedCell().isEmpty(); }, 20000)) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto source = selectedCell();
    const auto sourceName = selectedName();

    // The cell below, whose name differs from the copied one.
    juce::Rectangle<int> target;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor([&] { return selectedCell() != source && !selectedCell().isEmpty(); }, 2000);
        },
        30000, 0))
        << "Down did not move the selection\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    target = selectedCell();
    ASSERT_NE(selectedName(), sourceName) << "the first two presets carry the same name";

    // Copy reads the preset from the device first; a paste before that has ended does nothing, and is tried again.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (!moveTo(XK_Up, source))
                return false;
            editortest::PressWithControl(display, XK_c);
            if (!moveTo(XK_Down, target))
                return false;
            editortest::PressWithControl(display, XK_v);
            return editortest::PollFor([&] { return listShows(managerpicture::kPendingColour); }, 5000);
        },
        90000, 0))
        << "the pasted preset never showed as pending\n"
        << log();

    // SAVE asks first, in a window of its own; Return answers OK. Empty when the marks turned from pending to
    // saved, else what went wrong.
    const auto saveButton = scaled({ 990, 762, 108, 28 }).getCentre();
    const auto save = [&]() -> std::string {
        const auto question =
            editortest::ClickUntilNewWindow(finder, display, m_pid, main, {}, OnScreen(saveButton), 12);
        if (question == 0)
            return "SAVE never asked to confirm";
        if (!editortest::AnswerWithKey(finder, display, m_pid, question, XK_Return))
            return "Return did not answer the question";
        if (!editortest::PollFor(
                [&] { return listShows(managerpicture::kSavedColour) && !listShows(managerpicture::kPendingColour); },
                60000))
            return "the changed cells never showed as saved";
        return {};
    };
    EXPECT_EQ(save(), "") << "saving the pasted preset\n" << log();

    // Escape closes the manager; opened again, the cell below the current preset lists the copied name.
    const auto close = [&] { return managerpicture::CloseWithEscape(display, shown); };
    ASSERT_TRUE(close()) << "Escape did not close the manager\n" << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (!open() || !editortest::WaitUntilPainted(display, main, 5000) || !moveTo(XK_Down, target)
                || !editortest::WaitUntilPainted(display, main, 5000))
                return false;
            if (selectedName() == sourceName)
                return true;
            close();
            return false;
        },
        60000, 0))
        << "the manager opened again does not list the pasted preset\n"
        << log();

    // With the mouse: a click on the third cell of the column and Shift+click on the fifth select the three; a
    // drag of them onto the seventh swaps them with the seventh to ninth, which show as pending until SAVE.
    const auto pitch = target.getY() - source.getY();
    const auto cellAt = [&](int k) { return source.translated(0, k * pitch); };
    const auto park = [&] {
        const auto away = OnScreen(scaled({ 20, 776, 1, 1 }).getPosition());
        XTestFakeMotionEvent(display, -1, away.x, away.y, CurrentTime);
        XFlush(display);
    };
    // Up or Down until the selection lies on the k-th cell (cells may lie a pixel off the pitch when scaled).
    const auto stepTo = [&](int k) {
        const auto wanted = cellAt(k);
        return editortest::PollFor(
            [&] {
                const auto now = selectedCell();
                if (now.isEmpty())
                    return false;
                if (std::abs(now.getCentreX() - wanted.getCentreX()) < now.getWidth() / 2
                    && std::abs(now.getCentreY() - wanted.getCentreY()) < pitch / 2)
                    return true;
                editortest::PressKey(display, now.getCentreY() < wanted.getCentreY() ? XK_Down : XK_Up);
                editortest::PollFor([&] { return selectedCell() != now; }, 2000);
                return false;
            },
            30000, 0);
    };
    const auto selectionIs = [&](int first, int last) {
        const editortest::WindowPicture picture(display, main);
        for (int k = first - 1; k <= last + 1; ++k)
            if (picture.Contains(cellAt(k).reduced(2), managerpicture::kSelectedCellFill) != (k >= first && k <= last))
                return false;
        return true;
    };
    std::vector<std::vector<unsigned long>> names;
    for (int k = 0; k <= 8; ++k)
    {
        ASSERT_TRUE(stepTo(k)) << log();
        ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
        names.push_back(selectedName());
    }
    ASSERT_NE(names[2], names[6]) << "the swapped presets carry the same name";
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen(cellAt(2).getCentre()));
            park();
            return editortest::PollFor([&] { return selectionIs(2, 2); }, 3000);
        },
        30000, 0))
        << "a click did not select the third cell\n"
        << log();
    ASSERT_TRUE(editortest::ClickWithShiftUntil(
        display, OnScreen(cellAt(4).getCentre()),
        [&] {
            park();
            return selectionIs(2, 4);
        },
        60000))
        << "Shift+click did not select the range\n"
        << log();

    // The drag: pressed on the range's first cell, moved in steps onto the seventh and released there.
    const auto from = OnScreen(cellAt(2).getCentre()), to = OnScreen(cellAt(6).getCentre());
    XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    for (int step = 1; step <= 20; ++step)
        XTestFakeMotionEvent(display, -1, from.x + (to.x - from.x) * step / 20, from.y + (to.y - from.y) * step / 20,
                             CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    park();
    ASSERT_TRUE(editortest::PollFor([&] { return listShows(managerpicture::kPendingColour); }, 60000))
        << "the dragged presets never showed as pending\n"
        << log();
    EXPECT_EQ(save(), "") << "saving the dragged presets\n" << log();

    // Opened again, the device lists the three presets at the seventh to ninth cells and theirs at the third to
    // fifth.
    ASSERT_TRUE(close()) << log();
    // A name drawn in another row is antialiased a little differently: a cell lists the name whose pixels differ
    // least from its own.
    const auto nearestName = [&](const std::vector<unsigned long>& cellName) {
        size_t nearest = 0, fewest = SIZE_MAX;
        for (size_t j = 0; j < names.size(); ++j)
        {
            size_t differ = 0;
            for (size_t i = 0; i < std::min(cellName.size(), names[j].size()); ++i)
                if (cellName[i] != names[j][i])
                    ++differ;
            if (differ < fewest)
                std::tie(nearest, fewest) = std::make_tuple(j, differ);
        }
        return (int) nearest;
    };
    const auto listsSwapped = [&] {
        for (int k = 2; k <= 8; ++k)
        {
            const int expected = k <= 4 ? k + 4 : (k >= 6 ? k - 4 : k);
            if (!stepTo(k) || !editortest::WaitUntilPainted(display, main, 5000)
                || nearestName(selectedName()) != expected)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (open() && editortest::WaitUntilPainted(display, main, 5000) && listsSwapped())
                return true;
            close();
            return false;
        },
        60000, 0))
        << "the manager opened again does not list the swapped presets\n"
        << log();

    // Delete clears the eighth cell and Ctrl+Z reverts it; cleared again and saved, the device no longer holds
    // the preset there.
    const auto pressUntil = [&](const std::function<void()>& press, const std::function<bool()>& done) {
        return editortest::PollFor(
            [&] {
                press();
                return editortest::PollFor(done, 5000);
            },
            30000, 0);
    };
    const auto pending = [&] { return listShows(managerpicture::kPendingColour); };
    ASSERT_TRUE(stepTo(7) && editortest::WaitUntilPainted(display, main)) << log();
    const auto kept = selectedName();
    ASSERT_EQ(kept, names[3]);
    ASSERT_TRUE(pressUntil([&] { editortest::PressKey(display, XK_Delete); }, pending))
        << "Delete did not clear the cell\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    EXPECT_NE(selectedName(), kept);
    ASSERT_TRUE(pressUntil([&] { editortest::PressWithControl(display, XK_z); }, [&] { return !pending(); }))
        << "Ctrl+Z did not revert the cleared cell\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    EXPECT_EQ(selectedName(), kept);
    ASSERT_TRUE(pressUntil([&] { editortest::PressKey(display, XK_Delete); }, pending)) << log();
    EXPECT_EQ(save(), "") << "saving the cleared cell\n" << log();
    ASSERT_TRUE(close()) << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (open() && editortest::WaitUntilPainted(display, main, 5000) && stepTo(7)
                && editortest::WaitUntilPainted(display, main, 5000) && selectedName() != kept)
                return true;
            close();
            return false;
        },
        60000, 0))
        << "the manager opened again still lists the cleared preset\n"
        << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}
