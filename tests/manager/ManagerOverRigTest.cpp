#include "ManagerOverRig.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "support/RepaintRecorder.h"

using managerrig::ManagerOverRig;

TEST_F(ManagerOverRig, IsBuiltHiddenAndClosedWithTheOtherDialogs)
{
    Connect();
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(manager->getName(), "TulvarManageDialog");
    EXPECT_EQ(manager->getParentComponent(), window->GetContent());
    manager->ShowTab(nullptr, 0);
    ASSERT_TRUE(manager->isVisible());
    EXPECT_TRUE(rig->device->PollHolds().IsManagerActive()) << "the device worker's polls wait while the window shows";
    EXPECT_TRUE(window->GetContent()->CloseAllDialogs(true, true));
    EXPECT_FALSE(manager->isVisible());
    EXPECT_FALSE(rig->device->PollHolds().IsManagerActive());
}

// The first showing of the window's life introduces the tool in a plain box, without an icon, under the window's
// title; later showings do not.
TEST_F(ManagerOverRig, FirstShowingIntroducesTheToolOnceInAPlainBox)
{
    Connect();
    rig->prompts.shown.clear();
    manager->ShowTab(nullptr, 0);
    ASSERT_EQ(rig->prompts.shown.size(), 1u);
    const auto& introduction = rig->prompts.shown.front();
    EXPECT_TRUE(introduction.message.startsWith("This tool allows you to")) << introduction.message;
    EXPECT_EQ(introduction.icon, app::UiPrompts::Icon::Plain);
    EXPECT_EQ(introduction.title, "Manage Presets");
    EXPECT_TRUE(window->GetContent()->CloseAllDialogs(true, true));
    manager->ShowTab(nullptr, 0);
    EXPECT_EQ(rig->prompts.shown.size(), 1u) << "the introduction is shown once a run";
}

TEST_F(ManagerOverRig, PresetsTabListsTheDevicePresetsWithTheCurrentOneSelected)
{
    Connect();
    ShowFilled(0);
    EXPECT_LE(listener.asked.size(), 1u) << "a short list is re-read once at most";
    juce::StringArray names;
    rig->device->GetPresetNames(names, false);
    ASSERT_GT(names.size(), 100);
    device::PresetStateBlock current;
    ASSERT_TRUE(rig->device->CurrentPreset().Get(current));

    const auto& state = manager->GetTabState(0);
    ASSERT_EQ(state.entries.size(), static_cast<size_t>(names.size()));
    EXPECT_EQ(state.entries.front().numberText, names.size() < 1000 ? "000 " : "0000 ");
    EXPECT_EQ(state.entries[5].name, names[5].trim());
    EXPECT_EQ(state.locations.GetCount(), names.size());
    EXPECT_EQ(state.locations.GetKind(), managerjobs::KIND_PRESETS);
    EXPECT_EQ(manager->GetTitle(), "Manage Presets");
    EXPECT_EQ(manager->GetList()->GetSelectedIndices(), juce::Array<int>({ (int) current.presetNumber }));
}

TEST_F(ManagerOverRig, CabTabStartsAtTheFirstUserSlotAndOffersItsJumpChoices)
{
    Connect();
    ShowFilled(1);
    const auto& state = manager->GetTabState(1);
    ASSERT_FALSE(state.entries.empty());
    EXPECT_EQ(state.entries.front().numberText, "U1.0001  ");
    EXPECT_EQ(state.entries.front().location, 2 * 1024);
    EXPECT_TRUE(state.jumpEntries.size() == 5 || state.jumpEntries.size() == 9);
    EXPECT_EQ(manager->GetTitle(), "Manage Cabs");
}

