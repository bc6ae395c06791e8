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
}

// The control bar's FC button on the running editor shows the layout editor with the emulated Kestrel's display
// texts on all twelve switches.
TEST_F(EditorRun, FcButtonShowsTheLayoutWithTheDevicesDisplayTexts)
{
    using namespace fceditrun;
    if (!StartForInput())
        return;
    FcArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    // A click the busy editor lost is repeated only once the editor is seen not to show.
    const bool shown = editortest::PollFor(
        [&] {
            if (EditorShown(display, area))
                return true;
            editortest::ClickAt(display, area.ToScreen(kFcButton.x, kFcButton.y));
            return editortest::PollFor([&] { return EditorShown(display, area); }, 15000);
        },
        kStartLimitMs);
    ASSERT_TRUE(shown) << EditorLog();
    for (int sw = 0; sw < 12; ++sw)
        EXPECT_TRUE(editortest::PollFor([&] { return TapTextShown(display, area, sw); }, kStartLimitMs))
            << "switch " << sw + 1 << "\n"
            << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
