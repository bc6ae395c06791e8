/*
 * Carries out the commands that read, write and describe parameters. SetValue and ReadValue test
 * the special ids first, then the plain settings, then the catalogue's parameters, and that order
 * matters because some ids are known to the catalogue yet are stored as plain numbers. Catalogue
 * values are kept as fractions through LiveBlocks; plain settings and external MIDI fields are
 * kept as the numbers themselves on channel 0. Command 9 sends a shown value and command 27 asks
 * for a whole number, while the others mostly use fractions. Writes to a block also note it as
 * changed, which its block state reports.
 */
#include "emulator/BlockTypes.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/ParameterCommands.h"
#include "emulator/ControllerStatus.h"
#include "emulator/CurveShapes.h"
#include "emulator/DeviceRename.h"
#include "emulator/ExternalMidi.h"
#include "emulator/FootControllerLayouts.h"
#include "emulator/IrCaptureService.h"
#include "emulator/MeterReadings.h"
#include "emulator/ParamValues.h"
#include "emulator/PerformRecords.h"
#include "emulator/SceneBypassExclusion.h"
#include "emulator/SongStoreNames.h"
#include "emulator/TunerReadings.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr int kBlockStateSize = 80;
// Where the block state carries the block's information: a flag byte and the short name (NUL-terminated).
constexpr size_t kBlockInfoValidOffset = 32;
constexpr size_t kShortNameOffset = 64;
// Includes the terminating zero, so seven characters fit; the field ends at offset 72, where the
// global link's word begins.
constexpr size_t kShortNameBytes = 8;
constexpr uint32_t kDeviceNameParam = 1334;
constexpr uint32_t kDefinitionsChangedParam = 14654;

bool IsDeviceSetting(const DeviceCommand& request, uint32_t paramId)
{
    return request.arg1 == 1 && request.arg2 == paramId;
}

// The settings blocks hold many more parameters than the catalogue describes (foot-controller functions,
// names, links); those are kept as plain numbers, below the block's parameter count.
bool IsPlainSetting(int effectId, int paramId)
{
    struct Limit
    {
        int effectId;
        int count;
    };
    // Ids run from 0 to one below the count; an effect that is not listed has no plain settings.
    static constexpr Limit kLimits[] = { { 1, 14657 }, { 2, 178 }, { 199, 6517 }, { 200, 1525 }, { 201, 350 } };
    for (const auto& limit : kLimits)
        if (limit.effectId == effectId)
            return paramId >= 0 && paramId < limit.count;
    return false;
}

// A name is a run of character parameters; the first one's text is the whole name.
juce::String PlainSettingText(const BlockState& block, int effectId, int paramId)
{
    // Plain settings stay on channel 0, whatever channel the scene selects.
    const auto& values = block.values[0];
    const auto valueOf = [&](int id) {
        const auto found = values.find(id);
        return found == values.end() ? 0.0f : found->second;
    };
    // A range holds count names back to back, each taking length consecutive parameter ids from
    // base on.
    struct NameRange
    {
        int effectId, base, length, count;
    };
    // Switch names (tap, hold) of the layouts, layout names, per-preset switch names (tap, hold), and the
    // captions (upper, then lower) of the per-preset and global performance controls.
    if (effectId == 1)
        if (const auto name = StoredSongStoreName(block, paramId))
            return *name;
    static constexpr NameRange kNames[] = { { 199, 2241, 11, 108 }, { 199, 3429, 11, 108 }, { 199, 1944, 32, 9 },
                                            { 200, 432, 11, 24 },   { 200, 696, 11, 24 },   { 201, 30, 16, 20 },
                                            { 1, 7178, 16, 20 } };
    for (const auto& range : kNames)
    {
        if (effectId != range.effectId || paramId < range.base || paramId >= range.base + range.length * range.count)
            continue;
        // The id just after the name that paramId falls in. For the range of effect 201 (base 30,
        // length 16), id 50 lies in the second name, which ends before 30 + 2 * 16 = 62, so the
        // text runs from id 50 to 61.
        const int groupEnd = range.base + ((paramId - range.base) / range.length + 1) * range.length;
        juce::String name;
        for (int id = paramId; id < groupEnd; ++id)
        {
            const int code = static_cast<int>(valueOf(id));
            // An unwritten character counts as 0 and so ends the name, as does a code beyond
            // printable ASCII.
            if (code <= 0 || code > 0x7E)
                break;
            name += juce::String::charToString(static_cast<juce::juce_wchar>(code));
        }
        return name;
    }
    // Ids outside the name ranges are shown as their number.
    return juce::String(valueOf(paramId));
}
}

