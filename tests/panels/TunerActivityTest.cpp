#include "device/DeviceTestFixture.h"
#include "panels/tuner/TunerContent.h"

namespace tuneractivity
{
// The tuner over the device model of the emulated Kestrel.
class TunerActivity : public devicetest::DeviceModelFixture
{
protected:
    TunerActivity()
    {
        appui::PanelServices services;
        services.device = manager.get();
        services.engine = engine.get();
        services.clock = &clock;
        tuner = std::make_unique<panels::tuner::TunerContent>(services);
    }
    ~TunerActivity() override
    {
        tuner.reset();
        manager->StopThreads();
    }

    std::unique_ptr<panels::tuner::TunerContent> tuner;
};
}

using tuneractivity::TunerActivity;

// The device model's polls pause from the tuner's opening to its closing, whichever way it closes.
TEST_F(TunerActivity, OpenTunerPausesTheDeviceModelsPolls)
{
    ASSERT_TRUE(Identify());
    EXPECT_FALSE(manager->PollHolds().IsTunerActive());
    tuner->Open();
    EXPECT_TRUE(manager->PollHolds().IsTunerActive());
    tuner->Close();
    EXPECT_FALSE(manager->PollHolds().IsTunerActive());

    tuner->Open();
    EXPECT_TRUE(tuner->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(manager->PollHolds().IsTunerActive()) << "Escape";
    tuner->Close();
    EXPECT_FALSE(manager->PollHolds().IsTunerActive()) << "closing a hidden tuner changes nothing";
}
