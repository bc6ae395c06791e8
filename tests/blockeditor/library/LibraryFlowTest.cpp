#include "blockeditor/EditorRig.h"
#include "app/Launcher.h"
#include "blockeditor/library/EditorLibrary.h"
#include "device/DeviceOperation.h"
#include "effects/library/BlockFile.h"
#include "support/TempFolder.h"

namespace librarytest
{
const controls::MenuItemDef kLibraryRows[] = { { 1700, "Save", "", "", 1, 0 },
                                               { controls::TableEnd, "", "", "", 0, 0 } };

// The block editor's library over the emulated Kestrel, with a library in a temp folder and the name dialog.
class LibraryFlow : public blockeditortest::EditorRig
{
protected:
    void SetUp() override
    {
        EditorRig::SetUp();
        if (HasFatalFailure())
            return;
        library.SetLibraryFolder(folder.get());
        library.SetPrompts(&prompts);
        dialog =
            panelkit::library::CreateBlockLibrarySaveDlg(&testsupport::EditorSkin(), &library, { 0, 0, 1280, 932 });
        blockeditor::library::LibraryLinks links;
        links.library = &library;
        links.dialog = dialog.get();
        links.showBubble = [this](const juce::String& text, int timeMs) {
            bubbles.add(text + "@" + juce::String(timeMs));
        };
        links.launcher = &launcher;
        links.libraryMenu = kLibraryRows;
        links.performCommand = [this](juce::uint32 id) { performed.add(id); };
        editor->GetLibrary()->SetLinks(links);
        block = blockeditortest::FirstBlockOfPreset(*manager);
        editor->SelectBlock(block, true);
    }

    void TearDown() override
    {
        EditorRig::TearDown();
        dialog.reset();
    }

    blockeditor::library::EditorLibrary& Library() { return *editor->GetLibrary(); }

    // The commands the library performed through its link.
    juce::Array<juce::uint32> performed;

    // Runs a save command until the device was read and the dialog asks for a name, then answers it.
    void SaveAs(int command, const juce::String& name)
    {
        Library().PerformCommand(command);
        ASSERT_TRUE(RefreshUntil([this] { return dialog->isVisible(); }));
        dialog->GetEditBox()->setText(name, false);
        Library().LibraryNameAccepted();
    }

    juce::StringArray Files() const
    {
        juce::StringArray names;
        for (const auto& file : folder.get().findChildFiles(juce::File::findFiles, true, "*.blk"))
            names.add(file.getFileName());
        names.sort(true);
        return names;
    }

    juce::StringArray ListedNames() const
    {
        juce::StringArray names;
        for (const auto* item : editor->GetLibrary()->GetDropDown()->GetItems())
            names.add(item->text);
        return names;
    }

    // Every entry of the library has its own file, which reads back whole as the entry; no file written aside is
    // left.
    void ExpectEveryEntryOnDisk()
    {
        const juce::ScopedLock lock(library.GetLock());
        for (int i = 0; i < library.GetNumRecords(); ++i)
        {
            const auto& record = *library.GetRecord(i);
            SCOPED_TRACE(record.name);
            EXPECT_FALSE(record.modified);
            effects::BlockRecord reread;
            ASSERT_EQ(effects::ReadBlockFile(record.filePath, reread), effects::kBlockLoadOk);
            EXPECT_EQ(reread.name, record.name);
            EXPECT_EQ(reread.blockDumps, record.blockDumps);
        }
        EXPECT_EQ(Files().size(), library.GetNumRecords());
        EXPECT_EQ(folder.get().findChildFiles(juce::File::findFiles, true).size(), library.GetNumRecords())
            << "a file written aside was left behind";
    }

    testsupport::TempFolder folder;
    effects::KvBlockLibraryManager library;
    std::unique_ptr<BlockLibrarySaveDlg> dialog;
    juce::uint16 block = 0;
    juce::StringArray bubbles;
    app::RecordingLauncher launcher;
};

TEST_F(LibraryFlow, ToneMatchExportSuccessGoesToTheBubbleAFailureToAnAlert)
{
    // The engine hands the reply to the editor through its conversation.
    comm::DeviceConversation& requests = editor->Conversation();
    requests.Replies().toneMatchExport.Deliver(0);
    EXPECT_EQ(bubbles.joinIntoString("|"), "ToneMatch successfully exported.@3000");
    EXPECT_TRUE(prompts.shown.empty());
    requests.Replies().toneMatchExport.Deliver(9);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "ToneMatch Export");
    EXPECT_EQ(prompts.shown[0].message, "Error: ToneMatch Export encountered unknown error (9).");
    EXPECT_EQ(bubbles.size(), 1);
}

