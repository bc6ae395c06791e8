#pragma once
#include "device/DeviceJobResults.h"
#include "device/FcRecords.h"
#include "effects/library/BlockRecord.h"
#include <memory>
#include <vector>

namespace device
{
// The device model's clipboards: one block, one channel, the blocks of a library copy, the paste
// buffer handed to a paste job, the layouts and switches of the foot-controller editors, and the preset and
// scene names "Export Preset-Scene Names" writes. Filled from the results of a finished job. Message thread
// only.
class DeviceClipboards
{
public:
    const effects::BlockRecord& Block() const { return m_block; }
    const effects::BlockRecord& Channel() const { return m_channel; }
    const effects::BlockRecord& PasteBuffer() const { return m_pasteBuffer; }
    // What the last layout (switch) copy read.
    const FcLayoutList& Layouts() const { return m_layouts; }
    const FcSwitchList& Switches() const { return m_switches; }
    // What the next layout (switch) paste writes: apart from the copies' results, so that a copy ending while a
    // paste waits its turn does not change what the paste writes.
    const FcLayoutList& LayoutsToPaste() const { return m_layoutsToPaste; }
    // What the last layout paste wrote.
    const FcPasteOutcome& PasteOutcome() const { return m_pasteOutcome; }
    const FcSwitchList& SwitchesToPaste() const { return m_switchesToPaste; }
    const juce::String& PresetSceneNames() const { return m_presetSceneNames; }
    // Appends a deep copy of every block of the multi-block clipboard.
    void CopyBlocks(juce::OwnedArray<effects::BlockRecord>& out) const;

    // Replaces the multi-block clipboard with every block the job read.
    void TakeBlocks(const DeviceJobResults* results);
    // The first block the job read becomes the block clipboard.
    void TakeBlock(const DeviceJobResults* results);
    // The first block the job read becomes the channel clipboard, marked as one channel of it.
    void TakeChannel(const DeviceJobResults* results, juce::uint32 channel);
    void TakeLayouts(const DeviceJobResults* results);
    // What the paste wrote; nothing known without results.
    void TakePasteOutcome(const DeviceJobResults* results);
    void TakeSwitches(const DeviceJobResults* results);
    // The text of the preset and scene names the job read; unchanged without results.
    void TakePresetSceneNames(const DeviceJobResults* results);
    // What the next layout (switch) paste writes.
    void SetLayoutsToPaste(const FcLayoutList& layouts) { m_layoutsToPaste = layouts; }
    void SetSwitchesToPaste(const FcSwitchList& switches) { m_switchesToPaste = switches; }

    // The paste buffer becomes the record, or the block (channel) clipboard when it is null.
    void PrepareBlockPaste(const effects::BlockRecord* record);
    void PrepareChannelPaste(const effects::BlockRecord* record);

private:
    static void TakeFirst(const DeviceJobResults* results, effects::BlockRecord& target);

    effects::BlockRecord m_block;
    effects::BlockRecord m_channel;
    effects::BlockRecord m_pasteBuffer;
    std::vector<std::unique_ptr<effects::BlockRecord>> m_blocks;
    FcLayoutList m_layouts;
    FcSwitchList m_switches;
    FcLayoutList m_layoutsToPaste;
    FcPasteOutcome m_pasteOutcome;
    FcSwitchList m_switchesToPaste;
    juce::String m_presetSceneNames;
};
}
