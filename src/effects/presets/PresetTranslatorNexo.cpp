/*
 * Translates presets among models 16, 17 and 18, whose images hold a Huffman-coded body behind a
 * plain header. Translate checks and decodes the source, TranslateRecords converts the block
 * parameters and rebuilds the grid, and EncodeAndSeal packs the outcome into a fresh image. A
 * Conversion object carries the state from step to step, and the result image is set once the last
 * step has succeeded. Models 20 and 21 are passed through unconverted and can be searched for
 * block references, while older models go to the base class. Removed blocks are written to an
 * optional log.
 */
#include "effects/presets/PresetTranslatorNexo.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/presets/BlockParamTranslation.h"
#include "effects/presets/EffectDisplayNames.h"
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/ParamSetVersions.h"
#include <set>

namespace effects::presets
{
namespace
{
// Words 36 and 37 hold the decoded and coded byte lengths; the coded stream follows directly at
// word 38, which is byte 76.
constexpr size_t kDecodedLengthWord = 36;
constexpr size_t kCodedLengthWord = 37;
constexpr size_t kCodedStreamOffset = 76;
// A record's words besides its parameters: effect id, parameter count, channel count and 20 header
// words. It must agree with PresetBlockRecord::WordCount.
constexpr int kBlockRecordOverhead = 23;
constexpr int kModifierCount = 32;
constexpr uint16_t kFirstGridEffect = kestrel::kEffectIdInput1;
constexpr uint16_t kNamPlayerId = kestrel::kFirstEffectIdNamPlayer;
constexpr size_t kCompactListStartWord = 162;
constexpr size_t kCompactRecordHeaderWords = 4;

enum class RecordResult
{
    Translated,
    Refused,
    TooLarge
};

// Translates one record channel by channel. The output is complete when the result is Translated;
// after a refusal it may be partly filled and must not be used. TooLarge makes the callers give up
// the whole preset, while Refused costs just this block.
RecordResult TranslateRecord(const ModelPair& models, const PresetBlockRecord& in, const std::vector<GridEntry>* grid,
                             size_t maxWords, const BlockTableSet& tables, PresetBlockRecord& out)
{
    const int blockType = EffectIdToBlockType(in.effectId);
    const auto newCount = TranslatedParamCount(models, blockType, in.paramCount);
    if (!newCount)
        return RecordResult::Refused;
    const size_t channelWords = static_cast<size_t>(*newCount);
    // Tested before the parameters are allocated. Four channels of 100 words need 23 + 400 = 423
    // words.
    if (kBlockRecordOverhead + in.channelCount * channelWords > maxWords)
        return RecordResult::TooLarge;

    out = PresetBlockRecord {};
    out.effectId = in.effectId;
    out.header = in.header;
    out.paramCount = static_cast<uint16_t>(channelWords);
    out.channelCount = in.channelCount;
    out.params.assign(in.channelCount * channelWords, 0);
    for (size_t c = 0; c < in.channelCount; ++c)
    {
        // Both sides are stored channel after channel, but with their own widths: channel 2 starts
        // at word 160 when the source has 80 words a channel, and at word 200 when the target has
        // 100.
        if (!TranslateBlockParams(models, in.effectId, in.params.data() + c * in.paramCount, in.paramCount,
                                  out.params.data() + c * channelWords, channelWords, grid, tables))
            return RecordResult::Refused;
    }
    return RecordResult::Translated;
}

bool GridHolds(const std::vector<GridEntry>& grid, uint16_t effectId)
{
    return std::any_of(grid.begin(), grid.end(), [effectId](const GridEntry& g) { return g.effectId == effectId; });
}

juce::String Latin1Name(const uint8_t* bytes, size_t count)
{
    juce::String name;
    for (size_t i = 0; i < count && bytes[i] != 0; ++i)
        name += juce::String::charToString(static_cast<juce::juce_wchar>(bytes[i]));
    return name;
}
}

// The layout limits of a model; models outside this list give no value, which callers use to tell
// them apart. The third number is the count of grid cells: 48 is 12 x 4 and 84 is 14 x 6, as
// RebuildGrid expects.
std::optional<NexoModelInfo> NexoModel(int model)
{
    switch (model)
    {
        case 16: return NexoModelInfo { 32768, 65536, 84, 1103 };
        case 17: return NexoModelInfo { 16384, 16384, 48, 1031 };
        case 18: return NexoModelInfo { 16384, 32768, 84, 1103 };
        case 20:
        case 21: return NexoModelInfo { 8192, 8192, 4, 943 };
        default: return std::nullopt;
    }
}

// The working state of one translation. The source body stays as parsed, while the output body is
// filled step by step until it is encoded.
struct PresetTranslatorNexo::Conversion
{
    ModelPair models;
    NexoModelInfo target;
    uint16_t marker = 0;
    PresetBody source;
    PresetBody output;
};

PresetTranslatorNexo::PresetTranslatorNexo(const juce::String& logFolder, const BlockTableSet& tables)
    : m_logFolder(logFolder), m_tables(tables)
{
}

PresetTranslatorNexo::~PresetTranslatorNexo() = default;

bool PresetTranslatorNexo::TranslateToModel(int target)
{
    switch (target)
    {
        case 16:
        case 17:
        case 18: return Translate(m_sourceModel, target);
        case 20:
        case 21:
            if (m_sourceModel != 20 && m_sourceModel != 21)
                return Fail(errors::UnsupportedConversion);
            m_resultImage = m_sourceImage;
            m_resultModel = m_sourceModel;
            return true;
        default: return PresetTranslator::TranslateToModel(target);
    }
}

bool PresetTranslatorNexo::CreateEmpty(int model)
{
    const auto info = NexoModel(model);
    if (!info)
        return PresetTranslator::CreateEmpty(model);
    m_sourceImage.setSize(info->imageBytes);
    // Word 1 becomes 0xFFFF, which is not the stored-preset marker, so ReadPresetName reports
    // "EMPTY".
    m_sourceImage.fillWith(0xFF);
    m_sourceModel = static_cast<uint8_t>(model);
    return true;
}

bool PresetTranslatorNexo::SourceIsSound(int model) const
{
    // The image may be longer than the model's size, but not shorter; the checksum covers the
    // model's size. It takes the marker in word 1 as an input and must equal word 2.
    const auto info = NexoModel(model);
    return info && m_sourceImage.getSize() >= info->imageBytes
           && PresetImageCrc(m_sourceImage, info->imageBytes, ReadWord(m_sourceImage, 1)) == ReadWord(m_sourceImage, 2);
}

// Expects a model known to NexoModel and a source that passed SourceIsSound, because the layout is
// dereferenced and the image read up to its full size.
bool PresetTranslatorNexo::DecodeSourceBody(int model, std::vector<uint8_t>& body) const
{
    const auto info = NexoModel(model);
    const size_t decodedBytes = ReadWord(m_sourceImage, kDecodedLengthWord);
    // A short or empty body reads as zeros up to the end of its fixed part and list.
    body.assign(std::max(decodedBytes, PresetBodyFixedBytes(info->gridEntries) + 2), 0);
    if (ReadWord(m_sourceImage, kCodedLengthWord) == 0)
        return true;
    const auto* image = static_cast<const uint8_t*>(m_sourceImage.getData());
    return HuffmanDecode(image + kCodedStreamOffset, info->imageBytes - kCodedStreamOffset, body.data(), decodedBytes);
}

bool PresetTranslatorNexo::CollectBlockRefs(std::vector<GridEntry>& refs)
{
    const int model = m_sourceModel;
    const auto info = NexoModel(model);
    if (!info)
        return false;

    std::vector<uint8_t> decoded;
    // A damaged source is not an error here: the call returns true and appends nothing. False
    // means that the model is not one of those in NexoModel.
    if (!SourceIsSound(model) || !DecodeSourceBody(model, decoded))
        return true;

    if (model == 20 || model == 21)
    {
        // Records {effect id, 4 words, a, b, a x b words} from word 162 on; the NAM player's slots are
        // words 15-18 of its data.
        const size_t words = decoded.size() / 2;
        size_t w = kCompactListStartWord;
        // Seven words must remain for a record's head, so dataStart cannot pass the end and the
        // subtraction below cannot wrap.
        while (w + 1 + kCompactRecordHeaderWords + 2 <= words)
        {
            const uint16_t effectId = ReadWord(decoded.data(), decoded.size(), w);
            if (effectId == 0)
                break;
            const size_t dataStart = w + 1 + kCompactRecordHeaderWords + 2;
            // Widened before multiplying, since two 16-bit counts can exceed a signed int. From
            // word 162, counts of 4 and 20 give data at word 169 and the next record at word 249.
            const size_t dataWords = static_cast<size_t>(ReadWord(decoded.data(), decoded.size(), w + 5))
                                     * ReadWord(decoded.data(), decoded.size(), w + 6);
            if (dataWords > words - dataStart)
                break;
            if (effectId == kNamPlayerId)
            {
                // Word 18 must exist before the four slots are read. The search ends at the first
                // such block, whether or not its data is long enough.
                if (dataWords > 18)
                    for (size_t slot = 15; slot <= 18; ++slot)
                        refs.push_back({ ReadWord(decoded.data(), decoded.size(), dataStart + slot), 0 });
                break;
            }
            w = dataStart + dataWords;
        }
        return true;
    }

    PresetBody body;
    if (ParsePresetBody(decoded.data(), decoded.size(), info->gridEntries, body))
        refs.insert(refs.end(), body.grid.begin(), body.grid.end());
    return true;
}

// Builds the rules except for the acceptance test, which TranslateRecords adds once it knows the
// refused blocks. The callbacks use this translator's tables, so the rules must not outlive it.
GridRebuildRules PresetTranslatorNexo::GridRules(const Conversion& conversion) const
{
    const int target = conversion.models.target;
    GridRebuildRules rules;
    rules.source = conversion.models.source;
    rules.target = target;
    // Counted as TranslateRecord does: the overhead of 23 words plus channels times parameters.
    rules.cost = [this, target](uint16_t effectId) {
        return kBlockRecordOverhead
               + m_tables.ChannelCount(target, effectId).value_or(0)
                     * m_tables.ParamCount(target, effectId).value_or(0);
    };
    if (target == 17 || target == 18)
    {
        auto words = [this, target](uint16_t effectId) {
            return m_tables.ChannelCount(target, effectId).value_or(0)
                   * m_tables.ParamCount(target, effectId).value_or(0);
        };
        // Space taken before any grid block is charged: the fixed words, one block each of ids 2,
        // 200 and 201, and 32 times the block of id 3. The capacity is halved because it is in
        // bytes and costs are in words. Target 16 gets no budget, so there each accepted block is
        // placed.
        const int start =
            conversion.target.fixedParamWords + words(2) + kModifierCount * words(3) + words(200) + words(201);
        rules.budget = ParameterBudget(static_cast<int>(conversion.target.bodyCapacity / 2), start);
    }
    return rules;
}

bool PresetTranslatorNexo::Translate(int source, int target)
{
    // Cleared first, so that a failed translation does not leave an older result image to be
    // written.
    m_resultImage.reset();
    if (source == target)
    {
        m_resultImage = m_sourceImage;
        m_resultModel = static_cast<uint8_t>(source);
        return true;
    }

    // Sources of models 20 and 21 lay their body out differently; only 16, 17 and 18 are read.
    const bool trio = [](int m) { return m >= 16 && m <= 18; }(source) && target >= 16 && target <= 18;
    // Past this test both models are among 16, 17 and 18, which is why NexoModel can be
    // dereferenced below without a check.
    if (!trio)
        return Fail(errors::UnsupportedConversion);
    if (!SourceIsSound(source))
        return false;

    Conversion conversion;
    const auto sourceVersion = ReadWord(m_sourceImage, 0);
    // The target comes before the source here, for the models as well as for their parameter set
    // versions.
    conversion.models = { target, source, TargetParamSetVersion(source, target, sourceVersion), sourceVersion };
    conversion.target = *NexoModel(target);
    conversion.marker = ReadWord(m_sourceImage, 1);

    const auto* image = static_cast<const uint8_t*>(m_sourceImage.getData());
    Log("Translating " + DeviceModelDisplayName(source)
        + " preset: " + Latin1Name(image + kPresetNameOffset, kPresetNameBytes));

    std::vector<uint8_t> decoded;
    if (!DecodeSourceBody(source, decoded)
        || !ParsePresetBody(decoded.data(), decoded.size(), NexoModel(source)->gridEntries, conversion.source))
        return Fail(errors::CodedBodyMalformed);

    conversion.output.value = conversion.source.value;
    conversion.output.block = conversion.source.block;
    return TranslateRecords(conversion) && EncodeAndSeal(conversion);
}

// Works in three steps whose order matters. Translating the ordinary blocks shows which are
// refused, the grid is then rebuilt without those, and the modifiers are translated last because
// they take the finished grid as input. Records are written in source order.
bool PresetTranslatorNexo::TranslateRecords(Conversion& conversion)
{
    const ModelPair& models = conversion.models;
    const size_t maxWords = conversion.target.imageBytes / 2;
    const auto& records = conversion.source.records;

    // Blocks other than modifiers translate without the new grid; a block that needs an unknown table
    // cannot be placed.
    std::vector<std::optional<PresetBlockRecord>> translated(records.size());
    std::set<uint16_t> refused;
    for (size_t i = 0; i < records.size(); ++i)
    {
        if (EffectIdToBlockType(records[i].effectId) == kestrel::kBlockTypeModifier)
            continue;
        PresetBlockRecord out;
        const auto result = TranslateRecord(models, records[i], nullptr, maxWords, m_tables, out);
        if (result == RecordResult::TooLarge)
            return Fail(errors::CodedBodyTooLong);
        if (result == RecordResult::Translated)
            translated[i] = std::move(out);
        else
            refused.insert(records[i].effectId);
    }

    GridRebuildRules rules = GridRules(conversion);
    // Holds references to locals of this function, which is fine because RebuildGrid calls it
    // before returning. A block whose table is unknown counts as not fitting.
    rules.accepts = [this, &refused, &models](uint16_t effectId) {
        return m_tables.Fits(models.target, effectId).value_or(false) && refused.count(effectId) == 0;
    };
    std::vector<GridRemoval> removals;
    conversion.output.grid = RebuildGrid(conversion.source.grid, rules, removals);
    for (const auto& removal : removals)
        LogRemoval(removal.effectId, removal.reason);

    const auto& grid = conversion.output.grid;
    for (size_t i = 0; i < records.size(); ++i)
    {
        const uint16_t effectId = records[i].effectId;
        const bool outsideGrid =
            effectId >= kestrel::kEffectIdFootController && effectId <= kestrel::kEffectIdPerformance;
        const auto fits = m_tables.Fits(models.target, effectId);
        if (outsideGrid && !fits)
            LogRemoval(effectId, RemovalReason::NotCompatible);
        // Three kinds of record are kept: ids below the first grid effect, the range outside the
        // grid if the target can hold them, and blocks that are still in the new grid. The record
        // of a block that lost its cell is dropped here.
        if (!(effectId < kFirstGridEffect || (outsideGrid && fits.value_or(false)) || GridHolds(grid, effectId)))
            continue;

        if (EffectIdToBlockType(effectId) == kestrel::kBlockTypeModifier)
        {
            PresetBlockRecord out;
            const auto result = TranslateRecord(models, records[i], &grid, maxWords, m_tables, out);
            if (result == RecordResult::TooLarge)
                return Fail(errors::CodedBodyTooLong);
            if (result == RecordResult::Translated)
                translated[i] = std::move(out);
        }
        // Each entry is moved out once, so it must not be read again after this loop.
        if (translated[i])
            conversion.output.records.push_back(std::move(*translated[i]));
        else
            LogRemoval(effectId, RemovalReason::NotCompatible);
    }
    return true;
}

bool PresetTranslatorNexo::EncodeAndSeal(const Conversion& conversion)
{
    const NexoModelInfo& target = conversion.target;
    std::vector<uint8_t> body;
    // The decoded length is stored in one 16-bit word; a body of 65536 bytes would be recorded as
    // 0.
    if (!WritePresetBody(conversion.output, body, target.bodyCapacity) || body.size() > 0xFFFF)
        return Fail(errors::CodedBodyTooLong);

    // Starts zeroed, so header words that are not written below, and the space after the coded
    // stream, are 0.
    juce::MemoryBlock result(target.imageBytes, true);
    auto* bytes = static_cast<uint8_t*>(result.getData());
    const auto coded =
        HuffmanEncode(body.data(), body.size(), bytes + kCodedStreamOffset, target.imageBytes - kCodedStreamOffset);
    // The encoder gets the image size less 76 bytes of header as its limit, so a body can fit its
    // capacity and still fail here when it compresses too little.
    if (!coded)
        return Fail(errors::CodedBodyTooLong);

    WriteWord(result, kDecodedLengthWord, static_cast<uint16_t>(body.size()));
    WriteWord(result, kCodedLengthWord, static_cast<uint16_t>(*coded));
    WriteWord(result, 0, conversion.models.targetVersion);
    WriteWord(result, 1, conversion.marker);
    // The name field is copied byte for byte, including whatever follows its ending zero.
    result.copyFrom(static_cast<const uint8_t*>(m_sourceImage.getData()) + kPresetNameOffset, kPresetNameOffset,
                    kPresetNameBytes);
    // Written last, when the lengths, version, marker, name and coded stream are in place;
    // changing any of the image after this would call for a new checksum.
    WriteWord(result, 2, PresetImageCrc(result, target.imageBytes, conversion.marker));

    m_resultImage = result;
    m_resultModel = static_cast<uint8_t>(conversion.models.target);
    return true;
}

void PresetTranslatorNexo::Log(const juce::String& line)
{
    // An empty or relative folder switches logging off, as juce::File expects an absolute path.
    if (!juce::File::isAbsolutePath(m_logFolder))
        return;
    // The log is opened at the first line written, so a translator that logs nothing creates no
    // file. An existing log larger than 128 KiB is trimmed when opened.
    if (m_log == nullptr)
        m_log = std::make_unique<juce::FileLogger>(juce::File(m_logFolder).getChildFile("preset_translator.log"),
                                                   juce::String(), 128 * 1024);
    m_log->logMessage(line);
}

void PresetTranslatorNexo::LogRemoval(uint16_t effectId, RemovalReason reason)
{
    Log("- Removing " + EffectDisplayName(effectId)
        + (reason == RemovalReason::NotCompatible ? ": not compatible with device."
                                                  : ": effect exceeds parameter space."));
}
}
