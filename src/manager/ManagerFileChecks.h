#pragma once
#include <juce_core/juce_core.h>

namespace manager
{
// Why a file may not go onto a manager tab, when the refusal is not a language-table message.
enum class FixedRefusal
{
    None,
    // A ".lumBundle" file: bundles go through the editor's Import Preset.
    BundleFile,
    // A Lumen cab on the standard bank's tab, or a standard one on the Lumen tab.
    LumenOnStandardTab,
    StandardOnLumenTab,
};

// The verdict on one file for a tab: accepted, or refused by a language-table message (messageId) or a fixed
// text. Message 31 names the file's model.
struct FileCheck
{
    bool accepted = false;
    int messageId = 0;
    FixedRefusal fixed = FixedRefusal::None;
    juce::uint8 fileModel = 0;
};

// Whether a SysEx file (its path and bytes) may be placed on the tab (0 presets, 1 standard cabs, 2 Lumen cabs,
// 3 NAM models) of a device of deviceModel; several tells that it came with other files.
FileCheck CheckFileForTab(int tab, const juce::String& path, const juce::MemoryBlock& data, bool several,
                          juce::uint8 deviceModel);

// The model byte of a file of the maker's SysEx (byte 4), else 0.
juce::uint8 SysExFileModel(const juce::MemoryBlock& data);

// The record kind of an ".ir" file's bytes: Lumen (5) or standard (4) by its dump header or resolution word;
// 0 when it is too short to hold a header and resolution or its name field does not read.
juce::uint32 IrFileKind(const juce::MemoryBlock& data);

// Dropped paths in the order they are placed: natural order (numbers by value), without regard to case.
void SortDroppedPaths(juce::StringArray& paths);
}