TEST_F(LibraryFlow, SaveSaveAsRenameAndDeleteKeepFilesListAndLinksInStep)
{
    auto* dropDown = Library().GetDropDown();
    ASSERT_NE(dropDown, nullptr);
    EXPECT_TRUE(dropDown->isVisible());

    // A block never saved asks for a name, proposing the preset's.
    Library().PerformCommand(1700);
    ASSERT_TRUE(RefreshUntil([this] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->GetTitleText(), "Library: Save");
    EXPECT_TRUE(dialog->GetCurrentChannelBox()->isVisible());
    device::PresetStateBlock preset;
    ASSERT_TRUE(manager->CurrentPreset().Get(preset));
    EXPECT_EQ(dialog->GetName(), preset.presetName.trim());
    dialog->GetEditBox()->setText("Crunch", false);
    Library().LibraryNameAccepted();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(Library().IsSavePending());
    EXPECT_EQ(Files().size(), 1);
    EXPECT_EQ(ListedNames().joinIntoString(","), "Crunch");
    EXPECT_EQ(dropDown->GetSelectedIndex(), 0);
    EXPECT_EQ(dropDown->GetValueLabel()->normalTextColor, Library().GetMatchColour());
    EXPECT_TRUE(Library().HasLibraryBlock());

    // Save As proposes the entry's name; a new name makes a second entry that the block now follows.
    Library().PerformCommand(1701);
    ASSERT_TRUE(RefreshUntil([this] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->GetTitleText(), "Library: Save As");
    EXPECT_EQ(dialog->GetName(), "Crunch");
    dialog->GetEditBox()->setText("Clean", false);
    Library().LibraryNameAccepted();
    EXPECT_EQ(Files().size(), 2);
    EXPECT_EQ(ListedNames().joinIntoString(","), "Clean,Crunch");
    EXPECT_EQ(dropDown->GetSelectedIndex(), 0);

    // Renaming to a name of the same type is refused with the dialog kept open.
    Library().PerformCommand(1702);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->GetTitleText(), "Library: Rename");
    EXPECT_FALSE(dialog->GetCurrentChannelBox()->isVisible());
    dialog->GetEditBox()->setText("Crunch", false);
    Library().LibraryNameAccepted();
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().message,
              "The name you provided is already in use for this block type.\nPlease enter a new name.");
    EXPECT_TRUE(dialog->isVisible());
    Library().LibraryNameCancelled();
    EXPECT_FALSE(dialog->isVisible());

    // An edit marks the block as changed against its entry.
    Library().MarkLibraryBlockChanged();
    EXPECT_EQ(dropDown->GetValueLabel()->normalTextColor, Library().GetChangeColour());

    // Show Folder opens the folder holding the selected entry's file, through the launcher.
    juce::String entryPath;
    {
        const juce::ScopedLock lock(library.GetLock());
        const auto* entry = library.FindByIndex(static_cast<juce::uint16>(dropDown->GetItems()[0]->id));
        ASSERT_NE(entry, nullptr);
        entryPath = entry->filePath;
    }
    Library().PerformCommand(1704);
    EXPECT_EQ(launcher.opened, juce::StringArray(juce::File(entryPath).getParentDirectory().getFullPathName()));

    // Delete asks, then removes the selected entry's file and every link to it.
    const auto cleanId = static_cast<juce::uint16>(dropDown->GetItems()[0]->id);
    prompts.okCancelAnswers.push_back(false);
    Library().PerformCommand(1703);
    EXPECT_EQ(Files().size(), 2);
    prompts.okCancelAnswers.push_back(true);
    Library().PerformCommand(1703);
    EXPECT_EQ(Files().size(), 1);
    EXPECT_EQ(ListedNames().joinIntoString(","), "Crunch");
    EXPECT_EQ(dropDown->GetSelectedIndex(), -1);
    for (const auto& mark : library.GetChannelMarks())
        EXPECT_NE(mark.libraryIndex, cleanId);
}

// Save All Blocks to Library: once the device has been read, every block of the preset becomes an entry whose file
// is written off the message thread; the bubble tells when the files are in place, and each reads back whole. A
// refill that finds the same entries keeps the drop-down's items (and a pop-up of them open).
TEST_F(LibraryFlow, SaveAllBlocksWritesEveryEntrysFileAndTellsWhenTheyAreInPlace)
{
    auto& operations = manager->Operations();
    operations.Start(&operations.Get(device::OP_LIBRARY_QUERY));
    ASSERT_TRUE(RefreshUntil([this] { return bubbles.contains("Save all Blocks completed.@-1"); }));
    EXPECT_FALSE(Library().IsWritingLibrary());
    ExpectEveryEntryOnDisk();
    EXPECT_GT(library.GetNumRecords(), 1);
    EXPECT_EQ(ListedNames().size(), 1) << "the shown block's entry is listed";

    const auto* firstItem = Library().GetDropDown()->GetItems().getFirst();
    Library().RefillLibraryDropDown();
    EXPECT_EQ(Library().GetDropDown()->GetItems().getFirst(), firstItem) << "unchanged entries were rebuilt";
}

// A quit as soon as Save All has filed the blocks waits for their files: each is complete when the window is gone.
TEST_F(LibraryFlow, AQuitDuringSaveAllBlocksLeavesEveryFileComplete)
{
    auto& operations = manager->Operations();
    operations.Start(&operations.Get(device::OP_LIBRARY_QUERY));
    ASSERT_TRUE(RefreshUntil([this] { return library.GetNumRecords() > 0; }));
    visit.reset();
    editor.reset();
    ExpectEveryEntryOnDisk();
}

