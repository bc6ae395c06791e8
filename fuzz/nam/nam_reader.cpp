// Fuzzes the ".nam" reader: any text must give a read model or a refusal with a reset record, the same record as
// the whole text through JUCE's JSON parser gives and as the raw bytes give (read where they lie when the text
// door would not change them), also when read for a listing (its hash aside where it is left), and a number read
// ahead of the parser must be the parser's. A model read never holds an infinite level or amp value.
#include "app/GuardedJson.h"
#include "app/Utf8Text.h"
#include "nam/NamFileReader.h"
#include "nam/NamWeightLists.h"
#include <cmath>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = app::TextFromUtf8(data, size);
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 code = 7;
    const bool ok = LUM_NAM::ReadNamA2Model(text, *model, &code);
    if (ok != (code == 0) || code > LUM_NAM::NAM_READ_LEVELS || (ok && model->valid != 1))
        __builtin_trap();
    const auto& m = model->metadata;
    for (float value :
         { m.loudness, m.gain, m.inputLevelDbu, m.outputLevelDbu, model->drive1, model->drive2, model->bass, model->mid,
           model->treble, model->depth, model->presence, model->master, model->bright, model->sens })
        if (std::isinf(value))
            __builtin_trap();

    auto fromBytes = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 bytesCode = 9;
    const bool bytesOk = LUM_NAM::ReadNamA2Model(juce::MemoryBlock(data, size), *fromBytes, &bytesCode);
    if (bytesOk != ok || bytesCode != code
        || std::memcmp(model.get(), fromBytes.get(), sizeof(LUM_NAM::NAM_MODEL)) != 0)
        __builtin_trap();

    // Read for a listing, only a hash the document does not give may stay zero.
    auto forListing = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 listedCode = 6;
    bool hashLeft = false;
    const bool listedOk =
        LUM_NAM::ReadNamA2ModelLeavingHash(juce::MemoryBlock(data, size), *forListing, &listedCode, hashLeft);
    if (hashLeft)
        std::memcpy(forListing->metadata.weightsHash, model->metadata.weightsHash,
                    sizeof(forListing->metadata.weightsHash));
    if (listedOk != ok || listedCode != code || (hashLeft && !ok)
        || std::memcmp(model.get(), forListing.get(), sizeof(LUM_NAM::NAM_MODEL)) != 0)
        __builtin_trap();

    auto whole = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 wholeCode = 8;
    const bool wholeOk = LUM_NAM::ReadNamA2Document(app::ParseJson(text), *whole, &wholeCode);
    if (wholeOk != ok || wholeCode != code || std::memcmp(model.get(), whole.get(), sizeof(LUM_NAM::NAM_MODEL)) != 0)
        __builtin_trap();

    const auto listed = text + "]";
    const char* raw = listed.toRawUTF8();
    const char* end = raw + std::strlen(raw);
    const char* at = raw;
    double value = 0.0;
    if (LUM_NAM::ReadPlainJsonNumber(at, end, value) && at == end - 1)
    {
        const auto list = app::ParseJson("[" + text + "]");
        const double parsed = list.size() == 1 ? static_cast<double>(list[0]) : 1.5;
        if (std::memcmp(&parsed, &value, sizeof(double)) != 0)
            __builtin_trap();
    }
    return 0;
}