// The box of list positions by the title says what it is, on the tabs that have one, and beside it; the presets tab
// has none, so neither shows there.
TEST_F(ManagerOverRig, JumpListIsLabelledWhereItShows)
{
    Connect();
    for (const int tab : { 1, 0 })
    {
        ShowFilled(tab);
        auto* jump = manager->FindWidget("dropdownJumpTo");
        auto* label = dynamic_cast<LUMLabelComponent*>(manager->FindWidget("labelJumpTo"));
        ASSERT_NE(jump, nullptr);
        ASSERT_NE(label, nullptr) << "the skin names no label for the jump list";
        const bool hasChoices = !manager->GetTabState(tab).jumpEntries.empty();
        EXPECT_EQ(hasChoices, tab == 1);
        EXPECT_EQ(jump->isVisible(), hasChoices) << tab;
        EXPECT_EQ(label->isVisible(), hasChoices) << tab;
        EXPECT_EQ(label->getText(), "Jump to:");
        EXPECT_LE(label->getRight(), jump->getX()) << "the label stands left of its box";
        EXPECT_GE(label->getRight(), jump->getX() - 12) << "the label stands beside its box";
        EXPECT_EQ(label->getBounds().getCentreY(), jump->getBounds().getCentreY()) << "on its line";
        EXPECT_LE(manager->FindWidget("labelTitle")->getRight(), label->getX()) << "the title runs under the label";
    }
}

// The jump list shows the choice it jumped to, so that its arrow keys step on from there, and the click that opens
// it jumps to the choice it shows.
TEST_F(ManagerOverRig, JumpListShowsItsChoiceAndItsArrowsStepOn)
{
    Connect();
    ShowFilled(1);
    auto* jump = dynamic_cast<LUMPaintedDropDown*>(manager->FindWidget("dropdownJumpTo"));
    ASSERT_NE(jump, nullptr);
    ASSERT_GE(manager->GetTabState(1).jumpEntries.size(), 5u);
    auto* list = manager->GetList();
    const auto selectedAfter = [&](const std::function<void()>& act, int cell) {
        act();
        return mwtest::EmulatedRig::RunUntil([&] { return list->GetSelectedIndices() == juce::Array<int>({ cell }); },
                                             [this] { BeatWithMessages(); });
    };
    const auto press = [jump](int key) { return [jump, key] { jump->keyPressed(juce::KeyPress(key)); }; };

    EXPECT_TRUE(selectedAfter(press(juce::KeyPress::downKey), 255));
    EXPECT_EQ(jump->GetValueLabel()->getText(), "U1.0256");
    EXPECT_TRUE(selectedAfter(press(juce::KeyPress::downKey), 511)) << "the arrow did not step on from the choice";
    EXPECT_EQ(jump->GetValueLabel()->getText(), "U1.0512");
    EXPECT_TRUE(selectedAfter(press(juce::KeyPress::upKey), 255));

    list->SetCellSelected(700, true, true, false);
    EXPECT_TRUE(selectedAfter([jump] { jump->focusGained(juce::Component::focusChangedByMouseClick); }, 255))
        << "the click did not jump to the choice shown";
}

