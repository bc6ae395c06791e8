#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>
#include <vector>

// The device's side of the SysEx frame. The emulator keeps its own small encoder instead of sharing the
// editor's, so a fault in one side's encoding shows up as a failed exchange instead of cancelling out.
namespace emulator
{
using Bytes = std::vector<uint8_t>;

namespace fn
{
constexpr uint8_t kProbe = 0x00;
constexpr uint8_t kCommand = 0x01;
constexpr uint8_t kPresetRequest = 0x03;
constexpr uint8_t kFirmwareVersion = 0x08;
constexpr uint8_t kTunerState = 0x12;
constexpr uint8_t kCabRequest = 0x19;
constexpr uint8_t kFullResIrRequest = 0x1A;
constexpr uint8_t kNamRequest = 0x1C;
constexpr uint8_t kBlockRequest = 0x1F;
constexpr uint8_t kSystemRequest = 0x43;
constexpr uint8_t kInfo = 0x47;
constexpr uint8_t kSystemHeader = 0x51;
constexpr uint8_t kSystemData = 0x52;
constexpr uint8_t kSystemFooter = 0x53;
constexpr uint8_t kNamHeader = 0x54;
constexpr uint8_t kNamData = 0x55;
constexpr uint8_t kNamFooter = 0x56;
constexpr uint8_t kFullResIrHeader = 0x5A;
constexpr uint8_t kFullResIrData = 0x5B;
constexpr uint8_t kFullResIrFooter = 0x5C;
constexpr uint8_t kStatus = 0x64;
constexpr uint8_t kBlockHeader = 0x74;
constexpr uint8_t kBlockData = 0x75;
constexpr uint8_t kBlockFooter = 0x76;
constexpr uint8_t kPresetHeader = 0x77;
constexpr uint8_t kPresetData = 0x78;
constexpr uint8_t kPresetFooter = 0x79;
constexpr uint8_t kCabHeader = 0x7A;
constexpr uint8_t kCabData = 0x7B;
constexpr uint8_t kCabFooter = 0x7C;
}

constexpr uint8_t kModelAny = 0x7F;
constexpr int kFrameOverhead = 8;

// XOR of every byte before the checksum position, masked to 7 bits.
uint8_t FrameChecksum(const uint8_t* bytes, size_t countBeforeChecksum);

// F0, maker id, model, function, body, checksum, F7.
Bytes BuildFrame(uint8_t model, uint8_t function, const Bytes& body);
juce::MidiMessage ToMidiMessage(const Bytes& frame);

// True when the bytes form one whole frame of this maker with a correct checksum.
bool IsValidFrame(const uint8_t* bytes, size_t size);

// A little-endian 32-bit word into an 8-bit payload (payloads are packed into groups separately).
void PutWord32(Bytes& out, size_t offset, uint32_t word);

// Number fields in 7-bit groups, low group first.
void AppendSeptets(Bytes& out, uint32_t value, int groups);
// Reads groups starting at offset; false when they run past the end. The fifth group of a 32-bit value
// is taken unmasked.
bool ReadSeptets(const uint8_t* bytes, size_t size, size_t offset, int groups, uint32_t& value);
}
