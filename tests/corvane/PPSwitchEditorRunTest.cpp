#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace ppeditrun
{
using PPArea = editortest::ContentArea;

// The per-preset editor stands at 0,147 in the content; its ring-colour row starts at 16,432: "Default" two
// places wide, then Red to Yellow-Green one place (46 pixels) each, then "Off".
constexpr int kEditorTop = 147;
constexpr int kSwatchTop = kEditorTop + 432;
constexpr int kSwatchHeight = 30;
const juce::Point<int> kPerPresetButton { 648 + 50, 121 + 11 };
// "Edit Links" stands at 1112, 400 in the editor, 70 x 20; the links dialog's 430 x 370 panel is centred on the
// content, its title strip at the top.
const juce::Point<int> kLinksButton { 1112 + 35, kEditorTop + 400 + 10 };
const juce::Point<int> kLinksTitleStrip { 425 + 12, 281 + 4 };

int SwatchLeft(int ringColour)
{
    return 16 + 46 * (ringColour == 0 ? 0 : ringColour + 1);
}

bool Near(juce::Colour pixel, juce::uint32 argb)
{
    const juce::Colour wanted(argb);
    return std::abs(pixel.getRed() - wanted.getRed()) <= 10 && std::abs(pixel.getGreen() - wanted.getGreen()) <= 10
           && std::abs(pixel.getBlue() - wanted.getBlue()) <= 10;
}

// The links dialog's title strip paints its grey over the editor.
bool LinksShown(Display* display, const PPArea& area)
{
    return Near(editortest::ScreenPixel(display, area.ToScreen(kLinksTitleStrip.x, kLinksTitleStrip.y)), 0xFF444444);
}

// The Red swatch shows in its red.
bool EditorShown(Display* display, const PPArea& area)
{
    const auto centre = area.ToScreen(SwatchLeft(1) + 20, kSwatchTop + kSwatchHeight / 2);
    return Near(editortest::ScreenPixel(display, centre), 0xFFE0302A);
}

// A swatch is on (the current switch has its colour on the device) when its frame is yellow.
bool SwatchOn(Display* display, const PPArea& area, int ringColour)
{
    const auto frame = area.ToScreen(SwatchLeft(ringColour) + 2, kSwatchTop + kSwatchHeight / 2);
    return Near(editortest::ScreenPixel(display, frame), 0xFFF2D418);
}

// Opens the editor with the control bar's "FC Per-Preset" button; a click the busy editor lost is repeated only
// once the editor is seen not to show.
bool OpenEditor(Display* display, const PPArea& area, int limitMs)
{
    return editortest::PollFor(
        [&] {
            if (EditorShown(display, area))
                return true;
            editortest::ClickAt(display, area.ToScreen(kPerPresetButton.x, kPerPresetButton.y));
            return editortest::PollFor([&] { return EditorShown(display, area); }, 15000);
        },
        limitMs);
}
}

// The control bar's "FC Per-Preset" button shows the per-preset editor with PP# 1's ring colour as the emulated
// Kestrel holds it (Default); the player picks Blue, and the editor reads Blue back from the device. "Edit Links"
// then opens the switch's layout links.
TEST_F(EditorRun, PerPresetEditorShowsAndWritesTheDevicesRingColour)
{
    using namespace ppeditrun;
    if (!StartForInput())
        return;
    PPArea area;
    ASSERT_TRUE(editortest::WaitForControls(display, main, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    ASSERT_TRUE(OpenEditor(display, area, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return SwatchOn(display, area, 0); }, kStartLimitMs)) << EditorLog();

    constexpr int kBlue = 5;
    const bool written = editortest::PollFor(
        [&] {
            if (SwatchOn(display, area, kBlue))
                return true;
            editortest::ClickAt(display, area.ToScreen(SwatchLeft(kBlue) + 20, kSwatchTop + kSwatchHeight / 2));
            return editortest::PollFor([&] { return SwatchOn(display, area, kBlue); }, 15000);
        },
        kStartLimitMs * 2);
    EXPECT_TRUE(written) << EditorLog();
    EXPECT_FALSE(SwatchOn(display, area, 0));

    const bool links = editortest::PollFor(
        [&] {
            if (LinksShown(display, area))
                return true;
            editortest::ClickAt(display, area.ToScreen(kLinksButton.x, kLinksButton.y));
            return editortest::PollFor([&] { return LinksShown(display, area); }, 15000);
        },
        kStartLimitMs);
    EXPECT_TRUE(links) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
