/*
 * Answers dump requests with header, data and footer messages and takes uploads in the same
 * three-part form. Preset, cab and system dumps replay a stored upload where there is one and are
 * otherwise built from the device state or a generated pattern. Receive collects an upload until
 * its footer arrives; StoreUpload then checks it and writes it to the shared DeviceState, where
 * later dumps find it. An upload has to begin with its header. Requests and messages must be whole
 * frames already, because their function byte is read without a length check.
 */
#include "emulator/DumpService.h"
#include "emulator/UploadedCabDump.h"
#include "comm/wire/BlockTypeIds.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/BlockTypes.h"
#include "emulator/NamStore.h"
#include "emulator/ParamValues.h"
#include "emulator/PerformRecords.h"
#include "emulator/PresetImage.h"
#include <cmath>

namespace emulator
{
namespace
{
constexpr int kCabValues = 2048;
constexpr int kFullResIrValues = 8192;
constexpr int kSystemBytes = 4096;
constexpr int kFullResSlotsPerBank = 16384;
constexpr int kCurrentPresetLocation = 127;
constexpr size_t kMaxUploadBytes = 8 * 1024 * 1024;
// The most each kind of stored item holds on the device.
constexpr uint32_t kMaxPresetWords = 16384;
constexpr uint32_t kMaxCabValues = 8192;
constexpr uint32_t kMaxFullResIrValues = 65536;
constexpr uint32_t kMaxNamBytes = 2 * 1024 * 1024;

uint32_t Field(const Bytes& frame, size_t offset, int groups)
{
    // A field that runs past the end of the frame reads as 0, because the result of ReadSeptets is
    // dropped.
    uint32_t value = 0;
    ReadSeptets(frame.data(), frame.size(), offset, groups, value);
    return value;
}

// A decaying tone, different for every location, so dumps of different slots differ.
std::vector<uint32_t> ImpulseResponse(int count, int seed)
{
    std::vector<uint32_t> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const double sample = std::exp(-i / 300.0) * std::sin(i * (0.05 + 0.001 * (seed % 97)));
        // The sample lies within -1 to 1, so the scaled value fits an int32; the step through
        // int32 gives negative samples their two's complement bits.
        values[static_cast<size_t>(i)] = static_cast<uint32_t>(static_cast<int32_t>(sample * 0x3FFFFFFF));
    }
    return values;
}

Bytes PatternBytes(int count, int seed)
{
    Bytes bytes(static_cast<size_t>(count));
    // An xorshift generator, so the same seed gives the same bytes on each request. Its state must
    // not be 0, or it would stay 0 and so would all the bytes.
    uint32_t x = 2463534242u ^ static_cast<uint32_t>(seed);
    for (auto& byte : bytes)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = static_cast<uint8_t>(x);
    }
    return bytes;
}

Bytes WithPresetLocation(Bytes header, int location1, int location2)
{
    // Eight bytes of frame plus the two location bytes are the least that can be changed here.
    if (header.size() < 10)
        return header;
    header[6] = static_cast<uint8_t>(location1 & 0x7F);
    header[7] = static_cast<uint8_t>(location2 & 0x7F);
    // The location bytes are covered by the checksum, so it has to be worked out again after they
    // change.
    header[header.size() - 2] = FrameChecksum(header.data(), header.size() - 2);
    return header;
}

// Checks that the data messages hold the header's count of values and that they XOR to the footer's value.
// The values a block dump carries per channel: every catalogue parameter, and the whole performance-record
// range of the performance block, whose records are kept as sent.
int DumpedParameterCount(int effectId, const CatalogueBlock& definition)
{
    constexpr int kPerformBlock = 201;
    constexpr int kRecordParameters = 350;
    return effectId == kPerformBlock ? std::max(definition.ParameterCount(), kRecordParameters)
                                     : definition.ParameterCount();
}

uint16_t RawRecordWord(float stored)
{
    // Records are whole 16-bit words kept in floats. A float holds these exactly, so a word comes
    // back as it was sent.
    return static_cast<uint16_t>(juce::jlimit(0L, 65535L, std::lround(stored)));
}