TEST_F(ManagerOverRig, SearchStepsThroughMatchesAndSavingNothingSaysSo)
{
    Connect();
    ShowFilled(0);
    const auto& entries = manager->GetTabState(0).entries;
    // The word of the first listed name, which at least that name matches.
    const auto word = entries.front().name.upToFirstOccurrenceOf(" ", false, false);
    ASSERT_TRUE(word.isNotEmpty());
    manager->SearchBar().GetSearchField().setText(word, false);
    manager->SearchBar().Search(word);
    const auto matches = manager->SearchBar().GetMatches();
    ASSERT_FALSE(matches.isEmpty());
    EXPECT_EQ(manager->SearchBar().GetSearchStatus(),
              juce::String(matches.size()) + (matches.size() == 1 ? " matching item" : " matching items"));

    manager->GetList()->SetCellSelected(matches.getLast(), true, true, false);
    manager->SearchBar().FindNextMatch(true);
    EXPECT_EQ(manager->GetList()->GetSelectedIndices(), juce::Array<int>({ matches.getLast() })) << "no wrap";
    manager->SearchBar().FindNextMatch(false);
    if (matches.size() > 1)
    {
        EXPECT_EQ(manager->GetList()->GetSelectedIndices(), juce::Array<int>({ matches[matches.size() - 2] }));
    }

    // A click on an arrow gives it the keys; the step hands them back to the list, for the keys that work on
    // the cell found. The case has an X server of its own, so once the window has the display's focus no other window takes it.
    ASSERT_TRUE(HasDisplayFocus());
    for (const auto* name : { "btnSearchNext", "btnSearchPrevious" })
    {
        auto* arrow = dynamic_cast<juce::Button*>(manager->FindWidget(name));
        ASSERT_NE(arrow, nullptr) << name;
        arrow->grabKeyboardFocus();
        ASSERT_TRUE(arrow->hasKeyboardFocus(false)) << name;
        EXPECT_TRUE(ClickWhenEnabled(*arrow, [this] { return manager->GetList()->hasKeyboardFocus(true); }))
            << name << " kept the keys";
    }

    manager->Jobs().CommitChanges();
    ASSERT_FALSE(rig->prompts.shown.empty());
    EXPECT_EQ(rig->prompts.shown.back().message, "Nothing to save.");
    EXPECT_EQ(rig->prompts.shown.back().primary, app::UiPrompts::Primary::First) << "OK drawn as primary";

    // F3 types into the window's field and hides its clear button; Shift+F3 hands the typing to the browser's.
    auto* clear = manager->FindWidget("btnSearchClear");
    ASSERT_NE(clear, nullptr);
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    if (browser->getWidth() == 0)
        manager->Pane().ToggleBrowserPanel();
    ASSERT_NE(browser->searchField, nullptr);
    manager->SearchBar().GetSearchField().clear();
    manager->SearchBar().GetSearchField().insertTextAtCaret(word);
    EXPECT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return clear->isVisible(); }, [this] { BeatWithMessages(); }))
        << "typing shows it";
    EXPECT_TRUE(manager->keyPressed(juce::KeyPress(juce::KeyPress::F3Key, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_TRUE(browser->searchField->IsEditing());
    EXPECT_FALSE(manager->SearchBar().GetSearchField().hasKeyboardFocus(false));
    EXPECT_TRUE(manager->keyPressed(juce::KeyPress(juce::KeyPress::F3Key)));
    EXPECT_FALSE(browser->searchField->IsEditing());
    ASSERT_TRUE(HasDisplayFocus());
    EXPECT_TRUE(manager->keyPressed(juce::KeyPress(juce::KeyPress::F3Key)));
    EXPECT_TRUE(mwtest::EmulatedRig::RunUntil(
        [&] { return manager->SearchBar().GetSearchField().hasKeyboardFocus(false); }, [this] { BeatWithMessages(); }));
    EXPECT_FALSE(clear->isVisible());
    EXPECT_FALSE(manager->keyPressed(juce::KeyPress(juce::KeyPress::F3Key, juce::ModifierKeys::commandModifier, 0)));

    manager->SearchBar().ClearSearch();
    EXPECT_EQ(manager->SearchBar().GetSearchStatus(), "");
    EXPECT_TRUE(manager->SearchBar().GetMatches().isEmpty());
}

TEST_F(ManagerOverRig, EscapeClosesAndPendingChangesAskFirst)
{
    Connect();
    manager->ShowTab(&listener, 0);
    EXPECT_TRUE(manager->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(manager->isVisible());
    EXPECT_EQ(listener.closed, 1);

    // A pending change asks before it is discarded: Cancel keeps the window open, OK closes it.
    manager->ShowTab(nullptr, 0);
    manager->GetTabState(0).locations.ClearLocation(3);
    rig->prompts.okCancelAnswers.push_back(false);
    EXPECT_FALSE(manager->Close());
    EXPECT_TRUE(manager->isVisible());
    ASSERT_FALSE(rig->prompts.shown.empty());
    EXPECT_TRUE(rig->prompts.shown.back().message.contains("unsaved changes")) << rig->prompts.shown.back().message;
    rig->prompts.okCancelAnswers.push_back(true);
    EXPECT_TRUE(manager->Close());
    EXPECT_FALSE(manager->isVisible());
}

// Every button a tab shows can be clicked: none lies over another (the browser menu once covered Help).
TEST_F(ManagerOverRig, ShownButtonsLieApart)
{
    Connect();
    for (const int tab : { 0, 1, 3 })
    {
        manager->ShowTab(nullptr, tab);
        std::vector<juce::Component*> shown;
        for (auto* child : manager->getChildren())
            if (child->isVisible() && dynamic_cast<juce::Button*>(child) != nullptr)
                shown.push_back(child);
        ASSERT_GT(shown.size(), 8u) << tab;
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a]->getBounds().intersects(shown[b]->getBounds()))
                    << "tab " << tab << ": " << shown[a]->getName() << " " << shown[a]->getBounds().toString()
                    << " and " << shown[b]->getName() << " " << shown[b]->getBounds().toString();
    }
}

TEST_F(ManagerOverRig, TabsTheFirmwareLacksAreHidden)
{
    for (const int major : { 16, 33 })
    {
        SetUp();
        rig->backend->Device(1).Emulator().SetFirmware(major, 0);
        Connect();
        manager->ShowTab(nullptr, 0);
        auto* lumen = manager->FindWidget("tabCabsFR");
        auto* nam = manager->FindWidget("tabNAMProfiles");
        ASSERT_NE(lumen, nullptr);
        ASSERT_NE(nam, nullptr);
        EXPECT_EQ(lumen->isVisible(), rig->device->Features().SupportsFw17LargeMemory()) << major;
        EXPECT_EQ(nam->isVisible(), rig->device->Features().IsNamSupported()) << major;
        if (major < 17)
        {
            EXPECT_FALSE(lumen->isVisible());
            EXPECT_FALSE(nam->isVisible());
        }
        // The strip starts at the presets tab, 20 pixels between tabs.
        EXPECT_EQ(manager->FindWidget("tabPresets")->getX(), 24);
        EXPECT_EQ(manager->FindWidget("tabCabs")->getX(), 244);
        if (lumen->isVisible())
        {
            EXPECT_EQ(lumen->getX(), 584);
        }
        TearDown();
    }
}

TEST_F(ManagerOverRig, LoadChangesTheDeviceToTheSelectedPresetUnlessItsContentIsPending)
{
    Connect();
    ShowFilled(0);
    auto* list = manager->GetList();
    const auto currentPreset = [this] {
        device::PresetStateBlock current;
        return rig->device->CurrentPreset().Get(current) ? static_cast<int>(current.presetNumber) : -1;
    };
    const int target = currentPreset() == 7 ? 8 : 7;

    // A slot that holds other content than the device's is not loaded.
    manager->GetTabState(0).locations.Get(target)->flags = managerjobs::LOCATION_CHANGED;
    list->SetCellSelected(target, true, true, false);
    manager->Editing().LoadSelectedPreset();
    EXPECT_FALSE(rig->device->Operations().IsRunning(device::OP_CHANGE_PRESET));

    // The device changes; the editor's own record follows once the window closes, as the polls wait while it
    // shows.
    manager->GetTabState(0).locations.MarkSaved(target);
    manager->Editing().LoadSelectedPreset();
    const auto onDevice = [this] {
        int preset = -1;
        rig->backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) { preset = s.currentPreset; });
        return preset;
    };
    EXPECT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return onDevice() == target; },
                                              [this] { mwtest::BeatWindow(*rig, *window); }));
    EXPECT_TRUE(manager->Close());
    EXPECT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return currentPreset() == target; },
                                              [this] { mwtest::BeatWindow(*rig, *window); }));
}

