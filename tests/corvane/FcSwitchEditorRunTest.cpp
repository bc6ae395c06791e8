#include "DrivenEditor.h"
#include "app/OperationStatusCodes.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace fceditrun
{
constexpr auto kFcButton = "bar.btnFootControl";
// The layout area: the layout number and name fields, the arrows beside the number, the layout edit menu's and the
// layout chooser's arrows, the Master Layout, EZ Mode and its caption.
constexpr auto kLayoutNumber = "fc.editLayoutNumber", kLayoutName = "fc.editLayoutName";
constexpr auto kNextLayout = "fc.btnLayoutUp", kPreviousLayout = "fc.btnLayoutDown";
constexpr auto kLayoutEditMenu = "fc.btnEditMenu", kLayoutChooser = "fc.btnLayoutMenu";
constexpr auto kMasterLayout = "fc.btnLayoutMaster", kEzMode = "fc.btnEZMode", kEzCaption = "fc.labelEzMode";
// The tap column's Value 1 row and its commands, the Red ring swatch.
constexpr auto kValueOne = "fc.ddTapValue1";
constexpr auto kTapCopy = "fc.btnTapCopy", kTapPaste = "fc.btnTapPaste", kTapClear = "fc.btnTapClear";
constexpr auto kRedSwatch = "fc.swatch.1";
constexpr auto kRedRing = "FFE0302A";
// What a switch without a function shows.
constexpr auto kNoFunction = "--";

// Switch n (1..12) of the layout editor: 1 to 6 the lower row, 7 to 12 the upper one.
juce::String Switch(int n)
{
    return "fc.switch." + juce::String(n);
}

// The editor run's steps through the driver.
class FcSteps
{
public:
    FcSteps(driver::DriverClient& driver, std::function<juce::StringArray(const juce::StringArray&)> actWhenReady,
            std::function<juce::String()> log, int limitMs)
        : m_driver(driver), m_act(std::move(actWhenReady)), m_log(std::move(log)), m_limitMs(limitMs)
    {
    }

    // The tap display text of switch n.
    juce::String TextOf(int n) { return m_driver.Get(Switch(n), "text"); }

    // Waits until switch n shows text; a failure names what it shows instead.
    bool Shows(int n, const juce::String& text)
    {
        juce::String last;
        const bool shown = m_driver.WaitFor(
            Switch(n), "text", [&](const juce::String& now) { return now == text; }, m_limitMs, &last);
        EXPECT_TRUE(shown) << "switch " << n << " shows \"" << last << "\", not \"" << text << "\"\n" << m_log();
        return shown;
    }

    // Waits until switch n shows a display text read from the device, which it returns (empty when it never did).
    juce::String ReadText(int n)
    {
        juce::String last;
        const bool read = m_driver.WaitFor(
            Switch(n), "text", [](const juce::String& now) { return now.trim().isNotEmpty(); }, m_limitMs, &last);
        EXPECT_TRUE(read) << "switch " << n << " shows no text\n" << m_log();
        return read ? last : juce::String();
    }

    // FC Edit on the bar opens the layout editor: the twelve switches' display texts once read from the device.
    juce::StringArray OpenAndReadTexts()
    {
        m_act({ "click", kFcButton });
        juce::StringArray texts;
        for (int n = 1; n <= 12; ++n)
            texts.add(ReadText(n));
        return texts;
    }

    // Clicks switch n, a scene select, and waits until it is selected and its tap column shows the device's
    // function with the scene as Value 1 (the row shows before the device has answered its value).
    bool SelectScene(int n, int scene)
    {
        m_act({ "click", Switch(n) });
        juce::String last;
        const bool selected =
            m_driver.WaitForValue(Switch(n), "toggle", "1", m_limitMs)
            && m_driver.WaitForValue(kValueOne, "showing", "1", m_limitMs)
            && m_driver.WaitFor(
                kValueOne, "text", [&](const juce::String& now) { return now.getTrailingIntValue() == scene; },
                m_limitMs, &last);
        EXPECT_TRUE(selected) << "switch " << n << " was not selected with scene " << scene << " (Value 1 reads \""
                              << last << "\")\n"
                              << m_log();
        return selected;
    }

    // Opens a pop-up menu with the click and chooses the item that starts with item.
    bool Choose(const juce::StringArray& click, const juce::String& item)
    {
        m_act(click);
        juce::String found;
        const bool offered = m_driver.Poll(
            [&] {
                for (const auto& entry : m_driver.Ask({ "menu" }).values)
                    if (entry.startsWith(item) && !entry.contains("|off"))
                        found = entry.upToFirstOccurrenceOf("|", false, false);
                return found.isNotEmpty();
            },
            m_limitMs);
        EXPECT_TRUE(offered) << "the menu offers no " << item << ": "
                             << m_driver.Ask({ "menu" }).values.joinIntoString(", ") << "\n"
                             << m_log();
        if (offered)
            m_act({ "choose", found });
        return offered;
    }

    // Waits for the front question or message and presses its button.
    bool Answer(const juce::String& button)
    {
        const bool asked =
            m_driver.Poll([&] { return m_driver.Ask({ "buttons" }).values.contains(button); }, m_limitMs);
        EXPECT_TRUE(asked) << "nothing asks with " << button << "\n" << m_log();
        if (asked)
            m_act({ "press", button });
        return asked;
    }

    // Double-clicks a field, types the text and Return.
    void TypeInto(const juce::String& field, const juce::String& text)
    {
        m_act({ "click", field, "double" });
        m_act({ "type", "-", text });
        m_act({ "key", "-", "return" });
    }

    bool LayoutShown(int layout)
    {
        juce::String last;
        const bool shown = m_driver.WaitFor(
            kLayoutNumber, "text", [&](const juce::String& now) { return now == juce::String(layout); }, m_limitMs,
            &last);
        EXPECT_TRUE(shown) << "layout " << last << " shows, not " << layout << "\n" << m_log();
        return shown;
    }

private:
    driver::DriverClient& m_driver;
    std::function<juce::StringArray(const juce::StringArray&)> m_act;
    std::function<juce::String()> m_log;
    // How long each wait lasts at most.
    int m_limitMs;
};
}

