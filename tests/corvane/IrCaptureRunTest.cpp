#include "MenuBarDriver.h"
#include "ir/CaptureCipher.h"
#include "ir/IrFile.h"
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
const juce::Point<int> kNameHelpButton { 794, 216 };
const juce::Point<int> kExportButton { 1078, 269 };
constexpr const char* kCipherKey = "0123456789ABCDEF0123456789ABCDEF";
constexpr unsigned long kPickerTitleFill = 0x2C2C2C;
// The picker's Refresh button, in its 1234-wide dialog's own points.
const juce::Point<int> kPickerRefresh { 815, 776 };
const juce::Point<int> kThirdSlotRow { 72, 133 };
const juce::Point<int> kPickerSave { 1045, 778 };

// The shared picker's dialog (1234 wide) in a window picture, by its title bar's fill.
bool FindPicker(const editortest::WindowPicture& picture, juce::Point<int>& topLeft, double& scale)
{
    return editortest::FindDialogBand(picture, kPickerTitleFill, 1234, topLeft, scale);
}

// How often the editor announced a line starting with prefix.
int CountAnnounced(const juce::String& log, const juce::String& prefix)
{
    int count = 0;
    for (const auto& line : juce::StringArray::fromLines(log.removeCharacters("\a")))
        count += line.startsWith(prefix) ? 1 : 0;
    return count;
}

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
// while the emulated Kestrel is busy, then the fetched capture enables Save. The name's info button shows its
// help in a message box that Escape closes. Save lists the user cab slots in the shared picker; its Refresh reads
// the device's cab names again and the list is shown afresh; the third slot chosen there stores the capture in
// it, and the name the emulated Kestrel reads back is announced. "Save Files to Computer" writes the capture's
// .syx and .ir files under the name the chooser offers in the last folder. Escape closes the wizard.
TEST_F(EditorRun, IrCaptureWizardCapturesFromTheDevice)
{
    using namespace ircapturerun;
    const auto folder = ConfigHome().getSiblingFile("captures");
    ASSERT_TRUE(folder.createDirectory());
    juce::StringPairArray seed;
    seed.set("IR_CIPHER_KEY", kCipherKey);
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    if (!StartForInput(seed))
        return;
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    constexpr int kTools = 2;
    // "IR Capture..." is the ninth entry of "Tools", below "TONE3000" and "I/O Meters".
    constexpr int kIrCaptureEntry = 8;
    const auto initial = menuBar.WindowsNow();
    juce::StringArray missed;
    const bool opened = menuBar.ChooseEntry(
        kTools, kIrCaptureEntry, [&] { return WizardShown(display, area); }, 10000, kStartLimitMs, missed);
    ASSERT_TRUE(opened) << "missed: " << missed.joinIntoString("; ") << "\n" << EditorLog();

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

    // The name's info button: the IR NAME help in a message box, closed with Escape.
    Window message = 0;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (!Announced("IR Capture: help IR NAME"))
                editortest::ClickAt(display, area.ToScreen(kNameHelpButton.x, kNameHelpButton.y));
            message = editortest::WaitForNewWindow(finder, m_pid, main, {}, 5000);
            return message != 0;
        },
        60000, 0))
        << "the name's info button showed no message\n"
        << EditorLog();
    EXPECT_TRUE(Announced("IR Capture: help IR NAME")) << EditorLog();
    ASSERT_TRUE(editortest::EnsureFocus(display, message, 20000)) << EditorLog();
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, message); }, 3000);
        },
        20000, 0))
        << "Escape did not close the help\n"
        << EditorLog();
    XSetInputFocus(display, main, RevertToParent, CurrentTime);
    ASSERT_TRUE(WizardShown(display, area)) << "closing the help closed the wizard\n" << EditorLog();

    // Save: the slot list in the shared picker.
    const auto slotLists = [&] { return CountAnnounced(EditorLog(), "IR Capture: slot list shows "); };
    juce::Point<int> picker;
    double pickerScale = 1.0;
    const auto pickerShown = [&] { return FindPicker(editortest::WindowPicture(display, main), picker, pickerScale); };
    const auto inPicker = [&](juce::Point<int> point) {
        return OnScreen(
            picker
            + juce::Point<int>(juce::roundToInt(point.x * pickerScale), juce::roundToInt(point.y * pickerScale)));
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (slotLists() == 0)
                editortest::ClickAt(display, area.ToScreen(kSaveButton.x, kSaveButton.y));
            return editortest::PollFor([&] { return slotLists() > 0 && pickerShown(); }, 5000);
        },
        60000, 0))
        << "Save showed no slot list\n"
        << EditorLog();

    // Refresh: the device's cab names are read again, and their end shows the list afresh.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (pickerShown())
                editortest::ClickAt(display, inPicker(kPickerRefresh));
            return editortest::PollFor([&] { return slotLists() > 1 && pickerShown(); }, 8000);
        },
        60000, 0))
        << "the slot list was not shown again after Refresh\n"
        << EditorLog();

    // A click selects U1.0003 (the third row of the first column) and the picker's Save stores the capture there;
    // a click lost under load leaves the picker open, and only then are both sent again.
    const juce::String stored = "IR Capture: stored runcab in bank 2 slot ";
    EXPECT_TRUE(editortest::PollFor(
        [&] {
            if (pickerShown())
            {
                editortest::ClickAt(display, inPicker(kThirdSlotRow));
                editortest::ClickAt(display, inPicker(kPickerSave));
            }
            return editortest::PollFor([&] { return CountAnnounced(EditorLog(), stored) > 0; }, 5000);
        },
        kStartLimitMs, 0))
        << "the capture was not stored in a user cab slot\n"
        << EditorLog();
    EXPECT_TRUE(Announced(stored + "3")) << EditorLog();

    // "Save Files to Computer": the chooser ("Save") offers runcab.syx; Return writes it and runcab.ir beside it.
    const auto chooserOpen = [&] {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == "Save")
                return window.first;
        return Window { 0 };
    };
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (WizardShown(display, area))
                editortest::ClickAt(display, area.ToScreen(kExportButton.x, kExportButton.y));
            return editortest::PollFor([&] { return chooserOpen() != 0; }, 5000);
        },
        60000, 0))
        << "Save Files to Computer never asked for a file\n"
        << EditorLog();
    const auto saver = chooserOpen();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, saver)) << EditorLog();
    ASSERT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, saver, XK_Return)) << EditorLog();
    XSetInputFocus(display, main, RevertToParent, CurrentTime);
    const auto syx = folder.getChildFile("runcab.syx");
    const auto irFile = folder.getChildFile("runcab.ir");
    ASSERT_TRUE(editortest::PollFor([&] { return syx.existsAsFile() && irFile.existsAsFile(); }, 30000)) << EditorLog();
    juce::MemoryBlock dump;
    ASSERT_TRUE(syx.loadFileAsData(dump));
    ASSERT_GT(dump.getSize(), 2u);
    EXPECT_EQ(static_cast<juce::uint8>(dump[0]), 0xF0);
    EXPECT_EQ(static_cast<juce::uint8>(dump[dump.getSize() - 1]), 0xF7);
    juce::MemoryBlock irBytes, samples;
    ASSERT_TRUE(irFile.loadFileAsData(irBytes));
    ir::SetCaptureCipherKey(ir::ParseCipherKeyText(kCipherKey));
    uint32_t count = 0;
    uint8_t flag = 0;
    juce::String irName;
    EXPECT_TRUE(ir::DecipherIrFile(irBytes, samples, &count, &flag, irName));
    ir::SetCaptureCipherKey(std::nullopt);
    EXPECT_GT(count, 0u);
    EXPECT_EQ(irBytes.getSize(), ir::kIrFileSamplesOffset + 4 * count);
    EXPECT_EQ(irName.trim(), "runcab");

    // The chooser took the keyboard focus: a click on the wizard's frame gives it back, as the player would.
    const bool closed = editortest::PollFor(
        [&] {
            editortest::ClickAt(display, area.ToScreen(kSaveFrame.x, kSaveFrame.y));
            editortest::PressKey(display, XK_Escape);
            return editortest::PollFor([&] { return !WizardShown(display, area); }, 3000);
        },
        20000);
    EXPECT_TRUE(closed) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