namespace managerrig
{
// Renames a preset cell in place, as the list's name editor leaves it.
void RenameCell(manager::TulvarManageDialog& manager, int index, const juce::String& name)
{
    auto* list = manager.GetList();
    list->SetCellSelected(index, true, true, false);
    list->UpdateItem(index, [&name](SLC_ITEM& item) { item.name = name; });
    manager.Editing().CommitRename();
}
}

// SAVE after the user's confirmation: the renamed slot is written, shows as saved and is no longer pending; the
// device holds still (setting 114) while the worker writes, and only then.
TEST_F(ManagerOverRig, SaveWritesRenamedPresetsAndMarksThemSaved)
{
    Connect();
    ShowFilled(0);
    managerrig::RenameCell(*manager, 7, "Saved Seven");
    EXPECT_TRUE(manager->Cells().ShowsPending(7));
    // The cell's mark keeps the glyphs' 10 x 10 extent, so the list draws it at its own scale.
    const auto markBounds = [this] {
        const auto* item = manager->GetList()->ItemAt(7);
        return item != nullptr && item->showImage && item->image != nullptr ? item->image->getDrawableBounds()
                                                                            : juce::Rectangle<float>();
    };
    EXPECT_EQ(markBounds().toString(), "0 0 10 10");
    auto& tally = rig->backend->Device(1).Emulator().Tally();
    tally.Reset();
    rig->prompts.okCancelAnswers.push_back(true);
    manager->Jobs().CommitChanges();
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Are you sure you want to save the changes?"));

    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                              [this] { BeatWithMessages(); }));
    EXPECT_TRUE(manager->Cells().ShowsSaved(7));
    EXPECT_FALSE(manager->Cells().ShowsPending(7));
    EXPECT_EQ(markBounds().toString(), "0 0 10 10");
    EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());
    EXPECT_EQ(managerrig::StoredPresetName(*rig, 7), "Saved Seven");
    // The switch back reaches the device through the engine after the worker has ended.
    EXPECT_TRUE(mwtest::EmulatedRig::RunUntil([&tally] { return tally.CommandCount(9, 1, 114) >= 2; },
                                              [this] { BeatWithMessages(); }));
    EXPECT_EQ(tally.CommandCount(9, 1, 114), 2) << "switched on as the save started and off once it ended";
}