// Checks an upload as a whole: the first frame announces the count, the frames between first and
// last carry the values, and the last holds their XOR. The offsets and group counts describe the
// layout of each kind of dump, and footerGroups 0 leaves the XOR out. There must be at least one
// frame, and valuesOut is written only on success.
bool ValuesConsistent(const Frames& frames, size_t countOffset, int countGroups, int groupsPerValue, int footerGroups,
                      uint32_t maxCount, std::vector<uint32_t>* valuesOut = nullptr)
{
    const uint32_t expected = Field(frames.front(), countOffset, countGroups);
    if (expected > maxCount)
        return false;
    std::vector<uint32_t> all;
    std::vector<uint32_t> chunk;
    for (size_t i = 1; i + 1 < frames.size(); ++i)
    {
        if (!ReadDataValues(frames[i], groupsPerValue, chunk))
            return false;
        all.insert(all.end(), chunk.begin(), chunk.end());
        // Stopping at the first surplus value keeps the list from growing far beyond the announced
        // count.
        if (all.size() > expected)
            return false;
    }
    uint32_t checksum = 0;
    for (auto value : all)
        checksum ^= value;
    // The footer holds just the low bits of the XOR: three groups compare 21 bits, mask 0x1FFFFF.
    // Five groups take the whole word, since a shift by 35 would be undefined.
    const uint32_t mask = footerGroups >= 5 ? 0xFFFFFFFFu : (1u << (7 * footerGroups)) - 1;
    if (all.size() != expected || (footerGroups > 0 && (checksum & mask) != Field(frames.back(), 6, footerGroups)))
        return false;
    if (valuesOut != nullptr)
        *valuesOut = std::move(all);
    return true;
}

// The pointers lead into the catalogue block itself, so they hold only while that block exists.
std::vector<const CatalogueParam*> OrderedParams(const CatalogueBlock& block)
{
    std::vector<const CatalogueParam*> params;
    for (const auto& entry : block.params)
        params.push_back(&entry.second);
    return params;
}
}

DumpService::DumpService(DeviceState& state, const EffectCatalogue& catalogue) : m_state(state), m_catalogue(catalogue)
{
}

bool DumpService::IsDumpRequest(uint8_t function)
{
    return function == fn::kPresetRequest || function == fn::kCabRequest || function == fn::kFullResIrRequest
           || function == fn::kNamRequest || function == fn::kBlockRequest || function == fn::kSystemRequest;
}

bool DumpService::IsUploadHeader(uint8_t function)
{
    return function == fn::kPresetHeader || function == fn::kCabHeader || function == fn::kFullResIrHeader
           || function == fn::kNamHeader || function == fn::kBlockHeader || function == fn::kSystemHeader;
}

bool DumpService::IsUploadMessage(uint8_t function)
{
    // Data and footer codes follow their header's code directly, as in 77, 78 and 79 for a preset.
    for (uint8_t header : { fn::kPresetHeader, fn::kCabHeader, fn::kFullResIrHeader, fn::kNamHeader, fn::kBlockHeader,
                            fn::kSystemHeader })
        if (function >= header && function <= header + 2)
            return true;
    return false;
}

Frames DumpService::Dump(const Bytes& request)
{
    switch (request[5])
    {
        case fn::kPresetRequest: return PresetDump(request);
        case fn::kCabRequest: return CabDump(request);
        case fn::kFullResIrRequest: return FullResIrDump(request);
        case fn::kNamRequest: return NamDump(request);
        case fn::kBlockRequest: return BlockDump(request);
        case fn::kSystemRequest: return SystemDump();
        default: return {};
    }
}

Frames DumpService::PresetDump(const Bytes& request)
{
    const int location1 = static_cast<int>(Field(request, 6, 1));
    const int location2 = static_cast<int>(Field(request, 7, 1));
    const PresetContent* preset = nullptr;
    // Both bytes at 127 ask for the working preset. Otherwise they are the high and low 7 bits of
    // the preset number: 2 and 5 mean preset 261. A number past the last preset gets no frames.
    if (location1 == kCurrentPresetLocation && location2 == kCurrentPresetLocation)
        preset = &m_state.working;
    else if (location1 * 128 + location2 < static_cast<int>(m_state.presets.size()))
        preset = &m_state.presets[static_cast<size_t>(location1 * 128 + location2)];
    if (preset == nullptr)
        return {};
    if (!preset->uploadedDump)
        return BuildPresetDump(kKestrelModel, location1, location2, BuildPresetImage(*preset));
    // The dump goes back as received except for its location, which has to match the request: the
    // preset may have been uploaded under another address.
    auto frames = SplitFrames(*preset->uploadedDump);
    frames.front() = WithPresetLocation(frames.front(), location1, location2);
    return frames;
}

