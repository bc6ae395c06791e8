#include "emulator/EmulatorEngineFixture.h"
#include "panels/tuner/TunerVisit.h"

namespace
{
using panels::tuner::TunerVisit;

// The tuner without skin or device model, talking to the emulated Kestrel through the real engine; the
// heartbeat's ticks carry the test's own time.
class TunerVisitRig : public emutest::EmulatorThroughEngine
{
protected:
    TunerVisitRig()
    {
        appui::PanelServices services;
        services.engine = engine.get();
        services.clock = &clock;
        tuner = std::make_unique<panels::tuner::TunerContent>(services);
        visit = std::make_unique<TunerVisit>(*tuner);
    }
    ~TunerVisitRig() override
    {
        visit.reset();
        tuner.reset();
    }

    void Tick(juce::uint32 nowMs)
    {
        visits::VisitTick tick;
        tick.nowMs = nowMs;
        tick.engine = engine.get();
        visit->VisitConnected(tick);
    }
    // Every request of these tests is answered: the wait may be long on a loaded machine. Replies held by the
    // emulated Kestrel (a reply delay on the manual clock) are let through one millisecond at a time, far below
    // the engine's time-out.
    void WaitForAnswers()
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        for (int heldMs = 0; !engine->IsIdle() && juce::Time::getMillisecondCounter() < end;)
        {
            if (Device().Faults().replyDelayMs.load() > 0 && heldMs++ < 100)
                clock.Advance(1);
            engine->notify();
            juce::Thread::sleep(1);
        }
    }
    bool DeviceTunerOn()
    {
        bool on = false;
        Device().Emulator().WithState([&on](emulator::DeviceState& state) { on = state.tunerOn; });
        return on;
    }
    int CentsRequests() { return Device().Emulator().Tally().CommandCount(25, 35, 3); }
    size_t Outstanding() const { return tuner->Conversation().GetPending().size(); }

    std::unique_ptr<panels::tuner::TunerContent> tuner;
    std::unique_ptr<TunerVisit> visit;
};
}

TEST_F(TunerVisitRig, OpeningAndClosingPutTheDeviceInAndOutOfTunerMode)
{
    tuner->Open();
    WaitForAnswers();
    EXPECT_TRUE(DeviceTunerOn());
    tuner->Close();
    WaitForAnswers();
    EXPECT_FALSE(DeviceTunerOn());
    tuner->Close();
    WaitForAnswers();
    EXPECT_EQ(Device().Emulator().Tally().Total(), 2) << "closing a hidden tuner sends nothing";
}

TEST_F(TunerVisitRig, ReadingsAreAskedAgainAsSoonAsAnswered)
{
    Tick(1000);
    EXPECT_EQ(Outstanding(), 0u) << "a hidden tuner asks for nothing";
    tuner->Open();
    WaitForAnswers();
    tuner->Conversation().PollTransactions();

    // The replies wait for the manual clock, so none reaches the tick that asked: they are taken at the next one.
    Device().Faults().replyDelayMs = 1;
    Tick(1000);
    WaitForAnswers();
    EXPECT_EQ(CentsRequests(), 1);
    Tick(1033); // the replies arrive at the end of this tick
    EXPECT_EQ(CentsRequests(), 1);
    EXPECT_NE(tuner->GetReadings().GetCentsText(), "") << "the cents reading is shown";
    Tick(1066);
    WaitForAnswers();
    EXPECT_EQ(CentsRequests(), 2);
    EXPECT_EQ(Device().Emulator().Tally().CommandCount(25), 10) << "five readings twice; no display mode without "
                                                                   "a device model";
}

TEST_F(TunerVisitRig, AnUnansweredReadingIsAskedAgainAfterThreeSeconds)
{
    Device().Faults().dropReplies = true;
    tuner->Open();
    const size_t afterSwitch = Outstanding();
    Tick(1000);
    EXPECT_EQ(Outstanding(), afterSwitch + 5);
    for (const juce::uint32 now : { 1033u, 2000u, 4000u })
    {
        Tick(now);
        EXPECT_EQ(Outstanding(), afterSwitch + 5) << now;
    }
    Tick(4001);
    EXPECT_EQ(Outstanding(), afterSwitch + 10);
}
