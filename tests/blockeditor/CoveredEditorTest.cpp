#include "blockeditor/EditorRig.h"

namespace coveredtest
{
using CoveredEditor = blockeditortest::EditorRig;

// While a dialog or panel covers the block editor it follows the device but reads no values, not even the page of
// a block chosen meanwhile; uncovered, its next refreshes read that page.
TEST_F(CoveredEditor, ReadsNoValuesWhileCovered)
{
    const auto first = blockeditortest::FirstBlockOfPreset(*manager);
    juce::Array<device::GridCell> cells;
    ASSERT_TRUE(manager->CurrentPreset().GetGridCells(cells));
    juce::uint16 second = 0;
    for (const auto& cell : cells)
        if (cell.effectId != 0 && cell.effectId < 1024 && cell.effectId != first)
            second = cell.effectId;
    ASSERT_NE(second, 0) << "the preset holds a second block";
    editor->SelectBlock(first, true);
    // The polls pause while the device model runs an operation (with definitions from the cache, the reads that
    // follow the connection may still be running): the beats below begin once none runs.
    ASSERT_TRUE(RefreshUntil(
        [&] { return editor->Conversation().GetPending().empty() && manager->Operations().ActiveCount() == 0; }));
    auto& tally = Device().Emulator().Tally();
    const auto valueReads = [&] { return tally.CommandCount(26) + tally.CommandCount(27); };

    editor->SelectBlock(second, false);
    for (const bool hidden : { true, false })
    {
        covered = hidden;
        tally.Reset();
        for (int beat = 0; beat < 30; ++beat)
        {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            VisitEditor();
        }
        if (hidden)
            EXPECT_EQ(valueReads(), 0) << "a second of beats while covered";
        else
            EXPECT_GT(valueReads(), 0) << "a second of beats uncovered";
    }
}
}
