/*
 * Adjusts parameter values after a channel's words have been moved to their target positions, for
 * values whose meaning differs between two models or versions. RunBlockFixups picks a routine by
 * block type, and the routine compares the context's ModelPair with fixed model and version limits
 * to decide what to rewrite. Edits go in place through ChannelWords::At, which gives null outside
 * the source or target count, so a word without a place is skipped. Conversions to or from model
 * 20 read the source words instead. A false result means a needed lookup had no answer; words
 * changed before that point stay changed.
 */
#include "effects/presets/BlockParamFixups.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/presets/ParamIndexTables.h"
#include "effects/presets/ParamValueTables.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace effects::presets
{
namespace
{
// Model 19 is not a member, so a plain range test from 16 to 21 would admit one model too many.
bool InGeneration(int model)
{
    return model == 16 || model == 17 || model == 18 || model == 20 || model == 21;
}
bool InTrio(int model)
{
    return model >= 16 && model <= 18;
}

// Stores a negative lookup result as 0, where a bare cast would turn -1 into 65535. A null word is
// ignored, so the result of At can be passed in directly.
void SetOrZero(uint16_t* word, int value)
{
    if (word != nullptr)
        *word = static_cast<uint16_t>(value < 0 ? 0 : value);
}

void SetWord(const ChannelWords& words, int j, uint16_t value)
{
    if (auto* w = words.At(j))
        *w = value;
}

// Rounds down and keeps the low 16 bits, so an out-of-range result wraps instead of saturating:
// 65536.0 becomes 0. Callers add 0.5 first to get rounding to nearest.
uint16_t StoreAs16Bits(double value)
{
    return static_cast<uint16_t>(static_cast<int64_t>(std::floor(value)) & 0xFFFF);
}

// Indexes of the models 16-18 that the amplifier, gate and input fix-ups share.
bool AmpVersionsChanged(const ModelPair& m)
{
    // The change arrives at version 324 on models 16 and 17 but at 325 on model 18, so each pair
    // has its own limits and equal version numbers can still differ. Model 18 at 324 going to
    // model 16 at 324 returns true, while 16 at 324 going to 18 at 325 returns false.
    const bool from16or17 = m.source == 16 || m.source == 17;
    const bool to16or17 = m.target == 16 || m.target == 17;
    if (from16or17 && to16or17)
        return m.targetVersion >= 324 && m.sourceVersion <= 323;
    if (from16or17 && m.target == 18)
        return m.targetVersion >= 325 && m.sourceVersion <= 323;
    if (m.source == 18 && to16or17)
        return m.targetVersion >= 324 && m.sourceVersion <= 324;
    if (m.source == 18 && m.target == 18)
        return m.targetVersion >= 325 && m.sourceVersion <= 324;
    return false;
}

// There are two kinds of miss. std::nullopt means the mapping is not known, and callers give up
// with false; a negative index means the parameter has no place on the target, and At turns that
// into a null word.
std::optional<int> MapIndex(const ModelPair& m, int blockType, int index)
{
    return MapParamIndexKnown(m.target, m.source, m.targetVersion, m.sourceVersion, blockType, index);
}

bool FixControllers(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    // The index is in source numbering and is mapped to the target before use. Source models other
    // than 16, 17 and 18 need no conversion here and succeed at once.
    const int sourceIndex = m.source == 16 ? 158 : (m.source == 17 || m.source == 18) ? 110 : -1;
    if (sourceIndex < 0)
        return true;
    const auto j = MapIndex(m, 2, sourceIndex);
    if (!j)
        return false;
    if (auto* w = words.At(*j))
        SetOrZero(w, MapControllerValue(m.target, m.source, *w));
    return true;
}

// Carries a modifier over in stages: its source, the effect it acts on, then the parameter of that
// effect. A stage that finds no counterpart sets detach, which skips the later stages and zeroes
// the three words together, so no half-connected modifier is left. Unknown tables return false
// instead of detaching.
bool FixModifier(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    const int source = *ParamIndexOnModel(m.target, m.targetVersion, 3, 0);
    const int effect = *ParamIndexOnModel(m.target, m.targetVersion, 3, 8);
    const int parameter = *ParamIndexOnModel(m.target, m.targetVersion, 3, 9);

    bool detach = false;
    int sourceValue = 0;
    if (InGeneration(m.source) && InGeneration(m.target))
    {
        if (auto* w = words.At(source))
        {
            const int mapped = MapModifierSource(m.target, m.source, *w);
            detach = mapped < 0;
            if (!detach)
            {
                *w = static_cast<uint16_t>(mapped);
                sourceValue = mapped;
            }
        }
    }

    if (!detach && words.At(effect) != nullptr)
    {
        const uint16_t e = *words.At(effect);
        const int effectType = EffectIdToBlockType(e);
        // A modifier that names an effect but has source 0 is cleared. sourceValue also stays 0
        // when the mapping above did not run.
        if (sourceValue == 0 && e != 0)
        {
            // The effect word is still set here, so it has to be cleared along with the others
            // below.
            detach = true;
        }
        else if (c.newGrid != nullptr && effectType >= 7 && effectType <= 55
                 && std::none_of(c.newGrid->begin(), c.newGrid->end(),
                                 [e](const GridEntry& g) { return g.effectId == e; }))
        {
            // Effects of types 7 to 55 must sit in the new grid, or the modifier would point at a
            // block that is not there. Other types skip this test, as does a call without a grid.
            detach = true;
        }
        else
        {
            uint16_t* modified = words.At(parameter);
            // For these four types the stored parameter number is itself an index that can move
            // between models, so it is mapped like a word position. For other types the number is
            // kept.
            if (modified != nullptr && (effectType == 10 || effectType == 12 || effectType == 13 || effectType == 60))
            {
                const auto mapped = MapIndex(m, effectType, *modified);
                if (!mapped)
                    return false;
                detach = *mapped < 0;
                if (!detach)
                    *modified = static_cast<uint16_t>(*mapped);
            }
            // This runs after the mapping because the limit is the target's parameter count. With
            // a count of 30, parameter 29 stays and 30 detaches; with effect id 0 the count is 0,
            // so even parameter 0 detaches. The built-in tables hold counts for model 16 only, so
            // a non-zero effect that reaches this point on another target returns false.
            if (!detach && modified != nullptr)
            {
                // Effect id 0 has no parameters on any model.
                const auto count = e == 0 ? std::optional<int>(0) : c.tables.ParamCount(m.target, e);
                if (!count)
                    return false;
                detach = *modified >= *count;
            }
        }
    }

    if (detach)
        for (int j : { source, effect, parameter })
            SetWord(words, j, 0);
    // Runs after the detach step and regardless of it, so a cleared modifier also gets 0xFFFE in
    // these two words.
    if (m.target == 16 && (m.source == 17 || m.source == 18 || m.source == 20 || m.source == 21))
        for (int j : { 21, 22 })
            SetWord(words, j, 0xFFFE);
    return true;
}

bool FixCompressor(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    const bool targetIsTrio = InTrio(m.target);
    if (InTrio(m.source) && InGeneration(m.target))
    {
        // The type word sits at index 10 on models 16 to 18 and at 18 on models 20 and 21. The
        // index mapping has already placed the value, so it is converted where it lies.
        auto* w = words.At(targetIsTrio ? 10 : 18);
        if (w != nullptr)
            SetOrZero(w, MapCompressorType(m.target, m.source, *w));
    }
    // Both halves describe the same border: model 17 below version 318, as target or as source.
    // The mode is converted when either side is on the old side of it.
    if ((m.target == 17 && m.targetVersion < 318) || (m.source == 17 && m.sourceVersion <= 317))
    {
        const auto modeIndex =
            targetIsTrio ? std::optional<int>(5) : ParamIndexOnModel(m.target, m.targetVersion, 7, 5);
        if (!modeIndex)
            return false;
        if (auto* w = words.At(*modeIndex))
            SetOrZero(w, MapCompressorMode(m.target, m.source, *w));
    }
    return true;
}

bool FixAmplifier(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    const int unsetIndex = m.target == 16   ? 139
                           : m.target == 17 ? 141
                           : m.target == 18 ? 144
                           : m.target == 21 ? 145
                                            : -1;
    // Index -1, used for targets such as model 20, makes At return null and skips the step. A zero
    // can be a copied value or a position no source parameter filled; both become 0xFFFE.
    if (auto* w = words.At(unsetIndex); w != nullptr && *w == 0)
        *w = 0xFFFE;

    if (InTrio(m.target) && AmpVersionsChanged(m))
    {
        const int a = m.target == 16 ? 0 : m.target == 17 ? 6 : 10;
        const int b = m.target == 16 ? 68 : m.target == 17 ? 70 : 74;
        const auto indexA = MapIndex(m, 10, a);
        const auto indexB = MapIndex(m, 10, b);
        if (!indexA || !indexB)
            return false;
        // Only an exact 50 in the first word triggers the change; that word keeps its value and
        // the second one becomes 25.
        auto* wordA = words.At(*indexA);
        if (wordA != nullptr && *wordA == 50)
            SetWord(words, *indexB, 25);
    }
    return true;
}

// Renumbers the four words 85 to 88 through a list lookup. Values at or above the limit are left
// as they are, so the lookup is called only with numbers below it.
void MapMicrophones(ChannelWords& words, int below, int (*list)(int))
{
    for (int j = 85; j <= 88; ++j)
        if (auto* w = words.At(j); w != nullptr && *w < below)
            *w = static_cast<uint16_t>(list(*w));
}

bool FixCabinet(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    for (int j = 0; j <= 3; ++j)
        if (auto* w = words.At(j))
            SetOrZero(w, MapCabinetBank(m.target, m.source, *w));

    if ((m.source == 17 || m.source == 18) && m.target == 16)
    {
        // Words 16 and 17 are ten times larger on models 17 and 18 than on model 16 from version
        // 295, so 250 becomes 25. The integer division drops the last digit.
        if (m.targetVersion >= 295)
            for (int j : { 16, 17 })
                if (auto* w = words.At(j))
                    *w = static_cast<uint16_t>(*w / 10);
        SetWord(words, 70, 0);
        SetWord(words, 71, 0);
        SetWord(words, 26, 1);
        SetWord(words, 27, 1);
    }
    if (m.source == 16 && (m.target == 17 || m.target == 18))
    {
        // The reverse scaling caps its input at 6553, since 6553 * 10 = 65530 still fits in 16
        // bits while 6554 * 10 = 65540 would wrap to 4.
        if (m.sourceVersion >= 295)
            for (int j : { 16, 17 })
                if (auto* w = words.At(j))
                    *w = static_cast<uint16_t>(std::min<int>(*w, 6553) * 10);
        SetWord(words, 70, 0);
        SetWord(words, 71, 0);
    }
    if (InTrio(m.target) && InTrio(m.source))
    {
        // The two lists form a chain: going from version 314 to 320 runs both, and the second
        // takes the numbers the first produced. Swapping them would look up old numbers in the
        // newer list.
        if (m.targetVersion >= 315 && m.sourceVersion < 315)
            MapMicrophones(words, 39, MapMicrophoneFirstList);
        if (m.targetVersion >= 320 && m.sourceVersion < 320)
            MapMicrophones(words, 43, MapMicrophoneSecondList);
    }
    // Only a source at exactly version 319 needs this shift. Number 13 becomes 0 and higher ones
    // close the gap, so 14 becomes 13 and 20 becomes 19. For targets 320 and 321 the second list
    // has already run, so the test sees its results.
    if (m.target == 17 && m.targetVersion >= 318 && m.targetVersion <= 321 && (m.source == 16 || m.source == 18)
        && m.sourceVersion == 319)
    {
        for (int j = 85; j <= 88; ++j)
            if (auto* w = words.At(j); w != nullptr && *w >= 13)
                *w = static_cast<uint16_t>(*w == 13 ? 0 : *w - 1);
    }
    return true;
}

bool FixDelay(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    if (m.target == 17 && (m.source == 16 || m.source == 18) && m.targetVersion <= 265)
    {
        // These indexes are in source numbering and differ by source model; each is mapped before
        // the word is touched.
        const std::array<int, 2> doubled =
            m.source == 16 ? std::array<int, 2> { 2, 26 } : std::array<int, 2> { 12, 30 };
        for (int i : doubled)
        {
            const auto j = MapParamIndexKnown(17, m.source, m.targetVersion, m.sourceVersion, 13, i);
            if (!j)
                return false;
            // Doubling saturates: 0x7FFF becomes 0xFFFE, while 0x8000 would overflow to 0 and is
            // stored as 0xFFFF instead.
            if (auto* w = words.At(*j))
                *w = *w >= 0x8000 ? 0xFFFF : static_cast<uint16_t>(*w * 2);
        }
    }
    // Model 18 gets the halving at any version, model 16 only from 281. Odd values round down, so
    // 5 becomes 2.
    if (m.source == 17 && m.sourceVersion <= 265 && (m.target == 18 || (m.target == 16 && m.targetVersion >= 281)))
    {
        for (int i : { 8, 26 })
        {
            const auto j = MapParamIndexKnown(m.target, 17, m.targetVersion, m.sourceVersion, 13, i);
            if (!j)
                return false;
            if (auto* w = words.At(*j))
                *w = static_cast<uint16_t>(*w / 2);
        }
    }
    return true;
}

// Converts a value between model 20's word `index20` and the word `indexTrio` of models 16-18.
void ConvertAcrossModel20(const ModelPair& m, ChannelWords& words, int indexTrio, int index20,
                          int (*convert)(int, int, int))
{
    // The value is read from the source words by a fixed index pair, so the result replaces
    // whatever the index mapping put at the target position. If the source is too short to hold
    // the word, the target stays as it is. Pairs without model 20 on exactly one side and a model
    // from 16 to 18 on the other do nothing.
    if (m.source == 20 && InTrio(m.target))
    {
        if (const auto value = words.Source(index20))
            SetOrZero(words.At(indexTrio), convert(m.target, 20, *value));
    }
    else if (InTrio(m.source) && m.target == 20)
    {
        if (const auto value = words.Source(indexTrio))
            SetOrZero(words.At(index20), convert(20, m.source, *value));
    }
}

bool FixPitch(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    ConvertAcrossModel20(m, words, 0, 10, MapPitchValue);
    // The stored word is a position on a logarithmic scale, where 65534 is full scale. The old
    // scale spans one decade and the new one two, with the old range in the upper half: 0 becomes
    // 32767 and 65534 stays 65534.
    if (InTrio(m.source) && InTrio(m.target) && m.targetVersion >= 323 && m.sourceVersion <= 322)
        if (auto* w = words.At(57))
            *w = StoreAs16Bits(std::log10(std::pow(10.0, *w / 65534.0) * 2000.0 * 0.005) * 0.5 * 65534.0 + 0.5);
    return true;
}

bool FixDrive(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    // Model 20 splits the drive type over two words, 10 and 46. Going to models 16 to 18 only the
    // first half of the looked-up pair is used; going to model 20 both halves are written.
    if (m.source == 20 && InTrio(m.target))
    {
        if (const auto type = words.Source(10))
            SetOrZero(words.At(0), MapDriveValue(m.target, 20, *type).first);
    }
    else if (InTrio(m.source) && m.target == 20)
    {
        if (const auto type = words.Source(0))
        {
            const auto [newType, companion] = MapDriveValue(20, m.source, *type);
            SetOrZero(words.At(10), newType);
            SetOrZero(words.At(46), companion);
        }
    }
    return true;
}

// The type goes through the same conversion as the compressor's, but without a check of the
// models. Word 1 then moves from a three-decade to a four-decade logarithmic scale with the same
// top: 65534 stays 65534, and 0 lands near 16384, a quarter of the way up.
bool FixGate(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    const auto typeIndex = MapIndex(m, 35, 5);
    if (!typeIndex)
        return false;
    if (auto* w = words.At(*typeIndex))
        SetOrZero(w, MapCompressorType(m.target, m.source, *w));
    if (AmpVersionsChanged(m))
        if (auto* w = words.At(1))
            *w = StoreAs16Bits(std::log10(std::pow(1000.0, *w / 65534.0) * 0.001 * 10000.0) * 0.25 * 65534.0 + 0.5);
    return true;
}

bool FixInput(const FixupContext& c, ChannelWords& words)
{
    // Word 3 moves from two decades to three with the top unchanged: 0 becomes 21845, a third of
    // full scale, and 65534 stays 65534.
    if (AmpVersionsChanged(c.models))
        if (auto* w = words.At(3))
            *w = StoreAs16Bits(std::log10(std::pow(100.0, *w / 65534.0) * 0.001 * 10000.0) / 3.0 * 65534.0 + 0.5);
    return true;
}

bool FixMultiplexer(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    if (InGeneration(m.source) && InGeneration(m.target))
        if (auto* w = words.At(0))
            SetOrZero(w, MapMultiplexerValue(m.target, m.source, *w));
    return true;
}

// Entries that select a list item need the foot-controller list tables, which are not known.
bool FixPresetFootController(ChannelWords& words)
{
    constexpr uint16_t kListFunction = 4;
    // Checks words 0 to 24 and 216 to 240 without changing them; one list entry is enough to
    // refuse the whole channel.
    for (int offset : { 0, 216 })
        for (int i = 0; i <= 24; ++i)
            if (auto* w = words.At(i + offset); w != nullptr && *w == kListFunction)
                return false;
    return true;
}

// Handles ten slots, each spread over three words: slot 3 uses word 3 as its in-use mark, 13 for
// the effect id and 23 for the parameter. A slot whose effect or parameter does not exist on the
// target is cleared as a whole, while an unknown table stops the run with false.
bool FixPerformance(const FixupContext& c, ChannelWords& words)
{
    const auto& m = c.models;
    for (int i = 0; i < 10; ++i)
    {
        auto* used = words.At(i);
        auto* effect = words.At(10 + i);
        // Unused slots are passed over first, so leftover ids in them can neither cause a lookup
        // failure nor be changed.
        if (used == nullptr || *used == 0 || effect == nullptr)
            continue;
        const auto fits = c.tables.Fits(m.target, *effect);
        if (!fits)
            return false;
        bool clear = !*fits;
        if (!clear)
        {
            if (auto* parameter = words.At(20 + i))
            {
                const auto mapped = MapIndex(m, EffectIdToBlockType(*effect), *parameter);
                if (!mapped)
                    return false;
                clear = *mapped < 0;
                if (!clear)
                    *parameter = static_cast<uint16_t>(*mapped);
            }
        }
        if (clear)
            for (int j : { i, 10 + i, 20 + i })
                SetWord(words, j, 0);
    }
    return true;
}
}

bool RunBlockFixups(const FixupContext& context, int blockType, ChannelWords& words)
{
    // Block types without a case need no value changes and succeed, so false is left to mean a
    // missing table or mapping.
    switch (blockType)
    {
        case kestrel::kBlockTypeControllers: return FixControllers(context, words);
        case kestrel::kBlockTypeModifier: return FixModifier(context, words);
        case kestrel::kBlockTypeCompressor: return FixCompressor(context, words);
        case kestrel::kBlockTypeAmplifier: return FixAmplifier(context, words);
        case kestrel::kBlockTypeCabinet: return FixCabinet(context, words);
        case kestrel::kBlockTypeReverb:
            if (context.models.target == 17)
                SetWord(words, 43, 0);
            return true;
        case kestrel::kBlockTypeDelay: return FixDelay(context, words);
        case kestrel::kBlockTypeMultiDelay:
            ConvertAcrossModel20(context.models, words, 114, 118, MapMultiDelayValue);
            return true;
        case kestrel::kBlockTypePitchShifter: return FixPitch(context, words);
        case kestrel::kBlockTypeDrive: return FixDrive(context, words);
        case kestrel::kBlockTypeGateExpander: return FixGate(context, words);
        case kestrel::kBlockTypeInput1:
        case kestrel::kBlockTypeInput2:
        case kestrel::kBlockTypeInput3:
        case kestrel::kBlockTypeInput4:
        case kestrel::kBlockTypeInputUsb: return FixInput(context, words);
        case kestrel::kBlockTypeMultiplexer: return FixMultiplexer(context, words);
        case kestrel::kBlockTypePresetFc: return FixPresetFootController(words);
        case kestrel::kBlockTypePerformance: return FixPerformance(context, words);
        default: return true;
    }
}
}