// On every heartbeat the drop-down's text shows whether the block still matches the entry it shows, and another
// preset forgets which entries the blocks came from.
TEST_F(LibraryFlow, TheEntrysColourFollowsTheMatchOnEachBeatAndAnotherPresetForgetsIt)
{
    SaveAs(1700, "Keeper");
    auto* dropDown = Library().GetDropDown();
    ASSERT_EQ(dropDown->GetSelectedIndex(), 0);
    const auto id = static_cast<juce::uint16>(dropDown->GetItems()[0]->id);
    EXPECT_EQ(dropDown->GetValueLabel()->normalTextColor, Library().GetMatchColour());

    for (const bool match : { false, true })
    {
        library.SetChannelBlockMatch(id, match);
        const auto wanted = match ? Library().GetMatchColour() : Library().GetChangeColour();
        EXPECT_TRUE(RefreshUntil([&] { return dropDown->GetValueLabel()->normalTextColor == wanted; })) << match;
    }

    device::PresetStateBlock preset;
    ASSERT_TRUE(manager->CurrentPreset().Get(preset));
    Library().FollowDevice(true, preset.presetNumber + 1);
    EXPECT_TRUE(library.GetChannelMarks().empty());
    EXPECT_EQ(dropDown->GetSelectedIndex(), -1);
    // It then reads that the block follows no entry, in the box's own colour: neither a match nor a change.
    EXPECT_EQ(dropDown->GetValueLabel()->normalTextColor, Library().GetNoEntryColour());
    EXPECT_NE(Library().GetNoEntryColour(), Library().GetChangeColour());
    EXPECT_NE(Library().GetNoEntryColour(), Library().GetMatchColour());
}

TEST_F(LibraryFlow, ASavedBlockPastedIntoAnotherPresetReproducesItsValues)
{
    const int channel = 0;
    SetEmulatorValue(block, 1, channel, 0.25f);
    SetEmulatorValue(block, 2, channel, 0.75f);
    SaveAs(1700, "Keeper");
    ASSERT_EQ(Files().size(), 1);
    const auto* record = library.FindBlockByName(static_cast<juce::uint32>(editor->GetBlockType()), "Keeper");
    ASSERT_NE(record, nullptr);

    // The same block in another preset, changed there, then loaded from the library.
    device::PresetStateBlock before;
    ASSERT_TRUE(manager->CurrentPreset().Get(before));
    manager->RequestPresetChange(before.presetNumber + 1);
    ASSERT_TRUE(RefreshUntil([&] {
        device::PresetStateBlock now;
        return manager->CurrentPreset().Get(now) && now.presetNumber == before.presetNumber + 1
               && manager->Operations().ActiveCount() == 0;
    }));
    SetEmulatorValue(block, 1, channel, 0.5f);
    SetEmulatorValue(block, 2, channel, 0.5f);
    if (EmulatorValue(block, 1, channel) < 0.0f)
        GTEST_SKIP() << "the next preset has no such block";
    manager->PasteBlock(block, record, 0);
    ASSERT_TRUE(RefreshUntil([&] { return manager->Operations().ActiveCount() == 0; }));
    // A block dump carries values in 16 bits.
    EXPECT_NEAR(EmulatorValue(block, 1, channel), 0.25f, 1e-4f);
    EXPECT_NEAR(EmulatorValue(block, 2, channel), 0.75f, 1e-4f);
}

// The player's clicks reach the library: a click on the arrow shows the library menu, whose choice is performed;
// a pick in the drop-down inserts the entry picked and keeps it shown. A click on the drop-down that picks nothing
// inserts nothing.
TEST_F(LibraryFlow, TheArrowShowsTheMenuAndAPickInsertsTheEntry)
{
    SaveAs(1700, "Crunch");
    auto* dropDown = Library().GetDropDown();
    auto* arrow = Library().GetArrow();
    ASSERT_NE(dropDown, nullptr);
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(dropDown->GetItems().size(), 1);
    const auto entryId = static_cast<juce::uint32>(dropDown->GetItems()[0]->id);
    performed.clear();

    juce::StringArray menus;
    prompts.onMenu = [&menus](const juce::PopupMenu& menu, const auto&) {
        juce::PopupMenu::MenuItemIterator it(menu);
        menus.add(it.next() ? it.getItem().text : juce::String());
    };
    prompts.menuAnswers.push_back(1700);
    arrow->PostChangeOf(Activated, 0, true);
    EXPECT_EQ(menus, juce::StringArray("Save"));
    EXPECT_EQ(performed, juce::Array<juce::uint32>({ 1700u }));

    performed.clear();
    dropDown->PostChangeOf(Activated, 0, true);
    EXPECT_TRUE(performed.isEmpty());
    dropDown->SetChosenIndex(0);
    dropDown->PostChangeOf(ValueChanged, 0, true);
    EXPECT_EQ(performed, juce::Array<juce::uint32>({ (entryId << 16) | 2002u }));
    EXPECT_EQ(dropDown->GetSelectedIndex(), 0);
    EXPECT_EQ(menus.size(), 1);
}
}
