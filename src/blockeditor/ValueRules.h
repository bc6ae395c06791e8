#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>
#include <vector>

namespace blockeditor
{
// The unit number of the first unit text (dB, Hz, sec, ms, %, deg, ct, pF, cm, SAMPLES) found anywhere in
// the value text, in any case; 0 when none is.
std::uint32_t UnitFromValueText(const juce::String& text);

// How many analyzer values to show for the size index k: 32 << k, but never more than were received or
// than the graph holds; 0 for an index above kMaxRtaSizeIndex.
constexpr std::uint32_t kMaxRtaSizeIndex = 5;
int RtaValueCount(std::uint32_t sizeIndex, int received, int capacity);
// An analyzer power as a 0..1 level: 10 log10(v) limited to -110..10 dB, scaled; 0 for v of 0 or less.
float RtaLevel(float power);

// The value index a reply stands for: the cab number in the text minus 1 for the Cabinet's cab parameters
// (4 to 7), the note of the text for the Pitch Shifter's key (107; -1 for no note), the truncated value for the
// Looper's parameters 8, 9, 11 and 12, else the index as received.
int ReplyValueIndex(int blockType, std::uint16_t paramId, const juce::String& text, float value, int index);
// The text of a Cabinet cab number read as an index, as the device writes it with the value: the 1-based number;
// empty for any other parameter.
juce::String CabNumberIndexText(int blockType, std::uint16_t paramId, int index);

// A curve reply's levels: count little-endian 32-bit floats, one level each.
std::vector<float> CurveLevelsFromReply(const std::uint8_t* values, int count);

// What the end of a cab-name operation does to an open cab picker.
enum class CabPickerReopen
{
    None,
    KeepingState, // the names were refreshed: reopened with its pin and search text
    AfterImport // a cab was imported: reopened afresh, then the edited cab block is read again
};

// What a device-manager status code does to the panel.
struct StatusReaction
{
    bool setsEnabled = false; // the panel's widgets are enabled or disabled as below
    bool enabled = false;
    bool cancelPending = false; // the panel's pending requests are dropped first
    bool clearBlockInfo = false;
    bool requestBlockValues = false;
    CabPickerReopen cabPicker = CabPickerReopen::None;
    bool refreshAmpInfo = false; // an open amp info pop-up takes the device's amp names again
};
StatusReaction ReactionToStatus(std::uint32_t code);
}