Frames DumpService::CabDump(const Bytes& request)
{
    const int cabNumber = static_cast<int>(Field(request, 6, 2));
    // The number holds bank and slot together: 4300 is slot 204 of bank 4, which has 199 slots, so
    // it gets no answer.
    if (cabNumber % 1024 >= CabBankSlotCount(cabNumber / 1024))
        return {};
    const auto uploaded = m_state.cabDumps.find(cabNumber);
    if (uploaded != m_state.cabDumps.end())
        return SplitFrames(uploaded->second);
    // Reached when the slot has no standard upload: a full-resolution one is converted if there is
    // one, and the generated response is the last resort.
    if (auto converted = CabDumpOfFullResUpload(m_state, kKestrelModel, cabNumber); !converted.empty())
        return converted;
    return BuildCabDump(kKestrelModel, cabNumber, ImpulseResponse(kCabValues, cabNumber));
}

Frames DumpService::FullResIrDump(const Bytes& request)
{
    const int bank = static_cast<int>(Field(request, 6, 1));
    const int slot = static_cast<int>(Field(request, 7, 2));
    if (slot >= CabBankSlotCount(bank))
        return {};
    // This map is keyed with 16384 slots per bank, unlike the cab number with its 1024, so the two
    // keys are not interchangeable.
    const auto uploaded = m_state.fullResIrDumps.find(bank * kFullResSlotsPerBank + slot);
    if (uploaded != m_state.fullResIrDumps.end())
        return SplitFrames(uploaded->second);
    return BuildFullResIrDump(kKestrelModel, bank, slot, ImpulseResponse(kFullResIrValues, bank * 1024 + slot));
}

Frames DumpService::NamDump(const Bytes& request)
{
    return NamSlotDump(m_state, static_cast<int>(Field(request, 6, 1)), static_cast<int>(Field(request, 7, 2)));
}

Frames DumpService::BlockDump(const Bytes& request)
{
    const int effectId = static_cast<int>(Field(request, 6, 2));
    const auto* definition = m_catalogue.FindBlockOfEffect(effectId);
    const auto* block = FindLiveBlock(m_state, effectId);
    std::vector<uint16_t> values;
    // A block the preset does not hold is answered all the same: a header that announces no values, and the footer.
    if (definition == nullptr || block == nullptr)
        return BuildBlockDump(kKestrelModel, effectId, values);
    // Values are laid out channel after channel: with 50 ids per channel, id 3 of channel 2 is
    // value 103. StoreBlock relies on the same order.
    const int channels = ChannelCountOfType(definition->blockType);
    // Every id below the parameter count has its place in each channel; ids without a parameter read 0.
    for (int channel = 0; channel < channels; ++channel)
        for (int id = 0; id < DumpedParameterCount(effectId, *definition); ++id)
        {
            const auto* param = definition->Find(id);
            const auto& stored = block->values[static_cast<size_t>(channel)];
            const auto found = stored.find(id);
            // Performance records are sent as raw words, so they skip the catalogue's scaling and
            // its defaults; one never stored reads 0.
            if (IsPerformRecordParameter(effectId, id))
            {
                values.push_back(found == stored.end() ? uint16_t { 0 } : RawRecordWord(found->second));
                continue;
            }
            // The block keeps just the values that were set, so an absent one takes the catalogue
            // default.
            const float value = param == nullptr        ? 0.0f
                                : found == stored.end() ? param->DefaultNormalized()
                                                        : found->second;
            values.push_back(param == nullptr ? uint16_t { 0 } : DumpWord(*param, value));
        }
    return BuildBlockDump(kKestrelModel, effectId, values);
}

Frames DumpService::SystemDump()
{
    if (m_state.systemDump)
        return SplitFrames(*m_state.systemDump);
    return BuildByteDump(kKestrelModel, fn::kSystemHeader, {}, PatternBytes(kSystemBytes, 43));
}