// The control bar's FC button on the running editor shows the layout editor with the emulated Kestrel's display
// texts on all twelve switches; the layout arrows step to layout 2 and back; a typed layout number shows that
// layout and a typed name reaches the device, as the layout edit menu's "Export Layout..." shows in the file it
// writes; "Copy Layout" on layout 1, then, on layout 3 reached with the layout chooser, "Paste Layout", "Clear
// Layout" and "Import Layout..." of the exported file change the device's layout 3; the chooser shows layout 1
// again; the helps of "Show Edits On" and "Show As" show; the Master Layout asks first; EZ Mode goes on and off on
// the device; "Show Edits On" FC1 to FC4 put the device's controllers on the layout shown.
TEST_F(DrivenFocusRun, FcButtonShowsTheLayoutWithTheDevicesDisplayTexts)
{
    using namespace fceditrun;
    const auto folder = ConfigHome().getSiblingFile("layoutfiles");
    ASSERT_TRUE(folder.createDirectory());
    juce::StringPairArray seed;
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    if (!StartDriven(seed))
        return;
    const auto log = [this] { return EditorLog(); };
    FcSteps fc(
        driver, [this](const juce::StringArray& words) { return ActWhenReady(words, kStartLimitMs); }, log,
        kStartLimitMs);
    ASSERT_TRUE(WaitForStartUpDone()) << log();
    const auto shown = fc.OpenAndReadTexts();
    ASSERT_FALSE(HasFailure());

    // Switch 4 (a scene select of scene 4) fills the tap rows; Value 1 stepped up to "3" goes to the device, and
    // the switch's display reads back as switch 3's ("Scene 3").
    ASSERT_NE(shown[3], shown[2]);
    ASSERT_TRUE(fc.SelectScene(4, 4));
    ActWhenReady({ "key", kValueOne, "cursor up" }, kStartLimitMs);
    EXPECT_TRUE(fc.Shows(4, shown[2]));

    // "Next Layout" shows layout 2, whose switch 1 has no function ("--"); "Previous Layout" brings layout 1 back.
    ActWhenReady({ "click", kNextLayout }, kStartLimitMs);
    EXPECT_TRUE(fc.LayoutShown(2));
    EXPECT_TRUE(fc.Shows(1, kNoFunction));
    ActWhenReady({ "click", kPreviousLayout }, kStartLimitMs);
    EXPECT_TRUE(fc.LayoutShown(1));
    EXPECT_TRUE(fc.Shows(1, shown[0]));

    // A field edits on a double click; the text typed and Return take it. The typed layout number 3 shows layout 3
    // (no functions), 1 brings layout 1 back.
    fc.TypeInto(kLayoutNumber, "3");
    EXPECT_TRUE(fc.LayoutShown(3));
    EXPECT_TRUE(fc.Shows(1, kNoFunction));
    fc.TypeInto(kLayoutNumber, "1");
    EXPECT_TRUE(fc.LayoutShown(1));
    EXPECT_TRUE(fc.Shows(1, shown[0]));
    // A new name for layout 1; that it reached the device shows in the exported file and on the layout it is
    // imported into.
    fc.TypeInto(kLayoutName, "riffs");
    ASSERT_TRUE(driver.WaitForValue(kLayoutName, "text", "riffs", kStartLimitMs)) << log();

    // "Export Layout...": layout 1 is read from the device and saved where the player says, under its new name.
    const auto exported = folder.getChildFile("riffs.fclayout");
    const auto windowShown = [&](const juce::String& title) {
        return driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(title); }, kStartLimitMs);
    };
    ASSERT_TRUE(fc.Choose({ "click", kLayoutEditMenu }, "Export Layout..."));
    ASSERT_TRUE(windowShown("Export Layout")) << "Export Layout... never asked for a file\n" << log();
    ActWhenReady({ "file", exported.getFullPathName(), "Export Layout" }, kStartLimitMs);
    ActWhenReady({ "press", "Save", "Export Layout" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return exported.existsAsFile(); }, kStartLimitMs)) << log();
    ASSERT_TRUE(editortest::PollFor([&] { return exported.loadFileAsString().contains("riffs"); }, kStartLimitMs))
        << exported.loadFileAsString();

    // "Copy Layout" on layout 1: its end shows in the editor's trace, after the item was taken.
    const auto copied = [&] {
        const auto lines = juce::StringArray::fromLines(EditorLog().removeCharacters("\a"));
        const int taken = lines.indexOf("FC: Copy Layout on layout 1");
        return taken >= 0
               && lines.indexOf("FC: status " + juce::String(app::kStatusFcCopyLayoutEnd), false, taken) > taken;
    };
    ASSERT_TRUE(fc.Choose({ "click", kLayoutEditMenu }, "Copy Layout"));
    ASSERT_TRUE(editortest::PollFor(copied, kStartLimitMs)) << "the copy never ended\n" << log();
    // The layout chooser's third entry shows layout 3.
    ASSERT_TRUE(fc.Choose({ "click", kLayoutChooser }, "Layout 3:"));
    ASSERT_TRUE(fc.LayoutShown(3));
    ASSERT_TRUE(fc.Shows(1, kNoFunction));
    // "Paste Layout" on layout 3: the emulated Kestrel's layout 3 now shows layout 1's switch 1.
    ASSERT_TRUE(fc.Choose({ "click", kLayoutEditMenu }, "Paste Layout"));
    EXPECT_TRUE(fc.Shows(1, shown[0])) << "Paste Layout changed nothing";
    // "Clear Layout" asks first, then leaves layout 3 without functions.
    ASSERT_TRUE(fc.Choose({ "click", kLayoutEditMenu }, "Clear Layout"));
    ASSERT_TRUE(fc.Answer("OK")) << "Clear Layout did not ask";
    EXPECT_TRUE(fc.Shows(1, kNoFunction)) << "Clear Layout changed nothing";
    // "Import Layout..." asks before it overwrites, then takes the exported file: layout 1's functions again.
    ASSERT_TRUE(fc.Choose({ "click", kLayoutEditMenu }, "Import Layout..."));
    ASSERT_TRUE(fc.Answer("OK")) << "Import Layout... did not ask";
    ASSERT_TRUE(windowShown("Import Layout")) << "Import Layout... never asked for a file\n" << log();
    ActWhenReady({ "file", exported.getFullPathName(), "Import Layout" }, kStartLimitMs);
    ActWhenReady({ "press", "Open", "Import Layout" }, kStartLimitMs);
    EXPECT_TRUE(fc.Shows(1, shown[0])) << "the import changed nothing";
    EXPECT_TRUE(driver.WaitForValue(kLayoutName, "text", "riffs", kStartLimitMs)) << "the import kept no name";
    ASSERT_TRUE(fc.Choose({ "click", kLayoutChooser }, "Layout 1:"));
    ASSERT_TRUE(fc.LayoutShown(1));

    // The helps of "Show Edits On" and "Show As" show in messages that OK closes.
    for (const auto* help : { "fc.btnShowEditsHelp", "fc.btnShowAsHelp" })
    {
        ActWhenReady({ "click", help }, kStartLimitMs);
        EXPECT_TRUE(fc.Answer("OK")) << help << " showed no help";
    }

    // The Master Layout asks first: Cancel keeps layout 1, OK shows layout 9.
    ActWhenReady({ "click", kMasterLayout }, kStartLimitMs);
    ASSERT_TRUE(fc.Answer("Cancel")) << "layout 9 did not ask";
    EXPECT_TRUE(fc.LayoutShown(1));
    EXPECT_TRUE(fc.Shows(1, shown[0]));
    ActWhenReady({ "click", kMasterLayout }, kStartLimitMs);
    ASSERT_TRUE(fc.Answer("OK")) << "layout 9 did not ask again";
    EXPECT_TRUE(fc.LayoutShown(9));

    // EZ Mode: once the device has switched it on, the EZ caption shows; a second click switches it off.
    for (const auto* shows : { "1", "0" })
    {
        ActWhenReady({ "click", kEzMode }, kStartLimitMs);
        EXPECT_TRUE(driver.WaitForValue(kEzCaption, "showing", shows, kStartLimitMs))
            << "EZ Mode's caption never showed " << shows << "\n"
            << log();
    }

    // "Show Edits On": on layout 4, typed, FC1 to FC4 switched on tell the device's four controllers the layout
    // shown, and the device answers each with the layout it now has (the editor's trace).
    fc.TypeInto(kLayoutNumber, "4");
    ASSERT_TRUE(fc.LayoutShown(4));
    for (int n = 1; n <= 4; ++n)
    {
        ActWhenReady({ "click", "fc.btnShowEdits" + juce::String(n) }, kStartLimitMs);
        EXPECT_TRUE(editortest::PollFor([&] { return Announced("FC: FC" + juce::String(n) + " reports layout 4"); },
                                        kStartLimitMs))
            << "FC" << n << "\n"
            << log();
    }
    EXPECT_EQ(driver.Get(kLayoutNumber, "text"), "4") << "the editor left layout 4";
    EXPECT_EQ(QuitAndWait(), 0) << log();
}

