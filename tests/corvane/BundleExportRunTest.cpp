#include "MenuBarDriver.h"
#include "bundle/BundleReader.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace bundlerun
{
// The export dialog's panel colour where no widget of it lies: its top-left corner and the right of its footer.
bool ExportDialogShown(Display* display, const editortest::ContentArea& area)
{
    for (const auto& at : { juce::Point<int> { 12, 12 }, juce::Point<int> { 1268, 920 } })
    {
        const auto pixel = editortest::ScreenPixel(display, area.ToScreen(at.x, at.y));
        if (std::abs(pixel.getRed() - 0x1F) > 3 || std::abs(pixel.getGreen() - 0x1F) > 3
            || std::abs(pixel.getBlue() - 0x1F) > 3)
            return false;
    }
    return true;
}

Window WindowTitled(editortest::WindowFinder& finder, pid_t pid, const std::string& title)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.second == title)
            return window.first;
    return 0;
}

juce::Array<juce::File> BundlesIn(const juce::File& folder)
{
    return folder.findChildFiles(juce::File::findFiles, false, "*.lumBundle");
}
}

// Preset > "Export Preset Bundle..." reads the emulated Kestrel's current preset and shows the export dialog;
// its Export asks for a file and writes a bundle that reads back whole, and the dialog closes.
TEST_F(EditorRun, ExportPresetBundleShowsTheDialogAndWritesTheFile)
{
    using namespace bundlerun;
    const auto folder = ConfigHome().getParentDirectory();
    juce::StringPairArray seed;
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    if (!StartForInput(seed))
        return;
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    // "Export Preset Bundle..." is the third enabled entry from the bottom of "Preset", above the two template
    // entries; Up from a menu without a highlight starts at its last entry.
    const auto initial = menuBar.WindowsNow();
    const auto exportBundle = [&] {
        for (int attempt = 0; attempt < 4; ++attempt)
        {
            menuBar.CloseMenus(initial);
            auto seen = initial;
            const auto preset = menuBar.OpenMenu(0, seen);
            if (preset == 0)
                continue;
            bool stepped = true;
            for (int i = 0; i < 3 && stepped; ++i)
                stepped = editortest::PressKeyUntilRepainted(display, preset, XK_Up);
            if (!stepped)
                continue;
            editortest::PressKey(display, XK_Return);
            if (editortest::PollFor([&] { return ExportDialogShown(display, area); }, 20000, 20))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(exportBundle()) << EditorLog();

    // Export opens the file chooser; its Return saves under the offered name in the last folder.
    const auto exportButton = area.ToScreen(1067, 860);
    Window chooser = 0;
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::ClickAt(display, exportButton);
            return editortest::PollFor(
                [&] { return (chooser = WindowTitled(finder, m_pid, "Export Preset Bundle")) != 0; }, 5000, 20);
        },
        kStartLimitMs))
        << EditorLog();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, chooser));
    ASSERT_TRUE(editortest::WaitForFocus(display, chooser));
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            if (BundlesIn(folder).isEmpty() && WindowTitled(finder, m_pid, "Export Preset Bundle") != 0)
                editortest::PressKey(display, XK_Return);
            return editortest::PollFor([&] { return !BundlesIn(folder).isEmpty(); }, 3000, 20);
        },
        20000))
        << EditorLog();

    const auto written = BundlesIn(folder);
    ASSERT_EQ(written.size(), 1);
    bundle::BUNDLE_DATA read;
    EXPECT_EQ(bundle::ReadBundleFile(written[0], read), "");
    EXPECT_FALSE(read.data.isEmpty());
    EXPECT_TRUE(editortest::PollFor([&] { return !ExportDialogShown(display, area); }, 20000, 20))
        << "the dialog stayed open\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
