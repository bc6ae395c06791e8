/*
 * Turns an XML import script into parameter sets that are ready to send. ReadParameterScript walks
 * the elements, resolves the effect name through a static name table, checks the id against the
 * effect model, and asks the caller's lookups for the parameter id and definition.
 * ConvertScriptValue then scales the number and picks the command. An element that fails a check
 * is passed over and reading goes on with the next one.
 */
#include "commands/ParameterScript.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "effects/EffectTypes.h"
#include <charconv>
#include <cmath>
#include <string>

namespace commands
{
namespace
{
// A script's value: a decimal number after any leading spaces, NaN when there is none. Read without JUCE's
// number parser, whose exponent arithmetic overflows on long exponents.
double ScriptNumber(const juce::String& text)
{
    const auto utf8 = text.trimStart().toStdString();
    const char* begin = utf8.data();
    const char* end = begin + utf8.size();
    // std::from_chars accepts a minus sign but no plus sign, so "+3.5" has to lose its first
    // character here.
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0.0;
    // Only the error code is looked at, not where parsing stopped, so "5 dB" reads as 5. A number
    // out of double's range also sets an error and becomes NaN.
    return std::from_chars(begin, end, value).ec == std::errc() ? value : std::nan("");
}

// A run of consecutive ids that share a stem: the script appends a number from 1 to count, and
// number 1 is firstId.
struct ScriptNameRun
{
    const char* stem;
    int firstId;
    int count; // 0: the stem alone names one id
};

// Numbered runs own the ids firstId to firstId + count - 1, so a new row must not overlap its
// neighbours: ID_INPUT covers 37 to 41 and ID_OUTPUT starts at 42.
const ScriptNameRun kScriptNames[] = {
    { "ID_NULL", 0, 0 },          { "ID_GLOBAL", 1, 0 },      { "ID_CONTROL", 2, 0 },
    { "ID_MODIFIER", 3, 32 },     { "ID_TUNER", 35, 0 },      { "ID_IRCAPTURE", 36, 0 },
    { "ID_INPUT", 37, 5 },        { "ID_OUTPUT", 42, 4 },     { "ID_COMP", 46, 4 },
    { "ID_GRAPHEQ", 50, 4 },      { "ID_PARAEQ", 54, 4 },     { "ID_DISTORT", 58, 4 },
    { "ID_CAB", 62, 4 },          { "ID_REVERB", 66, 4 },     { "ID_DELAY", 70, 4 },
    { "ID_MULTITAP", 74, 4 },     { "ID_CHORUS", 78, 4 },     { "ID_FLANGER", 82, 4 },
    { "ID_ROTARY", 86, 4 },       { "ID_PHASER", 90, 4 },     { "ID_WAH", 94, 4 },
    { "ID_FORMANT", 98, 4 },      { "ID_VOLUME", 102, 4 },    { "ID_TREMOLO", 106, 4 },
    { "ID_PITCH", 110, 4 },       { "ID_FILTER", 114, 4 },    { "ID_FUZZ", 118, 4 },
    { "ID_ENHANCER", 122, 4 },    { "ID_MIXER", 126, 4 },     { "ID_SYNTH", 130, 4 },
    { "ID_VOCODER", 134, 4 },     { "ID_MEGATAP", 138, 4 },   { "ID_CROSSOVER", 142, 4 },
    { "ID_GATE", 146, 4 },        { "ID_RINGMOD", 150, 4 },   { "ID_MULTICOMP", 154, 4 },
    { "ID_TENTAP", 158, 4 },      { "ID_RESONATOR", 162, 4 }, { "ID_LOOPER", 166, 4 },
    { "ID_TONEMATCH", 170, 4 },   { "ID_RTA", 174, 4 },       { "ID_PLEX", 178, 4 },
    { "ID_FBSEND", 182, 4 },      { "ID_FBRETURN", 186, 4 },  { "ID_MIDIBLOCK", 190, 0 },
    { "ID_MULTIPLEXER", 191, 4 }, { "ID_IRPLAYER", 195, 4 },  { "ID_FOOTCONTROLLER", 199, 0 },
    { "ID_PRESET_FC", 200, 0 },   { "ID_PERFORM", 201, 0 },   { "ID_DYNDIST", 202, 4 },
    { "ID_NAMPLAYER", 206, 4 },   { "ID_SHUNT", 1024, 0 },
};

}

int ScriptEffectId(const juce::String& name)
{
    for (const auto& run : kScriptNames)
    {
        // A stem without numbering must match exactly, so "ID_TUNER1" does not find ID_TUNER.
        if (run.count == 0)
        {
            if (name == run.stem)
                return run.firstId;
            continue;
        }
        const juce::String stem(run.stem);
        if (!name.startsWith(stem))
            continue;
        const auto number = name.substring(stem.length());
        // The suffix must be plain digits without a leading zero and lie within the run.
        // "ID_INPUT3" gives 37 + 3 - 1 = 39, while "ID_INPUT03" and "ID_INPUT6" match nothing.
        if (number.isNotEmpty() && number.containsOnly("0123456789") && number[0] != '0' && number.getIntValue() >= 1
            && number.getIntValue() <= run.count)
            return run.firstId + number.getIntValue() - 1;
    }
    return -1;
}

ScriptParameterSet ConvertScriptValue(juce::uint16 effectId, juce::uint16 paramId, double value,
                                      const std::optional<effects::ParamInfo>& definition, bool firmware31)
{
    ScriptParameterSet set { effectId, paramId, comm::CommandIds::kSetValue, (float) value };
    // Without a definition there is no scale or unit kind to go by, so the script's number goes
    // out unchanged with kSetValue.
    if (!definition)
        return set;
    const float v = (float) value;
    // A scale of zero counts as 1, which keeps the divisions below from dividing by zero.
    const float scale = definition->third != 0.0f ? definition->third : 1.0f;
    switch (definition->ValueKind())
    {
        // Before firmware 31 the number is taken as decibels and sent as a linear gain: -20
        // becomes 0.1 and 0 becomes 1.
        case 6: set.value = firmware31 ? v / scale : std::pow(10.0f, v / 20.0f); break;
        case 5:
            // A 0 to 10 reading becomes a 0 to 1 position, so 7.5 gives 0.75 and 12 is held at 1.
            // The command must change with it, because the receiver has to read the value as
            // normalised.
            set.value = juce::jlimit(0.0f, 1.0f, v / 10.0f);
            set.command = comm::CommandIds::kSetValueAsPanel;
            break;
        default: set.value = v / scale; break;
    }
    return set;
}

bool ReadParameterScript(const juce::XmlElement& root, const ScriptLookups& lookups,
                         std::vector<ScriptParameterSet>& sets)
{
    if (root.getTagName() != "PARAM_IMPORT_SCRIPT")
        return false;
    for (const auto* element : root.getChildIterator())
    {
        if (!element->getTagName().equalsIgnoreCase("PARAMETER") || !element->hasAttribute("effect")
            || !element->hasAttribute("param"))
            continue;
        const int effectId = ScriptEffectId(element->getStringAttribute("effect"));
        if (effectId < kestrel::kEffectIdInput1 || effectId > kestrel::kLastEffectIdNamPlayer)
            continue;
        const int type = effects::EffectIdToBlockType((std::uint32_t) effectId);
        const auto* info = effects::FindBlockTypeInfo(type);
        const int first = effects::FirstEffectIdOfBlockType(type);
        // Ids of one block type are consecutive, so the distance from the first is the instance
        // index. With first 58 and two instances, id 59 passes (1) and id 60 is skipped (2).
        if (type == kestrel::kBlockTypeUnnamed || info == nullptr || first < 0
            || effectId - first >= info->maxInstances)
            continue;
        const int paramId =
            lookups.paramIdByName ? lookups.paramIdByName(type, element->getStringAttribute("param")) : -1;
        // The id is narrowed to 16 bits below; without the upper bound 65536 would wrap to
        // parameter 0.
        if (paramId < 0 || paramId > 0xFFFF)
            continue;
        // A missing value attribute means 0, whereas one that is present but unreadable gives NaN
        // and drops the element below.
        const double value = element->hasAttribute("value") ? ScriptNumber(element->getStringAttribute("value")) : 0.0;
        const auto definition =
            lookups.definition ? lookups.definition((juce::uint16) effectId, (juce::uint16) paramId) : std::nullopt;
        const auto set =
            ConvertScriptValue((juce::uint16) effectId, (juce::uint16) paramId, value, definition, lookups.firmware31);
        // Both numbers are tested: the clamp for kind 5 would turn an infinite input into a finite
        // 1, and a finite input can overflow in conversion, as 800 dB would give 1e40, beyond
        // float's range.
        if (std::isfinite(value) && std::isfinite(set.value))
            sets.push_back(set);
    }
    return true;
}
}
