#pragma once
#include <juce_core/juce_core.h>

namespace online
{
// One file inside a firmware offer that comes as a zip of several files.
struct FirmwareFile
{
    juce::String fileName; // inside the zip
    juce::String name;
    juce::String description;
    juce::String releaseNotes;
};

// One firmware offer for one device model, as read from the firmware feed. Versions are read as unsigned
// numbers (a negative one reads as 0) because they are compared as such.
struct FirmwareUpdateInfo
{
    juce::uint16 modelId = 0;
    juce::String productName;
    juce::uint32 major = 0;
    juce::uint32 revision = 0;
    // The model's final firmware.
    bool eol = false;
    // The offer can be installed through the transfer tool.
    bool compatibility = false;
    bool encrypted = false;
    juce::String firmwareUrl;
    bool isZip = false;
    juce::Array<FirmwareFile> files;
    bool hasFactoryPresets = false;
    juce::String factoryPresetsUrl;
    juce::uint32 factoryPresetsMajor = 0;
    juce::uint32 factoryPresetsRevision = 0;
    juce::String releaseNotes;
    juce::String eolNotes;
};
}
