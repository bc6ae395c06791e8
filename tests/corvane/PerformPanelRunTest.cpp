#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <set>

using editortest::EditorRun;

namespace performe2e
{
using Area = editortest::ContentArea;

// The panel covers the grid: its grey between the two sets' fields, the fields' darker grey at their foot.
bool PanelShown(Display* display, const Area& area)
{
    const auto near = [](juce::Colour pixel, int level) {
        return std::abs(pixel.getRed() - level) <= 3 && std::abs(pixel.getGreen() - level) <= 3
               && std::abs(pixel.getBlue() - level) <= 3;
    };
    return near(editortest::ScreenPixel(display, area.ToScreen(640, 147 + 300)), 0x2A)
           && near(editortest::ScreenPixel(display, area.ToScreen(570, 147 + 355)), 0x1E);
}

// The per-preset slots Top A and Top B: their captions' grey text once they show a control.
constexpr juce::Point<int> kTopA { 113, 147 + 112 };
constexpr juce::Point<int> kTopB { 113 + 92, 147 + 112 };
bool TileHasCaptions(Display* display, const Area& area, juce::Point<int> tile)
{
    return editortest::LightPixelIn(display, area, tile + juce::Point<int>(6, 72), tile + juce::Point<int>(79, 108),
                                    0.45f);
}
bool TopAHasCaptions(Display* display, const Area& area)
{
    return TileHasCaptions(display, area, kTopA);
}

// The block editor's first knob, in window points, once the page holds still: the field spans 1160 skin pixels
// from x 111, y 85 of the editor, the knob's centre is at 168, 143.
bool FindFirstKnob(Display* display, Window main, juce::Point<int>& knob, int limitMs)
{
    std::vector<int> previous;
    return editortest::WaitForPicture(
        display, main,
        [&](const editortest::WindowPicture& picture) {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!editortest::FindLowestBand(picture, editortest::kFieldFill, left, top, right, bottom)
                || right - left <= 400 || bottom - top <= 100)
                return false;
            const std::vector<int> bounds { left, top, right, bottom };
            const bool settled = bounds == previous;
            previous = bounds;
            const double scale = (right - left + 2) / 1160.0;
            knob = { left + static_cast<int>((168 - 111) * scale), top + static_cast<int>((143 - 85) * scale) };
            return settled && picture.At(knob.x, knob.y) != editortest::kFieldFill;
        },
        limitMs);
}

// The block library's name dialog over the content: its grey title strip left of the title.
bool LibraryDialogShown(Display* display, const Area& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(420, 345));
    return std::abs(pixel.getRed() - 0x44) <= 3 && std::abs(pixel.getGreen() - 0x44) <= 3
           && std::abs(pixel.getBlue() - 0x44) <= 3;
}

// The screen's pixels between two screen points.
std::vector<unsigned long> ScreenPixels(Display* display, juce::Point<int> topLeft, juce::Point<int> bottomRight)
{
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    std::vector<unsigned long> pixels;
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
            pixels.push_back(screen.At(x, y));
    return pixels;
}

std::vector<unsigned long> ScreenArea(Display* display, const Area& area, juce::Point<int> from, juce::Point<int> to)
{
    return ScreenPixels(display, area.ToScreen(from.x, from.y), area.ToScreen(to.x, to.y));
}

// The upper part of a tile's upper caption, clear of the tile's border, which is wider on the selected tile.
std::vector<unsigned long> UpperCaption(Display* display, const Area& area, juce::Point<int> tile)
{
    return ScreenArea(display, area, tile + juce::Point<int>(8, 70), tile + juce::Point<int>(77, 82));
}

// A tile's face clear of its border and of the hosted knob's right edge, whose one column the tiles' fractional
// positions on a scaled window draw a shade apart: the knob and both captions.
std::vector<unsigned long> TileFace(Display* display, const Area& area, juce::Point<int> tile)
{
    return ScreenArea(display, area, tile + juce::Point<int>(8, 8), tile + juce::Point<int>(71, 108));
}

// Top A's hosted knob, inside the tile's border.
std::vector<unsigned long> TopAKnob(Display* display, const Area& area)
{
    return ScreenArea(display, area, kTopA + juce::Point<int>(13, 8), kTopA + juce::Point<int>(73, 68));
}

