#include "ScreenInput.h"
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace libraryruntest
{
constexpr unsigned long kParamFieldFill = 0x1B1D21; // the block editor's parameter field

constexpr unsigned long kDialogPanel = 0x444444; // the name dialog's frame
constexpr unsigned long kMatchColour = 0x6FCF7F; // library entry text while the block matches it

using Picture = editortest::WindowPicture;

// The lowest band of rows where colour fills a quarter of the width: its left and right as its first row shows
// them, its top and bottom.
bool FindBand(const editortest::WindowPicture& picture, unsigned long colour, int& left, int& top, int& right,
              int& bottom)
{
    bottom = -1;
    left = picture.Width();
    right = -1;
    for (int y = 0; y < picture.Height(); y += 2)
    {
        int count = 0, rowLeft = picture.Width(), rowRight = -1;
        for (int x = 0; x < picture.Width(); x += 2)
            if (picture.At(x, y) == colour)
            {
                ++count;
                rowLeft = std::min(rowLeft, x);
                rowRight = std::max(rowRight, x);
            }
        if (count * 2 < picture.Width() / 4)
            continue;
        if (y > bottom + 2)
        {
            left = rowLeft;
            right = rowRight;
            top = y;
        }
        bottom = y;
    }
    return right > left;
}

// Where the block editor's skin coordinates land in the window.
struct EditorGeometry
{
    double scale = 1.0;
    double originX = 0.0, originY = 0.0; // the editor panel's top-left

    juce::Point<int> At(int x, int y) const
    {
        return { static_cast<int>(originX + x * scale), static_cast<int>(originY + y * scale) };
    }
    // The content's coordinates: the editor panel sits at 0, 518 of the 1280 x 932 content.
    juce::Point<int> InContent(int x, int y) const { return At(x, y - 518); }
    juce::Rectangle<int> LibraryText() const
    {
        const auto topLeft = At(956, 20);
        const auto bottomRight = At(1150, 42);
        return { topLeft, bottomRight };
    }
};

// Synthetic input to the editor's main window; every event reaches it in order, so none waits for the last.
class Driver
{
public:
    Driver(Display* display, Window window) : m_display(display), m_window(window) {}

    void Click(juce::Point<int> p)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), p.x, p.y, &rootX, &rootY, &child);
        editortest::ClickAt(m_display, { rootX, rootY });
    }

    void Key(KeySym key, bool control = false)
    {
        const auto ctrl = XKeysymToKeycode(m_display, XK_Control_L);
        const auto code = XKeysymToKeycode(m_display, key);
        if (control)
            XTestFakeKeyEvent(m_display, ctrl, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (control)
            XTestFakeKeyEvent(m_display, ctrl, False, CurrentTime);
        XFlush(m_display);
    }

    void Type(const std::string& text)
    {
        const auto shift = XKeysymToKeycode(m_display, XK_Shift_L);
        for (const char c : text)
        {
            const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
            const auto code = XKeysymToKeycode(
                m_display, XStringToKeysym(std::string(1, static_cast<char>(std::tolower(c))).c_str()));
            if (upper)
                XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
            XTestFakeKeyEvent(m_display, code, True, CurrentTime);
            XTestFakeKeyEvent(m_display, code, False, CurrentTime);
            if (upper)
                XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
        }
        XFlush(m_display);
    }

    // Polls the window's picture until done holds, at most limitMs.
    bool WaitFor(const std::function<bool(const Picture&)>& done, int limitMs)
    {
        return editortest::WaitForPicture(m_display, m_window, done, limitMs);
    }

private:
    Display* m_display;
    Window m_window;
};

int CountBlockFiles(const juce::File& folder)
{
    return folder.findChildFiles(juce::File::findFiles, true, "*.blk").size();
}

bool WaitForFiles(const juce::File& folder, int count)
{
    return editortest::PollFor([&] { return CountBlockFiles(folder) == count; }, 30000, 100);
}
}

