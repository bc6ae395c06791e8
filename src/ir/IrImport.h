#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace ir
{
// Why an import left Ok false.
enum IrImportStatus : int32_t
{
    IR_STATUS_NONE = 0,
    IR_STATUS_MISSING = 1,
    IR_STATUS_BAD_EXTENSION = 2,
    IR_STATUS_VELVET_RAW = 4,
    IR_STATUS_NOT_IR_SYSEX = 5,
    IR_STATUS_WAV_CHANNELS = 6,
    IR_STATUS_WAV_UNREADABLE = 7,
};

// Where an impulse response came from.
enum IrSource : int32_t
{
    IR_SOURCE_SYSEX = 1,
    IR_SOURCE_IR_FILE = 2,
    IR_SOURCE_WAV = 3,
    IR_SOURCE_OTHER = 4,
};

// One impulse response read from a file or blob; samples are 64-bit floats at 48000 Hz.
struct IR_IMPORT
{
    juce::String Path;
    juce::String Name;
    int32_t Source = 0;
    bool Ok = false;
    int32_t Status = 0;
    bool FromFile = false;
    bool PreProcessed = false;
    bool DeviceFormat = false;
    bool Stereo = false;
    bool IsCapture = false;
    int32_t Channel = 1;
    int32_t NativeLength = 0;
    int32_t FileLength = 0;
    int32_t NumChannels = 0;
    juce::MemoryBlock Samples;
    juce::MemoryBlock Samples2;
    juce::MemoryBlock RawData;

    void Reset() { *this = IR_IMPORT(); }

    size_t SampleCount() const { return Samples.getSize() / sizeof(double); }
    const double* SampleData() const { return static_cast<const double*>(Samples.getData()); }
};
}
