#include "ScreenInput.h"
#include <X11/extensions/XTest.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace blockeditore2e
{
constexpr unsigned long kTypeFieldFill = 0x262930; // the header's type field
constexpr unsigned long kPickerTitleFill = 0x2C2C2C; // the picker dialog's title bar
}

namespace
{
std::vector<unsigned long> Area(const editortest::WindowPicture& picture, int cx, int cy, int radius)
{
    std::vector<unsigned long> pixels;
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            pixels.push_back(picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1)));
    return pixels;
}
}

// In the running editor a click on the preset's first block shows its page; arrow keys on its first knob reach
// the emulated Kestrel, whose answers turn the knob. Ctrl+Z undoes the turn on the device and Ctrl+Y redoes it.
// The amp's long type list opens in the picker, where typing narrows it and a quick double click on the cell left
// sets the type on the device. Shift opens the drive's short type list in the picker too; the type chosen there
// comes back from the device with the page of its own, in a tab the player opens to find the layout's coloured knob
// name and an expert slider that fills from its right end.
TEST_F(EditorRun, BlockEditorKnobChangesTheEmulatedDeviceAndUndoes)
{
    if (!StartForInput())
        return;

    // The knob takes keys while the controls are enabled.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    editortest::ContentArea content;
    ASSERT_TRUE(editortest::WaitForControls(display, main, content, kStartLimitMs)) << EditorLog();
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
    // The field spans 1160 skin pixels from x 111, y 85 of the panel; the first knob's centre is at 168, 143.
    // The page is taken once it is laid out: the field in the same place in two pictures in a row, with the knob
    // drawn over it where it is looked for.
    int knobX = 0, knobY = 0;
    double scale = 1.0;
    std::vector<int> previous;
    const bool shown = editortest::WaitForPicture(
        display, main,
        [&](const editortest::WindowPicture& picture) {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!editortest::FindLowestBand(picture, editortest::kFieldFill, left, top, right, bottom)
                || right - left <= 400 || bottom - top <= 100)
                return false;
            const std::vector<int> bounds { left, top, right, bottom };
            const bool settled = bounds == previous;
            previous = bounds;
            scale = (right - left + 2) / 1160.0;
            knobX = left + static_cast<int>((168 - 111) * scale);
            knobY = top + static_cast<int>((143 - 85) * scale);
            const auto centre = Area(picture, knobX, knobY, static_cast<int>(10 * scale));
            return settled
                   && std::count(centre.begin(), centre.end(), editortest::kFieldFill) * 2
                          < static_cast<long>(centre.size());
        },
        kStartLimitMs);
    ASSERT_TRUE(shown) << "the block editor's page never appeared\n" << EditorLog();

    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, main, DefaultRootWindow(display), knobX, knobY, &rootX, &rootY, &child);
    // The knob with its value box below it.
    const auto knob = [&] {
        const editortest::WindowPicture picture(display, main);
        auto pixels = Area(picture, knobX, knobY, static_cast<int>(30 * scale));
        const auto box = Area(picture, knobX, knobY + static_cast<int>(42 * scale), static_cast<int>(12 * scale));
        pixels.insert(pixels.end(), box.begin(), box.end());
        return pixels;
    };

    // Keys go to the window under the pointer, which rests afterwards in the window's bottom left corner, away from
    // the knob's hover look and its tooltip.
    XWindowAttributes attributes {};
    ASSERT_TRUE(XGetWindowAttributes(display, main, &attributes) != 0);
    const auto rest = OnScreen({ 4, attributes.height - 4 });

    // A click gives the knob the keyboard; one the busy editor ignored is repeated with its steps. What the knob's
    // focus shows comes before any step: the knob's picture once it holds still.
    const auto code = XKeysymToKeycode(display, XK_Up);
    std::vector<unsigned long> before;
    const bool turned = editortest::PollFor(
        [&] {
            XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XTestFakeMotionEvent(display, -1, rest.x, rest.y, CurrentTime);
            XFlush(display);
            before = knob();
            editortest::PollFor(
                [&] {
                    const auto now = knob();
                    const bool still = now == before;
                    before = now;
                    return still;
                },
                10000, 100);
            // One step at a time, each given the time to come back from the device.
            for (int i = 0; i < 20; ++i)
            {
                XTestFakeKeyEvent(display, code, True, CurrentTime);
                XTestFakeKeyEvent(display, code, False, CurrentTime);
                XFlush(display);
                if (editortest::PollFor([&] { return knob() != before; }, 1000, 50))
                    return true;
            }
            return false;
        },
        kStartLimitMs, 0);
    ASSERT_TRUE(turned) << "the knob at " << knobX << "," << knobY << " did not move";

    // The knob follows the device's answers to the undo and redo writes: it turns back, then on again. A press
    // the busy editor ignored leaves the knob as it was and is repeated.
    const auto settled = [&] {
        auto last = knob();
        editortest::PollFor(
            [&] {
                const auto now = knob();
                const bool still = now == last;
                last = now;
                return still;
            },
            10000, 100);
        return last;
    };
    const auto pressUntilTurned = [&](KeySym key) {
        const auto from = settled();
        return editortest::PollFor(
            [&] {
                editortest::PressWithControl(display, key);
                return editortest::PollFor([&] { return knob() != from; }, 3000, 50);
            },
            30000, 0);
    };
    EXPECT_TRUE(pressUntilTurned(XK_z)) << "Ctrl+Z did not turn the knob back\n" << EditorLog();
    EXPECT_TRUE(pressUntilTurned(XK_y)) << "Ctrl+Y did not turn the knob again\n" << EditorLog();

    // The amp (row 2, column 3) has a long type list: a click on the header's type field (panel point 810, 31)
    // opens it in the picker, where typing into the search field leaves one cell.
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(grid.Centre(2, 3)), kStartLimitMs))
        << EditorLog();
    juce::Point<int> typeField;
    double pageScale = 1.0;
    const auto ampPage = [&] {
        const editortest::WindowPicture picture(display, main);
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!editortest::FindLowestBand(picture, editortest::kFieldFill, left, top, right, bottom)
            || right - left <= 400)
            return false;
        const double s = (right - left + 2) / 1160.0;
        pageScale = s;
        typeField = { left + juce::roundToInt((810 - 111) * s), top - juce::roundToInt((85 - 31) * s) };
        // Above the value's text, in the field's fill.
        return picture.At(typeField.x - juce::roundToInt(100 * s), typeField.y - juce::roundToInt(8 * s))
               == blockeditore2e::kTypeFieldFill;
    };
    ASSERT_TRUE(editortest::PollFor(ampPage, kStartLimitMs)) << "the amp's type field never showed\n" << EditorLog();
    // The type's name in the middle of the field, the pointer resting away from it; taken once two pictures in a
    // row agree.
    const auto restPointer = [&] {
        XTestFakeMotionEvent(display, -1, rest.x, rest.y, CurrentTime);
        XFlush(display);
    };
    const auto typeName = [&] {
        const editortest::WindowPicture picture(display, main);
        std::vector<unsigned long> pixels;
        for (int y = -6; y <= 6; ++y)
            for (int x = -90; x <= 90; ++x)
                pixels.push_back(picture.At(typeField.x + juce::roundToInt(x * pageScale),
                                            typeField.y + juce::roundToInt(y * pageScale)));
        return pixels;
    };
    const auto settledName = [&] {
        auto last = typeName();
        editortest::PollFor(
            [&] {
                const auto now = typeName();
                const bool still = now == last;
                last = now;
                return still;
            },
            10000, 200);
        return last;
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            const auto pixels = typeName();
            return std::any_of(pixels.begin(), pixels.end(),
                               [](unsigned long pixel) { return pixel != blockeditore2e::kTypeFieldFill; });
        },
        kStartLimitMs))
        << "the amp's type field never showed a type\n"
        << EditorLog();
    restPointer();
    const auto shownName = settledName();
    juce::Point<int> dialog;
    double dialogScale = 1.0;
    const auto pickerShown = [&] {
        return editortest::FindDialogBand(editortest::WindowPicture(display, main), blockeditore2e::kPickerTitleFill,
                                          1234, dialog, dialogScale);
    };
    const auto dialogPoint = [&](int x, int y) {
        return dialog + juce::Point<int>(juce::roundToInt(x * dialogScale), juce::roundToInt(y * dialogScale));
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (pickerShown())
                return true;
            editortest::ClickAt(display, OnScreen(typeField));
            return editortest::PollFor(pickerShown, 12000);
        },
        kStartLimitMs, 0))
        << "the amp type list never opened in the picker\n"
        << EditorLog();
    // The list's first row (dialog y 72 to 88) draws its names on the list's own fill: the first column from
    // x 20 to 240, the second from 260 to 480; the list's fill shows at 700, 90, right of both.
    const auto namesIn = [&](int fromX, int toX) {
        const editortest::WindowPicture picture(display, main);
        const auto fill = picture.At(dialogPoint(700, 90));
        for (int y = 72; y <= 88; y += 2)
            for (int x = fromX; x <= toX; x += 2)
                if (picture.At(dialogPoint(x, y)) != fill)
                    return true;
        return false;
    };
    const auto oneCellLeft = [&] { return namesIn(20, 240) && !namesIn(260, 480); };
    ASSERT_TRUE(editortest::PollFor([&] { return namesIn(20, 240) && namesIn(260, 480); }, 20000))
        << "the picker did not show the amp types in two columns\n"
        << EditorLog();
    // Typing into the search field leaves one cell; a quick double click on it chooses it (its first click does;
    // the picker has no Save button): the picker closes, and the header shows the new type once the emulated
    // Kestrel has taken it and answered the editor's read of the type (the field shows the device's value, never
    // the one merely picked). Typing or a double click the busy editor lost is repeated.
    const auto typeAndChooseTheOneCell = [&](const juce::String& text) {
        if (!editortest::PollFor(
                [&] {
                    editortest::ClickAt(display, OnScreen(dialogPoint(1082, 28))); // the search field
                    editortest::TypeText(display, text);
                    return editortest::PollFor(oneCellLeft, 10000);
                },
                kStartLimitMs, 0))
            return juce::String("typing \"" + text + "\" into the search field did not narrow the list to one cell");
        if (!editortest::PollFor(
                [&] {
                    if (!pickerShown())
                        return true;
                    editortest::DoubleClickAt(display, OnScreen(dialogPoint(130, 80)));
                    return editortest::PollFor([&] { return !pickerShown(); }, 10000);
                },
                kStartLimitMs, 0))
            return juce::String("choosing the one cell left the picker open");
        return juce::String();
    };
    {
        const auto failure = typeAndChooseTheOneCell("cali mk v");
        ASSERT_TRUE(failure.isEmpty()) << failure << "\n" << EditorLog();
    }
    restPointer();
    EXPECT_TRUE(editortest::PollFor([&] { return settledName() != shownName; }, kStartLimitMs))
        << "the header's type field still shows the type from before the choice\n"
        << EditorLog();

    // The drive (row 2, column 2) starts as a Tube Screamer, whose own page "Tone Stack" fills the third tab (skin
    // rectangle 12, 142 to 110, 168 of the panel). Shift opens its short type list in the picker too; typing "face"
    // leaves the Fuzz Face, and once the emulated Kestrel has taken that type and the editor has read it back, the
    // third tab names the Fuzz Face's own page instead.
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(grid.Centre(2, 2)), kStartLimitMs))
        << EditorLog();
    ASSERT_TRUE(editortest::PollFor(ampPage, kStartLimitMs)) << "the drive's type field never showed\n" << EditorLog();
    int fieldLeft = 0, fieldTop = 0;
    const auto panelPoint = [&](int x, int y) {
        return juce::Point<int>(fieldLeft + juce::roundToInt((x - 111) * pageScale),
                                fieldTop + juce::roundToInt((y - 85) * pageScale));
    };
    {
        const editortest::WindowPicture picture(display, main);
        int right = 0, bottom = 0;
        ASSERT_TRUE(editortest::FindLowestBand(picture, editortest::kFieldFill, fieldLeft, fieldTop, right, bottom));
    }
    const auto pixelsIn = [&](juce::Point<int> from, juce::Point<int> to) {
        const editortest::WindowPicture picture(display, main);
        std::vector<unsigned long> pixels;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                pixels.push_back(picture.At(x, y));
        return pixels;
    };
    const auto thirdTab = [&] { return pixelsIn(panelPoint(18, 146), panelPoint(104, 164)); };
    const auto settledTab = [&] {
        auto last = thirdTab();
        editortest::PollFor(
            [&] {
                const auto now = thirdTab();
                const bool still = now == last;
                last = now;
                return still;
            },
            10000, 200);
        return last;
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            const auto pixels = thirdTab();
            return std::any_of(pixels.begin(), pixels.end(),
                               [&](unsigned long pixel) { return pixel != pixels.front(); });
        },
        kStartLimitMs))
        << "the Tube Screamer's own page never had its tab\n"
        << EditorLog();
    restPointer();
    const auto toneStackTab = settledTab();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (pickerShown())
                return true;
            return editortest::ClickWithShiftUntil(display, OnScreen(typeField), pickerShown, 12000);
        },
        kStartLimitMs, 0))
        << "Shift and a click on the drive's type did not open the picker\n"
        << EditorLog();
    {
        const auto failure = typeAndChooseTheOneCell("face");
        ASSERT_TRUE(failure.isEmpty()) << failure << "\n" << EditorLog();
    }
    restPointer();
    ASSERT_TRUE(editortest::PollFor([&] { return settledTab() != toneStackTab; }, kStartLimitMs))
        << "the third tab still names the Tube Screamer's page\n"
        << EditorLog();

    // A click on that tab shows the Fuzz Face's page: the name of its first knob (panel 132, 100 to 204, 114) in
    // the layout's warm red, and the expert slider "Bias" (its bar from panel 396 to 520, 271 to 291) filled from
    // its right end, where the layout directs it, to the device's middle value.
    const auto redPixels = [&] {
        int count = 0;
        for (const auto pixel : pixelsIn(panelPoint(132, 100), panelPoint(204, 114)))
        {
            const int r = static_cast<int>((pixel >> 16) & 0xFF), g = static_cast<int>((pixel >> 8) & 0xFF),
                      b = static_cast<int>(pixel & 0xFF);
            count += r > 100 && r > g + 50 && r > b + 50 ? 1 : 0;
        }
        return count;
    };
    const auto trackSpan = [&] {
        constexpr unsigned long kTrack = 0x4FB3FF;
        const editortest::WindowPicture picture(display, main);
        const auto from = panelPoint(390, 274), to = panelPoint(526, 288);
        juce::Range<int> span;
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                if (picture.At(x, y) == kTrack)
                    span = span.isEmpty() ? juce::Range<int>(x, x + 1) : span.getUnionWith({ x, x + 1 });
        return span;
    };
    const auto barMiddle = panelPoint(458, 0).x, barEnd = panelPoint(520, 0).x;
    const auto fuzzPage = [&] {
        const auto track = trackSpan();
        return redPixels() > 0 && !track.isEmpty() && std::abs(track.getStart() - barMiddle) <= 8 * pageScale
               && track.getEnd() >= barEnd - 4 * pageScale;
    };
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, OnScreen(panelPoint(61, 155)));
            restPointer();
            return editortest::PollFor(fuzzPage, 10000);
        },
        kStartLimitMs, 0))
        << "the Fuzz Face's page did not show its red knob name and its slider filled from the right (" << redPixels()
        << " red pixels, track " << trackSpan().getStart() << " to " << trackSpan().getEnd() << ", bar middle "
        << barMiddle << ", end " << barEnd << ")\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
