#include "EditorRig.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include <limits>
#include <map>

using blockeditortest::EditorRig;

namespace
{
constexpr juce::uint16 kCompressor = 46; // in the emulated preset; its "Meter" page holds knobs and a meter
constexpr int kMeterPage = 2;
constexpr int kTicksPerSecond = 30;

// One case of the heartbeat's refresh of the compressor's page over some seconds of the clock.
struct RefreshCase
{
    const char* name;
    int seconds;
    bool firmwareKeepsCounters;
    bool blockChangesOnTheDevice; // a value of the block changes on the device before the second starts
    bool dialogCoversTheEditor;
    // What the editor asks for in each of those seconds.
    int minReadsPerValue; // 26 or 27 for every binding of a parameter the page shows or holds
    int maxReadsPerValue; // in all the seconds
    int minMeterReads; // 25 for the meter
    bool readsCounters; // the block's change counter
};

// What the editor asked the device for during the measured seconds.
struct Requests
{
    int fewestReads = 0; // per binding, of any one parameter the page shows or holds
    int mostReads = 0;
    int meterReads = 0;
    int counterReads = 0;
};

class EditorRefresh : public EditorRig, public ::testing::WithParamInterface<RefreshCase>
{
protected:
    void SetUp() override
    {
        if (!GetParam().firmwareKeepsCounters)
        {
            // The last firmware before change counters; the definitions are read from it, not shared.
            Device().Emulator().SetFirmware(14, 4, false);
            shareDefinitions = false;
        }
        EditorRig::SetUp();
    }

    emulator::RequestTally& Tally() { return Device().Emulator().Tally(); }

    // Opens the compressor on its meter page and lets the refresh run until the page shows the device's values
    // and the block's counter has been read and acted on.
    void OpenMeterPage()
    {
        editor->SelectBlock(kCompressor, true);
        auto* tab = editor->GetPageTab(kMeterPage);
        ASSERT_NE(tab, nullptr);
        tab->PostChangeOf(Activated, 0, true);
        ASSERT_TRUE(RefreshUntil([this] {
            auto* meter = FindControl<paramctrl::KvMeterCtrl>();
            for (auto* control : editor->GetParamControls())
                if (control != meter && control->paramId != 0xFFFF && control->valueText.isEmpty())
                    return false;
            return meter != nullptr;
        }));
        Run(1);
    }

    // Thirty heartbeats a second, 33 ms apart, the device answering between them.
    void Run(int seconds)
    {
        for (int tick = 0; tick < seconds * kTicksPerSecond; ++tick)
        {
            clock.Advance(33);
            VisitEditor();
            testsupport::WaitUntilEngineIdle(*engine, 5000);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        }
    }

    Requests Measure(int seconds)
    {
        Tally().Reset();
        Run(seconds);
        // A parameter can have several bindings (the header's type drop-down and its holder on the page).
        std::map<std::pair<int, int>, int> bindings;
        auto note = [&](LUMEffectParam* binding) {
            if (binding != nullptr && binding->paramId != 0xFFFF)
                ++bindings[{ binding->effectId != 0 ? binding->effectId : kCompressor, binding->paramId }];
        };
        for (auto* control : editor->GetParamControls())
            note(control);
        for (auto* hidden : editor->GetHiddenParams())
            note(hidden);
        note(editor->GetHeader()->GetTypeDropDown());
        Requests seen;
        seen.fewestReads = std::numeric_limits<int>::max();
        for (const auto& [target, count] : bindings)
        {
            const auto [effectId, paramId] = target;
            const int reads =
                Tally().CommandCount(26, static_cast<uint32_t>(effectId), static_cast<uint32_t>(paramId))
                + Tally().CommandCount(27, static_cast<uint32_t>(effectId), static_cast<uint32_t>(paramId));
            seen.fewestReads = std::min(seen.fewestReads, reads / count);
            seen.mostReads = std::max(seen.mostReads, (reads + count - 1) / count);
        }
        if (auto* meter = FindControl<paramctrl::KvMeterCtrl>())
            seen.meterReads = Tally().CommandCount(25, kCompressor, meter->paramId);
        seen.counterReads =
            Tally().CommandCount(comm::CommandIds::QueryBlockValues.For(comm::MODEL_KESTREL), kCompressor, 0);
        return seen;
    }
};
}

