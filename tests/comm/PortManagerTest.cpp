/*
 * Checks how MidiPortManager lists, opens, closes and reads ports, and how the backends beneath it
 * behave. Most tests run the manager over a scripted backend, whose ports can be added, removed or
 * made to refuse opening. The manager works from a list it has fetched, so a test refreshes that
 * list after changing the ports. The last tests cover the JUCE backend, the combined backend and
 * the engine's opening of a port pair.
 */
#include "comm/ports/CombinedMidiPortBackend.h"
#include "comm/ports/JuceMidiPortBackend.h"
#include "comm/ports/MidiPortManager.h"
#include "comm/ports/ScriptedMidiPortBackend.h"
#include "EngineTestSupport.h"
#include <gtest/gtest.h>

using comm::MidiPortManager;
using comm::ScriptedMidiPortBackend;

namespace
{
class PortManager : public ::testing::Test
{
protected:
    PortManager()
    {
        // The order matters: tests open inputs by index, with 0 and 1 the Kestrel inputs and 2
        // "Other In".
        backend.AddInput("Kestrel In 1");
        backend.AddInput("Kestrel In 2");
        backend.AddInput("Other In");
        backend.AddOutput("Kestrel Out 1");
        ports.RefreshPortLists();
    }

    // Folds "nothing open" into a marker that no port is named, so one comparison checks both
    // state and name.
    juce::String OpenInputName()
    {
        juce::String name;
        return ports.GetInputName(true, name) ? name : juce::String("<closed>");
    }

    // Must be declared before the manager, which is built on it and has to be destroyed first.
    ScriptedMidiPortBackend backend;
    MidiPortManager ports { backend };
};
}

struct OpenByNameCase
{
    const char* name;
    bool exact;
    const char* refused; // identifier that fails to open, or empty
    bool opens;
    const char* opened;
};

class PortManagerOpenByName : public PortManager, public ::testing::WithParamInterface<OpenByNameCase>
{
};

TEST_P(PortManagerOpenByName, OpensFirstMatchThatOpens)
{
    const auto& c = GetParam();
    // An empty string means that no port refuses. Identifiers in the scripted backend are "id:"
    // plus the port name.
    if (*c.refused != 0)
        backend.SetRefused(c.refused, true);
    EXPECT_EQ(ports.OpenInputByName(c.name, c.exact), c.opens);
    EXPECT_EQ(OpenInputName(), juce::String(c.opened));
}

// A loose match ignores case and accepts part of a name, so an empty name takes the first port. If
// that port refuses, the search goes on: "kestrel" with input 1 refused opens input 2. An exact
// match needs the same case and the whole name, so an empty name finds nothing, and a refused port
// leaves the input closed.
INSTANTIATE_TEST_SUITE_P(Cases, PortManagerOpenByName,
                         ::testing::Values(OpenByNameCase { "", false, "", true, "Kestrel In 1" },
                                           OpenByNameCase { "", true, "", false, "<closed>" },
                                           OpenByNameCase { "kestrel", false, "", true, "Kestrel In 1" },
                                           OpenByNameCase { "kestrel", false, "id:Kestrel In 1", true, "Kestrel In 2" },
                                           OpenByNameCase { "Kestrel In 2", true, "", true, "Kestrel In 2" },
                                           OpenByNameCase { "kestrel in 2", true, "", false, "<closed>" },
                                           OpenByNameCase { "Kestrel In 2", true, "id:Kestrel In 2", false,
                                                            "<closed>" }));

TEST_F(PortManager, ClosingWhatIsNotOpenReturnsFalse)
{
    EXPECT_FALSE(ports.CloseInput());
    EXPECT_FALSE(ports.CloseOutput());
    ASSERT_TRUE(ports.OpenOutput(0));
    EXPECT_TRUE(ports.CloseOutput());
    juce::String name = "unchanged";
    // On failure the caller's string is left as it was.
    EXPECT_FALSE(ports.GetOutputName(true, name));
    EXPECT_EQ(name, "unchanged");
}

TEST_F(PortManager, IndexFromAnOlderListOpensWhatIsThereNow)
{
    const auto before = ports.GetInputList();
    EXPECT_EQ(before, ports.GetInputList());
    backend.RemoveInput("Kestrel In 1");
    ports.RefreshPortLists();
    // Indexes refer to the refreshed list. With "Kestrel In 1" gone, 0 is "Kestrel In 2" and only
    // 0 and 1 are valid, so 2 and -1 are refused.
    ASSERT_TRUE(ports.OpenInput(0));
    EXPECT_EQ(OpenInputName(), "Kestrel In 2");
    EXPECT_FALSE(ports.OpenInput(2));
    EXPECT_FALSE(ports.OpenInput(-1));
}

