#include "MenuBarDriver.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace ircapturerun
{
// Content points of the wizard: inside the SAVE frame, the name field, Capture, the progress bar, Save.
const juce::Point<int> kSaveFrame { 1219, 289 };
const juce::Point<int> kNameField { 755, 187 };
const juce::Point<int> kCaptureButton { 822, 252 };
const juce::Point<int> kProgressBar { 680, 287 };
const juce::Point<int> kSaveButton { 1030, 192 };

// The frames' dark grey fill.
bool WizardShown(Display* display, const editortest::ContentArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(kSaveFrame.x, kSaveFrame.y));
    return pixel.getRed() == 0x21 && pixel.getGreen() == 0x21 && pixel.getBlue() == 0x21;
}

// The bar's blue while the device reports a capture running.
bool ProgressShown(Display* display, const editortest::ContentArea& area)
{
    const auto pixel = editortest::ScreenPixel(display, area.ToScreen(kProgressBar.x, kProgressBar.y));
    return pixel.getBlue() > 0xA0 && pixel.getRed() < 0x90;
}

void TypeLowercase(Display* display, const char* text)
{
    for (const char* c = text; *c != 0; ++c)
        editortest::PressKey(display, XStringToKeysym(std::string(1, *c).c_str()));
}
}

// Tools > "IR Capture..." opens the wizard over the editor; with a name typed, Capture shows the progress bar
// while the emulated Kestrel is busy, then the fetched capture enables Save; Escape closes the wizard.
TEST_F(EditorRun, IrCaptureWizardCapturesFromTheDevice)
{
    using namespace ircapturerun;
    juce::StringPairArray seed;
    seed.set("IR_CIPHER_KEY", "0123456789ABCDEF0123456789ABCDEF");
    if (!StartForInput(seed))
        return;
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    constexpr int kTools = 2;
    // "IR Capture..." is the ninth enabled entry of "Tools", below "TONE3000" and "I/O Meters".
    constexpr int kIrCaptureEntry = 9;
    const auto initial = menuBar.WindowsNow();
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt)
    {
        menuBar.CloseMenus(initial);
        auto seen = initial;
        const auto tools = menuBar.OpenMenu(kTools, seen);
        if (tools == 0 || !menuBar.StepDown(tools, kIrCaptureEntry))
            continue;
        editortest::PressKey(display, XK_Return);
        opened = editortest::PollFor([&] { return WizardShown(display, area); }, 10000);
    }
    ASSERT_TRUE(opened) << EditorLog();

    // Save stays disabled until a capture has been fetched; the device's first result is an empty one.
    const auto saveBefore = editortest::ScreenPixel(display, area.ToScreen(kSaveButton.x, kSaveButton.y));

    bool busyShown = false;
    for (int attempt = 0; attempt < 4 && !busyShown; ++attempt)
    {
        menuBar.CloseMenus(initial);
        editortest::ClickAt(display, area.ToScreen(kNameField.x, kNameField.y));
        editortest::PollFor([] { return false; }, 300, 50);
        TypeLowercase(display, "runcab");
        editortest::PressKey(display, XK_Return);
        editortest::ClickAt(display, area.ToScreen(kCaptureButton.x, kCaptureButton.y));
        busyShown = editortest::PollFor([&] { return ProgressShown(display, area); }, 10000, 20);
    }
    ASSERT_TRUE(busyShown) << "no progress bar while the device captures\n" << EditorLog();

    EXPECT_TRUE(editortest::PollFor(
        [&] {
            return !ProgressShown(display, area)
                   && editortest::ScreenPixel(display, area.ToScreen(kSaveButton.x, kSaveButton.y)) != saveBefore;
        },
        kStartLimitMs))
        << "Save was not enabled by the capture\n"
        << EditorLog();

    const bool closed = editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !WizardShown(display, area); }, 3000);
        },
        20000);
    EXPECT_TRUE(closed) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