// CLOSE while the worker writes pauses it and asks; Cancel lets it go on, OK stops it at its next wait.
TEST_F(ManagerOverRig, CloseDuringASaveAsksToStopAndCancelResumes)
{
    Connect();
    ShowFilled(0);
    for (int preset = 7; preset < 12; ++preset)
        managerrig::RenameCell(*manager, preset, "Stop " + juce::String(preset));
    rig->settings->m_promptManagerSave = false;
    manager->Jobs().CommitChanges();
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);

    rig->prompts.okCancelAnswers.push_back(false);
    EXPECT_FALSE(manager->Close());
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Manage save operation in progress."));
    EXPECT_TRUE(manager->isVisible());
    EXPECT_FALSE(manager->Jobs().GetWorker()->IsPaused()) << "Cancel resumes the save";

    rig->prompts.okCancelAnswers.push_back(true);
    EXPECT_TRUE(manager->Close());
    EXPECT_FALSE(manager->isVisible());
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                              [this] { BeatWithMessages(); }));
    // The player stopped the save: the slots it did not reach are not reported as refused by the device.
    EXPECT_TRUE(rig->prompts.shown.back().message.startsWith("Manage save operation in progress."))
        << rig->prompts.shown.back().message;
}

// The heartbeat keeps the status line under the list in step with the selection while the window shows.
TEST_F(ManagerOverRig, StatusLineFollowsTheSelectionOnTheHeartbeat)
{
    Connect();
    ShowFilled(0);
    const auto& state = manager->GetTabState(0);
    ASSERT_GT(state.entries.size(), 3u);
    auto* list = manager->GetList();
    const auto& status = manager->GetStatusLine();
    // The selection reaches the window through posted messages, and the line follows at the heartbeat after: a
    // busy machine takes more than one beat for that.
    const auto beatUntil = [this](const std::function<bool()>& done) {
        mwtest::EmulatedRig::RunUntil(done, [this] { BeatWithMessages(); });
    };

    list->SetCellSelected(2, true, true, false);
    beatUntil([&] { return status.nameText == state.entries[2].name; });
    EXPECT_EQ(status.message, "");
    EXPECT_EQ(status.numberText, state.entries[2].numberText.trim());
    EXPECT_EQ(status.nameText, state.entries[2].name);

    list->SetCellSelected(3, true, false, false);
    beatUntil([&] { return status.message == "2 items selected"; });
    EXPECT_EQ(status.message, "2 items selected");

    list->SetCellSelected(2, false, false, false);
    list->SetCellSelected(3, false, false, false);
    beatUntil([&] { return status.message == "Nothing selected"; });
    EXPECT_EQ(status.message, "Nothing selected");

    // Once the browser pane's list has the keys the line describes its selection, also while the search field
    // has them; hiding the pane brings back the device list's.
    // A list held disabled by the window's cab read does not take the keys.
    ASSERT_TRUE(StartupReadsEnded());
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    if (browser->getWidth() == 0)
        manager->Pane().ToggleBrowserPanel();
    ASSERT_GT(browser->getWidth(), 0);
    auto record = std::make_unique<BROWSER_DATA>();
    record->name = "Browsed Preset";
    record->kind = BrowserKindPresetSyx;
    browser->AddEntry(BrowserListComponent::kPresetList, std::move(record));
    browser->SortList(filebrowser::BrowserSortNone);
    browser->list->SetCellSelected(0, true, true, false);
    ASSERT_TRUE(HasDisplayFocus());
    browser->list->grabKeyboardFocus();
    ASSERT_TRUE(browser->list->hasKeyboardFocus(true));
    beatUntil([&] { return status.nameText == "Browsed Preset"; });
    EXPECT_EQ(status.nameText, "Browsed Preset");
    manager->SearchBar().GetSearchField().grabKeyboardFocus();
    BeatWithMessages();
    EXPECT_EQ(status.nameText, "Browsed Preset");
    manager->Pane().ToggleBrowserPanel();
    ASSERT_EQ(browser->getWidth(), 0);
    beatUntil([&] { return status.message == "Nothing selected"; });
    EXPECT_EQ(status.message, "Nothing selected");
}

