/*
 * Finishes library saves of blocks already read from the device, either one block or a whole
 * batch. FinishBlockSave finds the entry linked to the block through the library's channel marks,
 * then overwrites it, asks for a name or drops the block; only an overwrite makes it write the
 * library. FileAllBlocks instead turns the records into new entries and links them. Both change
 * the library while holding its lock.
 */
#include "blockeditor/library/LibrarySaves.h"
#include "effects/EffectNames.h"

namespace blockeditor::library
{
namespace
{
// FinishBlockSave's look at the library, under its lock: the record took the block when the step says Saved.
LibrarySaveStep TakeBlockSave(effects::BlockLibraryManager& library, panelkit::library::LibraryDialogMode mode,
                              const effects::BlockRecord& block, juce::uint16 effectId, int channel,
                              const juce::String& presetName)
{
    // Held until return, so the entry found by index stays the same one while it is read or
    // overwritten.
    const juce::ScopedLock lock(library.GetLock());
    const auto marks = library.GetChannelMarks();
    const auto* mark = [&]() -> const effects::ChannelBlockMark* {
        // A mark for the whole block (-1) wins over one for the current channel: with marks on -1
        // and 2 and channel 2, the -1 mark is taken.
        for (const int wanted : { -1, channel })
            for (const auto& m : marks)
                if (m.blockId == effectId && m.channel == wanted)
                    return &m;
        return nullptr;
    }();
    // The kind starts as Dropped, which is what a mark whose entry no longer exists returns below.
    LibrarySaveStep step;
    if (mark == nullptr)
    {
        step.kind = LibrarySaveStep::Kind::AskName;
        step.key = juce::Uuid::null();
        step.name = presetName;
        return step;
    }
    auto* record = library.FindByIndex(mark->libraryIndex);
    if (record == nullptr)
        return step;
    if (mode == panelkit::library::LibraryDialogMode::SaveAs)
    {
        step.kind = LibrarySaveStep::Kind::AskName;
        step.key = record->uuid;
        step.name = record->name;
        return step;
    }
    record->AssignData(&block);
    record->deviceVersion = library.GetDeviceVersion();
    record->modified = true;
    // The field is unsigned, so a channel of -1 is stored as 0.
    if (record->channelFlag)
        record->channel = static_cast<juce::uint32>(juce::jmax(0, channel));
    library.SetChannelBlock(effectId, record->channelFlag ? channel : -1, record->index);
    step.kind = LibrarySaveStep::Kind::Saved;
    return step;
}
}

LibrarySaveStep FinishBlockSave(effects::BlockLibraryManager& library, panelkit::library::LibraryDialogMode mode,
                                const effects::BlockRecord& block, juce::uint16 effectId, int channel,
                                const juce::String& presetName)
{
    auto step = TakeBlockSave(library, mode, block, effectId, channel, presetName);
    // Written once the lock is let go: the library takes it again around its writes.
    if (step.kind == LibrarySaveStep::Kind::Saved)
        library.SaveModifiedBlocks();
    return step;
}

int FileAllBlocks(effects::BlockLibraryManager& library, juce::OwnedArray<effects::BlockRecord>& blocks,
                  const juce::String& presetName, const std::function<int(juce::uint16)>& channelOf)
{
    const juce::ScopedLock lock(library.GetLock());
    int filed = 0;
    while (!blocks.isEmpty())
    {
        std::unique_ptr<effects::BlockRecord> record(blocks.removeAndReturn(0));
        const auto effectId = record->blockId;
        const int channel = record->channelFlag && channelOf ? channelOf(effectId) : -1;
        juce::String blockName;
        effects::GetEffectName(effectId, blockName);
        record->name = presetName + "-" + blockName;
        record->extraText = presetName;
        // Kept before the move, because the entry's index is needed for the link afterwards.
        auto* added = record.get();
        // A refused record ends the run uncounted; the records behind it stay in blocks.
        if (!library.AddBlock(std::move(record)))
            break;
        library.SetChannelBlock(effectId, channel, added->index);
        ++filed;
    }
    return filed;
}
}
