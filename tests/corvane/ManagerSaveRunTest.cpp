#include "ManagerPicture.h"
#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace managersaverun
{
// The emulated Kestrel's first presets named "Funk Quack", and the preset after the first of them.
const juce::String kFirstFunk { "005 Funk Quack" };
const juce::String kSecondFunk { "029 Funk Quack" };
const juce::String kAfterFirstFunk { "006 Desert Fuzz" };
// The search field and its next and previous buttons (dialog areas).
const juce::Rectangle<int> kSearchField { 830, 16, 300, 24 };
const juce::Rectangle<int> kNextMatch { 796, 18, 20, 20 };
const juce::Rectangle<int> kPreviousMatch { 770, 18, 20, 20 };
}

// The player searches the presets for "funk" and steps through the matches with the search's arrows, from the
// current preset on; the list takes the keys back after a step. A double click on the first match loads it: the
// control bar's preset number follows once the manager closes, and the manager opened again selects it. The
// player renames that preset and clicks SAVE; the confirmation is a window of its own that Return accepts. The
// cell shows as saved, Ctrl+S then says there is nothing to save (a message box that Escape closes), Escape
// closes the manager, and the manager opened again lists the name the emulated Kestrel now holds. Last, every
// preset is cleared and saved, and Escape while the worker saves asks whether to stop: Cancel lets the save go
// on, OK stops it and closes the manager.
TEST_F(EditorRun, ManagerSavesARenamedPresetToTheDevice)
{
    using namespace managersaverun;
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    editortest::ContentArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << log();
    std::vector<bool> firstNumber;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            firstNumber = editortest::PresetNumberDigits(display, area);
            return editortest::AnyLit(firstNumber);
        },
        kStartLimitMs))
        << "no preset number shown\n"
        << log();

    managerpicture::ShownManager manager;
    const auto shown = [&] { return manager.Find(display, main); };
    const auto open = [&] {
        return editortest::PollFor(
            [&] {
                XSetInputFocus(display, main, RevertToParent, CurrentTime);
                editortest::PressWithControl(display, XK_m);
                return editortest::PollFor(shown, 3000);
            },
            kStartLimitMs, 0);
    };
    const editortest::MenuBarDriver driver(finder, display, m_pid, main);
    ASSERT_TRUE(managerpicture::OpenFromToolsMenu(driver, display, main, manager, kStartLimitMs))
        << "Tools > Manage Presets never opened the manager\n"
        << log();
    const auto scaled = [&](juce::Rectangle<int> r) { return manager.Scaled(r); };
    const auto listArea = manager.ListArea();
    const auto listShows = [&](unsigned long colour) {
        return editortest::WindowPicture(display, main).Contains(listArea, colour);
    };
    juce::Rectangle<int> cell;
    const auto selectedName = [&] {
        const editortest::WindowPicture picture(display, main);
        cell = managerpicture::SelectedCell(picture, listArea);
        return managerpicture::NamePixels(picture, cell);
    };
    const auto status = [&] { return LastAnnounced("Manager: status "); };
    // The selected cell under the pointer is drawn in the hover colour: the pointer rests on the status line
    // while a cell is looked for.
    const auto park = [&] {
        const auto away = OnScreen(scaled({ 20, 776, 1, 1 }).getPosition());
        XTestFakeMotionEvent(display, -1, away.x, away.y, CurrentTime);
        XFlush(display);
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] { return !managerpicture::SelectedCell(editortest::WindowPicture(display, main), listArea).isEmpty(); },
        20000))
        << log();

    // "funk" typed into the search field; each arrow is clicked again until the status line names the match
    // it leads to, and stepping has no wrap-around.
    const auto searchField = OnScreen(scaled(kSearchField).getCentre());
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, searchField);
            editortest::WaitUntilPainted(display, main, 2000);
            editortest::TypeText(display, "funk");
            return editortest::PollFor(
                [&] {
                    return editortest::WindowPicture(display, main)
                        .Contains(listArea, managerpicture::kSearchMatchColour);
                },
                5000);
        },
        60000, 0))
        << "typing in the search field marked no match\n"
        << log();
    // Each action is taken again until the status line names the cell it leads to; none is taken once it does.
    const auto until = [&](const std::function<void()>& action, const juce::String& wanted) {
        return editortest::PollFor(
            [&] {
                if (status() == wanted)
                    return true;
                action();
                park();
                return editortest::PollFor([&] { return status() == wanted; }, 3000);
            },
            30000, 0);
    };
    const auto click = [&](juce::Rectangle<int> arrow) {
        return [&, arrow] { editortest::ClickAt(display, OnScreen(scaled(arrow).getCentre())); };
    };
    const auto press = [&](KeySym key) { return [&, key] { editortest::PressKey(display, key); }; };
    EXPECT_TRUE(until(click(kNextMatch), kFirstFunk)) << status() << "\n" << log();
    EXPECT_TRUE(until(click(kNextMatch), kSecondFunk)) << status() << "\n" << log();
    ASSERT_TRUE(until(click(kPreviousMatch), kFirstFunk)) << status() << "\n" << log();
    // After a step the list has the keys: Down selects the next preset, Up the match again.
    EXPECT_TRUE(until(press(XK_Down), kAfterFirstFunk)) << "Down after a step: " << status() << "\n" << log();
    ASSERT_TRUE(until(press(XK_Up), kFirstFunk)) << "Up after a step: " << status() << "\n" << log();

    // A double click on the match loads it; the editor follows the device once the manager has closed (Escape),
    // and the manager opened again selects the preset the device now has.
    park();
    juce::Rectangle<int> funkCell;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            return !(funkCell = managerpicture::SelectedCell(editortest::WindowPicture(display, main), listArea))
                        .isEmpty();
        },
        20000))
        << log();
    editortest::DoubleClickAt(display, OnScreen(funkCell.getCentre()));
    park();
    const auto close = [&] { return managerpicture::CloseWithEscape(display, shown); };
    ASSERT_TRUE(close()) << "Escape did not close the manager\n" << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            const auto now = editortest::PresetNumberDigits(display, area);
            return editortest::AnyLit(now) && now != firstNumber;
        },
        60000))
        << "the control bar's preset number never followed the loaded preset\n"
        << log();
    ASSERT_TRUE(open()) << "Ctrl+M did not open the manager again\n" << log();
    ASSERT_TRUE(editortest::PollFor([&] { return status() == kFirstFunk; }, 20000))
        << "the manager opened again selects " << status() << "\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto original = selectedName();

    const KeySym name[] = { XK_q, XK_z, XK_q, XK_z, XK_x };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_F2);
            editortest::WaitUntilPainted(display, main, 2000);
            for (const auto key : name)
                editortest::PressKey(display, key);
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return listShows(managerpicture::kPendingColour); }, 5000);
        },
        60000, 0))
        << "the renamed preset never showed as pending\n"
        << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();
    const auto renamed = selectedName();
    EXPECT_NE(renamed, original);

    // SAVE asks first, in a window of its own; Return answers OK.
    const auto saveButton = scaled({ 990, 762, 108, 28 }).getCentre();
    Window question = editortest::ClickUntilNewWindow(finder, display, m_pid, main, {}, OnScreen(saveButton), 12);
    ASSERT_NE(question, 0u) << "SAVE never asked to confirm\n" << log();
    ASSERT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, question, XK_Return))
        << "Return did not answer the question\n"
        << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] { return listShows(managerpicture::kSavedColour) && !listShows(managerpicture::kPendingColour); }, 60000))
        << "the renamed preset never showed as saved\n"
        << log();

    // Nothing is pending now: Ctrl+S reaches the manager, which says so; Escape closes the message.
    Window message = 0;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressWithControl(display, XK_s);
            message = editortest::WaitForNewWindow(finder, m_pid, main, {}, 5000);
            return message != 0;
        },
        60000, 0))
        << "Ctrl+S in the manager showed no message\n"
        << log();
    ASSERT_TRUE(editortest::WaitForFocus(display, message, 20000)) << log();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, message); }, 3000);
        },
        20000, 0))
        << "Escape did not close the message\n"
        << log();
    EXPECT_TRUE(shown()) << "Escape on the message closed the manager too\n" << log();

    // Escape closes the manager; opened again it lists the name the device now holds. The device model re-reads
    // the names after the window closes, so the manager may be opened before they arrived.
    ASSERT_TRUE(close()) << "Escape did not close the manager\n" << log();
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (!open() || !editortest::WaitUntilPainted(display, main, 5000))
                return false;
            if (selectedName() == renamed)
                return true;
            close();
            return false;
        },
        60000, 0))
        << "the manager opened again does not list the saved name\n"
        << log();

    // Every preset cleared (Ctrl+A, Delete) and saved: Escape while the worker writes asks whether to stop, in a
    // window of its own. Escape there answers Cancel: the manager stays and the save goes on, more cells showing
    // as saved. Asked again, Return answers OK: the worker stops and the manager closes.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressWithControl(display, XK_a);
            editortest::PressKey(display, XK_Delete);
            return editortest::PollFor([&] { return listShows(managerpicture::kPendingColour); }, 5000);
        },
        60000, 0))
        << "Ctrl+A and Delete cleared nothing\n"
        << log();
    question = editortest::ClickUntilNewWindow(finder, display, m_pid, main, {}, OnScreen(saveButton), 12);
    ASSERT_NE(question, 0u) << "SAVE never asked to confirm\n" << log();
    ASSERT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, question, XK_Return))
        << "Return did not answer the question\n"
        << log();
    const auto askToStop = [&] {
        editortest::PressKey(display, XK_Escape);
        return editortest::WaitForNewWindow(finder, m_pid, main, {}, 10000);
    };
    const auto stop = askToStop();
    ASSERT_NE(stop, Window { 0 }) << "Escape during the save asked nothing\n" << log();
    ASSERT_TRUE(shown()) << "the manager closed without asking\n" << log();
    const auto savedPixels = [&] {
        const editortest::WindowPicture picture(display, main);
        int count = 0;
        for (int y = listArea.getY(); y < listArea.getBottom(); ++y)
            for (int x = listArea.getX(); x < listArea.getRight(); ++x)
                count += picture.At(x, y) == managerpicture::kSavedColour ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, stop, XK_Escape))
        << "Escape did not answer the stop question\n"
        << log();
    EXPECT_TRUE(shown()) << "Cancel closed the manager\n" << log();
    const auto savedAfterCancel = savedPixels();
    EXPECT_TRUE(editortest::PollFor([&] { return savedPixels() > savedAfterCancel; }, 30000))
        << "the save did not go on after Cancel\n"
        << log();
    const auto stopAgain = askToStop();
    ASSERT_NE(stopAgain, Window { 0 }) << "the save ended before it could be stopped\n" << log();
    ASSERT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, stopAgain, XK_Return))
        << "Return did not answer the stop question\n"
        << log();
    EXPECT_TRUE(editortest::PollFor([&] { return !shown(); }, 20000)) << "OK left the manager open\n" << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}