// FC Banks groups the presets by the foot controller's bank: every other bank striped, whole banks in a column,
// the cells' pending edits kept. Showing a tab turns it off; without a bank size it only clears the marks. The
// control bar's poll may replace the bank size with the device's while the test runs: the size in use counts.
TEST_F(ManagerOverRig, FcBanksStripesThePresetsByBankUntilATabIsShown)
{
    Connect();
    rig->settings->m_fcBankSize = 4;
    ShowFilled(0);
    auto* banks = dynamic_cast<LUMPaintedButton*>(manager->FindWidget("btnFcBank"));
    ASSERT_NE(banks, nullptr);
    EXPECT_TRUE(banks->isVisible());
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return banks->isEnabled(); }, [this] { BeatWithMessages(); }));
    auto* list = manager->GetList();
    ASSERT_GT(manager->GetTabState(0).items.size(), 40);
    list->SetCellSelected(5, true, true, false);
    manager->Editing().ClearSelected();
    const auto click = [&](bool on) {
        return ClickWhenEnabled(*banks, [&] { return (manager->BankView().GetFcBankSize() != 0) == on; });
    };
    const auto striped = [list](int first, int last) {
        bool all = true;
        for (int i = first; i <= last; ++i)
            all = all && list->ItemAt(i)->hasBackground;
        return all;
    };
    const auto plain = [list](int first, int last) {
        bool none = true;
        for (int i = first; i <= last; ++i)
            none = none && !list->ItemAt(i)->hasBackground;
        return none;
    };

    ASSERT_TRUE(click(true));
    EXPECT_TRUE(banks->getToggleState());
    const int size = manager->BankView().GetFcBankSize();
    ASSERT_TRUE(size >= 1 && size <= 10) << size;
    EXPECT_TRUE(striped(0, size - 1) && plain(size, 2 * size - 1) && striped(2 * size, 3 * size - 1)) << size;
    EXPECT_EQ(list->ItemAt(0)->backgroundColour, juce::Colour(0xFF222A2Cu)) << "the skin's stripe colour";
    EXPECT_EQ(list->grid.layoutMode, (int) controls::ListLayoutMode::FixedRows);
    EXPECT_GE(list->grid.layoutCount, size);
    EXPECT_EQ(list->grid.layoutCount % size, 0) << "whole banks in a column";
    EXPECT_EQ(list->ItemAt(5)->name, "<EMPTY>");
    EXPECT_TRUE(manager->Cells().ShowsPending(5));

    ASSERT_TRUE(click(false));
    EXPECT_TRUE(plain(0, 40));
    EXPECT_EQ(list->grid.layoutMode, (int) controls::ListLayoutMode::FitRows);

    ASSERT_TRUE(click(true));
    ShowFilled(1);
    EXPECT_FALSE(banks->isVisible()) << "presets only";
    ShowFilled(0);
    EXPECT_TRUE(banks->isVisible());
    EXPECT_FALSE(banks->getToggleState());
    EXPECT_EQ(manager->BankView().GetFcBankSize(), 0);
    EXPECT_TRUE(plain(0, 40));

    // The button's handler at once, before a poll can answer.
    rig->settings->m_fcBankSize = 0;
    manager->BankView().UpdateItemMarks(true);
    EXPECT_EQ(manager->BankView().GetFcBankSize(), 0);
    EXPECT_TRUE(plain(0, 40));
    EXPECT_EQ(list->grid.layoutMode, (int) controls::ListLayoutMode::FitRows);
}

