#pragma once
#include <juce_core/juce_core.h>

namespace ircapture
{
// The wizard's help topics, one for each of its info buttons.
enum class HelpTopic
{
    Method,
    Type,
    Processing,
    Deconvolution,
    Delay,
    Diagram,
    PlotFrequency,
    PlotTime,
    Name,
    Test,
    Capture,
    Save,
    Export
};
constexpr int kHelpTopicCount = 13;

// The topic of an info button of the skin ("btnHelpMethod" ... "btnHelpExport"), or -1 for another name.
int HelpTopicOfButton(const juce::String& widgetName);

// The help message: the heading, an empty line and the body. The diagram's text follows the capture method
// (0 Mic Only, any other value Mic + DI).
juce::String HelpText(HelpTopic topic, int captureMethod = 0);
}
