#include "PickerFixture.h"
#include "support/Display.h"
#include "support/QuietXErrors.h"

using namespace pickertest;

namespace
{
const char* const kAmpNames[] = { "Brit Plexi 50", "Cali Mk V",  "Tweed Bass",  "Tweed Champ",
                                  "Tweed Deluxe",  "USA Clean",  "Tweed Lead",  "Class-A 30",
                                  "Tweed Twin",    "Hot Rod 50", "Deluxe Verb", "Fuzzy Rhythm" };

// The picker in a window on the desktop, where the keyboard focus is real: keys go to the focused component, as the
// window's peer delivers them.
class PickerSearch : public PickerFixture
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        owner.addToDesktop(0);
        owner.setVisible(true);
        owner.toFront(true);
    }
    void TearDown() override
    {
        if (owner.isOnDesktop())
            owner.removeFromDesktop();
    }

    // Runs the message loop until done() holds, at most ten seconds of real time.
    static bool WaitFor(const std::function<bool()>& done)
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (!done() && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        return done();
    }

    void ShowAmps()
    {
        TestItems items(12, [](int i) { return juce::String(kAmpNames[i]); });
        picker->Show(&listener, items.items, {}, 0, false, {});
    }

    juce::TextEditor* SearchEditor() const { return picker->GetControls().GetSearchField()->GetEditor(); }
    bool SearchHasTheKeys() const { return SearchEditor() != nullptr && SearchEditor()->hasKeyboardFocus(false); }

    // One key as the window's peer delivers it: to the focused component, then up its parents.
    void Press(const juce::KeyPress& key)
    {
        ASSERT_NE(owner.getPeer(), nullptr);
        owner.getPeer()->handleKeyPress(key);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    }
    // A left click at the component's centre as the window's peer delivers it: the pointer moves there, the button
    // goes down and up.
    void Click(juce::Component& component)
    {
        auto* peer = owner.getPeer();
        ASSERT_NE(peer, nullptr);
        const auto at =
            peer->globalToLocal(component.localPointToGlobal(component.getLocalBounds().getCentre()).toFloat());
        for (const auto buttons :
             { juce::ModifierKeys(), juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), juce::ModifierKeys() })
            peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at, buttons,
                                   juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                   juce::Time::currentTimeMillis());
    }
    void Type(const juce::String& text)
    {
        for (const auto c : text)
            Press(juce::KeyPress(static_cast<int>(c), {}, c));
    }

    juce::StringArray ShownNames() const
    {
        juce::StringArray names;
        auto* list = picker->GetControls().GetList();
        for (int i = 0; i < list->cells.size(); ++i)
            if (!list->ItemAt(i)->IsBlank())
                names.add(list->ItemAt(i)->name);
        return names;
    }
};
}

// The search field has the keys as soon as the picker opens and keeps them while a name is typed: typing "tweed"
// leaves the tweed amps.
TEST_F(PickerSearch, TypingAfterOpeningSearchesWithEveryLetter)
{
    ShowAmps();
    ASSERT_TRUE(WaitFor([&] { return SearchHasTheKeys(); })) << "the search field has the keys at once";
    for (const auto prefix : { "t", "tw", "twe", "twee", "tweed" })
    {
        Type(juce::String(prefix).getLastCharacters(1));
        EXPECT_TRUE(SearchHasTheKeys()) << "after " << prefix;
        EXPECT_EQ(picker->GetSearchText(), prefix);
    }
    EXPECT_EQ(ShownNames(),
              juce::StringArray({ "Tweed Bass", "Tweed Champ", "Tweed Deluxe", "Tweed Lead", "Tweed Twin" }));
}

// A click on a cell found by the search chooses that cell: the search field closing on the click keeps the list.
TEST_F(PickerSearch, AClickOnAFoundCellChoosesIt)
{
    ShowAmps();
    ASSERT_TRUE(WaitFor([&] { return SearchHasTheKeys(); }));
    Type("champ");
    ASSERT_EQ(ShownNames(), juce::StringArray({ "Tweed Champ" }));
    clock.Advance(500); // past the guard against the click that opened the picker
    // The press moves the keys to the list first, as a real click does.
    picker->GetControls().GetList()->grabKeyboardFocus();
    PressCellInBurst(0, 1);
    ASSERT_TRUE(WaitFor([&] { return !listener.messages.empty(); }));
    EXPECT_EQ(listener.messages.back().state, PickerAccepted);
    EXPECT_EQ(listener.messages.back().ids, juce::Array<int>({ 3 }));
}

// The first click in a freshly opened picker chooses the clicked cell, not the current one: the search field closing
// on the click, its text unchanged, leaves the list as it is.
TEST_F(PickerSearch, TheFirstClickChoosesTheClickedCellNotTheCurrentOne)
{
    ShowAmps();
    ASSERT_TRUE(WaitFor([&] { return SearchHasTheKeys(); }));
    clock.Advance(500); // past the guard against the click that opened the picker
    Click(*picker->GetControls().GetList()->cells[5]);
    ASSERT_TRUE(WaitFor([&] { return !listener.messages.empty(); }));
    EXPECT_EQ(listener.messages.back().state, PickerAccepted);
    EXPECT_EQ(listener.messages.back().ids, juce::Array<int>({ 5 })) << "USA Clean, not the current Brit Plexi 50";
}

// Once the list has the keys (Return in the search field), a letter starts a new search, and Escape leaves the picker
// from the search field as from the list.
TEST_F(PickerSearch, LettersTypedOnTheListSearchAndEscapeCancels)
{
    ShowAmps();
    ASSERT_TRUE(WaitFor([&] { return SearchHasTheKeys(); }));
    Type("cali");
    Press(juce::KeyPress(juce::KeyPress::returnKey));
    ASSERT_TRUE(WaitFor([&] { return picker->GetControls().GetList()->hasKeyboardFocus(true); }));
    EXPECT_EQ(ShownNames(), juce::StringArray({ "Cali Mk V" }));

    Type("u");
    EXPECT_TRUE(SearchHasTheKeys());
    EXPECT_EQ(picker->GetSearchText(), "caliu");
    Press(juce::KeyPress(juce::KeyPress::escapeKey));
    ASSERT_TRUE(WaitFor([&] { return !listener.messages.empty(); }));
    EXPECT_EQ(listener.messages.back().state, PickerCancelled);
}