TEST_F(PortManager, FailedOpenLeavesPreviousPortClosed)
{
    ASSERT_TRUE(ports.OpenInput(0));
    backend.SetRefused("id:Other In", true);
    // The open input is closed before the new one is tried and is not restored when that fails.
    EXPECT_FALSE(ports.OpenInput(2));
    EXPECT_FALSE(ports.IsInputOpen());
}

TEST_F(PortManager, ReceivedMessagesWakeAndAreTakenOnce)
{
    int wakes = 0;
    ports.SetWakeCallback([&] { ++wakes; });
    ASSERT_TRUE(ports.OpenInput(0));
    backend.Deliver(enginetest::Frame(0x08));
    backend.Deliver(enginetest::Frame(0x09));
    // The callback runs once per message, and has run by the time Deliver returns.
    EXPECT_EQ(wakes, 2);
    juce::MidiBuffer taken;
    ports.TakeReceived(taken);
    EXPECT_EQ(taken.getNumEvents(), 2);
    juce::MidiBuffer again;
    // The first take emptied the store, so a second one adds nothing.
    ports.TakeReceived(again);
    EXPECT_EQ(again.getNumEvents(), 0);

    ports.CloseInput();
    backend.Deliver(enginetest::Frame(0x08));
    ports.TakeReceived(again);
    EXPECT_EQ(again.getNumEvents(), 0) << "a closed input delivers nothing";
}

TEST(PortBackends, JucePortsWithoutHardwareDoNotCrash)
{
    comm::JuceMidiPortBackend backend;
    MidiPortManager ports(backend);
    ports.RefreshPortLists();
    // JUCE reaches MIDI on Linux through the ALSA sequencer, which has this device node. Where the
    // node exists there may be real ports, so empty lists cannot be demanded.
    if (!juce::File("/dev/snd/seq").exists())
    {
        EXPECT_TRUE(ports.GetInputList().isEmpty());
        EXPECT_TRUE(ports.GetOutputList().isEmpty());
    }
    for (const auto& port : ports.GetInputList())
        EXPECT_FALSE(port.identifier.isEmpty());
    EXPECT_FALSE(ports.OpenInputByName("No Such Kestrel Port", true));
    EXPECT_EQ(backend.OpenOutput("no-such-identifier"), nullptr);
}

TEST(PortBackends, CombinedBackendRoutesOpensToTheRightBackend)
{
    auto first = std::make_unique<ScriptedMidiPortBackend>();
    auto second = std::make_unique<ScriptedMidiPortBackend>();
    first->AddOutput("Same Name");
    second->AddOutput("Same Name");
    // Kept because the unique_ptr is moved away below; the object stays alive inside the combined
    // backend.
    auto* secondRaw = second.get();
    comm::CombinedMidiPortBackend combined(std::move(first), std::move(second));

    const auto outputs = combined.AvailableOutputs();
    ASSERT_EQ(outputs.size(), 2);
    // Both ports share a name, so only distinct identifiers can tell the combined backend where an
    // open belongs.
    EXPECT_NE(outputs[0].identifier, outputs[1].identifier);
    auto output = combined.OpenOutput(outputs[1].identifier);
    ASSERT_NE(output, nullptr);
    output->SendMessageNow(enginetest::Frame(0x08));
    EXPECT_EQ(secondRaw->SentCount(), 1);
    // A backend's own identifier is not accepted; callers must use one from the combined list.
    EXPECT_EQ(combined.OpenOutput("id:Same Name"), nullptr);
}

TEST_F(PortManager, EngineOpenPortsWithUnknownOutputLeavesBothClosed)
{
    auto shared = std::make_shared<ScriptedMidiPortBackend>();
    shared->AddInput("Kestrel In");
    shared->AddOutput("Kestrel Out");
    app::ManualClock clock;
    comm::MidiProcessing engine(shared, clock, enginetest::SameFunction);
    // The input exists but the output does not. The pair opens as a whole or not at all, and the
    // thread is not started.
    EXPECT_FALSE(engine.OpenPorts("Kestrel In", "Missing Out", true));
    EXPECT_FALSE(engine.GetPortManager().IsInputOpen());
    EXPECT_FALSE(engine.GetPortManager().IsOutputOpen());
    EXPECT_FALSE(engine.isThreadRunning());
    // The failed attempt does not spoil the engine: a loose match on the same object now opens
    // both ports, and the name reported is the port's own spelling.
    EXPECT_TRUE(engine.OpenPorts("kestrel in", "kestrel out", false));
    juce::String name;
    EXPECT_TRUE(engine.GetInputPortName(false, name));
    EXPECT_EQ(name, "Kestrel In");
}