// Takes one upload message and returns its acknowledgement. The first stored message tells which
// kind of upload is running, and data and footer have to belong to that kind. The footer triggers
// the storing, so its acknowledgement reports the outcome of the whole upload.
uint8_t DumpService::Receive(const Bytes& message)
{
    const uint8_t function = message[5];
    if (IsUploadHeader(function))
    {
        // A header replaces whatever was collected before, so an upload that was broken off does
        // not get in the way of the next one.
        m_upload.assign(1, message);
        m_uploadBytes = message.size();
        return ack::kAccepted;
    }
    const uint8_t header = m_upload.empty() ? 0 : m_upload.front()[5];
    // A stray message is refused but leaves the collected frames alone, so the running upload can
    // still go on.
    if (header == 0 || (function != header + 1 && function != header + 2))
        return ack::kOutOfSequence;
    m_uploadBytes += message.size();
    // The header counts towards this limit too. Going over it drops the upload, and its remaining
    // messages are then out of sequence.
    if (m_uploadBytes > kMaxUploadBytes)
    {
        m_upload.clear();
        return ack::kRejected;
    }
    m_upload.push_back(message);
    if (function == header + 1)
        return ack::kAccepted;
    const Frames frames = std::move(m_upload);
    // Emptied before storing, so the next upload needs a new header whether this one is kept or
    // refused.
    m_upload.clear();
    return StoreUpload(frames);
}

void DumpService::DropUpload()
{
    // Data or footer messages that still arrive after this are answered as out of sequence until a
    // new header comes.
    m_upload.clear();
    m_uploadBytes = 0;
}

uint8_t DumpService::StoreUpload(const Frames& frames)
{
    // Presets return their own code because they can also fail on the image checksum; the other
    // kinds just report stored or not.
    const auto result = [](bool stored) { return stored ? ack::kAccepted : ack::kRejected; };
    switch (frames.front()[5])
    {
        case fn::kPresetHeader: return StorePreset(frames);
        case fn::kCabHeader: return result(StoreCab(frames));
        case fn::kFullResIrHeader: return result(StoreFullResIr(frames));
        case fn::kNamHeader: return result(StoreNam(frames));
        case fn::kBlockHeader: return result(StoreBlock(frames));
        case fn::kSystemHeader: return result(StoreSystem(frames));
        default: return ack::kRejected;
    }
}

uint8_t DumpService::StorePreset(const Frames& frames)
{
    std::vector<uint32_t> values;
    // The count stands in three groups from byte 8, after the two location bytes, and each word
    // takes three groups.
    if (!ValuesConsistent(frames, 8, 3, 3, 3, kMaxPresetWords, &values))
        return ack::kRejected;
    // Three groups carry up to 21 bits, of which the low 16 are kept as the word.
    const std::vector<uint16_t> words(values.begin(), values.end());
    const int location1 = static_cast<int>(Field(frames.front(), 6, 1));
    const int location2 = static_cast<int>(Field(frames.front(), 7, 1));
    PresetContent* preset = nullptr;
    // Bank 0x7F addresses the edit buffer, whatever place the header names.
    if (location1 == kCurrentPresetLocation)
        preset = &m_state.working;
    else if (location1 * 128 + location2 < static_cast<int>(m_state.presets.size()))
        preset = &m_state.presets[static_cast<size_t>(location1 * 128 + location2)];
    if (preset == nullptr)
        return ack::kRejected;
    // An image that names itself a stored preset must be whole: a damaged one is refused and changes nothing.
    // Raw word dumps without the marker are kept as they came, unnamed.
    const bool marked = words.size() > 1 && words[1] == kStoredPresetMarker;
    // The image is read into a copy, which replaces the preset only once it has been accepted.
    PresetContent taken = *preset;
    if (marked && !TakePresetFromImage(words, taken))
        return ack::kBadImageChecksum;
    if (marked)
        *preset = std::move(taken);
    else
        preset->name.clear();
    // Set after the move above, which would otherwise overwrite it with the copy's older dump.
    preset->uploadedDump = JoinFrames(frames);
    // MarkEdited would be wrong here, as it would throw away the dump just stored.
    if (preset == &m_state.working)
        m_state.edited = true;
    return ack::kAccepted;
}

