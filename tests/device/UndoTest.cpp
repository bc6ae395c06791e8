#include "WorkerFixture.h"
#include "comm/engine/DeviceConversation.h"
#include "device/undo/EffectModelLink.h"
#include "effects/ReplyValueRules.h"
#include "emulator/EffectCatalogue.h"

namespace
{
// Parameter changes made with an undo manager, sent to the emulated device through the device conversation.
class Undo : public devicetest::WorkerFixture
{
protected:
    void SetUp() override
    {
        WorkerFixture::SetUp();
        reader = MakeWorker();
        ASSERT_TRUE(FindBlockWithKnobAndList());
        // The list's definition, so that its changes are undone as enumerated ones.
        ASSERT_TRUE(RunJob(*MakeWorker(), device::JOB_READ_ONE_DEFINITION,
                           (juce::uint32) effectId | ((juce::uint32) listParam << 16)));
        comm::CommContext context;
        context.engine = engine.get();
        context.effects = &effectLink;
        context.device = manager.get();
        context.clock = &clock;
        context.valueRules = effects::ApplyReplyValueRules;
        mixIn = std::make_unique<comm::DeviceConversation>(context);
    }

    bool FindBlockWithKnobAndList()
    {
        juce::Array<int> ids;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            for (const auto& cell : state.working.grid)
                if (cell.effectId != 0 && cell.effectId < 1024)
                    ids.add(cell.effectId);
        });
        for (const int id : ids)
        {
            const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockOfEffect(id);
            if (block == nullptr)
                continue;
            knobParam = listParam = -1;
            for (const auto& [paramId, param] : block->params)
            {
                if (knobParam < 0 && param.kind == emulator::ParamKind::Knob)
                    knobParam = paramId;
                if (listParam < 0 && param.kind == emulator::ParamKind::List && param.values.size() > 3)
                    listParam = paramId;
            }
            if (knobParam >= 0 && listParam >= 0)
            {
                effectId = id;
                return true;
            }
        }
        return false;
    }

    float DeviceValue(int paramId)
    {
        float value = -1.0f;
        juce::String text;
        EXPECT_TRUE(reader->GetParamValue((juce::uint32) effectId, (juce::uint32) paramId, value, text));
        return value;
    }

    // The store's value of the parameter from before a change, as the device model would have it.
    void StoreCurrentValue(int paramId, float value, int integerValue)
    {
        effects::ChannelParamValue entry;
        entry.effectId = (std::uint16_t) effectId;
        entry.paramId = (std::uint16_t) paramId;
        entry.value = value;
        entry.integerValue = integerValue;
        store.StoreChannelValue(0, entry);
    }

    // Lets the conversation send what it holds until the device shows the value (bounded in real time).
    bool SettlesAt(int paramId, float value)
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (juce::Time::getMillisecondCounter() < end)
        {
            mixIn->PollTransactions();
            if (mixIn->GetPending().empty() && std::abs(DeviceValue(paramId) - value) < 1.0e-6f)
                return true;
            juce::Thread::sleep(1);
        }
        return false;
    }

    bool Drained()
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (juce::Time::getMillisecondCounter() < end && !mixIn->GetPending().empty())
        {
            mixIn->PollTransactions();
            juce::Thread::sleep(1);
        }
        mixIn->PollTransactions();
        return mixIn->GetPending().empty();
    }

    void Change(int paramId, juce::uint32 command, float value, int msLater = 30)
    {
        mixIn->SetParameter({ (juce::uint16) effectId, (juce::uint16) paramId, command, value }, true, &undo);
        clock.Advance(msLater);
    }

    device::EffectModelLink effectLink { store };
    std::unique_ptr<device::KvDeviceManagerThread> reader;
    std::unique_ptr<comm::DeviceConversation> mixIn;
    juce::UndoManager undo;
    int effectId = 0;
    int knobParam = -1;
    int listParam = -1;
};

TEST_F(Undo, ChangesWithin100MsAreOneStepUndoneToTheValueBefore)
{
    const float before = DeviceValue(knobParam);
    StoreCurrentValue(knobParam, before, 0);
    Change(knobParam, 82, 0.4f);
    Change(knobParam, 82, 0.5f);
    Change(knobParam, 82, 0.6f);
    ASSERT_TRUE(SettlesAt(knobParam, 0.6f));

    const auto sent = Tally().CommandCount(82);
    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(undo.canUndo()); // the three changes were one step
    ASSERT_TRUE(SettlesAt(knobParam, before));
    EXPECT_EQ(Tally().CommandCount(82), sent + 3); // one undo request per change, the last one carrying the old value
}

TEST_F(Undo, ChangesFurtherApartAreSeparateSteps)
{
    StoreCurrentValue(knobParam, 0.1f, 0);
    Change(knobParam, 82, 0.3f, 150);
    Change(knobParam, 82, 0.7f);
    ASSERT_TRUE(SettlesAt(knobParam, 0.7f));
    ASSERT_TRUE(undo.undo());
    EXPECT_TRUE(undo.canUndo());
    ASSERT_TRUE(SettlesAt(knobParam, 0.1f));
}

TEST_F(Undo, AnEnumeratedParameterIsUndoneWithItsCommandAndOldIndex)
{
    ASSERT_TRUE(reader->SendCommand((juce::uint32) effectId, (juce::uint32) listParam, 9, 1.0f));
    const float atIndexOne = DeviceValue(listParam);
    StoreCurrentValue(listParam, atIndexOne, 1);
    Change(listParam, 9, 2.0f);
    Change(listParam, 9, 3.0f);
    ASSERT_TRUE(Drained());
    EXPECT_NE(DeviceValue(listParam), atIndexOne);
    const auto knobCommands = Tally().CommandCount(82);
    const auto listCommands = Tally().CommandCount(9);
    ASSERT_TRUE(undo.undo());
    ASSERT_TRUE(SettlesAt(listParam, atIndexOne));
    EXPECT_EQ(Tally().CommandCount(9), listCommands + 2);
    EXPECT_EQ(Tally().CommandCount(82), knobCommands);
}

TEST_F(Undo, TheDeviceModelNamesTheChannelOfAPolledBlock)
{
    int channel = -1;
    EXPECT_FALSE(manager->GetBlockChannel((juce::uint16) effectId, channel));
    manager->StartInitialization();
    ASSERT_TRUE(RunToEnd(device::OP_INITIALIZATION));
    ASSERT_TRUE(reader->SetBlockChannel((juce::uint32) effectId, 2));
    clock.Advance(501);
    ASSERT_TRUE(PumpUntil([&] { return manager->GetBlockChannel((juce::uint16) effectId, channel) && channel == 2; },
                          [] { return true; }));
}
}
