#pragma once
#include <juce_core/juce_core.h>
#include <vector>

// The pure part of opening a SysEx file: its model, whether the device takes it, its presets.
namespace commands
{
// The largest file the editor reads into memory for an import.
constexpr juce::int64 kMaxImportFileBytes = 32 * 1024 * 1024;

// Whether a blob of at least 6 bytes starts with F0 and the maker's bytes 00 6E 2B.
bool HasDeviceHeader(const juce::MemoryBlock& blob);

// The device model id of a SysEx blob (its fifth byte), or 0 when it does not start with our header.
juce::uint8 SysExModelId(const juce::MemoryBlock& blob);

// Whether data of one model may be loaded into a connected device of another (equal ids, or 5 with 10; 3, 6
// and 7; 16, 17 and 18).
bool IsCompatibleModel(juce::uint8 connected, juce::uint8 data);

// One chunk per preset of the model, cut at its preset headers; bytes before the first header are dropped.
std::vector<juce::MemoryBlock> SplitPresetChunks(const juce::MemoryBlock& blob, juce::uint8 model);
}
