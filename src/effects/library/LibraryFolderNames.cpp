/*
 * Holds the constant table that gives the library sub-folder name for a block type number, one row
 * per type and closed by an end marker row.
 */
#include "effects/library/LibraryFolderNames.h"

namespace effects
{
// The rows run from 0 to 60 without a gap, so type 12 gives "Reverb", and a type without a folder,
// such as 27, keeps a row with an empty text. The header declares the array without a size, so the
// marker row with its null text must stay last: it is what tells a reader where to stop.
const app::IdTextEntry LibraryFolderNameTable[] = {
    { 0, "" }, { 1, "" }, { 2, "Controllers" }, { 3, "" }, { 4, "" }, { 5, "" }, { 6, "" },
    { 7, "Compressor" }, { 8, "Graphic EQ" }, { 9, "Parametric EQ" }, { 10, "Amplifier" }, { 11, "Cabinet" },
    { 12, "Reverb" }, { 13, "Delay" }, { 14, "Multi Delay" }, { 15, "Plex Delay" }, { 16, "Chorus" },
    { 17, "Flanger" }, { 18, "Rotary" }, { 19, "Phaser" }, { 20, "Wahwah" }, { 21, "Formant" },
    { 22, "Tremolo-Panner" }, { 23, "Pitch Shifter" }, { 24, "Filter" }, { 25, "Drive" }, { 26, "Enhancer" },
    { 27, "" }, { 28, "Mixer" }, { 29, "Feedback Send" }, { 30, "Feedback Return" }, { 31, "Synth" },
    { 32, "Vocoder" }, { 33, "Megatap Delay" }, { 34, "Crossover" }, { 35, "Gate-Expander" },
    { 36, "Ring Modulator" }, { 37, "Multiband Compressor" }, { 38, "Ten-Tap Delay" }, { 39, "Resonator" },
    { 40, "Volume-Pan" }, { 41, "Input 1" }, { 42, "Input 2" }, { 43, "Input 3" }, { 44, "Input 4" },
    { 45, "Input USB" }, { 46, "Output 1" }, { 47, "Output 2" }, { 48, "Output 3" }, { 49, "Output 4" },
    { 50, "Looper" }, { 51, "Tone Match" }, { 52, "Realtime Analyzer" }, { 53, "Scene MIDI" },
    { 54, "Multiplexer" }, { 55, "IR Player" }, { 56, "Foot Controller" }, { 57, "Preset FC" },
    { 58, "Performance" }, { 59, "Dynamic Distortion" }, { 60, "NAM Player" },
    { app::kIdTextEndMarker, nullptr },
};
}
