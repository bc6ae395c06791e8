/*
 * Drives the song and setlist dialog without a user and checks its menus, its picker, its layout
 * and the values it writes to an emulated device. Replies handed to the dialog's conversation set
 * up what it takes the device to hold; scripted prompts answer its menus, and a synthetic mouse
 * press chooses in the picker. Writes then go through the engine, and Stored waits for them before
 * it looks into the emulator. Songs and setlists count from 0 in the code but often from 1 in
 * menus, texts and slots, which many expectations turn on. The plain TEST cases check the text and
 * item helpers without a dialog.
 */
#include "emulator/EmulatorEngineFixture.h"
#include "app/UiPrompts.h"
#include "setlists/songs/SectionChoices.h"
#include "setlists/songs/SongPickerItems.h"
#include "setlists/songs/SongSetListDlg.h"
#include "setlists/songs/SongsModel.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"

using namespace setlists;

namespace
{
// Menus answered from a script that keep the texts and ticks of every menu shown; nothing else is asked.
struct MenuRecordingPrompts : app::UiPrompts
{
    void ShowMessage(Icon, const juce::String&, const juce::String&, juce::Component*, Primary) override {}
    // The refusals here and in the next two prompts make an action that asks first end as if the
    // user had cancelled.
    bool AskOkCancel(Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                     juce::Component*, Primary) override
    {
        return false;
    }
    Answer AskYesNoCancel(Icon, const juce::String&, const juce::String&, const juce::String&, const juce::String&,
                          juce::Component*, Primary) override
    {
        return Answer::Cancel;
    }
    bool ChooseFile(ChooserMode, const juce::String&, const juce::File&, const juce::String&, juce::File&) override
    {
        return false;
    }
    // The menu is recorded before an answer is looked for, so a test also sees menus it scripted
    // no answer for. Answers are item ids, used up in order; with none left the result is 0, which
    // JUCE also returns for a menu dismissed without a choice.
    int ShowMenu(const juce::PopupMenu& menu, juce::Component*) override
    {
        std::vector<std::pair<juce::String, bool>> items;
        // Separators and headers have the id 0 and are left out, so positions in the recorded list
        // count the real entries.
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            if (it.getItem().itemID != 0)
                items.emplace_back(it.getItem().text, it.getItem().isTicked);
        menus.push_back(items);
        if (menuAnswers.empty())
            return 0;
        const int answer = menuAnswers.front();
        menuAnswers.pop_front();
        return answer;
    }
    std::deque<int> menuAnswers;
    std::vector<std::vector<std::pair<juce::String, bool>>> menus;
};

// The dialog built with the editor skin (for its song picker) over one emulated Kestrel, on a manual clock.
class SongSetListSlots : public emutest::EmulatorThroughEngine
{
protected:
    SongSetListSlots()
    {
        // The dialog is given a pointer to this manager, so the skin is loaded before the dialog
        // is constructed.
        const auto loaded = skin::LoadEditorSkin(skinManager);
        EXPECT_TRUE(loaded.wasOk()) << loaded.getErrorMessage();
        SongDialogLinks links;
        links.skin = &skinManager;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.launcher = &launcher;
        dialog = std::make_unique<SongSetListDlg>(links);
        // No test here goes through an identification of the device, so the codec's model is set
        // by hand.
        dialog->Conversation().GetCodec().model = 16;
    }

    // Builds the answer a device would give for one parameter. Numbers travel in integerValue and
    // names in text, so the replies that carry a name pass 0 as their value.
    static comm::ParamValueEntry Reply(juce::uint32 paramId, int value, const juce::String& text = {})
    {
        comm::ParamValueEntry entry;
        entry.effectId = 1;
        entry.parameterId = static_cast<juce::uint16>(paramId);
        entry.integerValue = value;
        entry.text = text;
        return entry;
    }

