#include "support/QuietXErrors.h"
#include "panels/leveling/LevelingVisit.h"
#include "panels/leveling/PresetLevelingWindow.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/ControlsOverKestrel.h"

namespace levelingpolls
{
// The leveling window of our skin over the device model of an identified, initialised emulated Kestrel; the
// heartbeat's ticks carry the test's own time.
class LevelingPolls : public testsupport::ControlsOverKestrel
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        testsupport::InstallQuietXErrorHandler();
        UseModelWithSharedDefinitions();
        ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedKestrel([this] { return manager->CurrentPreset().IsValid(); }));
        panels::leveling::LevelingLinks links;
        links.skin = &testsupport::EditorSkin();
        links.device = manager.get();
        links.effects = &effects;
        links.engine = engine.get();
        links.prompts = &prompts;
        links.clock = &clock;
        links.layouts = &layouts;
        links.controls = controls.get();
        window = std::make_unique<panels::leveling::PresetLevelingWindow>("Corvane", links);
        visit = std::make_unique<panels::leveling::LevelingVisit>(window->GetPanel());
    }
    void TearDown() override
    {
        visit.reset();
        window.reset();
        manager->StopThreads();
    }

    // One heartbeat at refresh rate 1: values every 100 ms, modifiers every 600 ms, meters every 33 ms.
    void Tick(juce::uint32 nowMs)
    {
        visits::VisitTick tick;
        tick.nowMs = nowMs;
        tick.intervals.paramPollMs = 100;
        tick.intervals.modifierPollMs = 600;
        tick.intervals.meterPollMs = 33;
        tick.device = manager.get();
        tick.engine = engine.get();
        visit->VisitConnected(tick);
        testsupport::WaitUntilEngineIdle(*engine, 2000);
        window->GetPanel().Conversation().PollTransactions();
    }

    int Requests(juce::uint32 command) { return Device().Emulator().Tally().CommandCount(command); }

    // The panel's meters, and its knobs of the given output block.
    std::vector<LUMEffectParam*> Controls(bool meters, juce::uint32 effectId = 0)
    {
        std::vector<LUMEffectParam*> found;
        for (const auto& control : window->GetPanel().GetControls())
            if ((dynamic_cast<paramctrl::KvMeterCtrl*>(control.get()) != nullptr) == meters
                && (effectId == 0 || control->effectId == effectId))
                found.push_back(control.get());
        return found;
    }

    std::unique_ptr<panels::leveling::PresetLevelingWindow> window;
    std::unique_ptr<panels::leveling::LevelingVisit> visit;
};
}

using levelingpolls::LevelingPolls;

// On the manual clock: the controls' values are asked every 100 ms, the modifiers every 600 ms and the meters
// every 33 ms, only while the window shows.
TEST_F(LevelingPolls, ValuesModifiersAndMetersAtTheirIntervals)
{
    Device().Emulator().Tally().Reset();
    Tick(1000);
    EXPECT_EQ(Device().Emulator().Tally().Total(), 0) << "a hidden window asks for nothing";

    window->Show(16);
    ASSERT_FALSE(Controls(false).empty());
    ASSERT_FALSE(Controls(true).empty());
    Tick(1000);
    const int values = Requests(26), modifiers = Requests(57), meters = Requests(25);
    EXPECT_GT(values, 0);
    EXPECT_GT(modifiers, 0);
    // The value poll runs first and asks the meters too; their request then waits for its answer, so the meter
    // poll of the same tick leaves them out.
    EXPECT_EQ(meters, 0) << "the meters' first request is the value poll's";

    Tick(1034);
    EXPECT_EQ(Requests(26), values) << "34 ms after the value poll";
    EXPECT_EQ(Requests(57), modifiers);
    EXPECT_GT(Requests(25), meters) << "past the meters' 33 ms";

    Tick(1101);
    EXPECT_GT(Requests(26), values) << "past the values' 100 ms";
    EXPECT_EQ(Requests(57), modifiers) << "101 ms after the modifier poll";

    const int modifiersBefore = Requests(57);
    Tick(1601);
    EXPECT_GT(Requests(57), modifiersBefore) << "past the modifiers' 600 ms";
}

// A preset without Output 2: its meters read 0 and its knob is disabled, while Output 1's knob takes input.
TEST_F(LevelingPolls, AnOutputMissingFromThePresetReadsZeroAndIsDisabled)
{
    window->Show(16);
    for (juce::uint32 now = 1000; now < 1400; now += 34)
        Tick(now);
    device::PresetStateBlock state;
    ASSERT_TRUE(manager->CurrentPreset().Get(state));
    bool hasOutput2 = false;
    for (const auto& cell : state.cells)
        hasOutput2 = hasOutput2 || cell.effectId == kestrel::kEffectIdOutput2;
    ASSERT_FALSE(hasOutput2) << "the emulator's first preset has no Output 2";
    for (auto* knob : Controls(false, kestrel::kEffectIdOutput2))
        EXPECT_FALSE(dynamic_cast<juce::Component*>(knob)->isEnabled());
    for (auto* knob : Controls(false, kestrel::kEffectIdOutput1))
        EXPECT_TRUE(dynamic_cast<juce::Component*>(knob)->isEnabled());
    const auto output2Meters = Controls(true, kestrel::kEffectIdOutput2);
    EXPECT_FALSE(output2Meters.empty());
    for (auto* meter : output2Meters)
        EXPECT_EQ(dynamic_cast<paramctrl::KvMeterCtrl*>(meter)->GetMeter()->GetLevel(), 0.0f);
    float output1Level = 0.0f;
    for (auto* meter : Controls(true, kestrel::kEffectIdOutput1))
        output1Level = std::max(output1Level, dynamic_cast<paramctrl::KvMeterCtrl*>(meter)->GetMeter()->GetLevel());
    EXPECT_GT(output1Level, 0.0f) << "Output 1's meters move";
}
