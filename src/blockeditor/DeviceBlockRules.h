#pragma once
#include "effects/layouts/VersionControl.h"
#include <juce_core/juce_core.h>

namespace blockeditor
{
// The block's type drop-down parameter and the parameter that chooses its page variant.
struct TypeParameters
{
    juce::uint16 typeParamId = 0xFFFF;
    juce::uint16 selectorParamId = 0xFFFF;
};

// The type parameters of a block as the connected firmware and model know them; selector is the block-type
// table's type parameter (negative: none).
TypeParameters TypeParametersFor(juce::uint16 effectId, int blockType, int selector, juce::uint8 model,
                                 effects::FirmwareVersion firmware);

// Whether the Amplifier's first page is captioned "Tone" (firmware 19.02 and later).
bool AmpFirstPageIsTone(effects::FirmwareVersion firmware, int blockType, int pageNumber);
}

namespace blockeditor
{
// What a parameter value arriving from the device changes on a block's page besides its own controls.
enum class PageReaction
{
    None,
    CustomScale, // Global: re-target the custom-scale shift controls
    ModifierLabel, // Controllers: a modifier's description on its label
    PeqBand5Type,
    PeqBand1Type,
    AmpAutoSpeaker, // the speaker model control is enabled while automatic impedance is off
    AmpMonitorMeter,
    AmpPresence,
    ListText, // a list parameter whose entries are texts the device names
    PitchFormant,
    InputImpedance,
    OutputSceneLevel,
    LooperPlay,
    LooperUndo,
    LooperThreshold,
    LooperTrim,
    SceneMidiRow,
    SceneMidiNumber,
    NamModel // the metadata views show the chosen model's metadata
};

// The reaction of the edited block's page (blockType) to a reply for a parameter of a block of replyType.
PageReaction ReactionTo(int blockType, int replyType, juce::uint16 paramId, int firmwareMajor);
// Whether the edited block's page reacts to the reply at all: it has a reaction to it, or it follows the current
// scene with its controls (the Scene MIDI block's page).
bool PageReactsTo(int blockType, int replyType, juce::uint16 paramId, int firmwareMajor);
}