// The help button asks the owner for the help command; the help then names the shown tab's kind of audition.
TEST_F(ManagerOverRig, HelpButtonRunsTheHelpCommandWhoseTextFollowsTheTab)
{
    Connect();
    manager->ShowTab(&listener, 1);
    auto* help = dynamic_cast<LUMPaintedButton*>(manager->FindWidget("btnHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    help->PostChangeOf(ButtonClicked);
    help->dispatchPendingMessages();
    EXPECT_EQ(listener.commands, std::vector<int>({ 2214 }));

    const std::pair<int, const char*> titles[] = { { 0, "Preset Audition Help" },
                                                   { 1, "Cab Audition Help" },
                                                   { 2, "Cab Audition Help" } };
    for (const auto& [tab, title] : titles)
    {
        manager->ShowTab(&listener, tab);
        rig->prompts.shown.clear();
        manager->ShowAuditionHelp();
        ASSERT_EQ(rig->prompts.shown.size(), 1u) << tab;
        EXPECT_EQ(rig->prompts.shown.back().title, title) << tab;
    }
}

// The empty search field names what the shown tab lists, and shows the new name at once when the tab changes:
// the field's own repaint, since nothing else about it changes.
TEST_F(ManagerOverRig, SearchFieldNamesWhatTheTabLists)
{
    Connect();
    auto& field = manager->SearchBar().GetSearchField();
    const std::pair<int, const char*> placeholders[] = { { 1, "Search cabs" },
                                                         { 3, "Search NAM models" },
                                                         { 2, "Search cabs" },
                                                         { 0, "Search presets" },
                                                         { 3, "Search NAM models" } };
    for (const auto& [tab, placeholder] : placeholders)
    {
        const auto& counter = testsupport::RepaintRecorder::On(field);
        manager->ShowTab(&listener, tab);
        EXPECT_EQ(field.getTextToShowWhenEmpty(), placeholder) << "tab " << tab;
        EXPECT_GT(counter.repaints, 0) << "tab " << tab << ": the field still shows the last tab's placeholder";
        field.setCachedComponentImage(nullptr);
    }
}