// The switch commands of the layout editor change the emulated Kestrel's layout 1, and each change shows in the
// display texts the editor reads back from the device: a plain drag swaps two switches, a Shift drag copies, a
// Ctrl drag moves; the tap column's Copy and Paste copy a tap function and its Clear resets it after a question;
// the Red swatch lights the switch's ring red; the switch menu (a right click) copies a switch, pastes it onto
// another and resets it after a question; a last Shift drag copies switch 3 onto switch 7.
TEST_F(DrivenFocusRun, FcSwitchDropsAndFunctionCommandsChangeTheDevicesLayout)
{
    using namespace fceditrun;
    if (!StartDriven())
        return;
    const auto log = [this] { return EditorLog(); };
    FcSteps fc(
        driver, [this](const juce::StringArray& words) { return ActWhenReady(words, kStartLimitMs); }, log,
        kStartLimitMs);
    ASSERT_TRUE(WaitForStartUpDone()) << log();
    const auto before = fc.OpenAndReadTexts();
    ASSERT_FALSE(HasFailure());
    constexpr int kSource = 3; // "Scene 3"
    constexpr int kTarget = 10; // "Tap Tempo"
    ASSERT_NE(before[kSource - 1], before[kTarget - 1]) << "the two switches show different texts";

    // A plain drag swaps the two switches' functions.
    ActWhenReady({ "drag", Switch(kSource), Switch(kTarget) }, kStartLimitMs);
    EXPECT_TRUE(fc.Shows(kTarget, before[kSource - 1]));
    EXPECT_TRUE(fc.Shows(kSource, before[kTarget - 1]));

    // What each switch shows now: switches 1, 2, 4 and 7 select their scenes.
    juce::StringArray shown;
    for (int n = 1; n <= 12; ++n)
        shown.add(fc.TextOf(n));
    const auto was = [&](int n) { return shown[n - 1]; };
    // Shift: switch 1 copied onto switch 5, switch 1 kept.
    ActWhenReady({ "drag", Switch(1), Switch(5), "shift" }, kStartLimitMs);
    EXPECT_TRUE(fc.Shows(5, was(1)));
    EXPECT_EQ(fc.TextOf(1), was(1));
    // Ctrl: switch 2 moved onto switch 6, switch 2 left without a function.
    ActWhenReady({ "drag", Switch(2), Switch(6), "ctrl" }, kStartLimitMs);
    EXPECT_TRUE(fc.Shows(6, was(2)));
    EXPECT_TRUE(fc.Shows(2, kNoFunction));

    // The tap column: Copy on switch 7 (scene 7) once its rows are read, Paste on switch 4 (scene 4), then Clear
    // there with its question.
    ASSERT_TRUE(fc.SelectScene(7, 7));
    ActWhenReady({ "click", kTapCopy }, kStartLimitMs);
    ASSERT_TRUE(fc.SelectScene(4, 4));
    ActWhenReady({ "click", kTapPaste }, kStartLimitMs);
    EXPECT_TRUE(fc.Shows(4, was(7)));
    ActWhenReady({ "click", kTapClear }, kStartLimitMs);
    ASSERT_TRUE(fc.Answer("OK")) << "Clear did not ask first";
    EXPECT_TRUE(fc.Shows(4, kNoFunction));

    // The Red swatch: switch 4's ring turns red once the device has taken the colour.
    ASSERT_NE(driver.Get(Switch(4), "ring"), kRedRing);
    ActWhenReady({ "click", kRedSwatch }, kStartLimitMs);
    juce::String ring;
    EXPECT_TRUE(driver.WaitFor(
        Switch(4), "ring", [](const juce::String& now) { return now == kRedRing; }, kStartLimitMs, &ring))
        << "switch 4's ring is " << ring << "\n"
        << log();
    EXPECT_TRUE(driver.WaitForValue(kRedSwatch, "toggle", "1", kStartLimitMs));

    // The switch menu, a right click on a switch: "Copy Switch" on switch 7, "Paste Switch" on switch 2 (whose
    // function was moved away above) once the copy has been read from the device, then "Reset Switch" there with
    // its question. Each right click selects its switch.
    ASSERT_TRUE(fc.Choose({ "click", Switch(7), "right" }, "Copy Switch"));
    ASSERT_TRUE(editortest::PollFor(
        [&] { return Announced("FC: status " + juce::String(app::kStatusFcCopySwitchEnd)); }, kStartLimitMs))
        << "the copy never ended\n"
        << log();
    ASSERT_TRUE(fc.Choose({ "click", Switch(2), "right" }, "Paste Switch"));
    EXPECT_TRUE(fc.Shows(2, was(7)));
    ASSERT_TRUE(fc.Choose({ "click", Switch(2), "right" }, "Reset Switch"));
    ASSERT_TRUE(fc.Answer("OK")) << "Reset Switch did not ask";
    EXPECT_TRUE(fc.Shows(2, kNoFunction));

    // Shift again: switch 3 (holding switch 10's function since the swap) copied onto switch 7, switch 3 kept.
    ActWhenReady({ "drag", Switch(3), Switch(7), "shift" }, kStartLimitMs);
    EXPECT_TRUE(fc.Shows(7, was(3)));
    EXPECT_EQ(fc.TextOf(3), was(3));
    EXPECT_EQ(QuitAndWait(), 0) << log();
}
