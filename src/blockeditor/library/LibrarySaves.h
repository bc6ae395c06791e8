#pragma once
#include "panelkit/library/LibraryNameAnswer.h"

namespace blockeditor::library
{
// What ends a one-block library save once the device has been read.
struct LibrarySaveStep
{
    enum class Kind
    {
        AskName, // open the name dialog with key and name; the pending block waits for the answer
        Dropped, // the entry the block came from is gone: the read block is dropped
        Saved // the entry took the block and the library was written
    };
    Kind kind = Kind::Dropped;
    juce::Uuid key; // null for a new entry
    juce::String name;
};

// Save: the entry the block was saved to or loaded from takes the block in place; without one (and for Save
// As) the name dialog is asked for, proposing the preset's name or the entry's.
LibrarySaveStep FinishBlockSave(effects::BlockLibraryManager& library, panelkit::library::LibraryDialogMode mode,
                                const effects::BlockRecord& block, juce::uint16 effectId, int channel,
                                const juce::String& presetName);

// Files every block read by "Save All Blocks to Library" as a new entry named preset name, "-" and the block's
// name, linked to its block. channelOf gives a one-channel record's current channel. The number filed.
int FileAllBlocks(effects::BlockLibraryManager& library, juce::OwnedArray<effects::BlockRecord>& blocks,
                  const juce::String& presetName, const std::function<int(juce::uint16)>& channelOf);
}
