#pragma once
#include "app/UiPrompts.h"
#include "effects/library/BlockLibraryManager.h"
#include <memory>

namespace panelkit::library
{
enum class LibraryDialogMode : juce::uint32
{
    None = 0,
    Save = 1,
    SaveAs = 2,
    Rename = 3
};

// What the name dialog holds when the user accepts it, with the block being saved.
struct LibraryNameRequest
{
    LibraryDialogMode mode = LibraryDialogMode::None;
    juce::String name;
    juce::Uuid key; // the entry the dialog was opened for (rename)
    bool currentChannelOnly = true;
    juce::uint16 pendingEffectId = 0;
    int channel = 0; // the block's current channel
    juce::String duplicateText; // shown when a rename takes a used name
    juce::String overwriteText; // asked when a save takes a used name
    juce::String title; // the application's name
};

enum class LibraryNameOutcome
{
    KeepOpen, // the name was refused or the overwrite declined: the dialog stays, its name selected
    Done // the library changed: hide the dialog, write the library, refill the list
};

// Renames the entry or files the pending block under the name, asking before an entry of the same type is
// overwritten. A new entry takes the pending block; an overwrite copies it and leaves it with the caller.
LibraryNameOutcome AnswerLibraryName(effects::BlockLibraryManager& library, app::UiPrompts& prompts,
                                     const LibraryNameRequest& request, std::unique_ptr<effects::BlockRecord>& pending);

// The block type a library save files a block of effect id under: 6 for shunts, 0 for unknown ids.
juce::uint32 LibraryBlockTypeOf(juce::uint16 effectId);
}
