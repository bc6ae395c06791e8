#include "MenuBarDriver.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace sequencerrun
{
using SequencerArea = editortest::ContentArea;
// The control bar's Perform button: lit while its panel shows.
constexpr juce::Point<int> kPerformButton { 542, 121 };

// The block editor stands at 0, 518 in the content; its page tabs stand at 12, 90, 98 x 26 each, one below the
// other: the controllers block's "Sequencer" page is the ninth.
const juce::Point<int> kSequencerTab { 12 + 49, 518 + 90 + 8 * 26 + 13 };
// The dialog's 1204 x 475 panel stands at 38, 229; its controls are placed from 38, 257.
const juce::Point<int> kTitleStrip { 38 + 12, 229 + 4 };
constexpr int kPageLeft = 38;
constexpr int kPageTop = 257;
// Step n's slider stands at 25 + 36 (n - 1), 24 on the page; its handle travels from 18 (top) to 86, and the
// handle's light line lies 6 pixels below its top, at the slider's centre column 18.
constexpr int kHandleTravelTop = 18;
constexpr int kHandleTravelBottom = 86;
juce::Point<int> StepColumn(int step)
{
    return { kPageLeft + 25 + 36 * step + 18, kPageTop + 24 };
}
// The Set All value field (680, 238, 56 x 20) and the Set All button (746, 236, 80 x 24).
const juce::Point<int> kSetAllValue { kPageLeft + 680 + 28, kPageTop + 238 + 10 };
const juce::Point<int> kSetAllButton { kPageLeft + 746 + 40, kPageTop + 236 + 12 };

// The performance panel's per-preset Top B tile (panel at 0, 147 of the content): its captions' grey text once
// it shows a control.
constexpr juce::Point<int> kTopB { 113 + 92, 147 + 112 };
bool TopBHasCaptions(Display* display, const SequencerArea& area)
{
    return editortest::LightPixelIn(display, area, kTopB + juce::Point<int>(6, 72), kTopB + juce::Point<int>(79, 108),
                                    0.45f);
}

// The global set's Bottom E tile, the last of its second row (field at 708, 70 of the panel; spacing 92, 124).
constexpr juce::Point<int> kGlobalBottomE { 713 + 4 * 92, 147 + 112 + 124 };
bool GlobalBottomEHasCaptions(Display* display, const SequencerArea& area)
{
    return editortest::LightPixelIn(display, area, kGlobalBottomE + juce::Point<int>(6, 72),
                                    kGlobalBottomE + juce::Point<int>(79, 108), 0.45f);
}

// The dialog's title strip paints its grey over the block editor.
bool DialogShown(Display* display, const SequencerArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(kTitleStrip.x, kTitleStrip.y));
    return std::abs(pixel.getRed() - 0x44) <= 3 && std::abs(pixel.getGreen() - 0x44) <= 3
           && std::abs(pixel.getBlue() - 0x44) <= 3;
}

// Where step's handle shows, as the fraction of its travel (1 at the top), found by its light line, which steps
// beyond the stage count show dimmed; -1 when the line is not seen.
float HandleFraction(Display* display, const SequencerArea& area, int step)
{
    const auto column = StepColumn(step);
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    for (int y = kHandleTravelTop; y <= kHandleTravelBottom + 12; ++y)
    {
        const auto at = area.ToScreen(column.x, column.y + y);
        const auto pixel = juce::Colour(static_cast<juce::uint32>(0xff000000 | screen.At(at.x, at.y)));
        if (pixel.getRed() > 0x90 && pixel.getGreen() > 0x90 && pixel.getBlue() > 0x90)
            return static_cast<float>(kHandleTravelBottom - (y - 6)) / (kHandleTravelBottom - kHandleTravelTop);
    }
    return -1.0f;
}

bool HandleNear(Display* display, const SequencerArea& area, int step, float fraction)
{
    return std::abs(HandleFraction(display, area, step) - fraction) < 0.06f;
}