// The value bubble stands centred above Top A: its blue outline, blended into its grey fill, shows between the
// tile's top and 48 pixels up.
bool BubbleAboveTopA(Display* display, const Area& area)
{
    const auto pixels = ScreenArea(display, area, kTopA + juce::Point<int>(0, -50), kTopA + juce::Point<int>(85, 0));
    return std::count_if(pixels.begin(), pixels.end(),
                         [](unsigned long pixel) {
                             const juce::Colour colour(static_cast<juce::uint32>(0xff000000 | pixel));
                             return colour.getBlue() > colour.getRed() + 100 && colour.getGreen() > 0x80;
                         })
           > 40;
}

int CountBlockFiles(const juce::File& folder)
{
    return folder.findChildFiles(juce::File::findFiles, true, "*.blk").size();
}

// Drags with the first button from one screen point to another in small steps, with Ctrl held when asked.
void DragOnScreen(Display* display, juce::Point<int> from, juce::Point<int> to, bool withControl = false)
{
    const auto control = XKeysymToKeycode(display, XK_Control_L);
    if (withControl)
        XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    constexpr int kSteps = 24;
    for (int i = 1; i <= kSteps; ++i)
    {
        const auto at = from + (to - from) * i / kSteps;
        XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
        XSync(display, False);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    if (withControl)
        XTestFakeKeyEvent(display, control, False, CurrentTime);
    XSync(display, False);
}
}

