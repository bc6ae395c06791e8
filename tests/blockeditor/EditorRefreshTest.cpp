#include "EditorRig.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include <functional>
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

namespace
{
// What the editor asked the device for since the tally was reset: the value reads (commands 26 and 27) of each of
// the block's parameters, and its counter queries.
struct BlockReads
{
    std::map<juce::uint32, int> reads; // by parameter id
    int counterQueries = 0;
};

// The parameters read other than times(id) times, as "id x count".
juce::String ReadOtherThan(const BlockReads& seen, const std::function<int(juce::uint32)>& times)
{
    juce::StringArray odd;
    for (const auto& [paramId, count] : seen.reads)
        if (count != times(paramId))
            odd.add(juce::String(paramId) + " x" + juce::String(count));
    return odd.joinIntoString(", ");
}

BlockReads ReadsOf(const emulator::RequestTally& tally, juce::uint16 effectId)
{
    BlockReads seen;
    for (const auto command : { 26u, 27u })
        for (const auto& [target, count] : tally.TargetsOf(command))
            if (target.first == effectId)
                seen.reads[target.second] += count;
    seen.counterQueries = tally.CommandCount(comm::CommandIds::QueryBlockValues.For(comm::MODEL_KESTREL), effectId, 0);
    return seen;
}
}

// The Scene MIDI block's settings page is the fullest of the layouts (eight rows of drop-downs, readouts and
// buttons). Opening it reads each value the page shows or holds once; the polls that follow ask only for the
// block's change counter until the block changes on the device, and then read each value once more.
TEST_F(PageReads, TheFullestPageReadsEachValueOnceUntilItsBlockChanges)
{
    const auto sceneMidi = kestrel::kEffectIdSceneMidi;
    Device().Emulator().WithState([&](emulator::DeviceState& state) {
        state.working.grid[static_cast<size_t>(3 + emulator::kGridRows * 9)].effectId = sceneMidi;
        state.working.blocks[sceneMidi] = emulator::BlockState {};
    });
    auto& tally = Device().Emulator().Tally();
    tally.Reset();
    editor->SelectBlock(sceneMidi, true);
    // Opened once every control shows a value and three counter queries are answered: the parameter polls after
    // the opening have run twice.
    const auto settled = [&](int counterQueries) {
        return RefreshUntil([&] {
            for (auto* control : editor->GetParamControls())
                if (control->paramId < 0xFF00 && control->valueRequest.stampMs == 0)
                    return false;
            return ReadsOf(tally, sceneMidi).counterQueries >= counterQueries
                   && editor->Conversation().GetPending().empty();
        });
    };
    ASSERT_TRUE(settled(3));
    ASSERT_GE(editor->GetParamControls().size(), 48) << "the settings page";
    const auto opened = ReadsOf(tally, sceneMidi);
    ASSERT_FALSE(opened.reads.empty());
    EXPECT_EQ(ReadOtherThan(opened, [](juce::uint32) { return 1; }), "")
        << "read on opening and again by the polls after it, of " << opened.reads.size() << " parameters";

    // A drop-down's value changes on the device: the block's values are read once more.
    auto* commandType = editor->FindParamControl(sceneMidi, 0);
    ASSERT_NE(commandType, nullptr);
    SetEmulatorValue(sceneMidi, 0, editor->GetChannel(), 0.5f); // "CC"
    ASSERT_TRUE(RefreshUntil([&] { return commandType->valueText == "CC"; }));
    ASSERT_TRUE(settled(opened.counterQueries + 3));
    // The rows' test buttons (258 up) send a row's message: the polls never read them.
    constexpr juce::uint32 kFirstTestButton = 258;
    const auto changed = ReadsOf(tally, sceneMidi);
    EXPECT_EQ(changed.reads.size(), opened.reads.size());
    EXPECT_EQ(ReadOtherThan(changed, [](juce::uint32 paramId) { return paramId < kFirstTestButton ? 2 : 1; }), "")
        << "read once more after the block changed";
}
