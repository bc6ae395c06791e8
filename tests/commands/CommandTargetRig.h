#pragma once
#include "app/KvGlobalConfiguration.h"
#include "app/Launcher.h"
#include "app/SnapshotList.h"
#include "commands/NexoCommandTarget.h"
#include "effects/library/BlockLibraryManager.h"
#include "device/DeviceTestFixture.h"
#include <gtest/gtest.h>

namespace commandstest
{
// Effect ids of the emulated device's two amp blocks.
constexpr juce::uint16 kAmpBlock = 58;
constexpr juce::uint16 kSecondAmpBlock = 59;

inline juce::ApplicationCommandTarget::InvocationInfo MenuCommand(int id)
{
    juce::ApplicationCommandTarget::InvocationInfo info(id);
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    return info;
}

// The grid's selection as a test sets it, recording what the commands ask of the grid.
class GridDouble : public commands::GridSelection
{
public:
    juce::uint16 GetSelectedEffectId() const override { return selectedEffectId; }
    bool GetSelectedCell(int& row, int& column) const override
    {
        if (!cellSelected)
            return false;
        row = selectedRow;
        column = selectedColumn;
        return true;
    }
    juce::uint16 GetFirstSelectedButtonEffectId() const override { return selectedEffectId; }
    void PlaceBlockInSelection(juce::uint16 effectId) override { placed.add(effectId); }
    void DeleteSelectedBlocks() override
    {
        ++deletes;
        if (onDelete)
            onDelete();
    }
    void DisconnectAll() override { ++disconnects; }
    bool CellHasConnections(int, int) const override { return cellHasConnections; }
    void SelectBlock(juce::uint16 effectId) override { selectedBlocks.add(effectId); }
    void ClearSelection() override { cellSelected = false; }
    void MoveFocusToGrid() override { ++focusMoves; }
    void SetPasteTargetBlock(juce::uint16 effectId) override { pasteTarget = "block " + juce::String(effectId); }
    void SetPasteTargetCell(int row, int column) override
    {
        pasteTarget = "cell " + juce::String(row) + "," + juce::String(column);
    }
    void ToggleBlockInformation() override { ++blockInformationToggles; }

    void Select(juce::uint16 effectId, int row, int column)
    {
        selectedEffectId = effectId;
        cellSelected = true;
        selectedRow = row;
        selectedColumn = column;
    }

    juce::uint16 selectedEffectId = 0;
    bool cellSelected = false;
    int selectedRow = 0;
    int selectedColumn = 0;
    int deletes = 0;
    int disconnects = 0;
    int focusMoves = 0;
    bool cellHasConnections = false;
    juce::Array<juce::uint16> selectedBlocks;
    int blockInformationToggles = 0;
    std::function<void()> onDelete;
    juce::String pasteTarget;
    juce::Array<juce::uint16> placed;
};

// The command target on the device model against the emulated Kestrel, with a grid double and an editor id.
class CommandTargetRig : public devicetest::DeviceModelFixture
{
protected:
    CommandTargetRig()
    {
        commands::CommandTargetLinks links;
        links.engine = engine.get();
        links.device = manager.get();
        links.prompts = &prompts;
        links.settings = &settings;
        links.library = &library;
        links.snapshots = &snapshots;
        links.launcher = &launcher;
        target = std::make_unique<commands::NexoCommandTarget>(links);
        target->SetBlockLinks(&grid, [this] { return editorEffectId; });
        manager->addChangeListener(target.get());
    }
    ~CommandTargetRig() override { manager->removeChangeListener(target.get()); }

    // Identifies and initialises the device and hands the target the identity.
    void ConnectDevice()
    {
        ASSERT_TRUE(Identify());
        target->changeListenerCallback(manager.get());
        manager->StartInitialization();
        ASSERT_TRUE(RunToEnd(device::OP_INITIALIZATION));
        MirrorDevicePreset();
    }

    // The device model takes the emulated device's working preset as its current-preset record.
    void MirrorDevicePreset()
    {
        device::PresetStateBlock block;
        Device().Emulator().WithState([&block](emulator::DeviceState& s) {
            block.presetNumber = (juce::uint32) s.currentPreset;
            block.edited = s.edited ? 1u : 0u;
            block.scene = (juce::uint32) s.currentScene;
            block.presetName = s.working.name;
            for (size_t i = 0; i < block.cells.size(); ++i)
                block.cells[i] = { s.working.grid[i].effectId, s.working.grid[i].inputMask };
        });
        manager->TakePresetState(block);
    }

    // Runs the device model until no operation is left, letting the target hear each status as the heartbeat
    // would, then delivers what the target posted.
    void RunAll(const std::function<bool()>& moveClock = {})
    {
        ASSERT_TRUE(PumpUntil(
            [this] {
                target->changeListenerCallback(manager.get());
                return manager->Operations().ActiveCount() == 0;
            },
            moveClock));
        target->changeListenerCallback(manager.get());
        for (int i = 0; i < 10; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(2);
    }

    app::KvGlobalConfiguration settings;
    effects::BlockLibraryManager library;
    app::SnapshotList snapshots;
    app::RecordingLauncher launcher;
    GridDouble grid;
    juce::uint16 editorEffectId = 0;
    std::unique_ptr<commands::NexoCommandTarget> target;
};
}
