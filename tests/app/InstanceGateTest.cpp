#include "app/InstanceGate.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace
{
// The command lines a holder heard, once the message loop has handed them over (at most limitMs).
juce::StringArray HeardWithin(const juce::StringArray& heard, int count, int limitMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) limitMs;
    while (heard.size() < count && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
    return heard;
}

class InstanceGates : public ::testing::Test
{
protected:
    app::InstanceGate::Heard Record(juce::StringArray& into)
    {
        return [&into](const juce::String& commandLine) { into.add(commandLine); };
    }

    testsupport::TempFolder m_home;
};
}

// The first instance of a settings folder holds the gate; every later one hands it its command line instead,
// in turn.
TEST_F(InstanceGates, LaterInstancesTellTheHolder)
{
    const auto folder = m_home.child("settings");
    juce::StringArray heard;
    const app::InstanceGate first(folder, "", Record(heard));
    ASSERT_TRUE(first.IsHeld());
    EXPECT_FALSE(first.AnotherHoldsIt());

    juce::StringArray notHeard;
    const app::InstanceGate second(folder, "--virtual-kestrel", Record(notHeard));
    EXPECT_TRUE(second.AnotherHoldsIt());
    EXPECT_FALSE(second.IsHeld());
    const app::InstanceGate third(folder, juce::String::fromUTF8("--open \xc3\xa9t\xc3\xa9.syx"), Record(notHeard));
    EXPECT_TRUE(third.AnotherHoldsIt());

    const juce::StringArray told { "--virtual-kestrel", juce::String::fromUTF8("--open \xc3\xa9t\xc3\xa9.syx") };
    EXPECT_EQ(HeardWithin(heard, 2, 10000).joinIntoString("\n"), told.joinIntoString("\n"));
    EXPECT_TRUE(notHeard.isEmpty());
}

// Each settings folder has its own gate, and a gate that goes frees its folder for the next instance.
TEST_F(InstanceGates, FoldersAreApartAndAGateThatGoesFreesItsFolder)
{
    juce::StringArray heard;
    auto first = std::make_unique<app::InstanceGate>(m_home.child("one"), "", Record(heard));
    const app::InstanceGate elsewhere(m_home.child("two"), "", Record(heard));
    ASSERT_TRUE(first->IsHeld());
    EXPECT_TRUE(elsewhere.IsHeld()) << "another folder's editor was kept from starting";

    first.reset();
    const app::InstanceGate next(m_home.child("one"), "", Record(heard));
    EXPECT_TRUE(next.IsHeld()) << "the gate stayed closed after its holder went";
    EXPECT_FALSE(next.AnotherHoldsIt());
}