ParameterCommands::ParameterCommands(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_catalogue(catalogue), m_blocks(state, catalogue)
{
}

DeviceCommand ParameterCommands::BlockStateReply(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    const int blockType = BlockTypeOfEffect(effectId);
    const auto* definition = m_catalogue.FindBlockType(blockType);
    // A shunt has no catalogue entry but still gets a record, with a parameter count of 0 and no
    // block information.
    if (definition == nullptr && blockType != kShuntBlockType)
        return FailureOf(request, status::kBadArgument);
    // May be null for a block the preset lacks; its counter, channel and bypass are then sent as 0
    // rather than failing the request.
    const auto* block = m_blocks.Find(effectId);
    const auto scene = static_cast<size_t>(m_state.currentScene);
    auto reply = ReplyTo(request);
    reply.payload.assign(kBlockStateSize, 0);
    PutWord32(reply.payload, 0, static_cast<uint32_t>(effectId));
    PutWord32(reply.payload, 4, static_cast<uint32_t>(InstanceOfEffect(effectId)));
    // Device-defined bytes that make the record change whenever the block's data does.
    PutWord32(reply.payload, 8, block == nullptr ? 0 : block->changeCounter);
    PutWord32(reply.payload, 16, block == nullptr ? 0 : block->channel[scene]);
    PutWord32(reply.payload, 20, block == nullptr ? 0 : block->bypass[scene]);
    PutWord32(reply.payload, 24, static_cast<uint32_t>(ChannelCountOfType(blockType)));
    PutWord32(reply.payload, 28, definition == nullptr ? 0 : static_cast<uint32_t>(definition->ParameterCount()));
    PutWord32(reply.payload, kBypassExclusionOffset, IsLeftOutOfSceneBypass(definition) ? 1 : 0);
    const auto link = m_state.working.globalLinks.find(effectId);
    PutWord32(reply.payload, 72, link == m_state.working.globalLinks.end() ? 0 : static_cast<uint32_t>(link->second));
    if (definition != nullptr)
    {
        reply.payload[kBlockInfoValidOffset] = 1;
        const auto shortName = definition->shortName.toStdString();
        // Copies at most seven characters into the zeroed payload, so a longer name is cut and
        // still ends in a zero.
        std::copy_n(shortName.begin(), std::min(shortName.size(), kShortNameBytes - 1),
                    reply.payload.begin() + kShortNameOffset);
    }
    return reply;
}

DeviceCommand ParameterCommands::SetValue(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    const int paramId = static_cast<int>(request.arg2);
    // Handled before the lookups, so it needs neither a catalogue entry nor a block, and it does
    // not mark the preset edited.
    if (IsDeviceSetting(request, kDefinitionsChangedParam))
    {
        m_state.identity.definitionsChanged = BitsToFloat(request.arg3) != 0.0f;
        return ReplyTo(request);
    }
    const auto* param = m_catalogue.FindParam(effectId, paramId);
    auto* block = m_blocks.Find(effectId);
    if (param != nullptr && block != nullptr && IsExternalMidiField(effectId, paramId))
    {
        // Both forms reach the converter as a shown value: command 9 sends one, and a fraction is
        // first spread over the parameter's range.
        const int value = request.commandId == 9
                              ? ExternalMidiValueFromSent(*param, paramId, BitsToFloat(request.arg3))
                              : ExternalMidiValueFromSent(
                                  *param, paramId, static_cast<float>(DisplayValue(*param, BitsToFloat(request.arg3))));
        // Stored as the whole number, not as a fraction, so ReadValue must catch these fields
        // before it comes to StoredValue.
        block->values[0][paramId] = static_cast<float>(value);
        NoteBlockChanged(m_state, *block);
        auto reply = ReplyTo(request);
        reply.arg3 = FloatBits(static_cast<float>(value));
        reply.payload = TextPayload(ExternalMidiText(*param, paramId, value));
        return reply;
    }
    // The device name's characters are stored as sent, whatever the catalogue says of the array's first id.
    if (block != nullptr
        && (param == nullptr || IsDeviceNameCharacter(effectId, paramId) || IsPerformRecordParameter(effectId, paramId)
            || IsPlainFootControllerField(effectId, paramId))
        && IsPlainSetting(effectId, paramId))
        return SetPlainSetting(request, *block);
    // Plain settings have left by now; what remains needs both a catalogue entry and a block.
    if (param == nullptr || block == nullptr)
        return FailureOf(request, status::kBadArgument);
    // The write goes to the channel the current scene uses, so other scenes on that channel share
    // the value.
    const uint32_t channel = m_blocks.CurrentChannel(effectId);
    // Command 9 carries the value as shown (a tempo in BPM, a list index); the others a fraction of the range.
    const float received = BitsToFloat(request.arg3);
    // In a range of 0 to 200, command 9 with 50 and another command with 0.25 both store 0.25.
    // Values outside the range end up at its nearest limit.
    const float value = ClampNormalized(request.commandId == 9 ? NormalizedFromDisplay(*param, received) : received);
    m_blocks.Store(*block, effectId, paramId, channel, value);
    NoteBlockChanged(m_state, *block);
    // Effects 1 and 199 are left out, so changing them does not mark the working preset as edited.
    if (effectId != 1 && effectId != 199)
        m_state.MarkEdited();
    auto reply = ReplyTo(request);
    // Sends back the value as stored after clamping, which can differ from the one received.
    reply.arg3 = FloatBits(value);
    reply.payload = TextPayload(DisplayText(*param, value));
    return reply;
}

DeviceCommand ParameterCommands::ReadValue(const DeviceCommand& request)
{
    auto reply = ReplyTo(request);
    // The first character's id stands for the whole name: the text carries it and the number is
    // just 0.
    if (IsDeviceSetting(request, kDeviceNameParam))
    {
        reply.arg3 = FloatBits(0.0f);
        reply.payload = TextPayload(m_state.identity.deviceName);
        return reply;
    }
    if (IsDeviceSetting(request, kDefinitionsChangedParam))
    {
        reply.arg3 = FloatBits(m_state.identity.definitionsChanged ? 1.0f : 0.0f);
        return reply;
    }
    const int effectId = static_cast<int>(request.arg1);
    const int paramId = static_cast<int>(request.arg2);
    // The read counter moves on only while the tuner runs, since the other branch never evaluates
    // it.
    if (IsTunerReading(effectId, paramId))
    {
        // A stopped tuner hears nothing.
        reply.arg3 = FloatBits(m_state.tunerOn ? TunerReading(paramId, ++m_state.tunerReads) : 0.0f);
        return reply;
    }
    if (IsControllerStatusRead(effectId, paramId))
    {
        const auto word = ControllerStatusWord(m_state, paramId);
        // Command 27 gets the word's bits unchanged; other commands get its number converted to a
        // float.
        reply.arg3 = request.commandId == 27 ? word : FloatBits(static_cast<float>(word));
        return reply;
    }
    if (IsControllerCountRead(effectId, paramId))
    {
        const auto count = static_cast<uint32_t>(ConnectedControllerCount(m_state));
        reply.arg3 = request.commandId == 27 ? count : FloatBits(static_cast<float>(count));
        return reply;
    }
    if (IsLcdTextsRead(request.arg1, request.arg2))
    {
        reply.payload = LcdTextsPayload(m_state, m_catalogue, paramId);
        return reply;
    }
    const auto* param = m_catalogue.FindParam(effectId, paramId);
    // Must precede the general path below, which would take the stored whole number for a
    // fraction.
    if (param != nullptr && IsExternalMidiField(effectId, paramId) && m_blocks.Find(effectId) != nullptr)
    {
        const int value = ExternalMidiValue(*m_blocks.Find(effectId), *param, paramId);
        if (request.commandId == 27)
        {
            reply.arg3 = static_cast<uint32_t>(value);
            return reply;
        }
        reply.arg3 = FloatBits(static_cast<float>(value));
        reply.payload = TextPayload(ExternalMidiText(*param, paramId, value));
        return reply;
    }
    // Performance records and plain foot-controller fields go this way even when the catalogue
    // knows them, matching how SetValue stores them.
    if ((param == nullptr || IsPerformRecordParameter(effectId, paramId)
         || IsPlainFootControllerField(effectId, paramId))
        && IsPlainSetting(effectId, paramId))
        return ReadPlainSetting(request, *m_blocks.Find(effectId));
    if (param == nullptr)
        return FailureOf(request, status::kBadArgument);
    // A meter has no stored value to return: its reading is worked out from the counter, which
    // moves on with each read so that repeated polls differ.
    const float value = IsMeterParameter(*param)
                            ? MeterReading(++m_meterReads, paramId)
                            : m_blocks.StoredValue(effectId, paramId, m_blocks.CurrentChannel(effectId));
    if (request.commandId == 27)
    {
        // Command 27 wants the shown value rounded to a whole number, and gets no text with it.
        reply.arg3 = static_cast<uint32_t>(IntegerValue(*param, value));
        return reply;
    }
    reply.arg3 = FloatBits(value);
    reply.payload = TextPayload(DisplayText(*param, value));
    return reply;
}

DeviceCommand ParameterCommands::SetPlainSetting(const DeviceCommand& request, BlockState& block)
{
    const auto paramId = static_cast<int>(request.arg2);
    const float value = BitsToFloat(request.arg3);
    // A value that is not finite is kept as 0, so later conversions to whole numbers never meet a
    // NaN or an infinity from here.
    block.values[0][paramId] = std::isfinite(value) ? value : 0.0f;
    NoteBlockChanged(m_state, block);
    // Runs after the character is stored, because the name is taken from the block's values.
    if (IsDeviceNameCharacter(static_cast<int>(request.arg1), paramId))
        ApplyDeviceNameCharacters(m_state, block);
    if (request.arg1 != 1 && request.arg1 != 199)
        m_state.MarkEdited();
    auto reply = ReplyTo(request);
    reply.payload = TextPayload(PlainSettingText(block, static_cast<int>(request.arg1), paramId));
    return reply;
}

DeviceCommand ParameterCommands::ReadPlainSetting(const DeviceCommand& request, const BlockState& block)
{
    const auto paramId = static_cast<int>(request.arg2);
    const auto found = block.values[0].find(paramId);
    // A setting never written has no entry, so its starting value comes from UnwrittenPlainValue
    // and is not stored.
    const float value =
        found == block.values[0].end() ? UnwrittenPlainValue(static_cast<int>(request.arg1), paramId) : found->second;
    auto reply = ReplyTo(request);
    if (request.commandId == 27)
    {
        // Goes through a signed integer because converting a negative float straight to unsigned
        // is undefined; -1 is sent as 0xFFFFFFFF.
        reply.arg3 = static_cast<uint32_t>(static_cast<int32_t>(std::lround(value)));
        return reply;
    }
    // A function whose list is known answers like any list: a fraction of it and the function's name.
    if (const auto list = request.arg1 == 200 ? PerPresetFunctionList(block, m_catalogue, paramId) : std::nullopt)
    {
        // The stored number is an index, so it becomes a fraction of the list: 3 in a list from 0
        // to 4 gives 0.75.
        const float normalized = NormalizedFromDisplay(*list, value);
        reply.arg3 = FloatBits(normalized);
        reply.payload = TextPayload(DisplayText(*list, normalized));
        return reply;
    }
    reply.arg3 = FloatBits(value);
    reply.payload = TextPayload(PlainSettingText(block, static_cast<int>(request.arg1), paramId));
    return reply;
}

DeviceCommand ParameterCommands::Definition(const DeviceCommand& request)
{
    // Asked before the catalogue, because the list is worked out from what the per-preset block
    // holds at the moment. Such a function is reported as taking no modifier.
    if (const auto* perPreset = request.arg1 == 200 ? m_blocks.Find(200) : nullptr)
        if (const auto list = PerPresetFunctionList(*perPreset, m_catalogue, static_cast<int>(request.arg2)))
        {
            auto reply = ReplyTo(request);
            reply.payload = DefinitionPayload(*list, false);
            return reply;
        }
    const auto* block = m_catalogue.FindBlockOfEffect(static_cast<int>(request.arg1));
    const auto* param = block != nullptr ? block->Find(static_cast<int>(request.arg2)) : nullptr;
    if (param == nullptr)
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    // The block's type is needed as well as the parameter, since TakesModifier rules out the lower
    // block types.
    reply.payload = DefinitionPayload(*param, TakesModifier(block->blockType, *param));
    return reply;
}

DeviceCommand ParameterCommands::ValueString(const DeviceCommand& request)
{
    // Texts are given under the same two conditions by which DefinitionPayload announces them. The
    // index is compared unsigned, so a negative one turns into a huge number and is refused.
    const auto* param = m_catalogue.FindParam(static_cast<int>(request.arg1), static_cast<int>(request.arg2));
    if (param == nullptr || !param->HasChoices() || !param->describesValues
        || request.arg3 >= static_cast<uint32_t>(param->values.size()))
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    reply.payload = TextPayload(param->values[static_cast<int>(request.arg3)]);
    return reply;
}

DeviceCommand ParameterCommands::MeterLevel(const DeviceCommand& request)
{
    // The reading sweeps the meter's -80 to 0 dB scale and goes out as a linear level.
    const float fraction = MeterReading(++m_meterReads, static_cast<int>(request.arg2));
    auto reply = ReplyTo(request);
    // Silence is decided after the reading, so the counter moves on for muted outputs too.
    // Otherwise a fraction of 0.5 means -40 dB and is sent as 0.01, and a fraction of 1 means 0 dB
    // and is sent as 1.
    const bool silent = IsOutputMeter(request.arg2) && TunerMutesOutputs();
    reply.arg3 = FloatBits(silent ? 0.0f : std::pow(10.0f, (fraction * 80.0f - 80.0f) / 20.0f));
    return reply;
}

// Meters 8 to 15 are the analog outputs, 24 to 31 the USB outputs.
bool ParameterCommands::IsOutputMeter(uint32_t meterIndex)
{
    return (meterIndex >= 8 && meterIndex <= 15) || (meterIndex >= 24 && meterIndex <= 31);
}

bool ParameterCommands::TunerMutesOutputs()
{
    constexpr int kGlobalBlock = 1;
    constexpr int kTunerMuteParam = 6;
    // Needs the tuner running as well as the mute setting on; 0.5 is the same threshold at which
    // DisplayText shows a switch as On.
    return m_state.tunerOn && m_blocks.StoredValue(kGlobalBlock, kTunerMuteParam, 0) >= 0.5f;
}

DeviceCommand ParameterCommands::BlockValuesRequest(const DeviceCommand& request)
{
    constexpr uint32_t kOlderFirmwareCode = 10001;
    constexpr uint32_t kCurrentFirmwareCode = 16301;
    // The request must carry one of these two codes and name an effect the catalogue knows. This
    // method checks that much and acknowledges; it puts no block values in the reply itself.
    const bool knownCode = request.arg2 == kOlderFirmwareCode || request.arg2 == kCurrentFirmwareCode;
    if (!knownCode || m_catalogue.FindBlockOfEffect(static_cast<int>(request.arg1)) == nullptr)
        return FailureOf(request, status::kBadArgument);
    return ReplyTo(request);
}
}
