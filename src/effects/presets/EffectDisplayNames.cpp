#include "effects/presets/EffectDisplayNames.h"

namespace effects::presets
{
namespace
{
struct NamedRun
{
    uint32_t first;
    uint32_t count;
    const char* name;
};

// Runs of ids; a run of more than one id numbers its instances from 1.
const NamedRun kEffectNames[] = {
    {0, 1, "NULL"}, {1, 1, "Global"}, {2, 1, "Control"}, {3, 32, "Modifier"}, {35, 1, "Tuner"},
    {36, 1, "Ircapture"}, {37, 4, "Input"}, {41, 1, "Input USB"}, {42, 4, "Output"}, {46, 4, "Compressor"},
    {50, 4, "Graphic EQ"}, {54, 4, "Parametric EQ"}, {58, 4, "Amp"}, {62, 4, "Cab"}, {66, 4, "Reverb"},
    {70, 4, "Delay"}, {74, 4, "Multitap Delay"}, {78, 4, "Chorus"}, {82, 4, "Flanger"}, {86, 4, "Rotary"},
    {90, 4, "Phaser"}, {94, 4, "Wahwah"}, {98, 4, "Formant"}, {102, 4, "Volume/Pan"}, {106, 4, "Tremolo/Panner"},
    {110, 4, "Pitch"}, {114, 4, "Filter"}, {118, 4, "Drive"}, {122, 4, "Enhancer"}, {126, 4, "Mixer"},
    {130, 4, "Synth"}, {134, 4, "Vocoder"}, {138, 4, "Megatap Delay"}, {142, 4, "Crossover"},
    {146, 4, "Gate/Expander"}, {150, 4, "Ring Modulator"}, {154, 4, "Multiband Comp."}, {158, 4, "Ten-Tap Delay"},
    {162, 4, "Resonator"}, {166, 4, "Looper"}, {170, 4, "Tonematch"}, {174, 4, "Realtime Analyzer"},
    {178, 4, "Plex Delay"}, {182, 4, "Feedback Send"}, {186, 4, "Feedback Return"}, {190, 1, "MIDI Block"},
    {191, 4, "Multiplexer"}, {195, 4, "IR Player"}, {199, 1, "Foot Controller"}, {200, 1, "Preset FC"},
    {201, 1, "Performance"}, {202, 4, "Dynamic Distortion"}, {206, 4, "NAM Player"}, {1024, 1, "Shunt"},
};
}

juce::String EffectDisplayName(uint32_t effectId)
{
    if ((effectId & ~0x3Fu) == 1024)
        return "Shunt";
    const uint32_t id = effectId & 0xFFFF;
    for (const NamedRun& run : kEffectNames)
        if (id >= run.first && id < run.first + run.count)
            return run.count == 1 ? juce::String(run.name) : juce::String(run.name) + " " + juce::String(id - run.first + 1);
    return {};
}

juce::String DeviceModelDisplayName(int model)
{
    switch (model)
    {
        case 16: return "Kestrel";
        case 17: return "Kestrel Compact";
        case 18: return "Kestrel Floor";
        case 20: return "Kestrel Mini";
        case 21: return "Kestrel Mini II";
        default: return {};
    }
}
}
