#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include "app/OperationStatusCodes.h"
#include <gtest/gtest.h>
#include <set>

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

// The colour of each pixel of a rectangle of the content, as the screen shows it now.
std::vector<juce::Colour> AreaColours(Display* display, const FcArea& area, juce::Rectangle<int> shown)
{
    const auto topLeft = area.ToScreen(shown.getX(), shown.getY());
    const auto bottomRight = area.ToScreen(shown.getRight(), shown.getBottom());
    const editortest::WindowPicture screen(display, DefaultRootWindow(display));
    std::vector<juce::Colour> colours;
    for (int y = topLeft.y; y < bottomRight.y; ++y)
        for (int x = topLeft.x; x < bottomRight.x; ++x)
            colours.emplace_back(static_cast<juce::uint32>(0xff000000 | screen.At(x, y)));
    return colours;
}

std::vector<float> AreaPicture(Display* display, const FcArea& area, juce::Rectangle<int> shown)
{
    std::vector<float> picture;
    for (const auto& colour : AreaColours(display, area, shown))
        picture.push_back(colour.getBrightness());
    return picture;
}

// The brightness of each pixel of a switch's tap display text, as the screen shows it now.
std::vector<float> TapPicture(Display* display, const FcArea& area, int sw)
{
    return AreaPicture(display, area, TapFieldOf(sw).reduced(8, 4));
}

// How many dark text pixels a picture holds: "--" far fewer than a function's name.
int InkOf(const std::vector<float>& picture)
{
    return static_cast<int>(std::count_if(picture.begin(), picture.end(), [](float b) { return b < 0.35f; }));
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

// A key (Shift, Ctrl) held down for the life of the object: the editor reads the keys of a drop when it handles
// it, which under load is long after the button was let go.
class HeldKey
{
public:
    HeldKey(Display* display, KeySym key) : m_display(display), m_code(XKeysymToKeycode(display, key))
    {
        XTestFakeKeyEvent(m_display, m_code, True, CurrentTime);
        XSync(m_display, False);
    }
    ~HeldKey()
    {
        XTestFakeKeyEvent(m_display, m_code, False, CurrentTime);
        XSync(m_display, False);
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    Display* m_display;
    KeyCode m_code;
};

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

// The tap column's command buttons and the Red ring swatch.
const juce::Point<int> kTapCopy { 232 + 26, kEditorTop + 368 + 10 };
const juce::Point<int> kTapPaste { 288 + 26, kEditorTop + 368 + 10 };
const juce::Point<int> kTapClear { 344 + 26, kEditorTop + 368 + 10 };
const juce::Point<int> kRedSwatch { 16 + 2 * 46 + 20, kEditorTop + 694 + 15 };

// Pixels of a switch's LED ring drawn in the Red swatch's colour.
int RedRingPixels(Display* display, const FcArea& area, int sw)
{
    const juce::Rectangle<int> ring { 208 + 150 * (sw % 6) + 52, kEditorTop + (sw < 6 ? 235 : 123) + 55, 24, 24 };
    const auto colours = AreaColours(display, area, ring);
    return static_cast<int>(std::count_if(colours.begin(), colours.end(), [](const juce::Colour& c) {
        return c.getRed() > 180 && c.getGreen() < 100 && c.getBlue() < 100;
    }));
}

// The layout area: the Master Layout button, the help of "Show Edits On", EZ Mode with its yellow caption.
const juce::Point<int> kMasterLayout { 257 + 55, kEditorTop + 73 + 11 };
const juce::Point<int> kShowEditsHelp { 770 + 9, kEditorTop + 79 + 9 };
const juce::Point<int> kEzMode { 998 + 54, kEditorTop + 44 + 11 };
const juce::Rectangle<int> kEzCaption { 998, kEditorTop + 12, 109, 20 };

int YellowPixels(Display* display, const FcArea& area, juce::Rectangle<int> shown)
{
    const auto colours = AreaColours(display, area, shown);
    return static_cast<int>(std::count_if(colours.begin(), colours.end(), [](const juce::Colour& c) {
        return c.getRed() > 180 && c.getGreen() > 140 && c.getBlue() < 100;
    }));
}

// "Show Edits On" FC1-FC4, four toggles left of its help.
juce::Point<int> ShowEditsToggle(int controller)
{
    return { 570 + 50 * controller + 19, kEditorTop + 78 + 10 };
}

// The editor's windows by id, to see a new one (an alert, a menu) come.
std::set<Window> WindowsOf(editortest::WindowFinder& finder, pid_t pid)
{
    std::set<Window> windows;
    for (const auto& window : finder.WindowsOf(pid))
        windows.insert(window.first);
    return windows;
}

// The editor's window with that title other than its main window (the questions and messages are titled as the
// main window is), or 0.
Window WindowTitled(editortest::WindowFinder& finder, pid_t pid, Window main, const std::string& title)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.first != main && window.second == title)
            return window.first;
    return 0;
}