bool DumpService::StoreCab(const Frames& frames)
{
    const int cabNumber = static_cast<int>(Field(frames.front(), 6, 2));
    // The slot is tested against its bank, then the values: a two-group count at byte 8 and five
    // groups per value, enough for 32 bits.
    if (cabNumber % 1024 >= CabBankSlotCount(cabNumber / 1024) || !ValuesConsistent(frames, 8, 2, 5, 5, kMaxCabValues))
        return false;
    // A slot holds one cab, in whichever form it came last.
    m_state.cabDumps[cabNumber] = JoinFrames(frames);
    // Without this the slot would keep two uploads. The key is rebuilt because this map counts
    // 16384 slots per bank.
    m_state.fullResIrDumps.erase(cabNumber / 1024 * kFullResSlotsPerBank + cabNumber % 1024);
    // A name that is already set or comes from the factory stays. Otherwise the slot gives one:
    // cab 2048, slot 0 of bank 2, becomes "User IR 1".
    if (m_state.cabNames.count(cabNumber) == 0 && FactoryCabName(cabNumber).isEmpty())
        m_state.cabNames[cabNumber] = "User IR " + juce::String(cabNumber % 1024 + 1);
    return true;
}

bool DumpService::StoreFullResIr(const Frames& frames)
{
    const int bank = static_cast<int>(Field(frames.front(), 6, 1));
    const int slot = static_cast<int>(Field(frames.front(), 7, 2));
    // The slot takes bytes 7 and 8, so the count starts at byte 9, one later than in a standard
    // cab.
    if (slot >= CabBankSlotCount(bank) || !ValuesConsistent(frames, 9, 3, 5, 5, kMaxFullResIrValues))
        return false;
    m_state.fullResIrDumps[bank * kFullResSlotsPerBank + slot] = JoinFrames(frames);
    // Removing the standard dump matters for reading too: CabDump looks there first and would keep
    // sending the older cab.
    m_state.cabDumps.erase(bank * 1024 + slot);
    return true;
}

bool DumpService::StoreNam(const Frames& frames)
{
    if (!StoreNamUpload(m_state, frames))
        return false;
    // The NAM Players name the models of their slots: their shown values change with a slot's model.
    for (auto& entry : m_state.working.blocks)
        if (BlockTypeOfEffect(entry.first) == kestrel::kBlockTypeNamPlayer)
            NoteBlockChanged(m_state, entry.second);
    return true;
}

bool DumpService::StoreSystem(const Frames& frames)
{
    // Here the count comes directly at byte 6, as a system dump has no location, and each value
    // takes two groups.
    if (!ValuesConsistent(frames, 6, 3, 2, 2, kMaxNamBytes))
        return false;
    m_state.systemDump = JoinFrames(frames);
    return true;
}

bool DumpService::StoreBlock(const Frames& frames)
{
    const int effectId = static_cast<int>(Field(frames.front(), 6, 2));
    const auto* definition = m_catalogue.FindBlockOfEffect(effectId);
    auto* block = FindLiveBlock(m_state, effectId);
    std::vector<uint32_t> values;
    // Footer groups are 0, so a block upload is checked by its count alone. The limit 16383 is the
    // largest number that two groups can hold.
    if (definition == nullptr || block == nullptr || !ValuesConsistent(frames, 8, 2, 3, 0, 16383, &values))
        return false;
    const auto params = OrderedParams(*definition);
    const size_t channels = static_cast<size_t>(ChannelCountOfType(definition->blockType));
    const auto count = static_cast<size_t>(DumpedParameterCount(effectId, *definition));
    // The count has to match exactly: the index channel * count + id below stays inside values as
    // long as ids are below count.
    if (values.size() != count * channels)
        return false;
    for (size_t channel = 0; channel < channels; ++channel)
    {
        // Catalogue parameters are turned back into normalized values; record ids are left to the
        // next loop, which stores them raw.
        for (const auto* param : params)
            if (!IsPerformRecordParameter(effectId, param->id))
                block->values[channel][param->id] =
                    NormalizedFromDumpWord(*param, values[channel * count + static_cast<size_t>(param->id)]);
        // Runs over ids instead of catalogue entries, because the record range can be longer than
        // the catalogue's list.
        for (size_t id = 0; id < count; ++id)
            if (IsPerformRecordParameter(effectId, static_cast<int>(id)))
                block->values[channel][static_cast<int>(id)] =
                    static_cast<float>(values[channel * count + id] & 0xFFFF);
    }
    NoteBlockChanged(m_state, *block);
    // Also drops the working preset's uploaded dump, which no longer matches once a block has new
    // values.
    m_state.MarkEdited();
    return true;
}
}
