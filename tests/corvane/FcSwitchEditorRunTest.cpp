#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace fceditrun
{
using FcArea = editortest::ContentArea;

// The layout editor stands at 0,143 in the content; its switches 1-6 form the lower row, 7-12 the upper one.
constexpr int kEditorTop = 143;
const juce::Point<int> kFcButton { 966 + 50, 121 + 11 };

juce::Rectangle<int> TapFieldOf(int sw)
{
    const int x = 208 + 150 * (sw % 6);
    const int y = kEditorTop + (sw < 6 ? 235 : 123);
    return { x + 13, y + 6, 103, 21 };
}

// Switch 1's tap display field shows in its light blue.
bool EditorShown(Display* display, const FcArea& area)
{
    const auto field = TapFieldOf(0);
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(field.getX() + 4, field.getCentreY()));
    return std::abs(pixel.getRed() - 0xA1) <= 8 && std::abs(pixel.getGreen() - 0xBC) <= 8
           && std::abs(pixel.getBlue() - 0xCC) <= 8;
}

// Dark text on a switch's tap display: the device's display text of that switch.
bool TapTextShown(Display* display, const FcArea& area, int sw)
{
    const auto field = TapFieldOf(sw).reduced(8, 4);
    const auto topLeft = area.ToScreen(field.getX(), field.getY());
    const auto bottomRight = area.ToScreen(field.getRight(), field.getBottom());
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
            if (juce::Colour(static_cast<juce::uint32>(0xff000000 | screen.At(x, y))).getBrightness() < 0.35f)
                return true;
    return false;
}

// The brightness of each pixel of a switch's tap display text, as the screen shows it now.
std::vector<float> TapPicture(Display* display, const FcArea& area, int sw)
{
    const auto field = TapFieldOf(sw).reduced(8, 4);
    const auto topLeft = area.ToScreen(field.getX(), field.getY());
    const auto bottomRight = area.ToScreen(field.getRight(), field.getBottom());
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    std::vector<float> picture;
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
            picture.push_back(juce::Colour(static_cast<juce::uint32>(0xff000000 | screen.At(x, y))).getBrightness());
    return picture;
}

float Distance(const std::vector<float>& a, const std::vector<float>& b)
{
    float sum = 0.0f;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum;
}

// The centre of a switch on the screen.
juce::Point<int> SwitchCentre(const FcArea& area, int sw)
{
    const int x = 208 + 150 * (sw % 6) + 64;
    const int y = kEditorTop + (sw < 6 ? 235 : 123) + 51;
    return area.ToScreen(x, y);
}

// Drags with the first button from one screen point to another in small steps at a hand's pace: the editor
// takes its snapshot of the dragged switch at the first steps and must see the later ones as moves.
void DragBetween(Display* display, juce::Point<int> from, juce::Point<int> to)
{
    const auto pace = [] { editortest::PollFor([] { return false; }, 40, 10); };
    XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    constexpr int kSteps = 24;
    for (int i = 1; i <= kSteps; ++i)
    {
        const auto at = from + (to - from) * i / kSteps;
        XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
        XSync(display, False);
        pace();
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

// The tap column's Value 1 row: its caption on the left, its value on a dark grey panel that shows only while the
// switch's function has a first value.
constexpr int kValueOneTop = kEditorTop + 448;
const juce::Point<int> kValueOneCaption { 16 + 60, kValueOneTop + 11 };
const juce::Point<int> kValueOnePanel { 146 + 200, kValueOneTop + 11 };

// A selected switch has a yellow frame.
bool SwitchSelected(Display* display, const FcArea& area, int sw)
{
    const int x = 208 + 150 * (sw % 6) + 1;
    const int y = kEditorTop + (sw < 6 ? 235 : 123) + 51;
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(x, y));
    return pixel.getRed() > 200 && pixel.getGreen() > 140 && pixel.getGreen() < 230 && pixel.getBlue() < 90;
}

bool ValueOneShown(Display* display, const FcArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(kValueOnePanel.x, kValueOnePanel.y));
    return std::abs(pixel.getRed() - 0x30) <= 6 && std::abs(pixel.getGreen() - 0x30) <= 6
           && std::abs(pixel.getBlue() - 0x30) <= 6;
}

// "Next Layout" and "Previous Layout", the two arrows left of the layout number.
const juce::Point<int> kNextLayout { 455 + 11, kEditorTop + 42 + 7 };
const juce::Point<int> kPreviousLayout { 455 + 11, kEditorTop + 57 + 7 };

// Clicks the arrow until switch 1's display reads as wanted, again only once a click is seen to have been lost.
bool StepLayoutUntil(Display* display, const FcArea& area, juce::Point<int> arrow, const std::function<bool()>& wanted,
                     int limitMs)
{
    return editortest::PollFor(
        [&] {
            if (wanted())
                return true;
            editortest::ClickAt(display, area.ToScreen(arrow.x, arrow.y));
            return editortest::PollFor(wanted, 15000);
        },
        limitMs);
}

