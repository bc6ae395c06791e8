#pragma once
#include "bundle/BundleRecords.h"

namespace bundle
{
// Checks what a bundle read from a file would send to the device. The preset must be exactly one preset dump
// (a 0x77 header, 0x78 data messages, a 0x79 footer) of one device model; each NAM model exactly one model
// transfer (functions 0x54 to 0x56) that parses. Nothing may stand between or around the messages. Returns the
// first failure, empty when the bundle is sound; presetModel gets the preset's model id.
juce::String CheckBundleContent(const BUNDLE_DATA& bundle, juce::uint8& presetModel);

// The checks of one member: a preset dump (model gets its model id) and a NAM model transfer.
bool IsOnePresetDump(const juce::MemoryBlock& data, juce::uint8& model);
bool IsOneNamTransfer(const juce::MemoryBlock& data);
}
