#include "emulator/EmulatorEngineFixture.h"
#include "app/UiPrompts.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/library/BlockLibraryManager.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/EngineIdle.h"
#include "support/TempFolder.h"

using namespace setlists;

namespace
{
constexpr juce::uint32 kPerformanceType = kestrel::kBlockTypePerformance;

// The performance panel over one emulated Kestrel with a library in a temp folder and its name dialog; the
// menu commands the panel hands on are recorded.
class PerformLibrary : public emutest::EmulatorThroughEngine
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(skin::LoadEditorSkin(skinManager).wasOk());
        library.SetLibraryFolder(folder.get());
        library.SetPrompts(&prompts);
        dialog = panelkit::library::CreateBlockLibrarySaveDlg(&skinManager, &library, { 0, 0, 1280, 932 });
        PerformPanelLinks links;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.skin = &skinManager;
        links.library = &library;
        links.libraryDialog = dialog.get();
        links.performCommand = [this](juce::uint32 id) { commands.push_back(id); };
        panel = std::make_unique<PerformCtrlsPanel>(links);
    }

    void TearDown() override
    {
        panel.reset();
        dialog.reset();
    }

    void Settle()
    {
        testsupport::WaitUntilEngineIdle(*engine, 20000);
        panel->RefreshFromDevice(0, 0, false);
    }

    // Reads the performance block and answers the name dialog with name.
    void SaveAs(const juce::String& name)
    {
        panel->RunLibraryMenuItem(PerformCtrlsPanel::kSaveToLibraryItem);
        Settle();
        ASSERT_TRUE(dialog->isVisible()) << "the block was read and its name is asked for";
        dialog->GetEditBox()->setText(name, false);
        panel->LibraryNameAccepted();
    }

    float Stored(int parameterId)
    {
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& values = state.working.blocks[kestrel::kEffectIdPerformance].values[0];
            const auto found = values.find(parameterId);
            value = found == values.end() ? 0.0f : found->second;
        });
        return value;
    }

    // Sends a library entry's dump to the device, message by message, as a block paste does.
    void Upload(const juce::MemoryBlock& dump)
    {
        const auto* bytes = static_cast<const juce::uint8*>(dump.getData());
        size_t start = 0;
        for (size_t i = 0; i < dump.getSize(); ++i)
            if (bytes[i] == 0xF7)
            {
                Device().Emulator().Respond(emulator::Bytes(bytes + start, bytes + i + 1));
                start = i + 1;
            }
    }

    int FileCount() const { return folder.get().findChildFiles(juce::File::findFiles, true, "*.blk").size(); }

    app::ScriptedUiPrompts prompts;
    skin::KvSkinManager skinManager;
    testsupport::TempFolder folder;
    effects::KvBlockLibraryManager library;
    std::unique_ptr<BlockLibrarySaveDlg> dialog;
    std::unique_ptr<PerformCtrlsPanel> panel;
    std::vector<juce::uint32> commands;
};

comm::PerformCtrlRecord Knob(int effectId, int parameterId, const juce::String& label1, const juce::String& label2)
{
    comm::PerformCtrlRecord record;
    record.mainWord = PerformKnob;
    record.wordA = effectId;
    record.wordB = parameterId;
    record.textA = label1;
    record.textB = label2;
    return record;
}
}

// "Save to library..." reads the preset's performance block, names it in the dialog and files it as a
// performance block; "Load from library" then offers it, and its dump puts the slots back on the device.
TEST_F(PerformLibrary, SavedSetIsOfferedAndPutsTheSlotsBack)
{
    panel->GetCtrl(false, 3).AssignRecord(Knob(58, 3, "Amp 1", "Gain"));
    Settle();
    ASSERT_EQ(Stored(13), 58.0f);

    SaveAs("  Stage  ");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(panel->GetPendingLibraryBlock(), nullptr);
    EXPECT_EQ(FileCount(), 1);
    juce::MemoryBlock saved;
    juce::uint16 index = 0;
    {
        const juce::ScopedLock lock(library.GetLock());
        const auto* entry = library.FindBlockByName(kPerformanceType, "Stage");
        ASSERT_NE(entry, nullptr) << "the name is trimmed";
        ASSERT_FALSE(entry->blockDumps.empty());
        saved = entry->blockDumps.front();
        index = entry->index;
    }

    const auto menu = panel->BuildLibraryMenu();
    juce::StringArray items;
    int loadId = 0;
    for (juce::PopupMenu::MenuItemIterator it(menu, true); it.next();)
    {
        const auto& item = it.getItem();
        items.add(item.text);
        if (item.text == "Stage")
            loadId = item.itemID;
    }
    EXPECT_EQ(items.joinIntoString("|"), "Save to library...|Load from library|Stage||Refresh library||Show Folder")
        << "separators read as empty items";
    EXPECT_EQ(loadId, (index << 16) | 2002);
    for (const int id : { loadId, 1705, 1704 })
        panel->RunLibraryMenuItem(id);
    EXPECT_EQ(commands, (std::vector<juce::uint32> { static_cast<juce::uint32>(loadId), 1705u, 1704u }));

    panel->GetCtrl(false, 3).Clear(true);
    Settle();
    ASSERT_EQ(Stored(13), 0.0f);
    Upload(saved);
    EXPECT_EQ(Stored(3), static_cast<float>(PerformKnob));
    EXPECT_EQ(Stored(13), 58.0f);
    EXPECT_EQ(Stored(23), 3.0f);
    EXPECT_EQ(Stored(30 + 16 * 3), static_cast<float>('A'));
}

// A name already filed for a performance block asks first: Cancel keeps the dialog open with the read block,
// OK overwrites the entry. Cancelling the dialog drops the block.
TEST_F(PerformLibrary, AUsedNameAsksBeforeOverwriting)
{
    SaveAs("Stage");
    ASSERT_EQ(FileCount(), 1);

    prompts.okCancelAnswers = { false };
    SaveAs("Stage");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(panel->GetPendingLibraryBlock(), nullptr);

    prompts.okCancelAnswers = { true };
    panel->LibraryNameAccepted();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(FileCount(), 1);

    panel->RunLibraryMenuItem(PerformCtrlsPanel::kSaveToLibraryItem);
    Settle();
    ASSERT_TRUE(dialog->isVisible());
    panel->LibraryNameCancelled();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(panel->GetPendingLibraryBlock(), nullptr);
    EXPECT_EQ(FileCount(), 1);
}
