#pragma once
#include "nam/NamModel.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <vector>

namespace LUM_NAM
{
// Targets of a transfer.
constexpr int kNamSlotBank = 0;
constexpr int kNamScratchPadBank = 127;

// The device's image of one model, and how the packer splits it into messages.
constexpr size_t kNamImageWords = 16384;
constexpr size_t kNamWordsPerMessage = 128;
constexpr size_t kNamDataMessageCount = kNamImageWords / kNamWordsPerMessage;
constexpr size_t kNamMessageCount = kNamDataMessageCount + 2;
constexpr size_t kNamHeaderMessageSize = 14;
constexpr size_t kNamDataMessageSize = 5 * kNamWordsPerMessage + 10;
constexpr size_t kNamEndMessageSize = 13;
constexpr size_t kNamTransferSize =
    kNamHeaderMessageSize + kNamDataMessageCount * kNamDataMessageSize + kNamEndMessageSize;

// Bits 24-31 of image word 7: the slot holds a model.
constexpr juce::uint32 kNamPresenceMark = 0x60;

// The 0x54 header for (bank, slot); builds only.
void BuildNamHeaderMessage(juce::MidiMessage& out, int bank, int slot, int modelByte);

// Appends the 130 messages of one model to out.
void PackNamModelSysEx(const NAM_MODEL& model, int bank, int slot, int modelByte, std::vector<juce::MidiMessage>& out);

// The same messages joined in order and appended to out.
void PackNamModelBlock(const NAM_MODEL& model, int bank, int slot, int modelByte, juce::MemoryBlock& out);

// Parses one model's message sequence; bank and slot get the header's target. A slot holding a model whose level
// or amp value is an infinity is refused as a .nam file with such a value is (NaN, the device's mark of a value
// not set, is kept as it is): code,
// when given, gets NAM_READ_LEVELS for it, NAM_READ_UNUSABLE for any other refusal and NAM_READ_OK otherwise.
bool ParseNamModelSyx(const juce::MemoryBlock& data, NAM_MODEL& model, juce::uint8& bank, juce::uint16& slot,
                      juce::uint32* code = nullptr);

// False when a model among the messages (one model's, or a bank's one after another) parses whole and holds a
// level or amp value that ParseNamModelSyx refuses: such a file is not to be sent.
bool NamSyxLevelsUsable(const juce::uint8* data, size_t size);

// What the player reads when a .syx or backup file is refused for NamSyxLevelsUsable.
juce::String ReportNamSyxLevelsOutOfRange(const juce::String& fileName);

// The model's name from a parsed sequence; name untouched on failure.
bool GetNamModelNameFromSyx(const juce::MemoryBlock& data, juce::String& name);

// Copies a model's message sequence into out addressed to a new target and model byte; out empty on failure,
// which a model refused for NamSyxLevelsUsable also is.
bool RetargetNamModelSyx(const juce::uint8* data, size_t size, int bank, int slot, int modelByte,
                         juce::MemoryBlock& out);

// Reads a ".nam" file and appends its transfer bytes for slot 0 of bank to out; code as ReadNamA2Model's.
bool LoadNamModelForSlot(const juce::File& file, int bank, int modelByte, juce::MemoryBlock& out, juce::uint32* code);
}
