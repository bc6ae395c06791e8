#include "controls/ParamBinding.h"
#include "ContentCommandsFixture.h"

using contenttest::ContentCommands;
using contenttest::kFirstAmp;

namespace
{
// How a case changes the preset: a click on the Settings page's Bypass button, or a command carried out as its menu
// item and its key carry it out.
constexpr int kPageBypass = 0;
constexpr int kBlockCopy = 1201;
constexpr int kUndo = 2542, kRedo = 2543;

struct UndoCase
{
    const char* name;
    int command;
    // The grid cell selected for the command (row, column); the command before it, 0 for none.
    int row, column;
    int before;
    // Whether its change becomes a step of the block editor's undo history.
    bool undoable;
};

void PrintTo(const UndoCase& c, std::ostream* os)
{
    *os << c.name;
}

// What Undo and Redo can reach on the device: the preset's name, each grid cell's block, and the channel and bypass
// of each block in every scene.
juce::String PresetPicture(emulator::DeviceState& state)
{
    juce::String picture = state.working.name + "|";
    for (const auto& cell : state.working.grid)
    {
        picture << cell.effectId << " ";
        if (const auto* block = cell.effectId != 0 ? emulator::FindLiveBlock(state, cell.effectId) : nullptr)
            for (int scene = 0; scene < emulator::kSceneCount; ++scene)
                picture << (int) block->channel[(size_t) scene] << (int) block->bypass[(size_t) scene];
    }
    return picture;
}

class UndoAfterCommand : public ContentCommands, public ::testing::WithParamInterface<UndoCase>
{
protected:
    juce::String Picture()
    {
        return Emulated<juce::String>([](emulator::DeviceState& s) { return PresetPicture(s); });
    }

    bool Idle() { return rig.device->Operations().ActiveCount() == 0; }

    // Opens the amp's Settings page and clicks its Bypass button once the page shows the device's bypass state.
    bool ClickPageBypass()
    {
        auto* editor = content->GetBlockEditor();
        if (!BeatUntil([&] { return editor->GetPageTab(1) != nullptr && editor->GetPageTab(1)->isVisible(); }))
            return false;
        editor->GetPageTab(1)->PostChangeOf(Activated, 0, true);
        constexpr juce::uint16 kAmpBypass = 28;
        juce::Button* button = nullptr;
        const bool shown = BeatUntil([&] {
            auto* bypass = editor->FindParamControl(kFirstAmp, kAmpBypass);
            button = dynamic_cast<juce::Button*>(ComponentOf(bypass));
            return button != nullptr && bypass->valueText.isNotEmpty();
        });
        if (shown)
            button->triggerClick();
        return shown;
    }
};
}

// Each command that changes the preset on the device, reached as the player reaches it, with the keyboard focus in
// the block editor: the bypass a block page's Bypass button sets is an undoable parameter change, which Undo takes
// back on the device and Redo sets again. Bypass/Engage, the All Scenes bypass, Paste, Delete and Clear Preset are
// device operations outside the editor's history: Undo and Redo are not offered after them, and carried out anyway
// they leave what the command made.
TEST_P(UndoAfterCommand, UndoAndRedoTakeBackOnlyTheEditorsParameterChanges)
{
    const auto& c = GetParam();
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    // The block editor builds its pages while its window shows.
    ASSERT_TRUE(FocusBlockEditor());
    content->GetGrid()->SelectBlockById(kFirstAmp, false);
    if (c.before != 0)
    {
        Perform(c.before);
        ASSERT_TRUE(BeatUntil(
            [this] { return Idle() && rig.device->Clipboards().Block().blockType != kestrel::kBlockTypeNull; }));
    }
    content->GetGrid()->SelectCell((juce::uint32) c.row, (juce::uint32) c.column, false);
    ASSERT_TRUE(BeatUntil([this] { return Idle(); }));
    ASSERT_TRUE(FocusBlockEditor());
    ASSERT_FALSE(Offered(kUndo)) << "the editor's history is not empty";

    const auto before = Picture();
    if (c.command == kPageBypass)
        ASSERT_TRUE(ClickPageBypass()) << "the amp's Settings page never showed its Bypass button";
    else
    {
        rig.prompts.okCancelAnswers.push_back(true);
        Perform(c.command);
    }
    ASSERT_TRUE(BeatUntil([&] { return Idle() && Picture() != before; })) << c.name << " changed nothing";
    const auto after = Picture();
    ASSERT_TRUE(FocusBlockEditor());
    ASSERT_EQ(Offered(kUndo), c.undoable) << c.name;

    // What the commands send reaches the device before the picture is read: one carried out wrongly shows.
    Perform(kUndo);
    rig.WaitForAnswers();
    const auto undone = c.undoable ? before : after;
    EXPECT_TRUE(BeatUntil([&] { return Idle() && Picture() == undone; })) << c.name << ": after Undo " << Picture();
    ASSERT_EQ(Offered(kRedo), c.undoable) << c.name;
    Perform(kRedo);
    rig.WaitForAnswers();
    EXPECT_TRUE(BeatUntil([&] { return Idle() && Picture() == after; })) << c.name << ": after Redo " << Picture();
}

// Factory preset 0 holds the amp in row 2, column 3, with the empty cell above it.
INSTANTIATE_TEST_SUITE_P(Commands, UndoAfterCommand,
                         ::testing::Values(UndoCase { "SettingsPageBypassButton", kPageBypass, 2, 3, 0, true },
                                           UndoCase { "BlockBypassEngage", 1206, 2, 3, 0, false },
                                           UndoCase { "BlockAllScenesBypass", 1214, 2, 3, 0, false },
                                           UndoCase { "BlockPasteIntoAnEmptyCell", 1202, 1, 3, kBlockCopy, false },
                                           UndoCase { "BlockDelete", 1203, 2, 3, 0, false },
                                           UndoCase { "PresetClearPreset", 1100, 2, 3, 0, false }),
                         [](const ::testing::TestParamInfo<UndoCase>& param) { return std::string(param.param.name); });
