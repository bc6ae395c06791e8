/*
 * Converts a preset to and from its stored image of 16-bit words. BuildPresetImage lays out a byte
 * body, Huffman-codes it behind the fixed header and seals the result with the checksum.
 * TakePresetFromImage runs the other way: it checks, decodes and parses into a temporary preset,
 * then merges that into the caller's. BuildBody and ReadBody, like PutBlockRecord and
 * ReadBlockRecord, must keep the same field order, because the body carries no tags to find a
 * field by.
 */
#include "emulator/PresetImage.h"
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr uint16_t kParameterSetVersion = 0x0102;
constexpr size_t kNameWord = 4;
constexpr size_t kDecodedLengthWord = 36;
constexpr size_t kCodedLengthWord = 37;
// Byte 76 is word 38, the first after the two length words, so the stream starts on a word
// boundary.
constexpr size_t kCodedStreamByte = 76;
constexpr size_t kImageBytes = 2 * static_cast<size_t>(kPresetImageWords);
constexpr size_t kBodyCapacity = 65535; // the decoded length is one 16-bit word
constexpr size_t kSceneNamesBytes = 256;
constexpr size_t kRecordHeaderWords = 20;
constexpr size_t kBypassHeaderWord = 8; // header words 0-7: channel per scene, 8-15: bypass per scene
constexpr int kImagedParamLimit = 1024; // parameter ids from here on are kept by the settings blocks only
constexpr uint16_t kUnsetWord = 0xFFFF; // a parameter word that leaves the catalogue default
// One below kUnsetWord, so that a full-scale value can't be mistaken for an unset one.
constexpr float kFullScaleWord = 65534.0f;

bool IsSettingsBlock(int effectId)
{
    return effectId == 1 || effectId == 2 || (effectId >= 199 && effectId <= 201);
}

