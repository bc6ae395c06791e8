// A second start's command line, its arguments of arbitrary bytes split at zero bytes, handed through the
// instance gate to the running editor as a later editor hands it: through the argument door, joined, over the
// local socket. The running one hears each line once, as valid UTF-8, as the text door makes the bytes sent.
#include "app/CommandLineOptions.h"
#include "app/InstanceGate.h"
#include "app/Utf8Text.h"
#include "support/FuzzCommandLine.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Kept for the whole process: shutting JUCE down from a static destructor races other statics.
juce::ScopedJuceInitialiser_GUI* juceRuntime = nullptr;

// Longest line the gate hands over, in bytes.
constexpr size_t kLongestLine = 16 * 1024;
// A handover the running editor has not heard by then is lost.
constexpr double kHearingLimitMs = 10000.0;

struct RunningEditor
{
    const juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                                  .getNonexistentChildFile("corvane-gate-fuzz", "", false);
    std::vector<juce::String> heard;
    app::InstanceGate gate { folder, "", [this](const juce::String& line) { heard.push_back(line); } };
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (juceRuntime == nullptr)
        juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    static auto* running = new RunningEditor();
    if (!running->gate.IsHeld() || size > 2 * kLongestLine)
        return 0;

    const fuzzsupport::FuzzCommandLine commandLine(data, size);
    const auto line = app::ArgumentsFromArgv(commandLine.argc(), commandLine.argv()).joinIntoString(" ");

    running->heard.clear();
    const app::InstanceGate later(running->folder, line, {});
    if (!later.AnotherHoldsIt())
        std::abort();
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + kHearingLimitMs;
    while (running->heard.empty() && juce::Time::getMillisecondCounterHiRes() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    if (running->heard.size() != 1)
        std::abort();

    const auto sent = line.toStdString().substr(0, kLongestLine);
    const auto& got = running->heard.front();
    if (got != app::TextFromUtf8(sent.data(), sent.size())
        || !app::PassesTextDoorUnchanged(got.toRawUTF8(), std::strlen(got.toRawUTF8())))
        std::abort();
    juce::StringArray arguments;
    arguments.addTokens(got, " ", "");
    const auto options = app::CommandLineOptions::Parse(arguments);
    if (options.virtualKestrelCount < 0 || options.virtualKestrelCount > app::CommandLineOptions::kMaxVirtualKestrels)
        std::abort();
    return 0;
}