    float Stored(juce::uint32 id)
    {
        // The engine carries out the dialog's writes later, so looking at once could still find
        // the old value.
        testsupport::WaitUntilEngineIdle(*engine, 20000);
        // An absent parameter gives 0, the same as an empty slot or the default scene; -1 remains
        // if the state was not visited.
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& values = state.deviceBlocks[1].values[0];
            const auto found = values.find(static_cast<int>(id));
            value = found != values.end() ? found->second : 0.0f;
        });
        return value;
    }

    // A click on the picker's cell at a position of its list, past the guard against the opening click.
    void PressPickerCell(int index)
    {
        // The clock moves when told to, so without this step the press would fall within the
        // guard's time and be ignored.
        clock.Advance(500);
        auto* list = dialog->Widgets().GetSongPicker().GetControls().GetList();
        // A failed ASSERT leaves this helper but not the test that called it, whose later
        // expectations still run.
        ASSERT_NE(list, nullptr);
        auto* cell = list->cells[index];
        ASSERT_NE(cell, nullptr);
        const auto at = cell->getLocalBounds().getCentre().toFloat();
        const auto time = juce::Time::getCurrentTime();
        const juce::MouseEvent press(juce::Desktop::getInstance().getMainMouseSource(), at,
                                     juce::ModifierKeys::leftButtonModifier, juce::MouseInputSource::defaultPressure,
                                     0.0f, 0.0f, 0.0f, 0.0f, cell, cell, time, at, time, 1, false);
        cell->mouseDown(press);
        // No message loop runs during the press, so pending notifications are delivered by hand.
        // The order follows the click outwards, from cell to list to picker, because each level
        // has something to pass on after the one inside it has reported.
        cell->dispatchPendingMessages();
        list->dispatchPendingMessages();
        dialog->Widgets().GetSongPicker().dispatchPendingMessages();
    }

    skin::SkinManager skinManager;
    MenuRecordingPrompts prompts;
    app::RecordingLauncher launcher;
    // Declared last and therefore destroyed first, since it was given pointers to the skin
    // manager, the prompts and the launcher above.
    std::unique_ptr<SongSetListDlg> dialog;
};
}

TEST(SongPickerItems, NumbersNamesAndCurrentItem)
{
    const auto items =
        SongPickerItems([](int song) { return song == 11 ? juce::String("Encore    ") : juce::String(); });
    ASSERT_EQ(items.size(), 128u);
    // The text shown counts from 1 and the item's number from 0, so song 11 reads 012. The blanks
    // that pad the name are gone.
    EXPECT_EQ(items[11].numberText, "012  ");
    EXPECT_EQ(items[11].name, "Encore");
    EXPECT_EQ(items[11].number, 11);
    EXPECT_EQ(items[127].numberText, "128  ");
    EXPECT_EQ(items[1].backgroundColour, juce::Colour(0xFFD5D5D5));
    EXPECT_EQ(items[2].backgroundColour, juce::Colour(0xFFE2E2E2));

    struct Case
    {
        int slot;
        int value;
        int current;
    };
    // A slot stores the song number plus 1, so 12 selects item 11 and 128 item 127. The value 0 is
    // an empty slot and 129 lies past the last song, so neither has a current item. Slot 32 is
    // past the last slot, 31, and gives -1 although 12 is a valid song.
    for (const auto& c :
         { Case { 3, 12, 11 }, Case { 3, 0, -1 }, Case { 3, 129, -1 }, Case { 32, 12, -1 }, Case { 0, 128, 127 } })
        EXPECT_EQ(SongPickerCurrentItem(c.slot, c.value), c.current) << c.slot << " " << c.value;
}

