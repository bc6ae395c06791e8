// Test entry point: JUCE's message manager exists for every test, so components and timers can be used.
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <csignal>
#include <iostream>

namespace
{
// The test trees build with JUCE_LOG_ASSERTIONS, so a failed jassert is logged as
// "JUCE Assertion failure in <file>:<line>". One in our own code fails the running test; JUCE's own
// (files named juce_*) are only printed. Called on whichever thread hit the assertion.
class AssertionFailingLogger final : public juce::Logger
{
    void logMessage(const juce::String& message) override
    {
        std::cerr << message << std::endl;
        const juce::String prefix("JUCE Assertion failure in ");
        if (message.startsWith(prefix) && !message.substring(prefix.length()).startsWith("juce_"))
            ADD_FAILURE() << message;
    }
};

// Whether every case the run selected skipped (a GUI suite without an X display) and none passed or
// failed: such a run exits with kAllSkippedExitCode, which ctest reports as skipped.
bool EverySelectedCaseSkipped()
{
    const auto& unitTest = *::testing::UnitTest::GetInstance();
    return unitTest.skipped_test_count() > 0 && unitTest.successful_test_count() == 0
           && unitTest.failed_test_count() == 0;
}
}

int main(int argc, char** argv)
{
    // The stand-in web services write to sockets whose client may already have hung up (a request timed out or
    // was cancelled); that is a failed write to report, not a signal that ends the test process.
    std::signal(SIGPIPE, SIG_IGN);
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    AssertionFailingLogger logger;
    juce::Logger::setCurrentLogger(&logger);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    juce::Logger::setCurrentLogger(nullptr);
    if (result == 0 && EverySelectedCaseSkipped())
        return CORVANE_ALL_SKIPPED_EXIT_CODE;
    return result;
}
