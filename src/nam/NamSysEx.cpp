/*
 * Turns a model into a run of SysEx messages and such a run back into a model, going through one
 * flat image of 32-bit words in both directions. Packing builds the whole image, then sends a
 * header with the target, the words in 128 data messages and a footer with their checksum. Parsing
 * feeds the scanned messages one by one into a ParseState and unpacks the image only once header
 * and footer have both been accepted. The remaining functions build on this pair: they check a
 * bank's levels, read a name, readdress a finished sequence or load a .nam file.
 */
#include "nam/NamSysEx.h"
#include "comm/wire/FloatWord.h"
#include "app/Utf8Text.h"
#include "nam/NamFileReader.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/SysExScanner.h"
#include "comm/wire/WordChecksums.h"
#include "app/OutsideNumbers.h"
#include "app/PlainFile.h"
#include <array>
#include <cstring>
#include <cmath>
#include <memory>

namespace LUM_NAM
{
namespace
{
// Each text takes 8 words, so the seven texts fill words 0-55, the hash 56-63 and the four levels
// 64-67. Packing and unpacking share these offsets, and a change to one moves the device's layout
// too.
constexpr size_t kTextWords = kNamTextSize / 4;
constexpr size_t kHashWord = 56;
constexpr size_t kLevelWord = 64;
constexpr size_t kSmallWord = 68;
constexpr size_t kLargeWord = kSmallWord + kSmallWeightCount;
constexpr size_t kAmpWord = kLargeWord + kLargeWeightCount;
constexpr size_t kAmpValueCount = 10;
// A SysEx data byte carries 7 bits, so 32 bits need five of them (35 bits).
constexpr size_t kSeptetsPerWord = 5;
// A ".nam" file larger than this is not read.
constexpr juce::int64 kMaxNamFileBytes = 64 * 1024 * 1024;

// The small weights start at word 68, the large ones at 1939 and the amp values at 14085. The last
// value is word 14094, and the 2289 words behind it stay zero but are still sent and summed.
static_assert(kAmpWord + kAmpValueCount <= kNamImageWords);

using Image = std::vector<juce::uint32>;

// The words must be zero on entry, because bytes are ORed in, lowest byte first. Character 5 lands
// in bits 8-15 of word 1.
void PackText(const char (&field)[kNamTextSize], juce::uint32* words)
{
    // Stops before byte 31 even in a field without a terminator, which leaves the top byte of the
    // text's last word free. BuildImage needs that byte of the name for the presence mark. The
    // cast to uint8 keeps a negative char from spreading its sign over the upper bytes.
    for (size_t i = 0; i + 1 < kNamTextSize && field[i] != 0; ++i)
        words[i / 4] |= static_cast<juce::uint32>(static_cast<juce::uint8>(field[i])) << (8 * (i % 4));
}

void UnpackText(const juce::uint32* words, char (&field)[kNamTextSize])
{
    for (size_t i = 0; i < kNamTextSize; ++i)
        field[i] = static_cast<char>((words[i / 4] >> (8 * (i % 4))) & 0xFF);
    // Ends a text that filled the field, and in the name also removes the presence mark that sits
    // in this byte.
    field[kNamTextSize - 1] = 0;
}

// The seven metadata texts in image order.
template <typename Metadata>
auto TextFields(Metadata& m)
{
    // Pointers to the arrays keep their size in the type, as PackText and UnpackText require. The
    // template serves the const model when packing and the writable one when unpacking, so one
    // order governs both.
    return std::array { &m.name, &m.modeledBy, &m.gearMake, &m.gearModel, &m.gearType, &m.toneType, &m.trainer };
}

// The ten amp-setting values in image order.
template <typename Model>
auto AmpValues(Model& model)
{
    return std::array { &model.drive1, &model.drive2,   &model.bass,   &model.mid,    &model.treble,
                        &model.depth,  &model.presence, &model.master, &model.bright, &model.sens };
}

// Marks the slot as holding a model whatever model.valid says, so a caller decides beforehand
// whether the model is fit to pack.
Image BuildImage(const NAM_MODEL& model)
{
    Image image(kNamImageWords, 0);
    const auto& m = model.metadata;
    const auto texts = TextFields(m);
    for (size_t t = 0; t < texts.size(); ++t)
        PackText(*texts[t], image.data() + t * kTextWords);
    // Word 7 holds name bytes 28-31. The mark goes into byte 31, which PackText left zero.
    image[kTextWords - 1] |= kNamPresenceMark << 24;
    for (size_t i = 0; i < kNamHashSize; ++i)
        image[kHashWord + i / 4] |= static_cast<juce::uint32>(m.weightsHash[i]) << (8 * (i % 4));
    const float levels[] = { m.loudness, m.gain, m.inputLevelDbu, m.outputLevelDbu };
    for (size_t i = 0; i < 4; ++i)
        image[kLevelWord + i] = comm::FloatToWord(levels[i]);
    std::memcpy(image.data() + kSmallWord, model.smallWeights, sizeof(model.smallWeights));
    std::memcpy(image.data() + kLargeWord, model.largeWeights, sizeof(model.largeWeights));
    const auto amp = AmpValues(model);
    for (size_t i = 0; i < amp.size(); ++i)
        image[kAmpWord + i] = comm::FloatToWord(*amp[i]);
    return image;
}

// False when a level or amp value of the image is an infinity: no model holds one, and the device would take
// it as it is. NaN is the device's own mark of a value not set (an empty slot's, a reset record's) and passes.
bool IsUsableImageValue(float value)
{
    return std::isnan(value) || app::FiniteFloat(static_cast<double>(value)).has_value();
}

// False when a level or amp value is not usable (see IsUsableImageValue).
bool UnpackImage(const Image& image, NAM_MODEL& model)
{
    // Stays false after the first unusable value, but the rest is still unpacked. The caller
    // therefore gets a filled model even with a false result and must reset it if it refuses it.
    bool usable = true;
    const auto take = [&usable](juce::uint32 word, float& field) {
        field = comm::WordToFloat(word);
        usable = usable && IsUsableImageValue(field);
    };
    auto& m = model.metadata;
    const auto texts = TextFields(m);
    for (size_t t = 0; t < texts.size(); ++t)
        UnpackText(image.data() + t * kTextWords, *texts[t]);
    for (size_t i = 0; i < kNamHashSize; ++i)
        m.weightsHash[i] = static_cast<juce::uint8>(image[kHashWord + i / 4] >> (8 * (i % 4)));
    float* levels[] = { &m.loudness, &m.gain, &m.inputLevelDbu, &m.outputLevelDbu };
    for (size_t i = 0; i < 4; ++i)
        take(image[kLevelWord + i], *levels[i]);
    // Weights are copied bit for bit and do not affect the result; only the fourteen values passed
    // through take do.
    std::memcpy(model.smallWeights, image.data() + kSmallWord, sizeof(model.smallWeights));
    std::memcpy(model.largeWeights, image.data() + kLargeWord, sizeof(model.largeWeights));
    const auto amp = AmpValues(model);
    for (size_t i = 0; i < amp.size(); ++i)
        take(image[kAmpWord + i], *amp[i]);
    return usable;
}

// Hands sink the header, the data messages and the footer in that order. The same message object
// is refilled for each call, so sink must copy what it wants to keep.
template <typename Sink>
void PackMessages(const NAM_MODEL& model, int bank, int slot, int modelByte, Sink&& sink)
{
    const auto image = BuildImage(model);
    const auto model8 = static_cast<juce::uint8>(modelByte);
    juce::MidiMessage message;
    BuildNamHeaderMessage(message, bank, slot, modelByte);
    sink(message);
    for (size_t k = 0; k < kNamDataMessageCount; ++k)
    {
        comm::SysExBodyWriter body(2 + kSeptetsPerWord * kNamWordsPerMessage);
        // The word count goes ahead of the words; TakeMessage reads it low septet first, so 128 is
        // 0x00, 0x01.
        body.Septets(static_cast<juce::uint32>(kNamWordsPerMessage), 2);
        for (size_t w = 0; w < kNamWordsPerMessage; ++w)
            body.Value32(image[k * kNamWordsPerMessage + w]);
        body.Frame(message, comm::FN_NAM_DATA, model8);
        sink(message);
    }
    comm::SysExBodyWriter end(kSeptetsPerWord);
    // Covers all 16384 words, the unused zeros included, because the parser sums its whole image
    // as well.
    end.Value32(comm::XorChecksum32(image.data(), image.size()));
    end.Frame(message, comm::FN_NAM_FOOTER, model8);
    sink(message);
}

// One message of a sequence taken into the parse state; false when it breaks a rule.
struct ParseState
{
    Image image = Image(kNamImageWords, 0);
    // Counts the words stored so far and is also the index of the next one. Data messages carry no
    // position, so their order alone places the words.
    size_t received = 0;
    bool headerSeen = false;
    bool endSeen = false;
};

bool TakeMessage(const juce::uint8* data, size_t size, ParseState& state, juce::uint8& bank, juce::uint16& slot)
{
    // The size test comes first because the function byte is read at index 5.
    if (size < 6 || !comm::HasValidChecksum(data, size))
        return false;
    const comm::SysExFrameReader reader(data, size);
    switch (data[5])
    {
        case comm::FN_NAM_HEADER:
            // A repeated header is skipped, so the first one decides the target.
            if (state.headerSeen)
                return true;
            if (size < kNamHeaderMessageSize)
                return false;
            bank = static_cast<juce::uint8>(data[6] & 0x7F);
            // Slots have 14 bits, low septet first: slot 300 arrives as 0x2C, 0x02, and 2 * 128 +
            // 44 gives 300.
            slot = static_cast<juce::uint16>(((data[8] & 0x7F) << 7) | (data[7] & 0x7F));
            state.headerSeen = true;
            return true;
        case comm::FN_NAM_DATA:
        {
            if (size < 8)
                return false;
            const size_t count = static_cast<size_t>((data[6] & 0x7F) | ((data[7] & 0x7F) << 7));
            // Eight bytes lie before the words and two behind them, the checksum and the end byte.
            // With 128 words the message must have at least 650 bytes. Testing this first keeps
            // the reads below inside the message.
            if (size < kSeptetsPerWord * count + 10)
                return false;
            for (size_t w = 0; w < count; ++w)
            {
                if (state.received >= kNamImageWords)
                    return false;
                state.image[state.received++] = reader.Value32(8 + kSeptetsPerWord * w);
            }
            return true;
        }
        case comm::FN_NAM_FOOTER:
            if (state.endSeen)
                return true;
            // The footer is accepted only behind a full image: with one data message lost,
            // received is 16256 and the sequence is refused.
            if (size < kNamEndMessageSize || state.received != kNamImageWords
                || reader.Value32(6) != comm::XorChecksum32(state.image.data(), state.image.size()))
                return false;
            state.endSeen = true;
            return true;
        default: return false;
    }
}
}

void BuildNamHeaderMessage(juce::MidiMessage& out, int bank, int slot, int modelByte)
{
    // The assertion acts in debug builds only. The masks below keep each body byte under 0x80 in
    // other builds too, where an outsized slot would wrap: 16384 becomes 0.
    jassert(juce::isPositiveAndBelow(bank, 0x80) && juce::isPositiveAndBelow(slot, 0x4000));
    const juce::uint8 body[] = { static_cast<juce::uint8>(bank & 0x7F),
                                 static_cast<juce::uint8>(slot & 0x7F),
                                 static_cast<juce::uint8>((slot >> 7) & 0x7F),
                                 0x00,
                                 0x00,
                                 0x01 };
    comm::BuildSysExMessage(out, comm::FN_NAM_HEADER, body, static_cast<int>(sizeof(body)),
                            static_cast<juce::uint8>(modelByte));
}

void PackNamModelSysEx(const NAM_MODEL& model, int bank, int slot, int modelByte, std::vector<juce::MidiMessage>& out)
{
    out.reserve(out.size() + kNamMessageCount);
    PackMessages(model, bank, slot, modelByte, [&out](const juce::MidiMessage& m) { out.push_back(m); });
}

void PackNamModelBlock(const NAM_MODEL& model, int bank, int slot, int modelByte, juce::MemoryBlock& out)
{
    PackMessages(model, bank, slot, modelByte, [&out](const juce::MidiMessage& m) {
        out.append(m.getRawData(), static_cast<size_t>(m.getRawDataSize()));
    });
}

bool ParseNamModelSyx(const juce::MemoryBlock& data, NAM_MODEL& model, juce::uint8& bank, juce::uint16& slot,
                      juce::uint32* code)
{
    // Resetting first means that every refusal leaves a reset model. Bank and slot have no such
    // guarantee: a header accepted before a later message fails has already set them.
    ResetNamModel(model);
    if (code != nullptr)
        *code = NAM_READ_UNUSABLE;
    if (data.isEmpty())
        return false;
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    comm::SysExScanner scanner;
    // The model byte to scan for is taken from the data itself, so a sequence for any model byte
    // can be parsed.
    scanner.Init(bytes, data.getSize(), data.getSize() >= 6 ? bytes[4] : 0);
    ParseState state;
    size_t offset = 0;
    size_t length = 0;
    while (scanner.NextRange(offset, length))
        if (!TakeMessage(scanner.Data() + offset, length, state, bank, slot))
            return false;
    if (!state.headerSeen || !state.endSeen)
        return false;
    // The result counts only if the slot is marked as holding a model; infinities in an empty slot
    // are no reason to refuse it.
    const bool usable = UnpackImage(state.image, model);
    // An empty slot's words hold nothing to use.
    if ((state.image[kTextWords - 1] >> 24) == kNamPresenceMark)
    {
        if (!usable)
        {
            ResetNamModel(model);
            if (code != nullptr)
                *code = NAM_READ_LEVELS;
            return false;
        }
        // An empty slot also parses successfully, but stays not valid and is named "<EMPTY>".
        // Callers tell the two apart by this field.
        model.valid = 1;
    }
    else
        SetNamText(model.metadata.name, "<EMPTY>");
    if (code != nullptr)
        *code = NAM_READ_OK;
    return true;
}

// True does not mean that the data parses: null data, data without a header and models refused for
// another reason all pass here.
bool NamSyxLevelsUsable(const juce::uint8* data, size_t size)
{
    if (data == nullptr)
        return true;
    // Each model's messages run from its header to the next one's.
    std::vector<size_t> headers;
    comm::SysExScanner scanner;
    scanner.Init(data, size, size >= 6 ? data[4] : 0);
    size_t offset = 0;
    size_t length = 0;
    while (scanner.NextRange(offset, length))
        if (length > 5 && scanner.Data()[offset + 5] == comm::FN_NAM_HEADER)
            headers.push_back(offset);
    // A bank has to be cut up, since ParseNamModelSyx skips a second header and would then refuse
    // the next model's words as too many for the image.
    for (size_t i = 0; i < headers.size(); ++i)
    {
        const size_t end = i + 1 < headers.size() ? headers[i + 1] : scanner.Size();
        // A model takes about 56 KB, so it is kept on the heap rather than the stack.
        auto model = std::make_unique<NAM_MODEL>();
        juce::uint8 bank = 0;
        juce::uint16 slot = 0;
        juce::uint32 code = NAM_READ_OK;
        ParseNamModelSyx(juce::MemoryBlock(scanner.Data() + headers[i], end - headers[i]), *model, bank, slot, &code);
        if (code == NAM_READ_LEVELS)
            return false;
    }
    return true;
}

juce::String ReportNamSyxLevelsOutOfRange(const juce::String& fileName)
{
    return "\"" + fileName + "\" cannot be sent: " + NamRefusalReason(NAM_READ_LEVELS)
           + " in a model it holds.\nNothing was sent. Send that model from its .nam file instead.";
}

bool GetNamModelNameFromSyx(const juce::MemoryBlock& data, juce::String& name)
{
    auto model = std::make_unique<NAM_MODEL>();
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    if (!ParseNamModelSyx(data, *model, bank, slot))
        return false;
    // Reached only after a full parse. An empty slot gives "<EMPTY>" and success.
    name = NamTextToString(model->metadata.name);
    return true;
}

bool RetargetNamModelSyx(const juce::uint8* data, size_t size, int bank, int slot, int modelByte,
                         juce::MemoryBlock& out)
{
    // Data must not point into out, whose memory is released here.
    out.reset();
    if (data == nullptr || size == 0 || !NamSyxLevelsUsable(data, size))
        return false;
    bool headerMet = false;
    size_t start = 0;
    while (start < size)
    {
        // Messages must follow one another without a gap: a byte other than 0xF0 where one should
        // start, or a missing 0xF7, gives length 0 and ends in failure.
        const auto* end = data[start] == 0xF0
                              ? static_cast<const juce::uint8*>(std::memchr(data + start, 0xF7, size - start))
                              : nullptr;
        const size_t length = end != nullptr ? static_cast<size_t>(end - (data + start)) + 1 : 0;
        // The length test must come first, as it covers the reads of bytes 4 and 5. A second
        // header is refused because both models would get the same target.
        if (length < 8 || (data[start + 5] == comm::FN_NAM_HEADER && headerMet))
        {
            out.reset();
            return false;
        }
        const auto* message = data + start;
        if (message[5] == comm::FN_NAM_HEADER)
        {
            juce::MidiMessage header;
            BuildNamHeaderMessage(header, bank, slot, modelByte);
            out.append(header.getRawData(), static_cast<size_t>(header.getRawDataSize()));
            headerMet = true;
        }
        else if (message[4] != static_cast<juce::uint8>(modelByte))
        {
            std::vector<juce::uint8> copy(message, message + length);
            copy[4] = static_cast<juce::uint8>(modelByte);
            // Computed after byte 4 is replaced, over everything before the checksum's own place.
            // The footer's XOR covers image words only and stays right.
            copy[length - 2] = comm::SysExChecksum(copy.data(), length - 2);
            out.append(copy.data(), copy.size());
        }
        else
            out.append(message, length);
        start += length;
    }
    // Data and footer messages without a header have no target, so what was copied is dropped.
    if (!headerMet)
        out.reset();
    return headerMet;
}

bool LoadNamModelForSlot(const juce::File& file, int bank, int modelByte, juce::MemoryBlock& out, juce::uint32* code)
{
    juce::MemoryBlock bytes;
    // A file that fails these tests leaves bytes empty, and the result and code then come from
    // ReadNamA2Model's reading of an empty text.
    if (app::IsPlainFile(file) && file.getSize() <= kMaxNamFileBytes)
        file.loadFileAsData(bytes);
    const auto text = app::TextFromUtf8(bytes.getData(), bytes.getSize());
    auto model = std::make_unique<NAM_MODEL>();
    if (!ReadNamA2Model(text, *model, code))
        return false;
    // A model without a name gets its file's name, set before packing so that it reaches the
    // image.
    if (model->metadata.name[0] == 0)
        SetNamText(model->metadata.name, file.getFileNameWithoutExtension());
    PackNamModelBlock(*model, bank, 0, modelByte, out);
    return true;
}
}