// "Select Song..." on a slot opens the picker on the slot's song with the prompt as its heading; the song picked
// is written to the slot of the active setlist.
TEST_F(SongSetListSlots, SlotMenuPicksTheSlotsSong)
{
    // The active setlist counts from 0, so 1 makes the second one active. Its slot 3 then gets the
    // value 12, which is song 11.
    dialog->Conversation().Replies().getInteger.Deliver(Reply(kActiveSetlistId, 1));
    dialog->Conversation().Replies().getInteger.Deliver(Reply(SlotId(1, 3), 12));
    dialog->Conversation().Replies().value.Deliver(Reply(SongNameId(20), 0, "Closer"));
    dialog->Widgets().GetSetListTable().selectRow(3);
    // The answer is queued beforehand, because ShowSlotMenu goes from the menu to the opened
    // picker in one call.
    prompts.menuAnswers = { 2 };
    dialog->ShowSlotMenu();
    ASSERT_EQ(prompts.menus.size(), 1u);
    EXPECT_EQ(prompts.menus[0],
              (std::vector<std::pair<juce::String, bool>> { { "Delete", false }, { "Select Song...", false } }));
    auto& picker = dialog->Widgets().GetSongPicker();
    ASSERT_TRUE(picker.isVisible());
    ASSERT_EQ(picker.GetItems().size(), 128);
    EXPECT_EQ(picker.GetItems()[20]->name, "Closer");
    ASSERT_NE(picker.GetControls().GetTitleLabel(), nullptr);
    EXPECT_EQ(picker.GetControls().GetTitleLabel()->getText(), "Select a song to add to the set list:");
    EXPECT_TRUE(picker.GetControls().GetTitleLabel()->isVisible());
    ASSERT_NE(picker.GetControls().GetList(), nullptr);
    const auto selected = picker.GetControls().GetList()->GetSelectedIndices();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(picker.GetControls().GetList()->ItemAt(selected[0])->number, 11) << "the slot's song is the current item";

    PressPickerCell(20);
    EXPECT_FALSE(picker.isVisible());
    // Cell 20 is song 20, stored as 21 because 0 is kept for an empty slot.
    EXPECT_EQ(Stored(SlotId(1, 3)), 21.0f);
    EXPECT_EQ(Stored(SlotId(0, 3)), 0.0f) << "only the active setlist's slot";
}

// Without a selected slot there is no slot menu; "Delete" empties the slot through the worker.
TEST_F(SongSetListSlots, SlotMenuNeedsASlotAndDeletes)
{
    // The first call opens no menu and so takes no answer; this 1 is still queued for the second
    // call, where it chooses "Delete".
    prompts.menuAnswers = { 1 };
    dialog->ShowSlotMenu();
    EXPECT_TRUE(prompts.menus.empty());
    dialog->PickSlotSong();
    EXPECT_FALSE(dialog->Widgets().GetSongPicker().isVisible());

    dialog->Widgets().GetSetListTable().selectRow(5);
    dialog->ShowSlotMenu();
    // This covers the start of the job; how the later slots move up is checked in the job tests.
    EXPECT_TRUE(dialog->IsJobRunning());
}

// The setlist chooser names the four setlists and ticks the active one; the number field selects by number and
// ignores an entry outside 1 to 4.
TEST_F(SongSetListSlots, SetlistChooserAndNumberSelectTheActiveSetlist)
{
    dialog->Conversation().Replies().getInteger.Deliver(Reply(kActiveSetlistId, 1));
    dialog->Conversation().Replies().value.Deliver(Reply(SetlistNameId(2), 0, "Festival"));
    // Item ids start at 1 and setlists at 0, so answer 3 makes setlist 2 active, the one named
    // "Festival".
    prompts.menuAnswers = { 3 };
    dialog->ShowSetlistMenu();
    ASSERT_EQ(prompts.menus.size(), 1u);
    const std::vector<std::pair<juce::String, bool>> expected {
        { "Setlist 1: ", false }, { "Setlist 2: ", true }, { "Setlist 3: Festival", false }, { "Setlist 4: ", false }
    };
    EXPECT_EQ(prompts.menus[0], expected);
    EXPECT_EQ(Stored(kActiveSetlistId), 2.0f);

    // The rows build on one another: "4" stores 3, the empty text and "9" must leave that 3 alone,
    // and "1" then stores 0. Reordering them changes what the middle two have to show.
    for (const auto& [typed, stored] :
         { std::pair<const char*, float> { "4", 3.0f }, { "", 3.0f }, { "9", 3.0f }, { "1", 0.0f } })
    {
        // The synchronous notification runs the field's change handler inside setText, so the
        // write is under way before Stored starts to wait.
        dialog->Widgets().GetSetlistNumberField().setText(typed, juce::sendNotificationSync);
        EXPECT_EQ(Stored(kActiveSetlistId), stored) << typed;
    }
}

