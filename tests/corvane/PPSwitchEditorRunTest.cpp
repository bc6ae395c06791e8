#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace ppeditrun
{
using PPArea = editortest::ContentArea;

// The per-preset editor stands at 0,147 in the content; its ring-colour row starts at 16,722: "Default" two
// places wide, then Red to Yellow-Green one place (46 pixels) each, then "Off".
constexpr int kEditorTop = 147;
constexpr int kSwatchTop = kEditorTop + 722;
constexpr int kSwatchHeight = 30;
const juce::Point<int> kPerPresetButton { 648 + 50, 121 + 11 };
// "Edit Links" stands at 1112, 398 in the editor, 70 x 20; the links dialog's 430 x 370 panel is centred on the
// content, its title strip at the top.
const juce::Point<int> kLinksButton { 1112 + 35, kEditorTop + 398 + 10 };
// The tap rows: "Category" at 16,426 (380 x 22, its caption 130 wide), "Value 1" two rows lower.
const juce::Point<int> kTapCategoryCaption { 16 + 30, kEditorTop + 426 + 11 };
const juce::Point<int> kTapValueOneField { 16 + 380 - 30, kEditorTop + 478 + 11 };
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

// The layout editor stands at 0,143: switch 1's tap display (light blue) shows it; its override note is the green
// text along the switch's foot.
constexpr int kLayoutEditorTop = 143;
const juce::Point<int> kFcButton { 966 + 50, 121 + 11 };
const juce::Rectangle<int> kSwitchOneOverride { 208, kLayoutEditorTop + 235 + 82, 129, 18 };
const juce::Point<int> kOverrideCaption { 896 + 30, kLayoutEditorTop + 434 + 11 };
const juce::Point<int> kOverrideEdit { 1134 + 28, kLayoutEditorTop + 435 + 10 };
const juce::Point<int> kOverrideReset { 1198 + 28, kLayoutEditorTop + 435 + 10 };

bool LayoutEditorShown(Display* display, const PPArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(208 + 13 + 4, kLayoutEditorTop + 235 + 16));
    return Near(pixel, 0xFFA1BCCC);
}

// The green pixels of switch 1's override note, as the screen shows them now (none without an override).
std::vector<bool> OverrideNote(Display* display, const PPArea& area)
{
    const auto topLeft = area.ToScreen(kSwitchOneOverride.getX(), kSwitchOneOverride.getY());
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    std::vector<bool> note;
    for (int y = 0; y < kSwitchOneOverride.getHeight(); ++y)
        for (int x = 0; x < kSwitchOneOverride.getWidth(); ++x)
        {
            const juce::Colour pixel(static_cast<juce::uint32>(0xff000000 | screen.At(topLeft.x + x, topLeft.y + y)));
            note.push_back(pixel.getGreen() > 120 && pixel.getGreen() > pixel.getRed() + 40
                           && pixel.getGreen() > pixel.getBlue() + 60);
        }
    return note;
}

bool HasNote(const std::vector<bool>& note)
{
    return std::find(note.begin(), note.end(), true) != note.end();
}

// The tap "Value 1" row shows its field: the function being edited has a first value.
bool TapValueOneShown(Display* display, const PPArea& area)
{
    return Near(editortest::ScreenPixel(display, area.ToScreen(kTapValueOneField.x, kTapValueOneField.y)), 0xFF303030);
}

// The per-preset editor's switch button sw (0-based) has its yellow frame: it is the switch being edited.
bool PerPresetSwitchSelected(Display* display, const PPArea& area, int sw)
{
    const int x = 16 + (1061 - 16) * (sw % 8) / 7;
    const int y = 30 + (267 - 30) * (sw / 8) / 2;
    return Near(editortest::ScreenPixel(display, area.ToScreen(x + 1, kEditorTop + y + 51)), 0xFFF2D418);
}

// The LED ring of the per-preset editor's switch button sw (0-based): the left of its stroke, 99,17 in the button.
bool PerPresetRingIs(Display* display, const PPArea& area, int sw, juce::uint32 argb)
{
    const int x = 16 + (1061 - 16) * (sw % 8) / 7;
    const int y = 30 + (267 - 30) * (sw / 8) / 2;
    return Near(editortest::ScreenPixel(display, area.ToScreen(x + 99, kEditorTop + y + 17)), argb);
}