// Drags step's handle from where it shows (a fraction of its travel, 1 at the top) to the top with the left
// button, in small steps.
void DragStepUp(Display* display, const SequencerArea& area, int step, float from)
{
    const auto column = StepColumn(step);
    const int handleTop = kHandleTravelBottom
                          - juce::roundToInt(juce::jlimit(0.0f, 1.0f, from) * (kHandleTravelBottom - kHandleTravelTop));
    const auto start = area.ToScreen(column.x, column.y + handleTop + 6);
    const auto end = area.ToScreen(column.x, column.y + kHandleTravelTop + 6);
    XTestFakeMotionEvent(display, -1, start.x, start.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    for (int i = 1; i <= 10; ++i)
    {
        XTestFakeMotionEvent(display, -1, start.x, start.y + (end.y - start.y) * i / 10, CurrentTime);
        XFlush(display);
        editortest::PollFor([] { return false; }, 20, 20);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
}

// Tools > "Controllers" shows the controllers block; its "Sequencer" tab opens the sequencer dialog with the
// emulated Kestrel's 32 steps. Step 1 dragged to the top reaches the device, which the slider then shows; Ctrl-Z
// puts the device's value back. 50 typed into the Set All value, then Set All, puts half of the range on every
// step. Step 2's context menu, "Add Performance Controls: Per-Preset" > "Top B", keeps the step in that slot on
// the device, and "Add Performance Controls: Global" > "Bottom E" in the global set's last slot. Escape closes the
// dialog, and the Perform button shows the performance panel with the step in both slots.
TEST_F(EditorRun, SequencerDialogEditsTheStepsWithItsOwnUndo)
{
    using namespace sequencerrun;
    if (!StartForInput())
        return;
    SequencerArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    constexpr int kTools = 2;
    // "Controllers" is the eleventh entry of "Tools", below "IR Capture..." and "Setup".
    constexpr int kControllersEntry = 10;
    const auto initial = menuBar.WindowsNow();
    juce::StringArray missed;
    // A busy editor may still be selecting the block, which shows its first page again and closes the dialog,
    // when the tab is clicked: the tab is clicked again until the dialog shows and stays, and every third miss
    // chooses the block again.
    int misses = 0;
    const bool opened = editortest::PollFor(
        [&] {
            if (DialogShown(display, area) && !editortest::PollFor([&] { return !DialogShown(display, area); }, 3000))
                return true;
            if (misses % 3 == 0
                && !menuBar.ChooseEntry(
                    kTools, kControllersEntry, [&] { return menuBar.WindowsNow() == initial; }, 5000, 60000, missed))
                return false;
            editortest::ClickAt(display, area.ToScreen(kSequencerTab.x, kSequencerTab.y));
            if (editortest::PollFor([&] { return DialogShown(display, area); }, 15000)
                && !editortest::PollFor([&] { return !DialogShown(display, area); }, 3000))
                return true;
            ++misses;
            return false;
        },
        kStartLimitMs * 2);
    ASSERT_TRUE(opened) << "missed: " << missed.joinIntoString("; ") << "\n" << EditorLog();

    // All 32 steps show the device's values: at the bottom.
    for (int step = 0; step < 32; ++step)
        ASSERT_TRUE(editortest::PollFor([&] { return HandleNear(display, area, step, 0.0f); }, kStartLimitMs))
            << "step " << step + 1 << " at " << HandleFraction(display, area, step) << "\n"
            << EditorLog();

    // Dragged to the top, step 1 stays there: the device took the value and the refresh reads it back.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (HandleNear(display, area, 0, 1.0f))
                return true;
            // A drag the busy editor ended short of the top is made again from where the handle stands.
            DragStepUp(display, area, 0, juce::jmax(0.0f, HandleFraction(display, area, 0)));
            return editortest::PollFor([&] { return HandleNear(display, area, 0, 1.0f); }, 10000);
        },
        kStartLimitMs))
        << HandleFraction(display, area, 0) << "\n"
        << EditorLog();

    // Ctrl-Z sends the value from before the drag: the slider follows the device back down.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressWithControl(display, XK_z);
            return editortest::PollFor([&] { return HandleNear(display, area, 0, 0.0f); }, 10000);
        },
        kStartLimitMs))
        << HandleFraction(display, area, 0) << "\n"
        << EditorLog();

    // 50 typed into the Set All value, then Set All: every step goes to half of its range.
    const auto allAtHalf = [&] {
        for (int step = 0; step < 32; ++step)
            if (!HandleNear(display, area, step, 0.5f))
                return false;
        return true;
    };
    // Keys typed before the value's editor shows are lost: the whole entry is tried again. The open editor is
    // white, seen at the field's right end, which its left-aligned number leaves blank.
    const auto editing = [&] {
        const auto pixel = editortest::ScreenPixel(display, area.ToScreen(kSetAllValue.x + 24, kSetAllValue.y));
        return pixel.getRed() > 0xF0 && pixel.getGreen() > 0xF0 && pixel.getBlue() > 0xF0;
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, area.ToScreen(kSetAllValue.x, kSetAllValue.y));
            if (!editortest::PollFor(editing, 10000))
                return false;
            for (const auto key : { XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_BackSpace, XK_5, XK_0, XK_Return })
                editortest::PressKey(display, static_cast<KeySym>(key));
            if (!editortest::PollFor([&] { return !editing(); }, 10000))
                return false;
            editortest::ClickAt(display, area.ToScreen(kSetAllButton.x, kSetAllButton.y));
            return editortest::PollFor(allAtHalf, 15000);
        },
        kStartLimitMs))
        << HandleFraction(display, area, 0) << " " << HandleFraction(display, area, 31) << "\n"
        << EditorLog();

    // A right click on step 2 opens its menu; the submenu of one of its first two entries takes Return on the
    // slot's entry: "Add Performance Controls: Per-Preset" > "Top B", then "Add Performance Controls: Global" >
    // "Bottom E". A step the busy editor missed closes what opened and starts again.
    const auto stepTwo = area.ToScreen(StepColumn(1).x, StepColumn(1).y + 50);
    const auto chooseSlot = [&](int set, int slotEntry) {
        return editortest::PollFor(
            [&] {
                menuBar.CloseMenus(initial);
                editortest::ClickAt(display, stepTwo, 3);
                const auto menu = editortest::WaitForNewWindow(finder, m_pid, main, initial);
                if (menu == 0 || !editortest::WaitUntilPainted(display, menu) || !menuBar.HighlightEntry(menu, set))
                {
                    missed.add(menu == 0 ? "no step menu opened" : "the highlight did not reach the submenu");
                    return false;
                }
                const auto open = menuBar.WindowsNow();
                editortest::PressKey(display, XK_Right);
                const auto submenu = editortest::WaitForNewWindow(finder, m_pid, main, open);
                if (submenu == 0 || !editortest::WaitUntilPainted(display, submenu)
                    || !menuBar.HighlightEntry(submenu, slotEntry))
                {
                    missed.add(submenu == 0 ? "no submenu opened" : "the highlight did not reach the slot");
                    return false;
                }
                editortest::PressKey(display, XK_Return);
                return editortest::PollFor([&] { return menuBar.WindowsNow() == initial; }, 10000, 20);
            },
            kStartLimitMs);
    };
    ASSERT_TRUE(chooseSlot(0, 1)) << "Per-Preset > Top B; missed: " << missed.joinIntoString("; ") << "\n"
                                  << EditorLog();
    ASSERT_TRUE(chooseSlot(1, -1)) << "Global > Bottom E; missed: " << missed.joinIntoString("; ") << "\n"
                                   << EditorLog();

    // Escape closes the dialog.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !DialogShown(display, area); }, 5000);
        },
        kStartLimitMs))
        << EditorLog();

    // The Perform button shows the panel, which reads its slots from the device: Top B shows the step. The button
    // is lit while the panel shows, seen with the mouse off it; a click the busy editor missed is repeated.
    const auto aside = area.ToScreen(640, 147 + 300);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            XTestFakeMotionEvent(display, -1, aside.x, aside.y, CurrentTime);
            XFlush(display);
            if (!editortest::PollFor([&] { return editortest::BarButtonLooksOn(display, area, kPerformButton); }, 3000))
                editortest::ClickAt(display, area.ToScreen(kPerformButton.x + 50, kPerformButton.y + 11));
            return editortest::PollFor([&] { return TopBHasCaptions(display, area); }, 10000);
        },
        kStartLimitMs))
        << "Top B never showed the step\n"
        << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return GlobalBottomEHasCaptions(display, area); }, kStartLimitMs))
        << "the global Bottom E never showed the step\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
