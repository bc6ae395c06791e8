#include "blockeditor/EditorRig.h"

namespace coveredtest
{
using CoveredEditor = blockeditortest::EditorRig;

// While a dialog or panel covers the block editor it follows the device but reads no values; uncovered, its
// next refreshes read the page again.
TEST_F(CoveredEditor, ReadsNoValuesWhileCovered)
{
    editor->SelectBlock(blockeditortest::FirstBlockOfPreset(*manager), true);
    ASSERT_TRUE(RefreshUntil([&] { return editor->GetPending().empty(); }));
    auto& tally = Device().Emulator().Tally();
    const auto valueReads = [&] { return tally.CommandCount(26) + tally.CommandCount(27); };

    for (const bool covered : { true, false })
    {
        tally.Reset();
        for (int beat = 0; beat < 30; ++beat)
        {
            clock.Advance(33);
            testsupport::WaitUntilEngineIdle(*engine);
            editor->RefreshFromDevice(covered);
        }
        if (covered)
            EXPECT_EQ(valueReads(), 0) << "a second of beats while covered";
        else
            EXPECT_GT(valueReads(), 0) << "a second of beats uncovered";
    }
}
}
