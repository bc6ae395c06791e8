#pragma once
#include "comm/wire/BlockTypeIds.h"
#include <juce_graphics/juce_graphics.h>

namespace setlists::sequencer
{
// The controllers block's step sequencer: its 32 step values and the dialog's own pseudo-parameters, which the
// dialog handles itself and never sends.
constexpr juce::uint16 kEffectId = kestrel::kEffectIdControllers;
constexpr juce::uint16 kStagesParam = 36;
constexpr juce::uint16 kFirstStepParam = 38;
constexpr int kStepCount = 32;
constexpr juce::uint16 kSetAllParam = 65528;
constexpr juce::uint16 kSetAllValueParam = 65529;
constexpr juce::uint16 kGridHighlightParam = 65530;
constexpr juce::uint16 kFirstLocalParam = kSetAllParam;
constexpr float kDimmedAlpha = 0.66f;
constexpr juce::uint32 kHighlightArgb = 0xFF393939;

// The step a parameter holds (0 to 31), or -1 for any other parameter.
int StepOfParam(juce::uint16 paramId);
// Steps at and beyond the stage count are drawn dimmed.
float StepAlpha(int step, int stages);
// With every n-th step marked, the first step of each group of n gets the highlight; 0 or less marks none.
juce::Colour StepHighlight(int step, int every);
}
