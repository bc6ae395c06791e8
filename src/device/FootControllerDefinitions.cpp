#include "device/FootControllerTables.h"
#include "device/FootswitchBlockLists.h"
#include <algorithm>
#include <map>

namespace device
{
namespace
{
using Names = std::vector<juce::String>;

// The blocks of the newest list in its order, each name with how many numbered instances it has (0: unnumbered).
const std::pair<const char*, int> kBlockNameGroups[] = {
    { "Amp", 2 },         { "Cab", 2 },     { "Chorus", 2 },    { "Comp", 4 },
    { "Controllers", 0 }, { "Delay", 4 },   { "Drive", 4 },     { "Dyn Dist", 2 },
    { "Enhance", 2 },     { "FB Rtn", 2 },  { "FB Send", 2 },   { "Filter", 4 },
    { "Flanger", 2 },     { "Formant", 2 }, { "Gate", 4 },      { "GEQ", 4 },
    { "In", 4 },          { "In USB", 0 },  { "IR Player", 2 }, { "Looper", 0 },
    { "Megatap", 2 },     { "Mixer", 4 },   { "MultCmp", 2 },   { "MultDly", 2 },
    { "MultPlx", 2 },     { "NAM", 2 },     { "Out", 4 },       { "PEQ", 4 },
    { "Phaser", 2 },      { "Pitch", 2 },   { "Plex", 2 },      { "Realtime Analyzer", 1 },
    { "Reso", 2 },        { "Reverb", 2 },  { "RingMod", 1 },   { "Rotary", 2 },
    { "Scene MIDI", 0 },  { "Synth", 2 },   { "Ten-Tap", 2 },   { "Tonematch", 0 },
    { "TremPan", 2 },     { "Vocoder", 0 }, { "Vol/Pan", 4 },   { "Wah", 2 },
    { "X-Over", 2 },
};

// Blocks "Bypass" does not offer (from 19.02 also the feedback sends, the analyser and Scene MIDI).
const int kNeverBypassed[] = { 2, 126, 127, 128, 129, 191, 192 };
const int kBypassedBefore1902[] = { 182, 183, 174, 190 };

const std::map<int, juce::String>& BlockNamesById()
{
    static const auto names = [] {
        std::map<int, juce::String> byId;
        const auto ids = FootswitchBlockList(16, 33, 0, false);
        size_t index = 0;
        for (const auto& [name, count] : kBlockNameGroups)
            for (int n = 1; n <= std::max(count, 1) && index < ids.size(); ++n)
                byId[ids[index++]] = count == 0 ? juce::String(name) : juce::String(name) + " " + juce::String(n);
        return byId;
    }();
    return names;
}

int GateMajorOf(FcBand band)
{
    return band == FcBand::E ? 33 : band == FcBand::D ? 20 : 19;
}

bool Contains(const int* first, const int* last, int id)
{
    return std::find(first, last, id) != last;
}

Names BlockNames(FcBand band, bool bypass)
{
    const bool older = band == FcBand::A || band == FcBand::B;
    Names names;
    for (const int id : FcBlockEffectIds(band))
    {
        const bool hidden =
            bypass
            && (Contains(std::begin(kNeverBypassed), std::end(kNeverBypassed), id)
                || (!older && Contains(std::begin(kBypassedBefore1902), std::end(kBypassedBefore1902), id)));
        names.push_back(hidden ? juce::String() : BlockNamesById().at(id));
    }
    return names;
}

FcValueDef Numeric(int minimum, int maximum, int defaultValue, int flag = 0)
{
    return { minimum, maximum, {}, defaultValue, flag };
}

FcValueDef Numbers(int minimum, int maximum, int defaultValue, int flag = 0)
{
    Names names;
    for (int n = minimum; n <= maximum; ++n)
        names.push_back(juce::String(n));
    return { minimum, maximum, names, defaultValue, flag };
}

FcValueDef Listed(Names names, int minimum, int defaultValue, int flag = 0)
{
    const int maximum = minimum + static_cast<int>(names.size()) - 1;
    return { minimum, maximum, std::move(names), defaultValue, flag };
}

// "-n" to "+n" by one, the 0 step unnamed.
FcValueDef Steps(int n, int defaultValue)
{
    Names names;
    for (int step = -n; step <= n; ++step)
        names.push_back(step == 0 ? juce::String() : (step > 0 ? "+" : "") + juce::String(step));
    return { -n, n, names, defaultValue, 0 };
}

Names Prefixed(const juce::String& prefix, int first, int count)
{
    Names names;
    for (int n = first; n < first + count; ++n)
        names.push_back(prefix + juce::String(n));
    return names;
}

Names Letters(char first, int count)
{
    Names names;
    for (int i = 0; i < count; ++i)
        names.push_back(juce::String::charToString(static_cast<juce::juce_wchar>(first + i)));
    return names;
}

const FcValueDef kOffOn = Listed({ "Off", "On" }, 0, 0);
const FcValueDef kWrap = Listed({ "Wrap", "No Wrap" }, 0, 0);
const FcValueDef kPresetLoad = Listed({ "None", "Current", "First" }, 0, 0);
const FcValueDef kSongLoad = Listed({ "None", "First" }, 0, 0);
const FcValueDef kView = Listed({ "View 1", "View 2" }, 1, 1);
const FcValueDef kDecibels = Listed({ "-2 dB", "-1 dB", "+1 dB", "+2 dB", "0 dB" }, 0, 0);
const Names kToggleDisplays = { "Destination Name", "Both #", "Destination #", "Current Name", "Current #", "Custom" };
const Names kIncDecDisplays = { "Destination Name", "Action", "Destination #", "Current Name", "Current #", "Custom" };
const Names kFunctionDisplays = { "Function", "Custom" };
const Names kSelectDisplays = { "Name", "Number", "Custom" };

FcValueDef PresetList(int defaultValue, int flag = 0)
{
    return Numeric(0, 511, defaultValue, flag);
}

// Value 1 of the block functions: its names are filled in per band.
const FcValueDef kBlock = Numeric(0, 103, 0);

using CategoryDefinitions = std::vector<FcFunctionDefinition>;

// The definitions from 32.07 on, by category and function.
std::vector<CategoryDefinitions> NewestDefinitions()
{
    return {
        { { { "--" }, {} } },
        { { { "Number", "Custom" }, { Numeric(0, 51, 0), kPresetLoad, kOffOn } },
          { { "Both", "Destination", "Current", "Custom" }, { Numeric(0, 51, 0), Numeric(0, 51, 1), kPresetLoad } },
          { { "Action", "Destination", "Current", "Custom" },
            { Steps(10, 1), kWrap, Numeric(0, 51, 0, 1), Numeric(0, 51, 51, 1), kPresetLoad } } },
        { { { "Name", "Number", "Custom" }, { PresetList(0), kOffOn } },
          { { "Name", "P#", "Number", "Custom" }, { Numbers(1, 12, 1), kOffOn } },
          { kToggleDisplays, { PresetList(0), PresetList(1) } },
          { { "Destination Name", "Both P#", "Both #", "Destination #", "Current Name", "Current #", "Custom" },
            { Numbers(1, 12, 1), Numbers(1, 12, 2) } },
          { kIncDecDisplays, { Steps(10, 1), kWrap, PresetList(0, 1), PresetList(511, 1) } } },
        { { kSelectDisplays, { Numbers(1, 8, 1), kOffOn } },
          { kToggleDisplays, { Numbers(1, 8, 1), Numbers(1, 8, 2) } },
          { kIncDecDisplays, { Steps(4, 1), kWrap, Numbers(1, 8, 1, 1), Numbers(1, 8, 8, 1) } } },
        { { { "Long Name", "Short Name", "Long Name +Channel", "Short Name +Channel", "Custom" }, { kBlock } },
          { { "Short Name +Channel", "Long Name +Channel", "Custom" },
            { kBlock, Listed(Letters('A', 6), 0, 0), Listed({ "Off", "Smart Bypass", "Previous Channel" }, 0, 0) } },
          { { "Both Channels", "Destination Channel", "Current Channel", "Custom" },
            { kBlock, Listed(Letters('A', 6), 0, 0), Listed(Letters('A', 6), 0, 1) } },
          { { "Action", "Destination Channel", "Current Channel", "Custom" },
            { kBlock, Steps(2, 1), kWrap, Listed(Letters('A', 5), 0, 0, 1), Listed(Letters('B', 3), 1, 3) } } },
        { { kFunctionDisplays, {} },
          { { "Function", "BPM", "Custom" }, {} },
          { kFunctionDisplays, { Listed({ "1", "2", "1 AND 2" }, 0, 0), kDecibels } },
          { kFunctionDisplays, { Listed({ "Momentary", "Toggle" }, 0, 0), kOffOn } },
          { kFunctionDisplays, { Listed({ "Out 1", "Out 2", "Out 3", "Out 4", "All Outs" }, 0, 0), kDecibels } } },
        { { kSelectDisplays, { Listed(Prefixed("Layout ", 1, 9), 1, 0), Listed({ "View 1", "View 2" }, 1, 0) } },
          { kFunctionDisplays, { kView } },
          { { "Action", "Destination #", "Destination Name", "Custom" },
            { Steps(4, 1), kWrap, Numeric(1, 9, 1, 1), Numeric(1, 9, 9, 1), kView } } },
        { { kFunctionDisplays, { Listed(Prefixed("CS", 1, 6), 0, 0) } },
          { kFunctionDisplays, { Listed(Prefixed("CS", 1, 6), 0, 0) } } },
        CategoryDefinitions(6, FcFunctionDefinition { kFunctionDisplays, {} }),
        { { { "--" }, { Listed(Prefixed("PP# ", 1, 24), 1, 1) } } },
        { { { "Destination", "Custom" }, { kView } },
          { { "Action", "Destination #", "Custom" },
            { Steps(1, 1), kWrap, Numeric(1, 2, 1, 1), Numeric(1, 2, 2, 1) } } },
        { { kSelectDisplays, { Numbers(1, 4, 1), kSongLoad } },
          { kToggleDisplays, { Numbers(1, 4, 1), Numbers(1, 4, 2), kSongLoad } },
          { kIncDecDisplays, { Steps(1, 1), kWrap, Numbers(1, 4, 1), Numbers(1, 4, 4, 1), kSongLoad } } },
        { { kSelectDisplays, { Numbers(1, 32, 1) } },
          { kToggleDisplays, { Numbers(1, 32, 1), Numbers(1, 32, 2) } },
          { kIncDecDisplays, { Steps(10, 1), kWrap, Numbers(1, 32, 1), Numbers(1, 32, 32, 1) } } },
        { { kSelectDisplays, { Numbers(1, 6, 1) } },
          { kToggleDisplays, { Numbers(1, 6, 1), Numbers(1, 6, 2) } },
          { kIncDecDisplays, { Steps(1, 1), kWrap, Numbers(1, 6, 1), Numbers(1, 6, 6, 1) } } },
    };
}

void DropCurrentDisplays(FcFunctionDefinition& definition)
{
    auto& names = definition.displayNames;
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const juce::String& name) { return name.startsWith("Current"); }),
        names.end());
}