TEST(SectionChoices, SceneEntriesAndPresetRows)
{
    const std::vector<std::pair<juce::String, int>> unnamed { { "S1", 1 }, { "S2", 2 }, { "S3", 3 },
                                                              { "S4", 4 }, { "S5", 5 }, { "S6", 6 },
                                                              { "S7", 7 }, { "S8", 8 }, { "Default", 0 } };
    PresetSummary summary;
    std::array<juce::uint8, PresetSummary::kSize> payload {};
    const char intro[] = "  Intro ";
    // Eight characters are copied, without the closing zero. The bytes after them are already 0,
    // which leaves the second scene without a name.
    std::copy(intro, intro + 8, payload.begin() + PresetSummary::kSceneNamesOffset);
    summary.Store(payload.data(), payload.size());
    // Without a summary the entries are bare numbers. With one, the colon appears even for a scene
    // that has no name, giving "S2:". The values are the same either way: 1 to 8, then 0 for the
    // default at the end.
    for (const PresetSummary* known : std::initializer_list<const PresetSummary*> { nullptr, &summary })
    {
        const auto choices = SceneChoices(known);
        ASSERT_EQ(choices.size(), 9u);
        for (size_t i = 0; i < choices.size(); ++i)
            EXPECT_EQ(choices[i].value, unnamed[i].second);
        EXPECT_EQ(choices[0].text, known == nullptr ? "S1" : "S1: Intro");
        EXPECT_EQ(choices[1].text, known == nullptr ? "S2" : "S2:");
        EXPECT_EQ(choices[8].text, "Default");
    }

    // Three presets with two names give 1 + 3 = 4 rows, as "None" comes first; the third preset
    // keeps its row with an empty name.
    const auto rows = PresetPickerItems({ "Clean  ", "Lead" }, 3, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "None");
    EXPECT_EQ(rows[0].number, 0);
    EXPECT_EQ(rows[1].numberText, "1");
    EXPECT_EQ(rows[1].name, "Clean");
    EXPECT_EQ(rows[3].number, 3);
    EXPECT_EQ(rows[3].name, "");
    // With base 0 the first preset shows as 0, padded to the four digits that the highest number,
    // 1023, needs.
    EXPECT_EQ(PresetPickerItems({}, 1024, 0)[1].numberText, "0000");
}

// A section's boxes read as words, the preset numbered as its picker numbers it.
TEST(SectionChoices, SectionBoxesSayPresetAndScene)
{
    const struct
    {
        int value, presetCount, base;
        const char* text;
    } presets[] = {
        { 1, 512, 0, "Preset 000" }, { 13, 512, 1, "Preset 013" }, { 1, 1024, 0, "Preset 0000" },
        { 3, 3, 1, "Preset 3" },     { 0, 512, 0, "No preset" },   { -1, 512, 1, "No preset" },
    };
    // The number shown is value - 1 + base: 13 with base 1 reads 013, while 1 with base 0 reads
    // 000. Zero and negative values both mean no preset.
    for (const auto& p : presets)
    {
        EXPECT_EQ(SectionPresetText(p.value, p.presetCount, p.base), p.text) << p.value;
        // The picker's row 0 is "None", and -1 would index outside the rows, so the comparison is
        // for real presets.
        if (p.value < 1)
            continue;
        EXPECT_EQ(SectionPresetText(p.value, p.presetCount, p.base),
                  "Preset " + PresetPickerItems({}, p.presetCount, p.base)[(size_t) p.value].numberText)
            << "as the picker numbers it";
    }
    const std::pair<int, const char*> scenes[] = {
        { 1, "Scene 1" }, { 2, "Scene 2" }, { 8, "Scene 8" }, { 0, "Default" }
    };
    for (const auto& [value, text] : scenes)
        EXPECT_EQ(SectionSceneText(value), text) << value;
    EXPECT_EQ(SectionSceneText(0), SceneChoices(nullptr).back().text) << "the box names the default as its menu does";
}