// The running editor over the emulated Kestrel: the control bar's Perform button shows the performance panel
// and is lit while it shows; the block editor's first knob dragged onto Top A is stored on the device and read
// back with its captions; the library menu by the per-preset caption saves the set to the block library;
// Backspace on the selected slot empties it again and "Load from library" puts the saved set back, the knob
// showing the device's value; the mouse over the knob shows its value bubble, and a drag on the knob turns the
// device's value, which the block editor's knob follows, and Top B given the same knob shows what Top A shows.
// A double-clicked caption takes a new text; a tile dragged by its caption onto another swaps the two slots,
// and with Ctrl held moves its slot there; "Reset All Labels" gives the moved slot its block's caption again.
TEST_F(EditorRun, PerformButtonShowsThePanelAndAKnobDraggedOntoTopAIsKept)
{
    const auto library = m_home.child("Library");
    ASSERT_TRUE(library.createDirectory().wasOk());
    juce::StringPairArray seed;
    seed.set("BLOCKS_DEFS_DIR", library.getFullPathName());
    if (!StartForInput(seed))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    performe2e::Area area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();

    // Factory preset 0 begins with the Input block in row 2, column 0: a click shows its page.
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 0)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << "the grid never showed the preset\n" << EditorLog();
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(grid.Centre(2, 0)), kStartLimitMs))
        << EditorLog();
    juce::Point<int> knob;
    ASSERT_TRUE(performe2e::FindFirstKnob(display, main, knob, kStartLimitMs)) << EditorLog();

    // A click the busy editor ignored is repeated once the panel still does not show.
    ASSERT_FALSE(performe2e::PanelShown(display, area));
    EXPECT_FALSE(editortest::BarButtonLooksOn(display, area, editortest::kPerformButton));
    const bool opened = editortest::PollFor(
        [&] {
            editortest::ClickAt(display, area.ToScreen(542 + 50, 121 + 11));
            return editortest::PollFor([&] { return performe2e::PanelShown(display, area); }, 10000);
        },
        kStartLimitMs);
    ASSERT_TRUE(opened) << EditorLog();
    EXPECT_FALSE(performe2e::TopAHasCaptions(display, area)) << "the emulated Kestrel starts with empty slots";
    // Off the button, whose look under the mouse is grey whatever its state.
    const auto aside = area.ToScreen(640, 147 + 300);
    XTestFakeMotionEvent(display, -1, aside.x, aside.y, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(editortest::PollFor(
        [&] { return editortest::BarButtonLooksOn(display, area, editortest::kPerformButton); }, 60000))
        << "the Perform button is lit while the panel shows";

    // The slot shows the control only once the device has kept it and answered the slot's re-read. A drag the
    // busy editor lost, or took before the page stopped taking the mouse, is repeated.
    const auto topA = area.ToScreen(performe2e::kTopA.x + 42, performe2e::kTopA.y + 40);
    const bool assigned = editortest::PollFor(
        [&] {
            performe2e::DragOnScreen(display, OnScreen(knob), topA);
            return editortest::PollFor([&] { return performe2e::TopAHasCaptions(display, area); }, 10000);
        },
        kStartLimitMs);
    ASSERT_TRUE(assigned) << EditorLog();

    // "Save to library...", the first item of the menu by the per-preset caption, reads the performance block
    // and asks for its name; the named set is filed in the library folder. A menu opened by a click takes keys
    // once its window shows.
    bool asked = false;
    for (int attempt = 0; attempt < 3 && !asked; ++attempt)
    {
        std::set<Window> known;
        for (const auto& window : finder.WindowsOf(m_pid))
            known.insert(window.first);
        editortest::ClickAt(display, area.ToScreen(420 + 6, 147 + 79 + 6));
        if (editortest::WaitForNewWindow(finder, m_pid, main, known) == 0)
            continue;
        editortest::PressKey(display, XK_Down);
        editortest::PressKey(display, XK_Return);
        asked = editortest::PollFor([&] { return performe2e::LibraryDialogShown(display, area); }, 20000);
        if (!asked)
            editortest::PressKey(display, XK_Escape);
    }
    ASSERT_TRUE(asked) << "the library's name dialog never opened\n" << EditorLog();
    for (const int key : { XK_s, XK_t, XK_a, XK_g, XK_e, XK_Return })
        editortest::PressKey(display, static_cast<KeySym>(key));
    EXPECT_TRUE(editortest::PollFor([&] { return performe2e::CountBlockFiles(library) == 1; }, 60000)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return !performe2e::LibraryDialogShown(display, area); }, 60000));

    // A click on the slot's corner selects it and gives it the keyboard; Backspace empties it on the device.
    const auto knobShown = performe2e::TopAKnob(display, area);
    const bool emptied = editortest::PollFor(
        [&] {
            editortest::ClickAt(display, area.ToScreen(performe2e::kTopA.x + 80, performe2e::kTopA.y + 4));
            editortest::PressKey(display, XK_BackSpace);
            return editortest::PollFor([&] { return !performe2e::TopAHasCaptions(display, area); }, 10000);
        },
        kStartLimitMs);
    ASSERT_TRUE(emptied) << EditorLog();

    // "Load from library", the menu's second entry, lists the saved set; its one entry, highlighted as its submenu
    // opens, pastes the set onto the device and the slot is read back. A step the busy editor missed closes what
    // opened and starts again.
    const editortest::MenuBarDriver menus(finder, display, m_pid, main);
    const auto initial = menus.WindowsNow();
    juce::StringArray missed;
    const bool loaded = editortest::PollFor(
        [&] {
            menus.CloseMenus(initial);
            auto seen = initial;
            editortest::ClickAt(display, area.ToScreen(420 + 6, 147 + 79 + 6));
            const auto menu = editortest::WaitForNewWindow(finder, m_pid, main, seen);
            if (menu == 0 || !editortest::WaitUntilPainted(display, menu) || !menus.HighlightEntry(menu, 1))
            {
                missed.add(menu == 0 ? "no menu opened" : "the highlight did not reach the entry");
                return false;
            }
            // The submenu of one entry is lower than what WaitForNewWindow takes for a menu.
            const auto open = menus.WindowsNow().size();
            editortest::PressKey(display, XK_Right);
            if (!editortest::PollFor([&] { return menus.WindowsNow().size() > open; }, 10000, 20))
            {
                missed.add("no submenu opened");
                return false;
            }
            editortest::PressKey(display, XK_Return);
            if (editortest::PollFor([&] { return performe2e::TopAHasCaptions(display, area); }, 20000))
                return true;
            missed.add("chosen, but the slot stayed empty");
            return false;
        },
        kStartLimitMs);
    ASSERT_TRUE(loaded) << "the saved set never came back: " << missed.joinIntoString("; ") << "\n" << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return performe2e::TopAKnob(display, area) == knobShown; }, 60000))
        << "the loaded slot's knob does not show the value it showed before";

    // "Refresh library", the menu's third entry, reads the library folder again: with the saved set moved out of
    // the folder "Load from library" has nothing to offer and takes no highlight; moved back, it does again.
    // ("Show Folder" hands the folder to the desktop's file manager, which a run does not watch.)
    const auto openLibraryMenu = [&] {
        menus.CloseMenus(initial);
        auto seen = initial;
        editortest::ClickAt(display, area.ToScreen(420 + 6, 147 + 79 + 6));
        const auto menu = editortest::WaitForNewWindow(finder, m_pid, main, seen);
        return menu != 0 && editortest::WaitUntilPainted(display, menu) ? menu : Window { 0 };
    };
    const auto refreshLibrary = [&] {
        return editortest::PollFor(
            [&] {
                const auto menu = openLibraryMenu();
                if (menu == 0 || !menus.HighlightEntry(menu, 2))
                    return false;
                editortest::PressKey(display, XK_Return);
                return editortest::PollFor([&] { return menus.WindowsNow() == initial; }, 10000, 20);
            },
            kStartLimitMs);
    };
    // Asked of a menu that still answers keys: its "Refresh library" takes the highlight after the question.
    const auto loadOffered = [&](bool wanted) {
        return editortest::PollFor(
            [&] {
                const auto menu = openLibraryMenu();
                if (menu == 0)
                    return false;
                const bool offered = menus.HighlightEntry(menu, 1);
                return menus.HighlightEntry(menu, 2) && offered == wanted;
            },
            kStartLimitMs);
    };
    const auto setAside = m_home.child("Aside");
    ASSERT_TRUE(setAside.createDirectory().wasOk());
    const auto moveSets = [](const juce::File& from, const juce::File& to) {
        for (const auto& file : from.findChildFiles(juce::File::findFiles, true, "*.blk"))
        {
            const auto target = to.getChildFile(file.getRelativePathFrom(from));
            ASSERT_TRUE(target.getParentDirectory().createDirectory().wasOk());
            ASSERT_TRUE(file.moveFileTo(target));
        }
    };
    moveSets(library, setAside);
    ASSERT_EQ(performe2e::CountBlockFiles(library), 0);
    ASSERT_TRUE(refreshLibrary()) << EditorLog();
    EXPECT_TRUE(loadOffered(false)) << "the refreshed library still offers the set moved away\n" << EditorLog();
    moveSets(setAside, library);
    ASSERT_EQ(performe2e::CountBlockFiles(library), 1);
    ASSERT_TRUE(refreshLibrary()) << EditorLog();
    EXPECT_TRUE(loadOffered(true)) << "the refreshed library does not offer the set moved back\n" << EditorLog();
    menus.CloseMenus(initial);

    // The mouse on the knob shows its value bubble above the tile; a drag up turns the value on the device, and
    // the block editor's knob, which reads the device, follows.
    EXPECT_FALSE(performe2e::BubbleAboveTopA(display, area));
    const auto topAKnob = area.ToScreen(performe2e::kTopA.x + 43, performe2e::kTopA.y + 38);
    XTestFakeMotionEvent(display, -1, topAKnob.x, topAKnob.y, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(editortest::PollFor([&] { return performe2e::BubbleAboveTopA(display, area); }, 60000))
        << "no value bubble over the knob\n"
        << EditorLog();
    const auto editorKnob = [&] {
        const auto centre = OnScreen(knob);
        return performe2e::ScreenPixels(display, centre - juce::Point<int>(20, 20), centre + juce::Point<int>(20, 20));
    };
    const auto editorKnobBefore = editorKnob();
    // The knob keeps the mouse while its button is held, so the bubble stays through the drag.
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    for (int up = 1; up <= 60; up += 3)
    {
        XTestFakeMotionEvent(display, -1, topAKnob.x, topAKnob.y - up, CurrentTime);
        XSync(display, False);
    }
    EXPECT_TRUE(editortest::PollFor([&] { return performe2e::BubbleAboveTopA(display, area); }, 60000))
        << "the bubble stays while the knob is dragged";
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    EXPECT_TRUE(editortest::PollFor([&] { return editorKnob() != editorKnobBefore; }, 60000))
        << "the block editor's knob did not follow the drag\n"
        << EditorLog();

    // Top B takes the same knob; its upper caption, double-clicked, takes "z" for the block's name. The caption's
    // editor shows as a change of the caption; keys it lost leave the old caption, and the edit starts again.
    const auto captionA = [&] { return performe2e::UpperCaption(display, area, performe2e::kTopA); };
    const auto captionB = [&] { return performe2e::UpperCaption(display, area, performe2e::kTopB); };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            performe2e::DragOnScreen(display, OnScreen(knob),
                                     area.ToScreen(performe2e::kTopB.x + 42, performe2e::kTopB.y + 40));
            return editortest::PollFor(
                [&] {
                    return performe2e::TileHasCaptions(display, area, performe2e::kTopB) && captionB() == captionA();
                },
                10000);
        },
        kStartLimitMs))
        << "Top B never showed the knob with Top A's captions\n"
        << EditorLog();
    // Both tiles host one parameter: once the polls settle their knobs show the device's value alike, Top A's drag
    // included.
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            return performe2e::TileFace(display, area, performe2e::kTopA)
                   == performe2e::TileFace(display, area, performe2e::kTopB);
        },
        60000))
        << "Top A and Top B show the one parameter differently\n"
        << EditorLog();
    const auto blockCaption = captionA();
    // Captions are taken at their left end, beside the hosted knob.
    const auto onCaptionB = area.ToScreen(performe2e::kTopB.x + 8, performe2e::kTopB.y + 78);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::DoubleClickAt(display, onCaptionB);
            if (!editortest::PollFor([&] { return captionB() != blockCaption; }, 5000))
                return false;
            const auto editing = captionB();
            editortest::PressKey(display, XK_z);
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor(
                [&] {
                    const auto shown = captionB();
                    return shown != blockCaption && shown != editing;
                },
                5000);
        },
        kStartLimitMs))
        << "Top B's caption was never edited\n"
        << EditorLog();
    // A click on the panel's grey keeps an edit whose Return was lost, as the caption loses the keyboard.
    editortest::ClickAt(display, aside);

    // Top A dragged by its lower caption onto Top B: the two slots change places, Top B showing the block's
    // caption and Top A the typed one. A drag the busy editor lost is made again only once the swap has not shown.
    const auto onCaptionA = area.ToScreen(performe2e::kTopA.x + 8, performe2e::kTopA.y + 104);
    const auto swapped = [&] {
        return performe2e::TopAHasCaptions(display, area) && captionA() != blockCaption && captionB() == blockCaption;
    };
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (swapped())
                return true;
            performe2e::DragOnScreen(display, onCaptionA, onCaptionB);
            return editortest::PollFor(swapped, 20000);
        },
        kStartLimitMs))
        << "the plain drop did not swap Top A and Top B\n"
        << EditorLog();

    // With Ctrl held the drag moves Top A's slot onto Top B and leaves Top A empty.
    const auto moved = [&] {
        return !performe2e::TopAHasCaptions(display, area)
               && performe2e::TileHasCaptions(display, area, performe2e::kTopB) && captionB() != blockCaption;
    };
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (moved())
                return true;
            performe2e::DragOnScreen(display, onCaptionA, onCaptionB, true);
            return editortest::PollFor(moved, 20000);
        },
        kStartLimitMs))
        << "the Ctrl drop did not move Top A onto Top B\n"
        << EditorLog();

    // "Reset All Labels" (panel area 8, 268, 92 x 40) names every slot after its block and parameter again: Top B's
    // typed caption gives way to the block's. A click the busy editor lost is made again only then.
    const auto resetAllLabels = area.ToScreen(8 + 46, 147 + 268 + 20);
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (captionB() == blockCaption)
                return true;
            editortest::ClickAt(display, resetAllLabels);
            return editortest::PollFor([&] { return captionB() == blockCaption; }, 20000);
        },
        kStartLimitMs))
        << "Reset All Labels left Top B's typed caption\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
