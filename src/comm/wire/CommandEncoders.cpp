/*
 * Builds command messages by filling the codec's shared outgoing record and encoding it. Each
 * public encoder maps its parameters to argument slots and, for some commands, a small payload;
 * Encode then picks the id for the codec's model and writes the result to out. Because the record
 * persists between calls, a slot passed as nullopt still goes out with its earlier value.
 */
#include "comm/wire/CommandEncoders.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include <algorithm>
#include <optional>

namespace comm
{
namespace
{
// An empty optional means "leave this slot alone", which differs from writing 0. The payload is
// only pointed to, so it must stay valid until Encode returns.
struct CommandFields
{
    std::optional<uint32_t> arg1;
    std::optional<uint32_t> arg2;
    std::optional<uint32_t> arg3;
    const uint8_t* payload = nullptr;
    uint32_t payloadLength = 0;
};

void Encode(SysExCodec& codec, juce::MidiMessage& out, const CommandIdByModel& id, const CommandFields& fields)
{
    CommandRecord& record = codec.outgoing;
    record.commandId = id.For(codec.model);
    // For example, ChangeScene with scene 3 followed by ResetBlock on the same codec leaves 3 in
    // arg3.
    if (fields.arg1)
        record.arg1 = *fields.arg1;
    if (fields.arg2)
        record.arg2 = *fields.arg2;
    if (fields.arg3)
        record.arg3 = *fields.arg3;
    // The length is written every time, so a command without payload resets it to 0 and does not
    // inherit the previous one. The limit applies to both the stored length and the copy below.
    record.payloadLength = std::min(fields.payloadLength, kMaxCommandPayload);
    if (fields.payload != nullptr)
        std::copy(fields.payload, fields.payload + record.payloadLength, record.payload.begin());
    EncodeCommandMessage(codec, out, record);
}
}

std::array<uint8_t, 32> MakeNameField(const juce::String& name)
{
    std::array<uint8_t, 32> field;
    field.fill(0x20);
    // The trimmed string needs a variable of its own, because the character pointer below points
    // into its storage.
    const juce::String trimmed = name.trimEnd();
    auto text = trimmed.getCharPointer();
    // Works on characters, not UTF-8 bytes, so é (0xE9) becomes 0x69, the letter i. "Lead" gives 4
    // letters and 28 spaces, with no terminator; an empty name gives 32 spaces.
    for (size_t i = 0; i < field.size() && !text.isEmpty(); ++i)
        field[i] = static_cast<uint8_t>(text.getAndAdvance() & 0x7F);
    return field;
}

void EncodeChangeSceneCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t scene)
{
    // arg2 is 1 here, where the preset commands pass 0.
    Encode(codec, out, CommandIds::ChangeScene, { 0u, 1u, scene });
}

void EncodeSavePresetCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t preset)
{
    Encode(codec, out, CommandIds::SavePreset, { 0u, 0u, preset });
}

void EncodeSetPresetNameCmd(SysExCodec& codec, juce::MidiMessage& out, const juce::String& name)
{
    const auto field = MakeNameField(name);
    Encode(codec, out, CommandIds::SetPresetName, { 0u, 0u, std::nullopt, field.data(), 32 });
}

void EncodeSetSceneNameCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t scene, const juce::String& name)
{
    const auto field = MakeNameField(name);
    // The scene number travels in arg2, and arg3 is left untouched.
    Encode(codec, out, CommandIds::SetSceneName, { 0u, scene, std::nullopt, field.data(), 32 });
}

void EncodeChangePresetCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t preset)
{
    Encode(codec, out, CommandIds::ChangePreset, { 0u, 0u, preset });
}

void EncodeGridEditCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value)
{
    Encode(codec, out, CommandIds::GridEdit, { 0u, 0u, value });
}

void EncodeInsertBlockCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value)
{
    Encode(codec, out, CommandIds::InsertBlock, { 0u, 0u, value });
}

void EncodeInsertBlockCmd2(SysExCodec& codec, juce::MidiMessage& out, uint32_t value)
{
    // Unlike InsertBlock, the value goes into arg1 and arg3 is not written.
    Encode(codec, out, CommandIds::InsertBlock2, { value, 0u, std::nullopt });
}

void EncodeMoveBlockCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value)
{
    Encode(codec, out, CommandIds::MoveBlock, { 0u, 0u, value });
}

void EncodeSwapBlocksCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t a, uint8_t b, uint8_t c, uint8_t d)
{
    // The payload carries b, c and d in parameter order, while a goes into arg1.
    const uint8_t payload[3] = { b, c, d };
    Encode(codec, out, CommandIds::SwapBlocks, { a, 0u, std::nullopt, payload, 3 });
}

void EncodeResetBlockCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block)
{
    Encode(codec, out, CommandIds::ResetBlock, { block, 0u, std::nullopt });
}

void EncodeDeleteBlockCmd(SysExCodec& codec, juce::MidiMessage& out)
{
    Encode(codec, out, CommandIds::DeleteBlock, { 0u, 0u, std::nullopt });
}

void EncodeSetChannelCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block, uint32_t channel)
{
    Encode(codec, out, CommandIds::SetChannel, { block, 0u, channel });
}

void EncodeBypassCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block, uint32_t state)
{
    Encode(codec, out, CommandIds::Bypass, { block, 0u, state });
}

void EncodeBypassQueryCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block)
{
    // The query does not write arg3, so after a Bypass command with state 1 it still carries that
    // 1.
    Encode(codec, out, CommandIds::BypassQuery, { block, 0u, std::nullopt });
}

void EncodeCopyChannelCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t block, uint8_t from, uint8_t to)
{
    const uint8_t payload[2] = { from, to };
    Encode(codec, out, CommandIds::CopyChannel, { block, 0u, std::nullopt, payload, 2 });
}

void EncodeSetListCmd(SysExCodec& codec, juce::MidiMessage& out, uint32_t value)
{
    Encode(codec, out, CommandIds::SetListValue, { 0u, 0u, value });
}
}
