#pragma once
#include "emulator/CurveShapes.h"

namespace emulator
{
// The curves the blocks with graphs draw, each from its block's values; a curve index the block does not draw lies
// on the middle line. Frequency responses span 20 Hz to 20 kHz on a log scale, 24 dB to the graph's edge.

// Global: the response of Output 1's ten-band EQ.
std::vector<float> GlobalOutputEqCurve(int curve, const CurveInputs& inputs);
// Graphic EQ: the response of the bands its type has, at that type's centre frequencies.
std::vector<float> GraphicEqCurve(int curve, const CurveInputs& inputs);
// Parametric EQ: the response of its five bands, each of its own type (shelf, bell, notch, low or high pass).
std::vector<float> ParametricEqCurve(int curve, const CurveInputs& inputs);
// Filter: the response of its type at its frequency, Q, gain and order, with its low and high cut.
std::vector<float> FilterCurve(int curve, const CurveInputs& inputs);
// Cabinet: curve n the response of cab n + 1, a speaker's shaped by its proximity, cuts and level.
std::vector<float> CabinetCurve(int curve, const CurveInputs& inputs);
// Reverb: the spectrum of its tail, shaped by its cuts and its high-frequency damping.
std::vector<float> ReverbCurve(int curve, const CurveInputs& inputs);

// Controllers: curves 0 and 2 LFO 1 and 2 over two seconds, curves 1 and 3 the envelopes of ADSR 1 and 2.
std::vector<float> ControllersCurve(int curve, const CurveInputs& inputs);
// Phaser: its sweep over two seconds, from its LFO's shape, rate, depth and phase (a rising or falling ramp for a
// barberpole).
std::vector<float> PhaserCurve(int curve, const CurveInputs& inputs);
// Tremolo / Panner: the gain (or, panning, the position) over two seconds.
std::vector<float> TremoloCurve(int curve, const CurveInputs& inputs);

// Compressor: output level over input level from -60 to 0 dB, from threshold, ratio, knee and level.
std::vector<float> CompressorCurve(int curve, const CurveInputs& inputs);
// Modifier: the mapping from its source to its target's range, bottom (-1) to top (1).
std::vector<float> ModifierCurve(int curve, const CurveInputs& inputs);
// Megatap Delay: its taps over its time, each a spike of its level above the bottom line.
std::vector<float> MegatapCurve(int curve, const CurveInputs& inputs);
}
