#include "MenuBarDriver.h"
#include "bundle/BundleReader.h"
#include <X11/keysym.h>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace bundlerun
{
// The export dialog's box covers the whole content; the import dialog's panel is found by its title strip.
constexpr unsigned long kExportFill = 0x1F1F1F;
constexpr unsigned long kImportTitleStrip = 0x444444;
constexpr int kExportWidth = 1280;
constexpr int kImportWidth = 1140;
constexpr int kPresetMenu = 0;
// Entries counted up from the foot of the Preset menu, whose last entry is the "Recent Presets" submenu.
constexpr int kExportBundleFromFoot = 4;
constexpr int kImportPresetFromFoot = 6;

// Where a dialog's box lies in the window (its top-left corner) and the scale it is drawn at. The window may be
// shorter than the content, so the box is found by its top.
struct ShownBox
{
    juce::Point<int> topLeft;
    double scale = 1.0;
    juce::Point<int> At(juce::Point<int> p) const
    {
        return topLeft + juce::Point<int>(juce::roundToInt(p.x * scale), juce::roundToInt(p.y * scale));
    }
};

// The box's top is the first row that colour fills for the most part; its sides are measured a little lower,
// below its rounded corners. unscaledWidth is the box's width in the content's pixels.
bool FindBox(const editortest::WindowPicture& picture, unsigned long colour, int unscaledWidth, ShownBox& box)
{
    const auto span = [&](int y, int& first, int& last) {
        int count = 0;
        first = last = -1;
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == colour)
            {
                ++count;
                first = first < 0 ? x : first;
                last = x;
            }
        return count;
    };
    for (int y = 0; y + 8 < picture.Height(); ++y)
    {
        int first = 0, last = 0;
        if (span(y, first, last) * 5 < picture.Width() * 2)
            continue;
        span(y + 8, first, last);
        box.topLeft = { first, y };
        box.scale = (last - first + 1) / static_cast<double>(unscaledWidth);
        return box.scale > 0.3;
    }
    return false;
}
}

