#include <juce_gui_basics/juce_gui_basics.h>
class CorvaneApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Corvane"; }
    const juce::String getApplicationVersion() override { return "1.15.03"; }
    void initialise(const juce::String&) override {}
    void shutdown() override {}
};
START_JUCE_APPLICATION(CorvaneApplication)