// Opens the layout editor with the control bar's FC button; a click the busy editor lost is repeated only once
// the editor is seen not to show.
bool OpenEditor(Display* display, const FcArea& area, int limitMs)
{
    return editortest::PollFor(
        [&] {
            if (EditorShown(display, area))
                return true;
            editortest::ClickAt(display, area.ToScreen(kFcButton.x, kFcButton.y));
            return editortest::PollFor([&] { return EditorShown(display, area); }, 15000);
        },
        limitMs);
}
}

// The control bar's FC button on the running editor shows the layout editor with the emulated Kestrel's display
// texts on all twelve switches; the layout arrows step to layout 2 and back.
TEST_F(EditorRun, FcButtonShowsTheLayoutWithTheDevicesDisplayTexts)
{
    using namespace fceditrun;
    if (!StartForInput())
        return;
    FcArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    ASSERT_TRUE(OpenEditor(display, area, kStartLimitMs)) << EditorLog();
    for (int sw = 0; sw < 12; ++sw)
        EXPECT_TRUE(editortest::PollFor([&] { return TapTextShown(display, area, sw); }, kStartLimitMs))
            << "switch " << sw + 1 << "\n"
            << EditorLog();

    // Switch 4 (a scene select of scene 4) fills the tap rows; Value 1 stepped up to "3" goes to the device, and
    // the switch's display reads back as switch 3's ("Scene 3"). A lost key is pressed again only while the display
    // still shows its old text.
    constexpr int kEdited = 3;
    const auto editedBefore = TapPicture(display, area, kEdited);
    const auto sceneThree = TapPicture(display, area, 2);
    ASSERT_GT(Distance(editedBefore, sceneThree), 1.0f);
    const bool selected = editortest::PollFor(
        [&] {
            if (SwitchSelected(display, area, kEdited))
                return true;
            editortest::ClickAt(display, SwitchCentre(area, kEdited));
            return editortest::PollFor([&] { return SwitchSelected(display, area, kEdited); }, 15000);
        },
        kStartLimitMs);
    ASSERT_TRUE(selected) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return ValueOneShown(display, area); }, kStartLimitMs)) << EditorLog();
    const auto showsSceneThree = [&] {
        const auto now = TapPicture(display, area, kEdited);
        return Distance(now, sceneThree) < Distance(now, editedBefore);
    };
    const bool written = editortest::PollFor(
        [&] {
            if (showsSceneThree())
                return true;
            if (Distance(TapPicture(display, area, kEdited), editedBefore) > 1.0f)
                return false; // on its way: wait for the device's answer rather than step again
            editortest::ClickAt(display, area.ToScreen(kValueOneCaption.x, kValueOneCaption.y));
            editortest::PressKey(display, XK_Up);
            return editortest::PollFor(showsSceneThree, 15000);
        },
        kStartLimitMs * 2);
    EXPECT_TRUE(written) << EditorLog();

    // "Next Layout" shows layout 2, whose switch 1 has no function ("--"); "Previous Layout" brings layout 1 back.
    const auto layoutOne = TapPicture(display, area, 0);
    const auto otherLayout = [&] {
        return TapTextShown(display, area, 0) && Distance(TapPicture(display, area, 0), layoutOne) > 1.0f;
    };
    EXPECT_TRUE(StepLayoutUntil(display, area, kNextLayout, otherLayout, kStartLimitMs)) << EditorLog();
    const auto backOnLayoutOne = [&] { return Distance(TapPicture(display, area, 0), layoutOne) < 1.0f; };
    EXPECT_TRUE(StepLayoutUntil(display, area, kPreviousLayout, backOnLayoutOne, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// Switch 3 dragged onto switch 10 in the layout editor swaps the two on the emulated Kestrel: the editor reads
// each one's display text back from the device in the other's place.
TEST_F(EditorRun, FcSwitchDraggedOntoAnotherSwapsThemOnTheDevice)
{
    using namespace fceditrun;
    if (!StartForInput())
        return;
    FcArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    ASSERT_TRUE(OpenEditor(display, area, kStartLimitMs)) << EditorLog();
    constexpr int kSource = 2; // "Scene 3"
    constexpr int kTarget = 9; // "Tap Tempo"
    for (const int sw : { kSource, kTarget })
        ASSERT_TRUE(editortest::PollFor([&] { return TapTextShown(display, area, sw); }, kStartLimitMs))
            << "switch " << sw + 1 << "\n"
            << EditorLog();
    const auto sourceBefore = TapPicture(display, area, kSource);
    const auto targetBefore = TapPicture(display, area, kTarget);
    ASSERT_GT(Distance(sourceBefore, targetBefore), 1.0f) << "the two switches show different texts";

    // Each text now looks like the other's did. A drag the busy editor lost is repeated only after a long wait
    // (a second swap would undo the first).
    const auto swapped = [&] {
        const auto source = TapPicture(display, area, kSource);
        const auto target = TapPicture(display, area, kTarget);
        return Distance(target, sourceBefore) < Distance(target, targetBefore)
               && Distance(source, targetBefore) < Distance(source, sourceBefore);
    };
    const bool done = editortest::PollFor(
        [&] {
            if (swapped())
                return true;
            DragBetween(display, SwitchCentre(area, kSource), SwitchCentre(area, kTarget));
            return editortest::PollFor(swapped, 30000);
        },
        kStartLimitMs * 2);
    EXPECT_TRUE(done) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
