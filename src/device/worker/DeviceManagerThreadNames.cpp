/*
 * Reads preset, scene and NAM model names from the device one request at a time and leaves them in
 * the worker's m_lists, with preset and NAM names also going to the effect store as value texts.
 * Preset names come by direct query, but scene names need each preset loaded in turn, so that job
 * changes the device's current preset and selects the starting one again at the end. The loops
 * test threadShouldExit() before each item, so a stop takes effect between requests.
 */
#include "comm/wire/CommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "device/NexoDeviceManager.h"
#include "device/FixedEffectIds.h"
#include "device/worker/DeviceManagerThread.h"
#include "device/worker/PresetCount.h"
#include "effects/EffectManager.h"

namespace device
{
namespace
{
constexpr juce::uint32 kNamNamesEffectId = kestrel::kFirstEffectIdNamPlayer;
constexpr juce::uint32 kNamNamesParam = 0;
constexpr size_t kNameOffset = 16;
constexpr size_t kSceneNameOffset = 48;
constexpr size_t kNameFieldSize = 32;
constexpr int kLargestThreeDigitCount = 999;
const char* const kUnknownName = "<UNKNOWN>";
const char* const kEmptyPresetName = "<EMPTY>";

juce::uint32 DevicePresetCount(const NexoDeviceManager* model)
{
    return model != nullptr ? model->Identity().deviceInfo.MemorySize() : 0;
}

// A 32-byte name field of the current-state block: bytes of 0x80 and above read as spaces, trimmed.
juce::String NameField(const RawPresetState& state, size_t offset)
{
    // The caller keeps offset + 32 inside the block, since nothing is checked here; a name that
    // fills all 32 bytes needs no closing zero.
    juce::String name;
    for (size_t i = 0; i < kNameFieldSize; ++i)
    {
        const auto byte = state[offset + i];
        if (byte == 0)
            break;
        name += juce::String::charToString(byte >= 0x80 ? (juce::juce_wchar) ' ' : (juce::juce_wchar) byte);
    }
    return name.trim();
}
}

void DeviceManagerThread::ReadPresetNames()
{
    m_lists.m_presetNames.clearQuick();
    const auto count = NameJobPresetCount(m_facts, DevicePresetCount(m_links.deviceModel));
    for (juce::uint32 i = 0; i < count && !threadShouldExit(); ++i)
    {
        SetProgressText(juce::String::formatted("Reading preset name %d of %d...", (int) i + 1, (int) count));
        juce::MidiMessage reply;
        juce::uint32 index = 0;
        juce::String name;
        const bool read = RequestReply(
                              comm::CommandIds::kPresetName, [i](comm::CommandRecord& r) { r.arg3 = i; }, reply)
                          && comm::DecodeNameReply(m_codec, reply, index, name) == 0;
        // A failed read keeps its place, so later names stay at their preset numbers.
        if (!read && threadShouldExit())
            break;
        // With presets 0 to 2 listed, a failed read of 3 adds a placeholder as entry 3; a reply
        // naming index 1 would replace entry 1, and one naming 3 or more is appended.
        if (!read)
            m_lists.m_presetNames.add(kUnknownName);
        else if (index < (juce::uint32) m_lists.m_presetNames.size())
            m_lists.m_presetNames.set((int) index, name);
        else
            m_lists.m_presetNames.add(name);
    }
    if (m_links.effects == nullptr)
        return;
    // An existing definition takes the whole list in one call; without one the names are appended
    // singly.
    if (auto names = m_links.effects->FindParamDef(kestrel::kEffectIdGlobal, kPresetNamesParamId))
    {
        names->SetValueTexts(m_lists.m_presetNames);
        return;
    }
    for (const auto& name : m_lists.m_presetNames)
        m_links.effects->AppendValueText(kestrel::kEffectIdGlobal, kPresetNamesParamId, name);
}

void DeviceManagerThread::ReadPresetSceneNames()
{
    const auto* model = m_links.deviceModel;
    const auto count = NameJobPresetCount(m_facts, DevicePresetCount(model));
    const int offset = m_links.presetDisplayOffset;
    // A device with 999 presets or fewer gets numbers like 006, a larger one 0006.
    const bool fourDigits = DevicePresetCount(model) > (juce::uint32) kLargestThreeDigitCount;
    bool goOn = model != nullptr && model->Identity().identified;
    juce::uint32 startPreset = 0;
    if (goOn && !threadShouldExit())
    {
        PresetStateBlock current;
        // Noted before the first ChangePreset, because the loop below moves the device off this
        // preset.
        goOn = model->CurrentPreset().Get(current);
        startPreset = goOn ? current.presetNumber : 0;
    }
    m_lists.m_presetSceneText.clear();
    for (juce::uint32 i = 0; i < count && !threadShouldExit(); ++i)
    {
        SetProgressText(juce::String::formatted("Reading preset-scene names %0.3d (%d of %d)...", offset + (int) i,
                                                (int) i + 1, (int) count));
        if (!goOn)
            continue;
        // The forced query drops the held block, which still belongs to the previous preset; an
        // unforced one would return it as the answer.
        goOn = ChangePreset(i) && QueryCurrentState(true);
        if (!goOn)
            continue;
        const auto state = GetHeldState();
        const auto name = NameField(state, kNameOffset);
        if (name == kEmptyPresetName)
            continue;
        PresetStateBlock block;
        PresetStateBlock::Parse(state.data(), state.size(), block);
        // The number comes from the block the device sent, not from i: preset 5 with an offset of
        // 1 prints as 006.
        m_lists.m_presetSceneText << juce::String::formatted(fourDigits ? "%04d: " : "%03d: ",
                                                             (int) block.presetNumber + offset)
                                  << name << "\n";
        for (size_t scene = 0; scene < (size_t) kSceneCount; ++scene)
        {
            // The fields lie end to end, so scene index 2 starts at 48 + 32 * 2 = 112.
            const auto sceneName = NameField(state, kSceneNameOffset + kNameFieldSize * scene);
            if (sceneName.isNotEmpty())
                m_lists.m_presetSceneText << juce::String::formatted("\t%d:", (int) scene + 1) << " " << sceneName
                                          << "\n";
        }
    }
    if (goOn && !threadShouldExit())
        ChangePreset(startPreset);
}

void DeviceManagerThread::ReadNamModelNames()
{
    m_lists.m_namList.clearQuick();
    auto* model = m_links.deviceModel;
    const auto count = model != nullptr ? model->Features().GetNamSlotCount() : 0u;
    auto* store = m_links.effects;
    if (store != nullptr)
        store->ClearValueLists(kNamNamesEffectId, kNamNamesParam);
    // Adds exactly one record per call, answered or not, so a record's place in m_namList equals
    // its slot number.
    const auto readSlot = [&](juce::uint32 slot, const juce::String& nameWhenUnanswered) {
        NamModelInfo record;
        auto& outgoing = m_codec.outgoing;
        outgoing.commandId = comm::CommandIds::NamModelName.For(m_codec.model);
        outgoing.arg3 = slot;
        outgoing.payloadLength = 0;
        const int state = SendOutgoing([&](const comm::SysExTransaction& transaction) {
            juce::MidiMessage reply;
            if (transaction.GetReply(0, reply) && comm::DecodeCommandMessage(reply, m_codec.reply)
                && m_codec.reply.status == 0)
                record.Parse(m_codec.reply.payload.data(), m_codec.reply.payloadLength);
        });
        // The placeholder is only for a transaction that did not complete; a completed one with a
        // non-zero status leaves the default record, with empty text.
        if (state != comm::SysExTransaction::Complete)
            record.SetName(nameWhenUnanswered);
        m_lists.m_namList.add(record);
        if (store != nullptr)
            store->AppendValueText(kNamNamesEffectId, kNamNamesParam, record.Name());
    };
    for (juce::uint32 i = 0; i < count && !threadShouldExit(); ++i)
    {
        SetProgressText(juce::String::formatted("Reading NAM Model name %d of %d...", (int) i + 1, (int) count));
        readSlot(i, kUnknownName);
    }
    if (threadShouldExit() || model == nullptr || !model->Features().IsNamSupported())
        return;
    SetProgressText("Reading NAM Scratchpad name...");
    // The scratchpad is addressed one past the last slot: with 10 slots, 0 to 9 are read above and
    // this asks for 10. Its name is empty when the device does not answer.
    readSlot(count, {});
}
}
