#pragma once
#include <juce_core/juce_core.h>

namespace bundle
{
// Cab banks as a bundle names them.
constexpr int kPivotCabBank = -1;
constexpr int kEmptyCabImageBytes = 8192;
extern const char* const kEmptySlotName; // "<EMPTY>"

// One IR slot of one channel of a Cabinet or IR Player block of the bundled preset.
struct BUNDLE_CAB_DATA
{
    int cabId = 0; // effect id of the block: a Cabinet or an IR Player
    int channel = 0; // 0 for channel A
    int slotIndex = 0; // IR slot within the channel
    int bank = 0; // cab bank of the IR (kPivotCabBank for a PivotCab selection); on import the destination
    int number = 0; // IR number within the bank; on import the destination
    int slotValue = 0; // companion parameter read at export; not stored in the file
    juce::MemoryBlock data; // the IR's SysEx dump as the device sent it; empty when it was not read
    bool shared = false; // uses the zip member of an earlier entry
    juce::String name;
    juce::String file; // zip member name
    bool selected = false; // import: has a destination and is to be written
};

// One NAM model used by one channel of a NAM Player block.
struct BUNDLE_NAM_DATA
{
    int namId = 0;
    int channel = 0;
    int slot = 0; // NAM slot holding the model; on import the destination
    juce::MemoryBlock data; // the model's SysEx transfer as the device sent it
    bool shared = false;
    juce::String name;
    juce::String file;
    bool selected = false;
};

// One preset with the IRs and NAM models it uses. It owns its entries; copies are deep, so no entry is ever
// shared between two bundles.
struct BUNDLE_DATA
{
    BUNDLE_DATA() = default;
    BUNDLE_DATA(const BUNDLE_DATA& other);
    BUNDLE_DATA& operator=(const BUNDLE_DATA& other);

    // Deletes every entry and puts every field back to its default.
    void Clear();

    juce::uint16 version = 2; // 1 without NAM entries, else 2
    juce::uint16 deviceId = 0;
    int deviceMajor = 0;
    int deviceMinor = 0;
    int location = 0; // export: the device's current preset; import: the destination
    juce::String name;
    juce::String file; // zip member name of the preset dump
    juce::MemoryBlock data; // the preset's SysEx messages as received
    bool importPreset = false;
    juce::OwnedArray<BUNDLE_CAB_DATA> cabs;
    juce::OwnedArray<BUNDLE_NAM_DATA> nams;
};
}