// Clicks a screen point with a button until a new window of the editor shows, which it returns (0 for none). A
// click is repeated only when no window came within a long wait.
Window ClickForWindow(editortest::WindowFinder& finder, Display* display, pid_t pid, Window main, juce::Point<int> at,
                      unsigned int button, int limitMs)
{
    Window found = 0;
    editortest::PollFor(
        [&] {
            const auto known = WindowsOf(finder, pid);
            editortest::ClickAt(display, at, button);
            found = editortest::WaitForNewWindow(finder, pid, main, known, 15000);
            return found != 0;
        },
        limitMs, 0);
    return found;
}

// The layout area's menu arrows: the layout edit menu beside "LAYOUTS", the layout chooser left of the number.
const juce::Point<int> kLayoutEditMenu { 145 + 6, kEditorTop + 15 + 6 };
const juce::Point<int> kLayoutChooser { 381 + 6, kEditorTop + 41 + 6 };
// The layout edit menu's entries, separators aside.
constexpr int kCopyLayoutEntry = 0, kPasteLayoutEntry = 1, kClearLayoutEntry = 2, kImportLayoutEntry = 4,
              kExportLayoutEntry = 5;
// The switch menu's entries.
constexpr int kCopySwitchEntry = 0, kPasteSwitchEntry = 1, kResetSwitchEntry = 2;

// The typed layout number and name, and the help of "Show As".
const juce::Point<int> kLayoutNumber { 487 + 20, kEditorTop + 41 + 14 };
const juce::Rectangle<int> kLayoutName { 535, kEditorTop + 41, 444, 28 };
const juce::Point<int> kShowAsHelp { 150 + 9, kEditorTop + 184 + 9 };

// Where the pointer rests while a menu is worked with keys: on the editor's background between the layout and
// switch areas, clear of the menus and of any tooltip.
const juce::Point<int> kPointerRest { 1260, kEditorTop + 110 };

void RestPointer(Display* display, const FcArea& area)
{
    const auto rest = area.ToScreen(kPointerRest.x, kPointerRest.y);
    XTestFakeMotionEvent(display, -1, rest.x, rest.y, CurrentTime);
    XFlush(display);
}