void PutWord(Bytes& body, uint32_t value)
{
    body.push_back(static_cast<uint8_t>(value & 0xFF));
    body.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// Gives the highest imaged parameter id of any channel plus one, since the record is a dense
// table: ids 0, 3 and 7 need 8 words per channel. A block without values gives 0.
int ParamCountOf(const BlockState& block)
{
    int count = 0;
    for (const auto& values : block.values)
        for (const auto& [paramId, value] : values)
            if (paramId >= 0 && paramId < kImagedParamLimit)
                count = std::max(count, paramId + 1);
    return count;
}

// Writes the effect id, the header words, the parameter count, the channel count and then each
// channel's words. The count is the same for all channels, and gaps are filled with kUnsetWord.
void PutBlockRecord(Bytes& body, int effectId, const BlockState& block)
{
    PutWord(body, static_cast<uint32_t>(effectId));
    for (size_t word = 0; word < kRecordHeaderWords; ++word)
    {
        const size_t scene = word % kBypassHeaderWord;
        if (scene >= kSceneCount)
            PutWord(body, 0);
        else
            PutWord(body, word < kBypassHeaderWord ? block.channel[scene] : block.bypass[scene]);
    }
    const int count = ParamCountOf(block);
    PutWord(body, static_cast<uint32_t>(count));
    PutWord(body, kMaxChannels);
    for (const auto& values : block.values)
        for (int paramId = 0; paramId < count; ++paramId)
        {
            const auto found = values.find(paramId);
            // The clamp keeps the result within 0 to 65534; a value of 0.5 becomes 32767.
            PutWord(body,
                    found == values.end()
                        ? kUnsetWord
                        : static_cast<uint32_t>(std::lround(std::clamp(found->second, 0.0f, 1.0f) * kFullScaleWord)));
        }
}

Bytes BuildBody(const PresetContent& preset)
{
    // The body opens with four zero bytes, which ReadBody skips.
    Bytes body(4, 0);
    for (const auto& sceneName : preset.sceneNames)
    {
        const auto field = NameField(sceneName);
        body.insert(body.end(), field.begin(), field.end());
    }
    for (const auto& cell : preset.grid)
    {
        PutWord(body, cell.effectId);
        PutWord(body, cell.inputMask);
    }
    for (const auto& [effectId, block] : preset.blocks)
        if (!IsSettingsBlock(effectId) && effectId > 0)
            PutBlockRecord(body, effectId, block);
    // An effect id of 0 ends the list of records, which is why no block with id 0 may be written
    // above.
    PutWord(body, 0);
    return body;
}

// Reads the decoded body front to back; every read past its end fails.
class BodyReader
{
public:
    explicit BodyReader(const Bytes& body) : m_body(body) {}

    bool Skip(size_t bytes)
    {
        // m_at never passes the end, so this subtraction can't wrap around. Comparing m_at + bytes
        // with the size could overflow.
        if (m_body.size() - m_at < bytes)
            return false;
        m_at += bytes;
        return true;
    }
    bool Word(uint16_t& out)
    {
        if (m_body.size() - m_at < 2)
            return false;
        out = static_cast<uint16_t>(m_body[m_at] | (m_body[m_at + 1] << 8));
        m_at += 2;
        return true;
    }
    // Makes no check of its own: the caller must know that enough bytes remain, as ReadBody does
    // for the scene names.
    const uint8_t* Here() const { return m_body.data() + m_at; }

private:
    // Held by reference, so the body must outlive the reader.
    const Bytes& m_body;
    size_t m_at = 0;
};

// Reads what follows the effect id. On failure the block may be partly filled, so callers must
// discard it.
bool ReadBlockRecord(BodyReader& reader, BlockState& block)
{
    std::array<uint16_t, kRecordHeaderWords> header {};
    for (auto& word : header)
        if (!reader.Word(word))
            return false;
    for (size_t scene = 0; scene < kSceneCount; ++scene)
    {
        // A channel number from the image is later used as an index, so it is limited to the last
        // channel.
        block.channel[scene] = std::min<uint32_t>(header[scene], kMaxChannels - 1);
        block.bypass[scene] = header[kBypassHeaderWord + scene] != 0 ? 1 : 0;
    }
    uint16_t count = 0;
    uint16_t channels = 0;
    if (!reader.Word(count) || !reader.Word(channels))
        return false;
    // Words of channels beyond kMaxChannels are read and dropped, because the next record starts
    // only after them.
    for (size_t channel = 0; channel < channels; ++channel)
        for (int paramId = 0; paramId < count; ++paramId)
        {
            uint16_t word = 0;
            if (!reader.Word(word))
                return false;
            // An unset word stores nothing, which leaves the parameter without an entry. Otherwise
            // 32767 gives back 0.5.
            if (word != kUnsetWord && channel < kMaxChannels)
                block.values[channel][paramId] = std::min(1.0f, static_cast<float>(word) / kFullScaleWord);
        }
    return true;
}

bool ReadBody(const Bytes& body, PresetContent& preset)
{
    BodyReader reader(body);
    // This one check covers all scene names, so the loop below can use Here and ignore what Skip
    // returns.
    if (!reader.Skip(4) || body.size() < 4 + kSceneNamesBytes)
        return false;
    for (auto& sceneName : preset.sceneNames)
    {
        sceneName = NameFromField(reader.Here(), kNameLength);
        reader.Skip(kNameLength);
    }
    for (auto& cell : preset.grid)
        if (!reader.Word(cell.effectId) || !reader.Word(cell.inputMask))
            return false;
    preset.blocks.clear();
    for (;;)
    {
        uint16_t effectId = 0;
        if (!reader.Word(effectId))
            return false;
        if (effectId == 0)
            return true;
        // A repeated effect id lands in the same block, where the later record overwrites what it
        // sets.
        if (!ReadBlockRecord(reader, preset.blocks[effectId]))
            return false;
    }
}

// Needs a full-length image, which TakePresetFromImage checks first. A coded length of 0 means
// there is no stream, and the body is then all zeros at the decoded length.
std::optional<Bytes> DecodedBody(const std::vector<uint16_t>& words)
{
    const size_t decodedBytes = words[kDecodedLengthWord];
    Bytes body(decodedBytes, 0);
    if (words[kCodedLengthWord] == 0)
        return body;
    Bytes image(kImageBytes);
    for (size_t i = 0; i < words.size(); ++i)
    {
        image[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        image[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    if (!effects::presets::HuffmanDecode(image.data() + kCodedStreamByte, kImageBytes - kCodedStreamByte, body.data(),
                                         decodedBytes))
        return std::nullopt;
    return body;
}
}

uint16_t PresetImageChecksum(const std::vector<uint16_t>& words)
{
    // The CRC runs over bytes, so the words are first written into a block. Fewer than two words
    // leave no start value, and 0 is used.
    juce::MemoryBlock image(2 * words.size());
    for (size_t i = 0; i < words.size(); ++i)
        effects::presets::WriteWord(image, i, words[i]);
    return effects::presets::PresetImageCrc(image, image.getSize(), words.size() > 1 ? words[1] : 0);
}

std::vector<uint16_t> BuildPresetImage(const PresetContent& preset)
{
    std::vector<uint16_t> words(kPresetImageWords, 0);
    words[0] = kParameterSetVersion;
    words[1] = kStoredPresetMarker;
    const auto name = NameField(preset.name);
    // Two characters share a word, the first in the low byte: "AB" becomes 0x4241.
    for (size_t i = 0; i < name.size(); i += 2)
        words[kNameWord + i / 2] = static_cast<uint16_t>(name[i] | (name[i + 1] << 8));

    const auto body = BuildBody(preset);
    Bytes coded(kImageBytes - kCodedStreamByte, 0);
    const auto codedLength = body.size() <= kBodyCapacity
                                 ? effects::presets::HuffmanEncode(body.data(), body.size(), coded.data(), coded.size())
                                 : std::nullopt;
    // If the body is too long or doesn't fit when coded, both lengths stay 0. The image still has
    // its name and checksum, but TakePresetFromImage refuses it because the empty body can't be
    // read.
    if (codedLength)
    {
        words[kDecodedLengthWord] = static_cast<uint16_t>(body.size());
        words[kCodedLengthWord] = static_cast<uint16_t>(*codedLength);
        for (size_t i = 0; i < *codedLength; i += 2) // the stream's room has an even size
            words[kCodedStreamByte / 2 + i / 2] = static_cast<uint16_t>(coded[i] | (coded[i + 1] << 8));
    }
    // Must come last, since the checksum covers the words set above.
    words[2] = PresetImageChecksum(words);
    return words;
}

bool TakePresetFromImage(const std::vector<uint16_t>& words, PresetContent& preset)
{
    // The size is compared first, so words 1 and 2 exist when they are read.
    if (words.size() != static_cast<size_t>(kPresetImageWords) || words[1] != kStoredPresetMarker
        || words[2] != PresetImageChecksum(words))
        return false;
    const auto body = DecodedBody(words);
    // Parsing into a separate preset keeps the caller's untouched if the body breaks off halfway.
    PresetContent taken;
    if (!body || !ReadBody(*body, taken))
        return false;

    for (auto it = preset.blocks.begin(); it != preset.blocks.end();)
        it = IsSettingsBlock(it->first) ? std::next(it) : preset.blocks.erase(it);
    // Records for settings blocks inside an image are ignored, so they can't replace the ones kept
    // above.
    for (auto& [effectId, block] : taken.blocks)
        if (!IsSettingsBlock(effectId))
            preset.blocks[effectId] = std::move(block);
    preset.grid = taken.grid;
    for (const auto& cell : preset.grid)
        if (cell.effectId != 0)
            preset.blocks[cell.effectId];
    // Modifiers and links of blocks that are gone are dropped. This has to wait until the blocks
    // from both the records and the grid are in place.
    for (auto it = preset.modifiers.begin(); it != preset.modifiers.end();)
        it = preset.blocks.count(it->first.first) != 0 ? std::next(it) : preset.modifiers.erase(it);
    for (auto it = preset.globalLinks.begin(); it != preset.globalLinks.end();)
        it = preset.blocks.count(it->first) != 0 ? std::next(it) : preset.globalLinks.erase(it);
    preset.sceneNames = taken.sceneNames;
    preset.name = PresetNameFromImage(words);
    return true;
}

// Checks the marker and that the name's words are there, but neither the checksum nor the full
// length, so the first 20 words are enough.
juce::String PresetNameFromImage(const std::vector<uint16_t>& words)
{
    if (words.size() < kNameWord + kNameLength / 2 || words[1] != kStoredPresetMarker)
        return {};
    Bytes name;
    for (size_t i = 0; i < kNameLength / 2; ++i)
    {
        name.push_back(static_cast<uint8_t>(words[kNameWord + i] & 0xFF));
        name.push_back(static_cast<uint8_t>(words[kNameWord + i] >> 8));
    }
    // The last byte of the field is left out, so a name has at most 31 characters.
    return NameFromField(name.data(), name.size() - 1);
}
}