// Makes the newest definitions into those of an older band: what the older firmware lacked is taken out.
void AgeDefinitions(FcBand band, std::vector<CategoryDefinitions>& categories)
{
    const bool older = band == FcBand::A || band == FcBand::B;
    for (size_t category = 0; category < categories.size(); ++category)
    {
        auto& functions = categories[category];
        for (size_t function = 0; function < functions.size(); ++function)
        {
            auto& definition = functions[function];
            for (auto& value : definition.values)
                if (value.maximum == 103 && value.minimum == 0 && value.IsNumeric())
                {
                    value.names = BlockNames(band, category == 4 && function == 0);
                    value.maximum = static_cast<int>(value.names.size()) - 1;
                }
            if (!older || category > 4)
                continue;
            const bool secondPress = (category == 1 && function == 0) || (category == 2 && function <= 1)
                                     || (category == 3 && function == 0);
            if (secondPress)
                definition.values.pop_back();
            const bool incDec = (category == 4 && function == 3) || (category != 4 && function + 1 == functions.size());
            const bool toggle = (category == 2 && (function == 2 || function == 3))
                                || (category != 2 && function == (category == 4 ? 2u : 1u));
            if (incDec || (band == FcBand::A && toggle))
                DropCurrentDisplays(definition);
            if (category == 4 && function == 1)
                definition.values[2] = Listed({ "ON", "OFF" }, 0, 0);
            if (category == 4 && function == 3)
            {
                definition.values[3] = Listed(Letters('A', 6), 0, 0, 1);
                definition.values[4] = Listed(Letters('B', 4), 1, 4, 1);
            }
        }
    }
    if (!older)
        return;
    categories[5].pop_back(); // "Scene Level+Save"
    if (band != FcBand::A)
        return;
    categories[5][2].values[1] = Listed({ "-2 dB", "-1 dB", "+1 dB", "+2 dB" }, 0, 0);
    categories[6][0].values.pop_back();
    categories[6][1].values.clear();
    categories[6][2].values.pop_back();
}