// The player exports the emulated Kestrel's current preset with Preset > Export Preset Bundle..., saves the bundle
// under the name the chooser offers, and imports that file with Preset > Import Preset...: Auto Pick gives the
// preset the first empty location and Import writes it there; the names read back from the device list it there.
TEST_F(EditorRun, BundleExportedFromTheDeviceImportsIntoAnEmptyLocation)
{
    using namespace bundlerun;
    const auto folder = ConfigHome().getSiblingFile("bundles");
    ASSERT_TRUE(folder.createDirectory());
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    if (!StartForInput(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForConnected()) << log();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, main)) << log();

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    const auto windowTitled = [&](const std::string& title) -> Window {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == title)
                return window.first;
        return 0;
    };
    // Opens the Preset menu and chooses the entry fromFoot up from its foot, until done says it took effect.
    const auto choosePresetEntry = [&](int fromFoot, const std::function<bool()>& done) {
        const auto initial = menuBar.WindowsNow();
        for (int attempt = 0; attempt < 4 && !done(); ++attempt)
        {
            menuBar.CloseMenus(initial);
            auto seen = initial;
            const auto menu = menuBar.OpenMenu(kPresetMenu, seen);
            if (menu == 0)
                continue;
            bool stepped = true;
            for (int i = 0; i < fromFoot && stepped; ++i)
                stepped = editortest::PressKeyUntilRepainted(display, menu, XK_Up);
            if (!stepped)
                continue;
            editortest::PressKey(display, XK_Return);
            editortest::PollFor(done, 20000, 50);
        }
        return done();
    };
    // Clicks a point of a dialog's area until done says it took effect.
    const auto clickUntil = [&](unsigned long colour, int unscaledWidth, juce::Point<int> point,
                                const std::function<bool()>& done) {
        return editortest::PollFor(
            [&] {
                ShownBox box;
                if (!FindBox(editortest::WindowPicture(display, main), colour, unscaledWidth, box))
                    return false;
                editortest::ClickAt(display, OnScreen(box.At(point)));
                return editortest::PollFor(done, 5000, 50);
            },
            60000, 0);
    };
    // A chooser window: focused, then key until it has gone.
    const auto answerChooser = [&](Window chooser, const std::function<void()>& answer) {
        return editortest::PollFor(
            [&] {
                if (!editortest::IsListed(finder, m_pid, chooser))
                    return true;
                editortest::WaitForFocus(display, chooser, 5000);
                answer();
                return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, chooser); }, 5000);
            },
            60000, 0);
    };

    // Export: the dialog shows what the bundle will hold; Export asks for a file, offering the preset's name in
    // the last folder, and Return takes it.
    const auto exportShown = [&] { return LastAnnounced("Bundle: export shows ").isNotEmpty(); };
    ASSERT_TRUE(choosePresetEntry(kExportBundleFromFoot, exportShown))
        << "Export Preset Bundle... never showed the export dialog\n"
        << log();
    EXPECT_TRUE(LastAnnounced("Bundle: export shows ").startsWith("To Export: Preset with ")) << log();
    ASSERT_TRUE(
        clickUntil(kExportFill, kExportWidth, { 1067, 860 }, [&] { return windowTitled("Export Preset Bundle") != 0; }))
        << "Export never asked for a file\n"
        << log();
    const auto saver = windowTitled("Export Preset Bundle");
    ASSERT_TRUE(editortest::WaitUntilPainted(display, saver)) << log();
    ASSERT_TRUE(answerChooser(saver, [&] { editortest::PressKey(display, XK_Return); })) << log();
    ASSERT_TRUE(editortest::PollFor([&] { return LastAnnounced("Bundle: export wrote ").isNotEmpty(); }, 30000))
        << log();
    const auto written = folder.getChildFile(LastAnnounced("Bundle: export wrote "));
    bundle::BUNDLE_DATA exported;
    ASSERT_EQ(bundle::ReadBundleFile(written, exported), "") << written.getFullPathName();
    EXPECT_FALSE(exported.data.isEmpty()) << "the preset's dump";
    EXPECT_TRUE(exported.name.isNotEmpty());

    // Import: the chooser ("Import File") opens in the import folder; a copy's name typed into its name box and Return open it.
    const auto shared = folder.getChildFile("shared.lumbundle");
    ASSERT_TRUE(written.copyFileTo(shared));
    ASSERT_TRUE(choosePresetEntry(kImportPresetFromFoot, [&] { return windowTitled("Import File") != 0; }))
        << "Import Preset... never opened the chooser\n"
        << log();
    const auto opener = windowTitled("Import File");
    ASSERT_TRUE(editortest::WaitUntilPainted(display, opener)) << log();
    XWindowAttributes openerSize {};
    ASSERT_NE(XGetWindowAttributes(display, opener, &openerSize), 0);
    // The name box runs along the chooser's foot, above its buttons.
    const auto nameBox = WindowOrigin(display, opener) + juce::Point<int>(openerSize.width / 2, openerSize.height - 61);
    ASSERT_TRUE(answerChooser(opener, [&] {
        editortest::ClickAt(display, nameBox);
        for (const auto c : shared.getFileName())
            editortest::PressKey(display,
                                 c == '.' ? XK_period : XStringToKeysym(juce::String::charToString(c).toRawUTF8()));
        editortest::PressKey(display, XK_Return);
    })) << log();
    ASSERT_TRUE(editortest::PollFor([&] { return LastAnnounced("Bundle: import shows ").isNotEmpty(); }, 30000))
        << "the import dialog never opened\n"
        << log();
    EXPECT_TRUE(LastAnnounced("Bundle: import shows ").startsWith("ITEMS: ")) << log();

    // Auto Pick, then Import; the dialog closes and the names read again list the preset at its new place.
    ASSERT_TRUE(clickUntil(kImportTitleStrip, kImportWidth, { 561, 147 },
                           [&] { return LastAnnounced("Bundle: import auto picked ").isNotEmpty(); }))
        << "Auto Pick never picked\n"
        << log();
    const auto picked = LastAnnounced("Bundle: import auto picked ");
    ASSERT_EQ(picked.upToFirstOccurrenceOf(" of ", false, false), picked.fromFirstOccurrenceOf(" of ", false, false))
        << "every item has an empty place";
    ASSERT_TRUE(clickUntil(kImportTitleStrip, kImportWidth, { 1079, 662 },
                           [&] { return Announced("Bundle: import finished"); }))
        << "Import never finished\n"
        << log();
    ASSERT_TRUE(editortest::PollFor([&] { return LastAnnounced("Bundle: preset ").isNotEmpty(); }, 60000)) << log();
    EXPECT_EQ(LastAnnounced("Bundle: preset "), "128 reads " + exported.name.trim()) << log();

    EXPECT_EQ(QuitAndWait(), 0) << log();
}