// Steps the layout editor's override list down once and waits for switch 1's note to change; a key the busy
// editor lost is pressed again only once the note is seen not to change for a long while.
bool StepOverrideDown(Display* display, const PPArea& area, int limitMs)
{
    const auto before = OverrideNote(display, area);
    const auto changed = [&] {
        const auto now = OverrideNote(display, area);
        return HasNote(now) && now != before;
    };
    return editortest::PollFor(
        [&] {
            if (changed())
                return true;
            editortest::ClickAt(display, area.ToScreen(kOverrideCaption.x, kOverrideCaption.y));
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor(changed, 15000);
        },
        limitMs);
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
// Kestrel holds it (Default); the player picks Blue, and the editor reads Blue back from the device. Then the layout
// editor's override row makes PP# 1 override switch 1, its "Reset" takes that off, the row then makes PP# 2
// override it, and its "Edit" opens the per-preset editor on PP# 2, whose tap category, stepped from None to Bank
// with the keyboard, goes to the device and the rows, filled again from its answer, show Bank's first value, and
// its Default ring turns from Off to Bank's colour; its "Edit Links" opens the switch's layout links.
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

    // The layout editor (the control bar's FC button) on layout 1, switch 1: its override list stepped from None to
    // PP# 1 and on to PP# 2 (1 on parameter 960) shows "Override: PP# 2" on the switch; the override's "Edit" then
    // brings the per-preset editor back with PP# 2 selected.
    const bool fcShown = editortest::PollFor(
        [&] {
            if (LayoutEditorShown(display, area))
                return true;
            editortest::ClickAt(display, area.ToScreen(kFcButton.x, kFcButton.y));
            return editortest::PollFor([&] { return LayoutEditorShown(display, area); }, 15000);
        },
        kStartLimitMs);
    ASSERT_TRUE(fcShown) << EditorLog();
    ASSERT_FALSE(HasNote(OverrideNote(display, area))) << "the emulated Kestrel starts without overrides";
    ASSERT_TRUE(StepOverrideDown(display, area, kStartLimitMs)) << "PP# 1\n" << EditorLog();
    // The override's "Reset" takes it off the device again: the note goes once the device has answered.
    const bool reset = editortest::PollFor(
        [&] {
            if (!HasNote(OverrideNote(display, area)))
                return true;
            editortest::ClickAt(display, area.ToScreen(kOverrideReset.x, kOverrideReset.y));
            return editortest::PollFor([&] { return !HasNote(OverrideNote(display, area)); }, 15000);
        },
        kStartLimitMs);
    ASSERT_TRUE(reset) << EditorLog();
    ASSERT_TRUE(StepOverrideDown(display, area, kStartLimitMs)) << "PP# 1 again\n" << EditorLog();
    ASSERT_TRUE(StepOverrideDown(display, area, kStartLimitMs)) << "PP# 2\n" << EditorLog();
    const bool edited = editortest::PollFor(
        [&] {
            if (EditorShown(display, area))
                return true;
            editortest::ClickAt(display, area.ToScreen(kOverrideEdit.x, kOverrideEdit.y));
            return editortest::PollFor([&] { return EditorShown(display, area); }, 15000);
        },
        kStartLimitMs);
    ASSERT_TRUE(edited) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return PerPresetSwitchSelected(display, area, 1); }, kStartLimitMs))
        << EditorLog();
    EXPECT_FALSE(PerPresetSwitchSelected(display, area, 0));
    EXPECT_FALSE(TapValueOneShown(display, area)) << "no tap function: no value rows";
    // PP# 2's ring is Default: dark (Off) while its tap category is None, the Default ring's grey once it is Bank,
    // whose default colour the emulated Kestrel leaves at Default.
    constexpr juce::uint32 kOffRing = 0xFF303030, kDefaultRing = 0xFF5A5A5A;
    EXPECT_TRUE(editortest::PollFor([&] { return PerPresetRingIs(display, area, 1, kOffRing); }, kStartLimitMs))
        << EditorLog();
    const bool stepped = editortest::PollFor(
        [&] {
            if (TapValueOneShown(display, area))
                return true;
            editortest::ClickAt(display, area.ToScreen(kTapCategoryCaption.x, kTapCategoryCaption.y));
            editortest::PressKey(display, XK_Down);
            return editortest::PollFor([&] { return TapValueOneShown(display, area); }, 15000);
        },
        kStartLimitMs);
    EXPECT_TRUE(stepped) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return PerPresetRingIs(display, area, 1, kDefaultRing); }, kStartLimitMs))
        << EditorLog();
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
