/*
 * Turns a NAM document into a fixed NAM_MODEL record and can boil its weights down to a content
 * tag. Text and bytes first have their weight lists read ahead, the rest goes through the JSON
 * parser, and both meet again in ReadDocument, which also takes an already parsed document with no
 * lists. ReadDocument picks the submodels, copies weights and metadata, and settles the hash. The
 * Check functions walk the same tree recursively and write leaf weights to a stream, which
 * ContentTag feeds to SHA-256. A refused read leaves through Refuse, so the record is then in its
 * reset state.
 */
#include "nam/NamFileReader.h"
#include "app/GuardedJson.h"
#include "app/OutsideNumbers.h"
#include "app/Utf8Text.h"
#include "nam/NamWeightLists.h"
#include "app/PlainFile.h"
#include "app/Sha256.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace LUM_NAM
{
namespace
{
const char* const kContainer = "SlimmableContainer";
const char* const kSequential = "Sequential";
const char* const kContentPrefix = "nam-content-v1";
// Every key the reader looks up, made once: a juce::Identifier made from text takes JUCE's process-wide string
// pool lock, and the scan's reading threads would fight over it for each of the hundred lookups of a model.
struct DocumentKeys
{
    const juce::Identifier architecture { "architecture" };
    const juce::Identifier config { "config" };
    const juce::Identifier submodels { "submodels" };
    const juce::Identifier models { "models" };
    const juce::Identifier max_value { "max_value" };
    const juce::Identifier model { "model" };
    const juce::Identifier weights { "weights" };
    const juce::Identifier metadata { "metadata" };
    const juce::Identifier weights_hash { "weights_hash" };
    const juce::Identifier loudness { "loudness" };
    const juce::Identifier gain { "gain" };
    const juce::Identifier name { "name" };
    const juce::Identifier modeled_by { "modeled_by" };
    const juce::Identifier gear_make { "gear_make" };
    const juce::Identifier gear_model { "gear_model" };
    const juce::Identifier gear_type { "gear_type" };
    const juce::Identifier tone_type { "tone_type" };
    const juce::Identifier trainer { "trainer" };
    const juce::Identifier input_level_dbu { "input_level_dbu" };
    const juce::Identifier output_level_dbu { "output_level_dbu" };
    const juce::Identifier channel { "channel" };
    const juce::Identifier options { "options" };
    const juce::Identifier drive1 { "drive1" };
    const juce::Identifier drive2 { "drive2" };
    const juce::Identifier bass { "bass" };
    const juce::Identifier mid { "mid" };
    const juce::Identifier treble { "treble" };
    const juce::Identifier depth { "depth" };
    const juce::Identifier presence { "presence" };
    const juce::Identifier master { "master" };
    const juce::Identifier bright { "bright" };
    const juce::Identifier sens { "sens" };
};

// The function-local static is built on first use, and the language makes that safe when several
// threads arrive together.
const DocumentKeys& Keys()
{
    static const DocumentKeys keys;
    return keys;
}

// Asks for the stored type, because a var converts on a cast: a text or a bool would otherwise
// pass as a number.
bool IsNumber(const juce::var& value)
{
    return value.isInt() || value.isInt64() || value.isDouble();
}

// Folds "missing", "not an array" and "empty" into null, so callers need one test. The pointer
// leads into the document and is good only while that lives.
const juce::Array<juce::var>* NonEmptyArray(const juce::var& value)
{
    const auto* array = value.getArray();
    return array != nullptr && !array->isEmpty() ? array : nullptr;
}

// A JSON null is parsed to a void var, so an explicit null counts the same as a missing key.
bool HasNonNull(const juce::var& object, const juce::Identifier& key)
{
    const auto* dynamic = object.getDynamicObject();
    return dynamic != nullptr && dynamic->hasProperty(key) && !dynamic->getProperty(key).isVoid();
}

// Metadata that carries what the device needs: loudness and gain.
bool HasLevels(const juce::var& metadata)
{
    return metadata.isObject() && HasNonNull(metadata, Keys().loudness) && HasNonNull(metadata, Keys().gain);
}

// size may be at most 8, the length of the local buffer.
void AppendLittleEndian(juce::OutputStream& stream, const void* bytes, size_t size)
{
    uint8_t buffer[8];
    std::memcpy(buffer, bytes, size);
#if JUCE_BIG_ENDIAN
    std::reverse(buffer, buffer + size);
#endif
    stream.write(buffer, size);
}

// A leaf's "weights": a list read ahead of the JSON parser, or the parser's array.
class WeightsView
{
public:
    // Holds bare pointers and owns nothing: the document and the lists must outlive the view.
    WeightsView(const juce::var& value, const NamWeightLists* lists)
        : read(lists != nullptr ? FindWeightList(value, *lists) : nullptr), array(value.getArray())
    {
    }

    // Gives 0 when there is neither a list nor an array. The element methods do not test for that,
    // so an index must be checked against this size first.
    int Size() const
    {
        if (read != nullptr)
            return static_cast<int>(read->size());
        return array != nullptr ? array->size() : 0;
    }

    // The list read ahead of the parser, or null for the parser's array.
    const std::vector<float>* ReadAhead() const { return read; }
    // A list read ahead already holds floats; an element of the parser's array may be of another
    // type, such as text or null.
    bool IsNumberAt(int i) const { return read != nullptr || IsNumber(array->getReference(i)); }
    // The weight rounded to single precision, as the model and the content tag keep it.
    float SingleAt(int i) const
    {
        return read != nullptr ? (*read)[static_cast<size_t>(i)]
                               : static_cast<float>(static_cast<double>(array->getReference(i)));
    }

private:
    const std::vector<float>* read;
    const juce::Array<juce::var>* array;
};

// Copies count singles, each plus zero: plus -0 leaves every value as it is, plus +0 turns -0 into +0. False when
// one is not finite; every element is looked at, none left early, so that the loop runs in vector steps.
bool CopyFiniteSingles(const float* from, float* to, size_t count, float zero)
{
    bool finite = true;
    for (size_t i = 0; i < count; ++i)
    {
        // One comparison catches both cases: an infinity is larger than the maximum, and a NaN
        // compares false with everything.
        finite &= std::fabs(from[i]) <= std::numeric_limits<float>::max();
        to[i] = from[i] + zero;
    }
    return finite;
}

void WriteSingles(const float* singles, size_t count, juce::OutputStream& stream)
{
#if JUCE_BIG_ENDIAN
    for (size_t i = 0; i < count; ++i)
        AppendLittleEndian(stream, singles + i, sizeof(float));
#else
    // Memory already has the stream's little-endian layout here, so the whole block goes out in
    // one write with the same bytes as the loop above.
    stream.write(singles, count * sizeof(float));
#endif
}

// Writes a list read ahead, a run at a time, with -0 as +0; false, part written, when a weight is not finite.
bool WriteFiniteSingles(const std::vector<float>& weights, juce::OutputStream& stream)
{
    // The fixed buffer spares a second copy of the whole list. 2500 weights go out as runs of
    // 1024, 1024 and 452.
    constexpr size_t kRun = 1024;
    float run[kRun];
    for (size_t first = 0; first < weights.size(); first += kRun)
    {
        const auto count = std::min(kRun, weights.size() - first);
        if (!CopyFiniteSingles(weights.data() + first, run, count, 0.0f))
            return false;
        WriteSingles(run, count, stream);
    }
    return true;
}

// Declared ahead because the container and sequence checks call it for their parts, while it calls
// them in turn.
bool CheckArchitecture(const juce::var& modelObject, const NamWeightLists* lists, juce::OutputStream& stream);

// Writes a leaf as its weight count in 8 bytes, then 4 bytes per weight: three weights make 8 + 12
// = 20 bytes. Both kinds of weight source must yield identical bytes, or the tag would depend on
// how the document was read.
bool CheckLeaf(const juce::var& modelObject, const NamWeightLists* lists, juce::OutputStream& stream)
{
    const WeightsView weights(modelObject[Keys().weights], lists);
    const int count = weights.Size();
    if (count == 0)
        return false;
    const int64_t count64 = count;
    // The count marks where a leaf ends: without it, leaves [1, 2] and [3] would give the same
    // stream as [1] and [2, 3]. It is written before the weights are checked, so after a false the
    // stream holds a partial leaf.
    AppendLittleEndian(stream, &count64, sizeof(count64));
    if (const auto* read = weights.ReadAhead())
        return WriteFiniteSingles(*read, stream);
    std::vector<float> singles(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        if (!weights.IsNumberAt(i))
            return false;
        // A double past a float's range rounds to an infinity, and one that is no number stays none.
        const float single = weights.SingleAt(i);
        if (!std::isfinite(single))
            return false;
        // -0 equals 0 in the comparison and is stored as +0, just as WriteFiniteSingles does;
        // their bit patterns differ and would change the hash.
        singles[static_cast<size_t>(i)] = single == 0.0f ? 0.0f : single;
    }
    WriteSingles(singles.data(), singles.size(), stream);
    return true;
}

// Visits the submodels by rising max_value, not in file order, so that reordering them leaves the
// content stream unchanged: values 1.0 and 0.5 are written as 0.5, then 1.0.
bool CheckContainer(const juce::var& modelObject, const NamWeightLists* lists, juce::OutputStream& stream)
{
    const auto* submodels = NonEmptyArray(modelObject[Keys().config][Keys().submodels]);
    if (submodels == nullptr)
        return false;
    // Has to come before the sort, whose comparison converts max_value to double without looking
    // at its type.
    for (const auto& submodel : *submodels)
        if (!submodel.isObject() || !IsNumber(submodel[Keys().max_value]))
            return false;
    // Copying a var that holds an object copies a counted reference, so the weights below it are
    // not duplicated.
    std::vector<juce::var> ordered(submodels->begin(), submodels->end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const juce::var& a, const juce::var& b) {
        return static_cast<double>(a[Keys().max_value]) < static_cast<double>(b[Keys().max_value]);
    });
    // After the sort equal values are neighbours. They are refused because their order would fall
    // back to that of the file; 1 and 1.0 are equal here, being compared as doubles.
    for (size_t i = 1; i < ordered.size(); ++i)
        if (static_cast<double>(ordered[i - 1][Keys().max_value]) == static_cast<double>(ordered[i][Keys().max_value]))
            return false;
    for (const auto& submodel : ordered)
        if (!CheckArchitecture(submodel[Keys().model], lists, stream))
            return false;
    return true;
}

// The parts keep their file order, so swapping two different ones changes the stream. Each part is
// itself a model object, not wrapped in a "model" key as a submodel is.
bool CheckSequence(const juce::var& modelObject, const NamWeightLists* lists, juce::OutputStream& stream)
{
    const auto* models = NonEmptyArray(modelObject[Keys().config][Keys().models]);
    if (models == nullptr)
        return false;
    for (const auto& part : *models)
        if (!CheckArchitecture(part, lists, stream))
            return false;
    return true;
}

// Chooses the check by architecture name and recurses as deep as the models are nested. The first
// failure ends the whole walk with false, and what was already written stays in the stream.
bool CheckArchitecture(const juce::var& modelObject, const NamWeightLists* lists, juce::OutputStream& stream)
{
    if (!modelObject.isObject())
        return false;
    const auto architecture = modelObject[Keys().architecture].toString();
    if (architecture == kContainer)
        return CheckContainer(modelObject, lists, stream);
    if (architecture == kSequential)
        return CheckSequence(modelObject, lists, stream);
    // Any other name, or none at all, is taken as a leaf and stands or falls by its weights.
    return CheckLeaf(modelObject, lists, stream);
}

// The content stream goes straight into the hash; it is never held whole.
class HashingStream : public juce::OutputStream
{
public:
    bool write(const void* data, size_t size) override
    {
        hash.Add(data, size);
        position += static_cast<juce::int64>(size);
        return true;
    }
    void flush() override {}
    // Bytes already hashed cannot be taken back, so seeking is refused.
    bool setPosition(juce::int64) override { return false; }
    juce::int64 getPosition() override { return position; }

    app::Sha256 hash;

private:
    juce::int64 position = 0;
};

juce::String ContentTag(const juce::var& document, const NamWeightLists* lists)
{
    HashingStream stream;
    // The + 1 hashes the terminating zero too, 15 bytes in all, which sets the prefix apart from
    // the content that follows.
    stream.write(kContentPrefix, std::strlen(kContentPrefix) + 1);
    if (!CheckArchitecture(document, lists, stream))
        return {};
    const auto digest = stream.hash.Finish();
    // Group size 0 keeps spaces out of the digits, as ParseNamWeightsHash accepts exactly 64 after
    // the colon. The tag is 14 + 1 + 64 = 79 characters long.
    return juce::String(kContentPrefix) + ":" + juce::String::toHexString(digest.data(), (int) digest.size(), 0);
}

// Gives 0 to 15 for a digit in either case, such as 15 for 'f' and 'F', and -1 for any other
// character.
int HexDigit(juce::juce_wchar c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Copies the first count elements, rounded to single precision; false when one is not finite there.
bool CopyWeights(const WeightsView& source, float* target, size_t count)
{
    // Adding -0 keeps the sign of a zero, so the model gets the weights as they were read; the
    // content stream adds +0 instead. The source must hold at least count elements, which
    // ReadDocument checks beforehand.
    if (const auto* read = source.ReadAhead())
        return CopyFiniteSingles(read->data(), target, count, -0.0f);
    for (size_t i = 0; i < count; ++i)
    {
        target[i] = source.SingleAt(static_cast<int>(i));
        if (!std::isfinite(target[i]))
            return false;
    }
    return true;
}

// Common way out of a failed read: it clears whatever was already copied and returns false, so
// callers can return its result directly. code may be null.
bool Refuse(NAM_MODEL& model, juce::uint32* code, juce::uint32 value)
{
    ResetNamModel(model);
    if (code != nullptr)
        *code = value;
    return false;
}

// hashLeft null: a document without "weights_hash" gets its content tag as its hash; otherwise the hash stays zero
// and *hashLeft tells.
bool ReadDocument(const juce::var& document, const NamWeightLists* lists, NAM_MODEL& model, juce::uint32* code,
                  bool* hashLeft = nullptr)
{
    ResetNamModel(model);
    if (!document.isObject())
        return Refuse(model, code, NAM_READ_UNUSABLE);

    const auto architecture = document[Keys().architecture].toString();
    // Only a container is accepted at the top level. A document with no architecture is unusable,
    // while one that names another, even "Sequential", is reported as not A2.
    if (architecture != kContainer)
        return Refuse(model, code, architecture.isEmpty() ? NAM_READ_UNUSABLE : NAM_READ_NOT_A2);

    const auto* submodels = NonEmptyArray(document[Keys().config][Keys().submodels]);
    if (submodels == nullptr)
        return Refuse(model, code, NAM_READ_UNUSABLE);

    // Among equal values the smallest keeps the first index and the largest takes the last: for
    // 0.5, 1.0, 1.0 the result is 0 and 2. With a single submodel both stay 0 and it serves for
    // both weight sets.
    int smallest = 0;
    int largest = 0;
    for (int i = 1; i < submodels->size(); ++i)
    {
        const double value = submodels->getReference(i)[Keys().max_value];
        if (value < static_cast<double>(submodels->getReference(smallest)[Keys().max_value]))
            smallest = i;
        if (value >= static_cast<double>(submodels->getReference(largest)[Keys().max_value]))
            largest = i;
    }
    const WeightsView smallSource(submodels->getReference(smallest)[Keys().model][Keys().weights], lists);
    const WeightsView largeSource(submodels->getReference(largest)[Keys().model][Keys().weights], lists);
    // Metadata is taken whole from one place: the document's own if it has both loudness and gain,
    // otherwise the largest submodel's. The two are never merged.
    const juce::var metadata = HasLevels(document[Keys().metadata])
                                   ? document[Keys().metadata]
                                   : submodels->getReference(largest)[Keys().model][Keys().metadata];
    // Longer lists are accepted, and just the first kSmallWeightCount or kLargeWeightCount weights
    // are copied. The size test must precede CopyWeights, which does not check the length itself.
    if (!HasLevels(metadata) || smallSource.Size() < static_cast<int>(kSmallWeightCount)
        || largeSource.Size() < static_cast<int>(kLargeWeightCount))
        return Refuse(model, code, NAM_READ_UNUSABLE);

    // Weights that do not fit a single-precision value would reach the device as infinities.
    if (!CopyWeights(smallSource, model.smallWeights, kSmallWeightCount)
        || !CopyWeights(largeSource, model.largeWeights, kLargeWeightCount))
        return Refuse(model, code, NAM_READ_UNUSABLE);

    // Runs after the weights, so a document with both bad weights and bad levels is reported as
    // unusable.
    if (!ReadNamFileMetadata(metadata, model))
        return Refuse(model, code, NAM_READ_LEVELS);
    // A hash text that is present but malformed is handled like a missing one.
    if (!ParseNamWeightsHash(document[Keys().weights_hash].toString(), model.metadata.weightsHash))
    {
        if (hashLeft != nullptr)
            *hashLeft = true;
        else if (const auto tag = ContentTag(document, lists); tag.isNotEmpty())
            ParseNamWeightsHash(tag, model.metadata.weightsHash);
    }
    // Set last, once nothing can fail any more; a refused record has 0 here from the reset.
    model.valid = 1;
    if (code != nullptr)
        *code = NAM_READ_OK;
    return true;
}

// The document behind a text whose weight lists were read ahead: the rest through the JSON door.
bool ReadRest(const NamWeightLists& lists, NAM_MODEL& model, juce::uint32* code, bool* hashLeft)
{
    return ReadDocument(app::ParseJson(lists.rest.data(), lists.rest.size()), &lists, model, code, hashLeft);
}

bool IsTooLong(size_t size)
{
    // A size exactly at the limit is still allowed.
    return size > app::kMaxJsonBytes;
}

bool ReadText(const juce::String& text, NAM_MODEL& model, juce::uint32* code, bool* hashLeft)
{
    // The stored bytes up to the terminating zero pass the JSON door: a juce::String may hold raw bytes.
    const char* raw = text.toRawUTF8();
    const auto size = std::strlen(raw);
    if (IsTooLong(size))
        return Refuse(model, code, NAM_READ_UNUSABLE);
    // The temporary lists live until the whole call has returned, which is long enough because the
    // model receives copies of the weights.
    return ReadRest(ReadAheadWeightLists(raw, size), model, code, hashLeft);
}

bool ReadBytes(const juce::MemoryBlock& bytes, NAM_MODEL& model, juce::uint32* code, bool* hashLeft)
{
    // Bytes the text door passes unchanged are read where they lie; others are read as the door gives them. A
    // list read ahead is plain ASCII, which the door passes, so only the rest around the lists is looked at.
    const auto* text = static_cast<const char*>(bytes.getData());
    const auto size = bytes.getSize();
    // An oversized block is refused here without first being made into a string. If the door would
    // change it, its length is judged again in ReadText, on the converted text.
    if (size > 0 && IsTooLong(size) && app::PassesTextDoorUnchanged(text, size))
        return Refuse(model, code, NAM_READ_UNUSABLE);
    if (size > 0 && !IsTooLong(size))
    {
        const auto lists = ReadAheadWeightLists(text, size);
        // When the rest does not pass, these lists are dropped and the reading starts over from
        // the converted text.
        if (app::PassesTextDoorUnchanged(lists.rest.data(), lists.rest.size()))
            return ReadRest(lists, model, code, hashLeft);
    }
    return ReadText(app::TextFromUtf8(text, size), model, code, hashLeft);
}
}

bool ReadNamA2Model(const juce::String& text, NAM_MODEL& model, juce::uint32* code)
{
    return ReadText(text, model, code, nullptr);
}

bool ReadNamA2Document(const juce::var& document, NAM_MODEL& model, juce::uint32* code)
{
    // No lists go with a parsed document, so its weights come from the parser's arrays.
    return ReadDocument(document, nullptr, model, code);
}

bool ReadNamA2Model(const juce::MemoryBlock& bytes, NAM_MODEL& model, juce::uint32* code)
{
    return ReadBytes(bytes, model, code, nullptr);
}

bool ReadNamA2ModelLeavingHash(const juce::MemoryBlock& bytes, NAM_MODEL& model, juce::uint32* code, bool& hashLeft)
{
    // Must be cleared here, since ReadDocument only ever sets it to true. It does so past the last
    // refusal, so a true also means that the read succeeded.
    hashLeft = false;
    return ReadBytes(bytes, model, code, &hashLeft);
}

bool ReadNamA2File(const juce::File& file, NAM_MODEL& model, juce::uint32* code)
{
    juce::MemoryBlock bytes;
    // The order matters: the size is tested before loading, so an oversized file is never brought
    // into memory.
    if (!app::IsPlainFile(file) || file.getSize() > static_cast<juce::int64>(app::kMaxJsonBytes)
        || !file.loadFileAsData(bytes))
        return Refuse(model, code, NAM_READ_UNUSABLE);
    return ReadNamA2Model(bytes, model, code);
}

// Fields whose keys are missing are not touched, so the record should be reset beforehand, as
// ReadDocument does. A bad number does not stop the rest from being read.
bool ReadNamFileMetadata(const juce::var& metadata, NAM_MODEL& model)
{
    bool inRange = true;
    auto& m = model.metadata;
    const auto& k = Keys();
    // A value that is not text is converted, so a channel given as the number 3 becomes "3". An
    // empty one leaves the field alone.
    const auto text = [&metadata](const juce::Identifier& key, char(&field)[kNamTextSize]) {
        const auto value = metadata.isObject() ? metadata[key].toString() : juce::String();
        if (value.isNotEmpty())
            SetNamText(field, value);
    };
    // A missing or null value keeps the NaN from the reset, which means "not given". An unusable
    // one stores 0 and turns the result false for good: after a loudness of 1e39, a valid gain is
    // still stored but the result stays false.
    const auto number = [&metadata, &inRange](const juce::Identifier& key, float& field) {
        if (!HasNonNull(metadata, key))
            return;
        const auto value = app::FiniteFloat(static_cast<double>(metadata[key]));
        inRange = inRange && value.has_value();
        field = value.value_or(0.0f);
    };
    number(k.loudness, m.loudness);
    number(k.gain, m.gain);
    text(k.name, m.name);
    text(k.modeled_by, m.modeledBy);
    text(k.gear_make, m.gearMake);
    text(k.gear_model, m.gearModel);
    text(k.gear_type, m.gearType);
    text(k.tone_type, m.toneType);
    text(k.trainer, m.trainer);
    number(k.input_level_dbu, m.inputLevelDbu);
    number(k.output_level_dbu, m.outputLevelDbu);
    text(k.channel, model.channel);
    text(k.options, model.options);
    number(k.drive1, model.drive1);
    number(k.drive2, model.drive2);
    number(k.bass, model.bass);
    number(k.mid, model.mid);
    number(k.treble, model.treble);
    number(k.depth, model.depth);
    number(k.presence, model.presence);
    number(k.master, model.master);
    number(k.bright, model.bright);
    number(k.sens, model.sens);
    return inRange;
}

bool ParseNamWeightsHash(const juce::String& text, juce::uint8 hash[kNamHashSize])
{
    // Takes both a bare hash and a prefixed one such as the content tag.
    const auto digits = text.containsChar(':') ? text.fromLastOccurrenceOf(":", false, false) : text;
    // The exact length also keeps the indices in the loop below within the text.
    if (digits.length() != static_cast<int>(2 * kNamHashSize))
        return false;
    juce::uint8 decoded[kNamHashSize];
    for (size_t i = 0; i < kNamHashSize; ++i)
    {
        const int high = HexDigit(digits[static_cast<int>(2 * i)]);
        const int low = HexDigit(digits[static_cast<int>(2 * i + 1)]);
        if (high < 0 || low < 0)
            return false;
        // The first digit of a pair is the high half: "3f" gives 3 * 16 + 15 = 63.
        decoded[i] = static_cast<juce::uint8>((high << 4) | low);
    }
    std::memcpy(hash, decoded, kNamHashSize);
    return true;
}

bool CheckNamA2Architecture(const juce::var& modelObject, juce::OutputStream& stream)
{
    // On false the stream may already hold the leaves written before the failure, so its content
    // should be discarded.
    return CheckArchitecture(modelObject, nullptr, stream);
}

juce::String ComputeNamContentTag(const juce::var& document)
{
    return ContentTag(document, nullptr);
}

juce::String ReportNotNamA2Model(const juce::File& file)
{
    return "\"" + file.getFileName() + "\" is not a NAM A2 model.\nOnly NAM A2 files are accepted.";
}

// The phrases have no capital and no full stop because ReportNamLevelsOutOfRange sets one inside a
// sentence.
juce::String NamRefusalReason(juce::uint32 code)
{
    switch (code)
    {
        case NAM_READ_NOT_A2: return "not a NAM A2 model; only NAM A2 files are accepted";
        case NAM_READ_LEVELS:
            return "a level or amp value in its metadata (loudness, gain, input or output level, drive, tone "
                   "controls) is not a usable number";
        // Also reached by NAM_READ_OK, so ask for a reason only after a refused read.
        default: return "not a usable NAM model";
    }
}

juce::String ReportNamLevelsOutOfRange(const juce::File& file)
{
    return "\"" + file.getFileName() + "\" cannot be used: " + NamRefusalReason(NAM_READ_LEVELS)
           + ".\nCorrect the value in the file or train the model again.";
}

juce::String ReportNamRefusal(const juce::File& file, juce::uint32 code, const juce::String& otherwise)
{
    if (code == NAM_READ_NOT_A2)
        return ReportNotNamA2Model(file);
    if (code == NAM_READ_LEVELS)
        return ReportNamLevelsOutOfRange(file);
    return otherwise;
}
}
