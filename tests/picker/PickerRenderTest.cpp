#include "PickerFixture.h"
#include "emulator/KestrelEmulator.h"
#include <cstdlib>

using namespace pickertest;

namespace
{
class PickerRender : public PickerFixture
{
protected:
    // The emulated Kestrel's preset names as picker items, numbered from 000.
    TestItems DevicePresets()
    {
        juce::StringArray names;
        emulator::KestrelEmulator device;
        device.WithState([&](emulator::DeviceState& state) {
            for (const auto& preset : state.presets)
                names.add(preset.name);
        });
        return TestItems(names.size(), [&](int i) { return names[i]; });
    }

    int FilledCells() const
    {
        int n = 0;
        for (int i = 0; i < picker->GetControls().GetList()->cells.size(); ++i)
            n += picker->GetControls().GetList()->ItemAt(i)->IsBlank() ? 0 : 1;
        return n;
    }

    // Runs the message loop until the condition holds or a bounded number of turns has passed.
    template <typename Condition>
    bool RunUntil(Condition done)
    {
        for (int turn = 0; turn < 200 && !done(); ++turn)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        return done();
    }
};
}

TEST_F(PickerRender, TypedSearchNarrowsTheDevicePresetsAndReturnAccepts)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    auto presets = DevicePresets();
    ASSERT_EQ(presets.items.size(), 512);
    const auto wanted = presets.items[37]->name.upToFirstOccurrenceOf(" ", false, false); // one word of a factory name
    ASSERT_TRUE(wanted.isNotEmpty());

    owner.setVisible(true);
    picker->Show(&listener, presets.items, {}, 0, true, {});
    EXPECT_EQ(FilledCells(), 512);

    // Snapshot: overlay over the window, the dialog and the list surface in the skin's colours.
    const auto image = owner.createComponentSnapshot(owner.getLocalBounds(), true, 1.0f);
    const auto& v = picker->GetControls().GetSkinValues();
    EXPECT_EQ(image.getPixelAt(5, 5).getAlpha(), v.overlayColor.getAlpha());
    EXPECT_EQ(image.getPixelAt(470, 95).getARGB(), v.titleBarColor.getARGB()) << "title strip";
    EXPECT_EQ(image.getPixelAt(30, 150).getARGB(), v.viewportColor.getARGB()) << "list surface padding";
    EXPECT_EQ(image.getPixelAt(30, 147).getARGB(), v.barEdgeColor.getARGB()) << "the surface's top edge";
    EXPECT_TRUE(picker->GetControls().GetList()->cells[0]->getBounds().getWidth() >= 232);

    // Type the name into the search field, a character at a time; the list follows every character.
    auto* search = picker->GetControls().GetSearchField();
    juce::String typed;
    for (auto c : wanted)
    {
        auto* editor = search->GetEditor();
        if (editor == nullptr) // without a focused window the field commits after each change
        {
            ASSERT_TRUE(picker->keyPressed(juce::KeyPress(juce::KeyPress::F3Key)));
            editor = search->GetEditor();
            ASSERT_NE(editor, nullptr);
            editor->moveCaretToEnd();
        }
        editor->insertTextAtCaret(juce::String::charToString(c));
        typed += juce::String::charToString(c);
        int expected = 0;
        for (const auto* item : presets.items)
            expected += item->name.containsIgnoreCase(typed) ? 1 : 0;
        EXPECT_TRUE(RunUntil([&] { return FilledCells() == expected; })) << typed << ": " << FilledCells();
    }
    RunUntil([] { return false; }); // pending commits
    EXPECT_EQ(picker->GetSearchText(), wanted);
    EXPECT_GE(FilledCells(), 1);
    EXPECT_LT(FilledCells(), 512);
    for (int i = 0; i < picker->GetControls().GetList()->cells.size(); ++i)
        if (const auto* item = picker->GetControls().GetList()->ItemAt(i); !item->IsBlank())
        {
            EXPECT_TRUE(item->name.containsIgnoreCase(wanted)) << item->name;
        }

    // Highlight the first match and accept it with Return.
    clock.Advance(500);
    auto* list = picker->GetControls().GetList();
    list->keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    if (list->GetSelectedIndices().isEmpty())
    {
        list->SetCellSelected(0, true, true, false);
    }
    const auto highlighted = list->ItemAt(list->GetSelectedIndices().getFirst())->number;
    ASSERT_TRUE(list->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    ASSERT_TRUE(RunUntil([&] { return !listener.messages.empty(); }));
    EXPECT_EQ(listener.messages[0].state, PickerAccepted);
    EXPECT_EQ(listener.messages[0].ids, juce::Array<int>({ highlighted }));
    EXPECT_TRUE(presets.items[highlighted]->name.containsIgnoreCase(wanted));
    picker->Close();
}
