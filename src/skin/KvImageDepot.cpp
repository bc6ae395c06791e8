/*
 * Fills in the effect ids of the depot's block records, so that a skin's block type name can be
 * traced to the effects it stands for. AssignEffectIds walks m_blockImages, which must already
 * hold its records, and looks each type name up in the fixed table below. Shunts are the
 * exception: their ids are a run computed from two constants in effects/EffectTypes.h.
 */
#include "skin/KvImageDepot.h"
#include "effects/EffectTypes.h"

namespace skin
{
namespace
{
// One row: a block type name as the skin spells it and the effect ids that share its pictures.
struct BlockIdRange
{
    const char* name;
    std::initializer_list<juce::uint16> ids;
};

// Names must stay unique, since the lookup stops at the first match.
const BlockIdRange kBlockIds[] = {
    { "Amp", { 58, 59 } },
    { "Cab", { 62, 63 } },
    { "Chorus", { 78, 79 } },
    { "Compressor", { 46, 47, 48, 49 } },
    { "Crossover", { 142, 143 } },
    { "Delay", { 70, 71, 72, 73 } },
    { "Drive", { 118, 119, 120, 121 } },
    { "DynamicDist", { 202, 203 } },
    { "Enhancer", { 122, 123 } },
    { "FeedbackSend", { 182, 183 } },
    { "FeedbackReturn", { 186, 187 } },
    { "Filter", { 114, 115, 116, 117 } },
    { "Flanger", { 82, 83 } },
    { "Formant", { 98, 99 } },
    { "GateExpander", { 146, 147, 148, 149 } },
    { "Global", { 1 } },
    { "GraphicEQ", { 50, 51, 52, 53 } },
    { "IRPlayer", { 195, 196 } },
    { "MegaTap", { 138, 139 } },
    { "MidiBlock", { 190 } },
    { "Mixer", { 126, 127, 128, 129 } },
    { "MultibandComp", { 154, 155 } },
    { "MultiDelay", { 74, 75 } },
    { "Multiplexer", { 191, 192 } },
    { "NAMPlayer", { 206, 207 } },
    { "ParametricEQ", { 54, 55, 56, 57 } },
    { "Perform", { 201 } },
    { "Phaser", { 90, 91 } },
    { "Pitch", { 110, 111 } },
    { "PlexDelay", { 178, 179 } },
    { "Resonator", { 162, 163 } },
    { "Reverb", { 66, 67 } },
    { "RingMod", { 150 } },
    { "Rotary", { 86, 87 } },
    { "RTA", { 174 } },
    { "Synth", { 130, 131 } },
    { "TenTapDelay", { 158, 159 } },
    { "Vocoder", { 134 } },
    { "VolPan", { 102, 103, 104, 105 } },
    { "PanTrem", { 106, 107 } },
    { "Wah", { 94, 95 } },
    { "Looper", { 166 } },
    { "ToneMatch", { 170 } },
    { "Input1", { 37 } },
    { "Input2", { 38 } },
    { "Input3", { 39 } },
    { "Input4", { 40 } },
    { "InputUSB", { 41 } },
    { "Output1", { 42 } },
    { "Output2", { 43 } },
    { "Output3", { 44 } },
    { "Output4", { 45 } },
    { "Controllers", { 2 } },
};

}

// Ids are appended and nothing is cleared first, so this is meant to run once per set of records.
void KvImageDepot::AssignEffectIds()
{
    for (auto* record : m_blockImages)
    {
        // Shunt ids run without a gap from kFirstShuntId to kFirstShuntId + kShuntIdCount - 1, so
        // they need no row in the table.
        if (record->typeName == "shunt")
        {
            for (juce::uint32 i = 0; i < effects::kShuntIdCount; ++i)
                record->effectIds.add((juce::uint16)(effects::kFirstShuntId + i));
            continue;
        }
        for (const auto& row : kBlockIds)
        {
            // The whole name must match, case included: "Amp" gets 58 and 59, while a name without
            // a row leaves effectIds as it was.
            if (record->typeName == row.name)
            {
                for (auto id : row.ids)
                    record->effectIds.add(id);
                break;
            }
        }
    }
}
}