// Opens a pop-up menu with open() (a click on a menu arrow, a right click on a switch: the menu hangs from what was
// clicked) and chooses its entry at index, separators aside, with the keys once the menu's picture shows the
// highlight on it; again until done() holds (an entry whose effect does not show, a copy, is chosen once). Each
// attempt first closes what the last one left open (a menu, the warning of a paste that came too early).
bool ChooseFromMenu(editortest::WindowFinder& finder, Display* display, pid_t pid, Window main, const FcArea& area,
                    const std::function<void()>& open, int index, const std::function<bool()>& done, int limitMs)
{
    const editortest::MenuBarDriver menus(finder, display, pid, main);
    const auto keep = menus.WindowsNow();
    bool tried = false;
    return editortest::PollFor(
        [&] {
            if (tried && done())
                return true;
            menus.CloseMenus(keep);
            open();
            RestPointer(display, area);
            const auto menu = editortest::WaitForNewWindow(finder, pid, main, keep, 15000);
            // The menu takes its keys through the main window, which a closed file chooser may have left without
            // the keyboard.
            if (menu == 0 || !editortest::EnsureFocus(display, main, 4000)
                || !editortest::WaitUntilPainted(display, menu) || !menus.HighlightEntry(menu, index))
                return false;
            // Only an entry taken counts as tried: a menu the busy editor did not open in time is opened again.
            tried = true;
            editortest::PressKey(display, XK_Return);
            return editortest::PollFor(done, 30000);
        },
        limitMs, 0);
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
// texts on all twelve switches; the layout arrows step to layout 2 and back; a typed layout number shows that
// layout and a typed name reaches the device, as the layout edit menu's "Export Layout..." shows in the file it
// writes; "Copy Layout" on layout 1, then, on layout 3 reached with the layout chooser, "Paste Layout", "Clear
// Layout" and "Import Layout..." of the exported file change the device's layout 3; the chooser shows layout 1
// again; the helps of "Show Edits On" and "Show As" show; the Master Layout asks first; EZ Mode goes on and off on
// the device; "Show Edits On" FC1 to FC4 put the device's controllers on the layout shown.
TEST_F(EditorRun, FcButtonShowsTheLayoutWithTheDevicesDisplayTexts)
{
    using namespace fceditrun;
    const auto folder = ConfigHome().getSiblingFile("layoutfiles");
    ASSERT_TRUE(folder.createDirectory());
    juce::StringPairArray seed;
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    if (!StartForInput(seed))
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

    // A field edits on a double click; the text typed and Return take it. Typed again only once the field is seen
    // not to have taken it.
    const auto typeInto = [&](juce::Point<int> field, const juce::String& text, const std::function<bool()>& taken) {
        return editortest::PollFor(
            [&] {
                if (taken())
                    return true;
                editortest::DoubleClickAt(display, area.ToScreen(field.x, field.y));
                editortest::TypeText(display, text);
                editortest::PressKey(display, XK_Return);
                return editortest::PollFor(taken, 15000);
            },
            kStartLimitMs);
    };
    // The typed layout number 3 shows layout 3 (no functions), 1 brings layout 1 back.
    EXPECT_TRUE(typeInto(kLayoutNumber, "3", otherLayout)) << EditorLog();
    EXPECT_TRUE(typeInto(kLayoutNumber, "1", backOnLayoutOne)) << EditorLog();
    // A new name for layout 1; that it reached the device shows in the exported file and on the layout it is
    // imported into.
    const auto nameBefore = AreaPicture(display, area, kLayoutName);
    ASSERT_TRUE(typeInto(kLayoutName.getCentre().translated(100, 0), "riffs", [&] {
        return Distance(AreaPicture(display, area, kLayoutName), nameBefore) > 1.0f;
    })) << EditorLog();

    const auto chooseLayoutEntry = [&](int entry, const std::function<bool()>& done) {
        return ChooseFromMenu(
            finder, display, m_pid, main, area,
            [&] { editortest::ClickAt(display, area.ToScreen(kLayoutEditMenu.x, kLayoutEditMenu.y)); }, entry, done,
            kStartLimitMs * 2);
    };
    const auto windowTitled = [&](const std::string& title) { return WindowTitled(finder, m_pid, main, title); };
    // A file chooser: its name box runs along its foot, above its buttons; the name typed there and Return take it.
    const auto chooseFile = [&](Window chooser, const juce::String& name) {
        return editortest::PollFor(
            [&] {
                if (!editortest::IsListed(finder, m_pid, chooser))
                    return true;
                XWindowAttributes size {};
                if (!editortest::WaitUntilPainted(display, chooser)
                    || XGetWindowAttributes(display, chooser, &size) == 0)
                    return false;
                editortest::EnsureFocus(display, chooser, 5000);
                editortest::ClickAt(display, WindowOrigin(display, chooser)
                                                 + juce::Point<int>(size.width / 2, size.height - 61));
                editortest::PressWithControl(display, XK_a);
                editortest::TypeText(display, name);
                editortest::PressKey(display, XK_Return);
                return editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, chooser); }, 10000);
            },
            60000, 0);
    };

    // "Export Layout...": layout 1 is read from the device and saved where the player says, under its new name.
    ASSERT_TRUE(chooseLayoutEntry(kExportLayoutEntry, [&] { return windowTitled("Export Layout") != 0; }))
        << "Export Layout... never asked for a file\n"
        << EditorLog();
    const auto exported = folder.getChildFile("riffs.fclayout");
    ASSERT_TRUE(chooseFile(windowTitled("Export Layout"), exported.getFileName())) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return exported.existsAsFile(); }, 30000)) << EditorLog();
    EXPECT_TRUE(exported.loadFileAsString().contains("riffs")) << exported.loadFileAsString();

    // The layout chooser's third entry shows layout 3, its first layout 1 again.
    const auto chooseLayout = [&](int layout, const std::function<bool()>& done) {
        return ChooseFromMenu(
            finder, display, m_pid, main, area,
            [&] { editortest::ClickAt(display, area.ToScreen(kLayoutChooser.x, kLayoutChooser.y)); }, layout, done,
            kStartLimitMs * 2);
    };
    // "Copy Layout" on layout 1: its effect shows only in the editor's trace, the copy's end announced after the
    // item was taken. A paste that comes before the copy has been read warns of an empty clipboard; the next
    // attempt closes the warning and pastes again.
    const auto copied = [&] {
        const auto lines = juce::StringArray::fromLines(EditorLog().removeCharacters("\a"));
        const int taken = lines.indexOf("FC: Copy Layout on layout 1");
        return taken >= 0
               && lines.indexOf("FC: status " + juce::String(app::kStatusFcCopyLayoutEnd), false, taken) > taken;
    };
    ASSERT_TRUE(chooseLayoutEntry(kCopyLayoutEntry, copied)) << EditorLog();
    ASSERT_TRUE(chooseLayout(2, otherLayout)) << "the chooser did not show layout 3\n" << EditorLog();
    // "Paste Layout" on layout 3: the emulated Kestrel's layout 3 now shows layout 1's switch 1.
    EXPECT_TRUE(chooseLayoutEntry(kPasteLayoutEntry, backOnLayoutOne)) << "Paste Layout changed nothing\n"
                                                                       << EditorLog();
    // "Clear Layout" asks first, then leaves layout 3 without functions.
    const auto asked = [&] { return windowTitled("Corvane") != 0; };
    ASSERT_TRUE(chooseLayoutEntry(kClearLayoutEntry, asked)) << "Clear Layout did not ask\n" << EditorLog();
    EXPECT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, windowTitled("Corvane"), XK_Return)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor(otherLayout, kStartLimitMs)) << "Clear Layout changed nothing\n" << EditorLog();
    // "Import Layout..." asks before it overwrites, then takes the exported file: layout 1's functions again.
    ASSERT_TRUE(chooseLayoutEntry(kImportLayoutEntry, asked)) << "Import Layout... did not ask\n" << EditorLog();
    EXPECT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, windowTitled("Corvane"), XK_Return)) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return windowTitled("Import Layout") != 0; }, kStartLimitMs))
        << "Import Layout... never asked for a file\n"
        << EditorLog();
    ASSERT_TRUE(chooseFile(windowTitled("Import Layout"), exported.getFileName())) << EditorLog();
    EXPECT_TRUE(editortest::PollFor(backOnLayoutOne, kStartLimitMs)) << "the import changed nothing\n" << EditorLog();
    ASSERT_TRUE(chooseLayout(0, backOnLayoutOne)) << "the chooser did not show layout 1\n" << EditorLog();

    // The help of "Show Edits On" shows in an alert that Return closes.
    auto alert = ClickForWindow(finder, display, m_pid, main, area.ToScreen(kShowEditsHelp.x, kShowEditsHelp.y), 1,
                                kStartLimitMs);
    ASSERT_NE(alert, 0u) << "no help\n" << EditorLog();
    EXPECT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, alert, XK_Return)) << EditorLog();
    // So does the help of "Show As".
    alert = ClickForWindow(finder, display, m_pid, main, area.ToScreen(kShowAsHelp.x, kShowAsHelp.y), 1, kStartLimitMs);
    ASSERT_NE(alert, 0u) << "no help of Show As\n" << EditorLog();
    EXPECT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, alert, XK_Return)) << EditorLog();

    // The Master Layout asks first: Cancel keeps layout 1, OK shows layout 9.
    alert =
        ClickForWindow(finder, display, m_pid, main, area.ToScreen(kMasterLayout.x, kMasterLayout.y), 1, kStartLimitMs);
    ASSERT_NE(alert, 0u) << "layout 9 did not ask\n" << EditorLog();
    EXPECT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, alert, XK_Escape)) << EditorLog();
    EXPECT_LT(Distance(TapPicture(display, area, 0), layoutOne), 1.0f);
    alert =
        ClickForWindow(finder, display, m_pid, main, area.ToScreen(kMasterLayout.x, kMasterLayout.y), 1, kStartLimitMs);
    ASSERT_NE(alert, 0u) << "layout 9 did not ask again\n" << EditorLog();
    EXPECT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, alert, XK_Return)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor(otherLayout, kStartLimitMs)) << EditorLog();

    // EZ Mode: once the device has switched it on, the yellow EZ caption shows; a second click switches it off.
    for (const bool on : { true, false })
    {
        const auto shows = [&] { return (YellowPixels(display, area, kEzCaption) > 20) == on; };
        const bool switched = editortest::PollFor(
            [&] {
                if (shows())
                    return true;
                editortest::ClickAt(display, area.ToScreen(kEzMode.x, kEzMode.y));
                return editortest::PollFor(shows, 15000);
            },
            kStartLimitMs);
        EXPECT_TRUE(switched) << (on ? "on" : "off") << "\n" << EditorLog();
    }

    // "Show Edits On": on layout 4, typed, FC1 to FC4 switched on tell the device's four controllers the layout
    // shown, and the device answers each with the layout it now has (the editor's trace).
    ASSERT_TRUE(typeInto(kLayoutNumber, "4", otherLayout)) << EditorLog();
    for (int n = 0; n < 4; ++n)
    {
        const auto reported = [&] { return Announced("FC: FC" + juce::String(n + 1) + " reports layout 4"); };
        const bool followed = editortest::PollFor(
            [&] {
                if (reported())
                    return true;
                editortest::ClickAt(display, area.ToScreen(ShowEditsToggle(n).x, ShowEditsToggle(n).y));
                return editortest::PollFor(reported, 15000);
            },
            kStartLimitMs);
        EXPECT_TRUE(followed) << "FC" << n + 1 << "\n" << EditorLog();
    }
    EXPECT_TRUE(otherLayout()) << "the editor left layout 4";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// The switch commands of the layout editor change the emulated Kestrel's layout 1, and each change shows in the