// An unnamed song or set list slot reads "<EMPTY>", as an empty slot does everywhere else in the editor.
TEST(SectionChoices, UnnamedSongsReadAsEmptySlots)
{
    const std::pair<const char*, const char*> names[] = { { "", "<EMPTY>" },
                                                          { "   ", "<EMPTY>" },
                                                          { " Intro ", "Intro" } };
    // Blanks are trimmed before the name is tested for being empty, so a name made of blanks
    // counts as unnamed too.
    for (const auto& [name, text] : names)
        EXPECT_EQ(SongsModel::NameText(name), text) << "'" << name << "'";
}

// A section's scene comes from the menu of its preset's scenes, its preset from the picker; both are written to
// the current song's section on the device. Without a song neither opens.
TEST_F(SongSetListSlots, SectionPresetAndSceneAreChosen)
{
    dialog->SelectSong(-1);
    // With no current song this answer is never taken; it is there so that a menu opened by
    // mistake would be answered and recorded.
    prompts.menuAnswers = { 1 };
    dialog->ChooseSectionScene(1);
    dialog->ChooseSectionPreset(1);
    EXPECT_TRUE(prompts.menus.empty());
    EXPECT_FALSE(dialog->Widgets().GetSongPicker().isVisible());

    dialog->SelectSong(2);
    dialog->Conversation().Replies().getInteger.Deliver(Reply(SectionPresetId(2, 1), 12));
    dialog->Conversation().Replies().getInteger.Deliver(Reply(SectionSceneId(2, 1), 6));
    // The ninth entry is "Default", whose value is 0: an answer is the entry's place in the menu,
    // not the scene number to be stored.
    prompts.menuAnswers = { 9 };
    dialog->ChooseSectionScene(1);
    ASSERT_EQ(prompts.menus.size(), 1u);
    ASSERT_EQ(prompts.menus[0].size(), 9u);
    EXPECT_EQ(prompts.menus[0][5], std::make_pair(juce::String("S6"), true));
    EXPECT_EQ(prompts.menus[0][8], std::make_pair(juce::String("Default"), false));
    EXPECT_EQ(Stored(SectionSceneId(2, 1)), 0.0f);

    dialog->ChooseSectionPreset(1);
    auto& picker = dialog->Widgets().GetSongPicker();
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.GetControls().GetTitleLabel()->getText(), "Select the preset of section 2:");
    ASSERT_NE(picker.GetControls().GetList(), nullptr);
    const auto selected = picker.GetControls().GetList()->GetSelectedIndices();
    ASSERT_EQ(selected.size(), 1);
    // Preset rows carry the stored value itself, since row 0 is "None". The same picker's song
    // items carry one less than the slot's value, so cell 5 below writes 5, where a song would be
    // written as 6.
    EXPECT_EQ(picker.GetControls().GetList()->ItemAt(selected[0])->number, 12);
    PressPickerCell(5);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(Stored(SectionPresetId(2, 1)), 5.0f);
    EXPECT_EQ(Stored(SectionPresetId(1, 1)), 0.0f) << "only the current song's section";
}

