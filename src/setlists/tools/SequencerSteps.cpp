/*
 * Plain arithmetic behind the step sliders, with no state: parameter number to step, stage count
 * to opacity, interval to highlight.
 */
#include "setlists/tools/SequencerSteps.h"

namespace setlists::sequencer
{
int StepOfParam(juce::uint16 paramId)
{
    // Parameter 38 gives 0, 69 gives 31 and 70 gives -1.
    const int step = static_cast<int>(paramId) - kFirstStepParam;
    return step >= 0 && step < kStepCount ? step : -1;
}

float StepAlpha(int step, int stages)
{
    return step < stages ? 1.0f : kDimmedAlpha;
}

juce::Colour StepHighlight(int step, int every)
{
    if (every <= 0 || step % every != 0)
        return juce::Colours::transparentBlack;
    return juce::Colour(kHighlightArgb);
}
}
