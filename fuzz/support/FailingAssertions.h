#pragma once
#include <juce_core/juce_core.h>
#include <cstdio>
#include <cstdlib>

// While one lives, a failed jassert (JUCE's own included) ends the process as a crash does, so the input that
// trips it is kept and reported instead of logged and passed over. The fuzz and test trees build with
// JUCE_LOG_ASSERTIONS, which hands every failed assertion to the current logger. One lives around each input a
// fuzzer or the corpus replay runs, and only then: what JUCE asserts as the process ends is not the input's.
class FailingAssertions final : public juce::Logger
{
public:
    FailingAssertions() : m_previous(juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger(this); }
    ~FailingAssertions() override { juce::Logger::setCurrentLogger(m_previous); }
    FailingAssertions(const FailingAssertions&) = delete;
    FailingAssertions& operator=(const FailingAssertions&) = delete;

private:
    void logMessage(const juce::String& message) override
    {
        std::fprintf(stderr, "%s\n", message.toRawUTF8());
        if (message.startsWith("JUCE Assertion failure in "))
            std::abort();
    }

    juce::Logger* const m_previous;
};