// The help link opens the songs and setlists manual page.
TEST_F(SongSetListSlots, HelpLinkOpensTheManualPage)
{
    auto& link = dialog->Widgets().GetHelpLink();
    EXPECT_TRUE(link.isVisible());
    EXPECT_FALSE(link.getWantsKeyboardFocus());
    link.onClick();
    EXPECT_EQ(launcher.opened, juce::StringArray("https://www.quillon.example/corvane/manual/songs-and-setlists"));
}

// With the editor skin every widget sits where its "SongSetListDlg" section puts it, inside the dialog's panel;
// the section rows step down by the section's row step, and the tables' rows have its row height.
TEST_F(SongSetListSlots, WidgetsSitWhereTheSkinPutsThem)
{
    const auto panel = dialog->getLocalBounds();
    std::vector<std::pair<juce::String, juce::Component*>> widgets = {
        { "songs", &dialog->Widgets().GetSongsTable() },
        { "setlist", &dialog->Widgets().GetSetListTable() },
        { "search", &dialog->Widgets().GetSearchField() },
        { "song number", &dialog->Widgets().GetSongNumberField() },
        { "song name", &dialog->Widgets().GetSongNameField() },
        { "setlist name", &dialog->Widgets().GetSetlistNameField() },
        { "setlist number", &dialog->Widgets().GetSetlistNumberField() },
        { "setlists arrow", &dialog->Widgets().GetSetlistsArrow() },
        { "songs arrow", &dialog->Widgets().GetSongsArrow() },
        { "setlist arrow", &dialog->Widgets().GetSetlistNumberArrow() },
        { "progress", &dialog->Widgets().GetProgressBar() },
        { "help", &dialog->Widgets().GetHelpLink() },
    };
    for (int i = 0; i < 4; ++i)
        widgets.emplace_back("setlist button " + juce::String(i + 1), &dialog->Widgets().GetActiveSetButton(i));
    for (int k = 0; k < 6; ++k)
    {
        const auto row = " " + juce::String(k + 1);
        widgets.emplace_back("test" + row, &dialog->Widgets().GetTestButton(k));
        widgets.emplace_back("section name" + row, &dialog->Widgets().GetSectionNameField(k));
        widgets.emplace_back("preset" + row, &dialog->Widgets().GetPresetChoice(k));
        widgets.emplace_back("scene" + row, &dialog->Widgets().GetSceneChoice(k));
        widgets.emplace_back("preset name" + row, &dialog->Widgets().GetPresetNameLabel(k));
        widgets.emplace_back("scene name" + row, &dialog->Widgets().GetSceneNameLabel(k));
    }
    // Each widget is paired with a label, so a failure tells which one is out of place.
    for (const auto& [name, widget] : widgets)
    {
        // A widget that was never placed has an empty rectangle at the origin, which the
        // containment check alone would accept.
        EXPECT_FALSE(widget->getBounds().isEmpty()) << name;
        EXPECT_TRUE(panel.contains(widget->getBounds())) << name;
    }
    // The height of 832 is exactly 32 rows of 26, the row height checked below.
    EXPECT_EQ(dialog->Widgets().GetSongsTable().getBounds(), juce::Rectangle<int>(441, 71, 232, 832));
    EXPECT_EQ(dialog->Widgets().GetTestButton(0).getBounds(), juce::Rectangle<int>(711, 131, 27, 26));
    // Rows are 58 apart, so the sixth button sits at 131 + 290 = 421.
    EXPECT_EQ(dialog->Widgets().GetTestButton(5).getBounds(), juce::Rectangle<int>(711, 131 + 5 * 58, 27, 26));
    EXPECT_EQ(dialog->Widgets().GetSceneNameLabel(2).getY(), 159 + 2 * 58);
    EXPECT_EQ(dialog->Widgets().GetSetListTable().getRowHeight(), 26);
    EXPECT_EQ(dialog->Widgets().GetSongsTable().getRowHeight(), 26);
}