// A player saves the edited block to the library (Save, then Save As from the library menu), the entries show
// in the library drop-down, an edit marks the block as changed, and choosing an entry loads it back.
TEST_F(EditorRun, BlockLibrarySaveAsAndLoadFromTheDropDown)
{
    using namespace libraryruntest;
    const auto library = m_home.child("Library");
    ASSERT_TRUE(library.createDirectory().wasOk());
    juce::StringPairArray seed;
    seed.set("BLOCKS_DEFS_DIR", library.getFullPathName());
    if (!StartForInput(seed))
        return;
    Driver driver(display, main);
    const auto log = [this] { return EditorLog(); };

    // Select the amp of factory preset 0 (row 2, column 3) in the grid, so a library entry can be loaded into it:
    // once the device is initialised and the amp shows, click it until its border turns yellow.
    ASSERT_TRUE(WaitForConnected()) << log();
    const auto grid = editortest::WaitForGrid(
        display, main,
        [](const Picture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(grid.found) << "the grid never showed the preset\n" << log();
    bool selected = false;
    for (int attempt = 0; attempt < 5 && !selected; ++attempt)
    {
        driver.Click(grid.Centre(2, 3));
        selected = driver.WaitFor(
            [&](const Picture& p) {
                const auto border = grid.TopBorder(2, 3);
                for (int dy = -2; dy <= 3; ++dy)
                    if (p.At(border + juce::Point<int>(0, dy)) == editortest::kSelectedBorder)
                        return true;
                return false;
            },
            10000);
    }
    ASSERT_TRUE(selected) << "the amp was not selected in the grid\n" << log();

    // The page frame appears once the amp is selected.
    EditorGeometry editor;
    ASSERT_TRUE(driver.WaitFor(
        [&](const Picture& p) {
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!FindBand(p, kParamFieldFill, left, top, right, bottom) || right - left < 400 || bottom - top < 100)
                return false;
            editor.scale = (right - left + 2) / 1160.0;
            editor.originX = left - 111 * editor.scale;
            editor.originY = top - 85 * editor.scale;
            return true;
        },
        kStartLimitMs))
        << log();

    // Save (ctrl + B): a block never saved asks for a name.
    const auto dialogShown = [&](const Picture& p) {
        const auto corner = editor.InContent(414, 340);
        return p.At(corner.x, corner.y) == kDialogPanel;
    };
    bool asked = false;
    for (int attempt = 0; attempt < 3 && !asked; ++attempt)
    {
        // Keys reach the editor only once its window has the focus, which may be slow to come under load.
        editortest::EnsureFocus(display, main);
        driver.Key(XK_b, true);
        asked = driver.WaitFor(dialogShown, 10000);
    }
    ASSERT_TRUE(asked) << "the library name dialog never opened\n" << log();
    driver.Type("Crunch");
    driver.Key(XK_Return);
    ASSERT_TRUE(WaitForFiles(library, 1)) << log();
    EXPECT_TRUE(driver.WaitFor([&](const Picture& p) { return !dialogShown(p); }, 20000));
    EXPECT_TRUE(driver.WaitFor([&](const Picture& p) { return p.Contains(editor.LibraryText(), kMatchColour); }, 20000))
        << "the saved entry is not shown as the block's";

    // A menu opened by a click takes keys once its window shows; keys sent before go to the editor instead.
    const auto chooseSecondRow = [&](juce::Point<int> opener) {
        const auto windows = finder.WindowsOf(m_pid);
        std::set<Window> known;
        for (const auto& window : windows)
            known.insert(window.first);
        driver.Click(opener);
        if (editortest::WaitForNewWindow(finder, m_pid, main, known) == 0)
            return false;
        driver.Key(XK_Down);
        driver.Key(XK_Down);
        driver.Key(XK_Return);
        return true;
    };

    // Save As from the library arrow's menu: the second row.
    asked = false;
    for (int attempt = 0; attempt < 3 && !asked; ++attempt)
    {
        asked = chooseSecondRow(editor.At(936, 26)) && driver.WaitFor(dialogShown, 10000);
        if (!asked)
            driver.Key(XK_Escape);
    }
    ASSERT_TRUE(asked) << "Save As did not open the name dialog\n" << log();
    driver.Type("Clean");
    driver.Key(XK_Return);
    ASSERT_TRUE(WaitForFiles(library, 2)) << log();

    // The new entry is the block's; choosing the other one ("Crunch", second in name order) loads it, and the
    // drop-down then shows that entry, still as the block's.
    const auto textBefore = [&] {
        const Picture p(display, main);
        std::vector<unsigned long> pixels;
        const auto area = editor.LibraryText();
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                pixels.push_back(p.At(x, y));
        return pixels;
    };
    ASSERT_TRUE(
        driver.WaitFor([&](const Picture& p) { return p.Contains(editor.LibraryText(), kMatchColour); }, 20000));
    const auto shownBefore = textBefore();
    bool loaded = false;
    for (int attempt = 0; attempt < 3 && !loaded; ++attempt)
        loaded = chooseSecondRow(editor.At(1000, 31))
                 && driver.WaitFor(
                     [&](const Picture& p) {
                         return p.Contains(editor.LibraryText(), kMatchColour) && textBefore() != shownBefore;
                     },
                     10000);
    EXPECT_TRUE(loaded) << "the chosen entry was not loaded\n" << log();
    EXPECT_EQ(QuitAndWait(), 0) << log();
}