// display texts the editor reads back from the device: a plain drag swaps two switches, a Shift drag copies, a
// Ctrl drag moves; the tap column's Copy and Paste copy a tap function and its Clear resets it after a question;
// the Red swatch lights the switch's ring red; the switch menu (a right click) copies a switch, pastes it onto
// another and resets it after a question; a last Shift drag copies switch 3 onto switch 7.
TEST_F(EditorRun, FcSwitchDropsAndFunctionCommandsChangeTheDevicesLayout)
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

    // Pictures of what each switch shows now: switches 1, 2, 4 and 7 select their scenes.
    std::vector<std::vector<float>> shown;
    for (int sw = 0; sw < 12; ++sw)
    {
        ASSERT_TRUE(editortest::PollFor([&] { return TapTextShown(display, area, sw); }, kStartLimitMs))
            << "switch " << sw + 1 << "\n"
            << EditorLog();
        shown.push_back(TapPicture(display, area, sw));
    }
    const auto showsAsBefore = [&](int sw, int before) {
        const auto now = TapPicture(display, area, sw);
        return Distance(now, shown[static_cast<size_t>(before)]) < Distance(now, shown[static_cast<size_t>(sw)]);
    };
    // A reset switch shows "--": some dark text, far less of it than a scene's name.
    const auto showsNoFunction = [&](int sw) {
        const int ink = InkOf(TapPicture(display, area, sw));
        return ink > 0 && ink * 3 < InkOf(shown[0]);
    };
    // A drag with a key held, again only when its effect was not seen after a long wait.
    const auto dragWithKey = [&](int from, int to, KeySym key, const std::function<bool()>& seen) {
        const HeldKey held(display, key);
        return editortest::PollFor(
            [&] {
                if (seen())
                    return true;
                DragBetween(display, SwitchCentre(area, from), SwitchCentre(area, to));
                return editortest::PollFor(seen, 30000);
            },
            kStartLimitMs * 2);
    };
    // Shift: switch 1 copied onto switch 5, switch 1 kept.
    EXPECT_TRUE(dragWithKey(0, 4, XK_Shift_L, [&] { return showsAsBefore(4, 0); })) << EditorLog();
    EXPECT_LT(Distance(TapPicture(display, area, 0), shown[0]), 1.0f);
    // Ctrl: switch 2 moved onto switch 6, switch 2 left without a function.
    EXPECT_TRUE(dragWithKey(1, 5, XK_Control_L, [&] { return showsAsBefore(5, 1) && showsNoFunction(1); }))
        << EditorLog();

    // Clicks a switch until it shows selected.
    const auto select = [&](int sw) {
        return editortest::PollFor(
            [&] {
                if (SwitchSelected(display, area, sw))
                    return true;
                editortest::ClickAt(display, SwitchCentre(area, sw));
                return editortest::PollFor([&] { return SwitchSelected(display, area, sw); }, 15000);
            },
            kStartLimitMs);
    };
    // The tap column: Copy on switch 7 (once its rows are read), Paste on switch 4, then Clear there with its
    // question. A copy lost under load makes the paste warn of an empty clipboard: the warning is closed and both
    // are done again.
    const bool pasted = editortest::PollFor(
        [&] {
            if (showsAsBefore(3, 6))
                return true;
            if (!select(6) || !editortest::PollFor([&] { return ValueOneShown(display, area); }, kStartLimitMs))
                return false;
            editortest::ClickAt(display, area.ToScreen(kTapCopy.x, kTapCopy.y));
            if (!select(3))
                return false;
            const auto before = WindowsOf(finder, m_pid);
            editortest::ClickAt(display, area.ToScreen(kTapPaste.x, kTapPaste.y));
            Window warning = 0;
            editortest::PollFor(
                [&] {
                    warning = editortest::WaitForNewWindow(finder, m_pid, main, before, 0);
                    return warning != 0 || showsAsBefore(3, 6);
                },
                15000);
            if (warning != 0)
                editortest::AnswerWithKey(finder, display, m_pid, warning, XK_Return);
            return showsAsBefore(3, 6);
        },
        kStartLimitMs * 2, 0);
    EXPECT_TRUE(pasted) << EditorLog();
    const auto question =
        ClickForWindow(finder, display, m_pid, main, area.ToScreen(kTapClear.x, kTapClear.y), 1, kStartLimitMs);
    ASSERT_NE(question, 0u) << "Clear asks first\n" << EditorLog();
    EXPECT_TRUE(editortest::AnswerWithKey(finder, display, m_pid, question, XK_Return)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return showsNoFunction(3); }, kStartLimitMs)) << EditorLog();

    // The Red swatch: switch 4's ring turns red once the device has taken the colour.
    ASSERT_LT(RedRingPixels(display, area, 3), 10);
    const bool red = editortest::PollFor(
        [&] {
            if (RedRingPixels(display, area, 3) > 30)
                return true;
            editortest::ClickAt(display, area.ToScreen(kRedSwatch.x, kRedSwatch.y));
            return editortest::PollFor([&] { return RedRingPixels(display, area, 3) > 30; }, 15000);
        },
        kStartLimitMs);
    EXPECT_TRUE(red) << EditorLog();

    // The switch menu, a right click on a switch: "Copy Switch" on switch 7, "Paste Switch" on switch 2 (whose
    // function was moved away above), then "Reset Switch" there with its question. Each right click selects its
    // switch; "Paste Switch" can be chosen once the copy has been read from the device.
    const auto rightClick = [&](int sw) {
        return [&, sw] { editortest::ClickAt(display, SwitchCentre(area, sw), 3); };
    };
    const auto chooseSwitchEntry = [&](int sw, int entry, const std::function<bool()>& effect) {
        return ChooseFromMenu(finder, display, m_pid, main, area, rightClick(sw), entry, effect, kStartLimitMs * 2);
    };
    ASSERT_TRUE(chooseSwitchEntry(6, kCopySwitchEntry, [] { return true; })) << EditorLog();
    EXPECT_TRUE(chooseSwitchEntry(1, kPasteSwitchEntry, [&] { return showsAsBefore(1, 6); })) << EditorLog();
    const auto asked = [&] { return WindowTitled(finder, m_pid, main, "Corvane") != 0; };
    ASSERT_TRUE(chooseSwitchEntry(1, kResetSwitchEntry, asked)) << "Reset Switch did not ask\n" << EditorLog();
    EXPECT_TRUE(
        editortest::AnswerWithKey(finder, display, m_pid, WindowTitled(finder, m_pid, main, "Corvane"), XK_Return))
        << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return showsNoFunction(1); }, kStartLimitMs)) << EditorLog();

    // Shift again: switch 3 (holding switch 10's function since the swap) copied onto switch 7, switch 3 kept.
    EXPECT_TRUE(dragWithKey(2, 6, XK_Shift_L, [&] { return showsAsBefore(6, 2); })) << EditorLog();
    EXPECT_LT(Distance(TapPicture(display, area, 2), shown[2]), 1.0f);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
