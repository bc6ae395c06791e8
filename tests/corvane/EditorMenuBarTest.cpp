#include "DrivenEditor.h"
#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace
{
// A title of the menu bar as the driver reads it ("<title>|x y w h", "|open" after it while its menu shows).
struct BarTitle
{
    juce::String text;
    juce::Rectangle<int> area;
    bool open = false;
};

std::vector<BarTitle> TitlesOf(const juce::StringArray& values)
{
    std::vector<BarTitle> titles;
    for (const auto& value : values)
    {
        const auto parts = juce::StringArray::fromTokens(value, "|", "");
        const auto numbers = juce::StringArray::fromTokens(parts[1], " ", "");
        titles.push_back({ parts[0],
                           { numbers[0].getIntValue(), numbers[1].getIntValue(), numbers[2].getIntValue(),
                             numbers[3].getIntValue() },
                           parts[2] == "open" });
    }
    return titles;
}

// The titles whose menus show, joined by commas; empty while none does.
juce::String OpenTitles(const std::vector<BarTitle>& titles)
{
    juce::StringArray open;
    for (const auto& title : titles)
        if (title.open)
            open.add(title.text);
    return open.joinIntoString(", ");
}
}

// The running editor's menus from the keyboard: a click on the bar's "Preset" opens its menu, each right arrow
// opens the next menu along the bar until "Help", and Escape closes it. The click and the keys are the display's
// input, each given once when the editor is in the state it needs; the driver tells that state and what each did.
TEST_F(DrivenFocusRun, MenuBarOpensEachMenu)
{
    if (!StartDriven() || !FindMainForInput())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();

    // Keys go to the window with the display's focus, and the editor's menus close when another window takes it:
    // the window manager's part of a player's click on the window gives it.
    Act({ "front", "Corvane" });
    const auto active = [&] { return driver.WaitForValue("grid", "active", "1", kStartLimitMs); };
    ASSERT_TRUE(active()) << "the main window never had the display's focus\n" << EditorLog();

    std::vector<BarTitle> titles;
    const auto readTitles = [&] {
        const auto reply = driver.Ask({ "titles", "Corvane" });
        titles = TitlesOf(reply.values);
        return reply.ok;
    };
    ASSERT_TRUE(driver.Poll(readTitles, kStartLimitMs)) << "the main window showed no menu bar";
    const juce::StringArray expected { "Preset", "Block", "Tools", "Settings", "Help" };
    juce::StringArray shown;
    for (const auto& title : titles)
        shown.add(title.text);
    ASSERT_EQ(shown.joinIntoString(", "), expected.joinIntoString(", "));
    ASSERT_EQ(OpenTitles(titles), "") << "a menu showed before the bar was clicked";

    // Waits until the open menu changes from was, and answers the one then open.
    const auto nextOpen = [&](const juce::String& was) {
        juce::String open = was;
        driver.Poll(
            [&] {
                open = readTitles() ? OpenTitles(titles) : was;
                return open != was;
            },
            kStartLimitMs);
        return open;
    };

    // The click, then the pointer rests in the screen's corner: over the bar it would take the open menu back to
    // the title under it, over the menu it would highlight an item.
    editortest::ClickAt(display, titles[0].area.getCentre());
    const auto corner = juce::Point<int>(DisplayWidth(display, DefaultScreen(display)) - 1,
                                         DisplayHeight(display, DefaultScreen(display)) - 1);
    XTestFakeMotionEvent(display, -1, corner.x, corner.y, CurrentTime);
    XFlush(display);
    ASSERT_EQ(nextOpen(""), "Preset") << "the click on \"Preset\" opened no menu\n" << EditorLog();

    // A key given on the display reaches the open menu when the main window holds the display's keyboard focus (the
    // server gives the key to that window), the window gives keys to the newest menu (the modal one), and the menu
    // closed before it has been taken down (taking it down gives the keyboard back to the main window, in a later
    // turn of the editor's message loop). Right moves to the bar's next menu while the menu highlights no item (on an
    // item with a submenu it opens the submenu).
    const juce::StringArray readyRoute { "Corvane", "menu", "settled" };
    juce::StringArray route;
    juce::String highlighted;
    const auto readyForKeys = [&] {
        return driver.Poll(
            [&] {
                route = driver.Ask({ "keyroute" }).values;
                const auto reply = driver.Ask({ "highlighted" });
                highlighted = reply.values.joinIntoString("");
                return route == readyRoute && reply.ok && reply.values.isEmpty();
            },
            kStartLimitMs);
    };
    for (int index = 1; index < expected.size(); ++index)
    {
        ASSERT_TRUE(readyForKeys()) << "the " << expected[index - 1] << " menu was not ready for a key: keys went to "
                                    << route.joinIntoString(", ") << ", highlighted " << highlighted << "\n"
                                    << EditorLog();
        editortest::PressKey(display, XK_Right);
        ASSERT_EQ(nextOpen(expected[index - 1]), expected[index]) << "Right on the " << expected[index - 1] << " menu\n"
                                                                  << EditorLog();
    }

    ASSERT_TRUE(readyForKeys()) << "the Help menu was not ready for a key: keys went to " << route.joinIntoString(", ")
                                << ", highlighted " << highlighted << "\n"
                                << EditorLog();
    editortest::PressKey(display, XK_Escape);
    EXPECT_EQ(nextOpen("Help"), "") << "Escape did not close the Help menu";
    EXPECT_FALSE(driver.Ask({ "windows" }).values.contains("(menu)")) << "a menu still showed after Escape";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
