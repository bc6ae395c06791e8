#pragma once
#include <cstdint>
#include <utility>

namespace effects::presets
{
// Value converters between the models of this generation: the target model's value for the source
// model's value, or -1 when the target has none (or a model is outside the list's columns).
int MapCompressorType(int target, int source, int value);
int MapCompressorMode(int target, int source, int value);
int MapControllerValue(int target, int source, int value);
int MapMultiplexerValue(int target, int source, int value);
int MapModifierSource(int target, int source, int value);
int MapCabinetBank(int target, int source, int value);
int MapMultiDelayValue(int target, int source, int value);
int MapPitchValue(int target, int source, int value);

// The drive type on the target and, from models 16-18 to model 20, the companion value that model 20
// keeps beside it (0 when the type has none); -1 where there is none.
std::pair<int, int> MapDriveValue(int target, int source, int driveType);

// The cabinet's microphone lists, indexed by the old value; -1 beyond the list.
int MapMicrophoneFirstList(int value);
int MapMicrophoneSecondList(int value);
}