const std::vector<CategoryDefinitions>& DefinitionsOf(FcBand band)
{
    static const auto sets = [] {
        std::array<std::vector<CategoryDefinitions>, 5> all;
        for (int i = 0; i < 5; ++i)
        {
            all[static_cast<size_t>(i)] = NewestDefinitions();
            AgeDefinitions(static_cast<FcBand>(i), all[static_cast<size_t>(i)]);
        }
        return all;
    }();
    jassert(static_cast<size_t>(band) < sets.size());
    return sets[static_cast<size_t>(band)];
}
}

const std::vector<int>& FcBlockEffectIds(FcBand band)
{
    static const std::array<std::vector<int>, 5> lists = [] {
        std::array<std::vector<int>, 5> all;
        for (int i = 0; i < 5; ++i)
            all[static_cast<size_t>(i)] = FootswitchBlockList(16, GateMajorOf(static_cast<FcBand>(i)), 0, false);
        return all;
    }();
    jassert(static_cast<size_t>(band) < lists.size());
    return lists[static_cast<size_t>(band)];
}

const FcFunctionDefinition* FcFunctionDefinitionOf(FcBand band, int category, int function)
{
    const auto* record = FcCategoryOf(band, category);
    if (record == nullptr || !juce::isPositiveAndBelow(function, static_cast<int>(record->FunctionCount())))
        return nullptr;
    const auto& functions = DefinitionsOf(band)[static_cast<size_t>(category)];
    return juce::isPositiveAndBelow(function, static_cast<int>(functions.size()))
               ? &functions[static_cast<size_t>(function)]
               : nullptr;
}
}