TEST_P(EditorRefresh, ReadsWhatTheDeviceChangedAndTheMetersAtTheirIntervals)
{
    const auto& c = GetParam();
    OpenMeterPage();
    if (c.blockChangesOnTheDevice)
        SetEmulatorValue(kCompressor, 1, editor->GetChannel(), 0.25f);
    covered = c.dialogCoversTheEditor;

    const auto seen = Measure(c.seconds);
    EXPECT_GE(seen.fewestReads, c.minReadsPerValue * c.seconds);
    EXPECT_LE(seen.mostReads, c.maxReadsPerValue);
    // At most every other 33 ms beat: the meter interval must have passed, not only been reached.
    EXPECT_GE(seen.meterReads, c.minMeterReads * c.seconds);
    EXPECT_LE(seen.meterReads, c.minMeterReads == 0 ? 0 : c.seconds * kTicksPerSecond / 2 + 1);
    // One counter query per parameter poll, every 100 ms.
    EXPECT_GE(seen.counterReads, c.readsCounters ? 5 * c.seconds : 0);
    EXPECT_LE(seen.counterReads, c.readsCounters ? c.seconds * kTicksPerSecond : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , EditorRefresh,
    ::testing::Values(
        // The device reports no change: over ten seconds only the meter and the block's counter are asked for.
        RefreshCase { "CountersStill", 10, true, false, false, 0, 0, kTicksPerSecond / 2 - 2, true },
        // The block's counter moved: every value is read once, then no more.
        RefreshCase { "CountersMoving", 1, true, true, false, 1, 1, kTicksPerSecond / 2 - 2, true },
        // No counters: every answered value is asked for again at each parameter poll; a meter read by such
        // a poll is not read again on that beat.
        RefreshCase { "FirmwareWithoutCounters", 1, false, false, false, 5, kTicksPerSecond, kTicksPerSecond / 4 - 2,
                      false },
        // A dialog over the editor stops every poll.
        RefreshCase { "CoveredByADialog", 1, true, true, true, 0, 0, 0, false }),
    [](const ::testing::TestParamInfo<RefreshCase>& row) { return std::string(row.param.name); });

namespace
{
using PageReads = EditorRig;
}

// The Cabinet page shows the editor's own pseudo parameters (each slot's picker, name and caption, from 65280 up)
// beside the device's. Opening it asks the device for the device's parameters only: a request carries the
// parameter id in 14 bits, so a pseudo parameter would reach the device cut to another id.
TEST_F(PageReads, TheCabinetPageAsksTheDeviceForItsOwnParametersOnly)
{
    const auto cabinet = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(11));
    auto& tally = Device().Emulator().Tally();
    tally.Reset();
    editor->SelectBlock(cabinet, true);
    auto* cabinetTab = editor->GetPageTab(2);
    ASSERT_NE(cabinetTab, nullptr);
    cabinetTab->PostChangeOf(Activated, 0, true);
    // Slot 4's bank (parameter 3) is asked for with the rest of the page, and everything asked is answered. Once
    // seen, that stays seen: the wait looks once more after it, and that look's heartbeat may ask again.
    bool answered = false;
    ASSERT_TRUE(RefreshUntil([&] {
        answered = answered || (tally.CommandCount(26, cabinet, 3) > 0 && engine->IsIdle());
        return answered;
    }));

    juce::Array<juce::uint16> pseudo;
    for (const auto* list : { &editor->GetParamControls(), &editor->GetHiddenParams() })
        for (const auto* control : *list)
            if (control->paramId >= 0xFF00 && control->paramId != 0xFFFF)
                pseudo.addIfNotAlreadyThere(control->paramId);
    ASSERT_GE(pseudo.size(), 12) << "the page shows the slots' pickers, names and captions";
    for (const auto paramId : pseudo)
    {
        const auto cut = static_cast<juce::uint32>(paramId & 0x3FFF);
        EXPECT_EQ(tally.CommandCount(26, cabinet, cut) + tally.CommandCount(27, cabinet, cut), 0)
            << "parameter " << paramId << " reached the device as " << cut;
    }
}
