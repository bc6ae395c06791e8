#include "app/CommandLineOptions.h"
#include "corvane/CorvaneApplication.h"
#include "emulator/EffectCatalogue.h"
#include <future>

// The emulated Kestrel's effect catalogue, when the command line asks for the emulator, is parsed on a worker
// while the framework and the application object start; the container's first use of it waits for the parse.
juce::JUCEApplicationBase* juce_CreateApplication();
juce::JUCEApplicationBase* juce_CreateApplication()
{
    std::future<void> catalogue;
    const auto options = app::CommandLineOptions::Parse(juce::JUCEApplicationBase::getCommandLineParameterArray());
    if (options.virtualKestrelCount > 0)
        catalogue = std::async(std::launch::async, [] { emulator::EffectCatalogue::BuiltIn(); });
    return new CorvaneApplication();
}

JUCE_MAIN_FUNCTION_DEFINITION
