// Test entry point: JUCE's message manager exists for every test, so components and timers can be used.
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

int main(int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
