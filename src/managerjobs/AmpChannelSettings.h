#pragma once
#include "effects/layouts/VersionControl.h"
#include <juce_core/juce_core.h>
#include <vector>

namespace effects
{
class EffectLayoutManager;
}

namespace managerjobs
{
// How a captured amp setting is read from the device and written back.
enum class AmpValueKind
{
    // Read as a whole number (command 27), written back as that number (command 9).
    Integer,
    // A bypass button: read as a float (command 26) and truncated, written back as a whole number (command 9).
    Bypass,
    // Read and written back as the raw float (commands 26 and 82).
    Float,
};

// One setting of an amp channel, captured before the channel's reset and written back after it.
struct AmpSetting
{
    juce::uint32 effectId = 0;
    juce::uint32 parameterId = 0;
    AmpValueKind kind = AmpValueKind::Float;
    juce::int32 intValue = 0;
    float floatValue = 0.0f;
};

// The way a control kind of the editor layouts reads its value.
AmpValueKind AmpValueKindOf(int controlKind);

// The settings the amp's editor shows on its first page for that amp type: the layout variant of the type (else
// the first without values, else the first) and its page-0 pages that apply to the firmware and the type, every
// control that names a parameter. Empty when the amp has no layout.
std::vector<AmpSetting> AmpSettingsToCapture(const effects::EffectLayoutManager& layouts, juce::uint32 ampEffectId,
                                             int ampType, effects::FirmwareVersion firmware);
}
