/*
 * Checks that a manager given a loader runs it at the first read, not before and not twice, and
 * ends up with what an immediate load gives. The fixture registers a loader that counts its runs,
 * and the tests read that count before and after asking the manager for layouts.
 */
#include "LayoutTestSupport.h"
#include <thread>

namespace
{
// A manager whose compiled-in layouts are kept to be read when first asked for, counting the loads.
class LayoutsOnFirstRead : public LayoutFixture
{
protected:
    void SetUp() override
    {
        manager.LoadOnFirstRead([this](effects::EffectLayoutManager& layouts) {
            ++loads;
            effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts);
        });
    }

    // Atomic because either thread of the two-thread test may be the one that runs the loader.
    std::atomic<int> loads { 0 };
};
}

TEST_F(LayoutsOnFirstRead, NothingIsReadUntilAsked)
{
    EXPECT_EQ(loads.load(), 0);
}

TEST_F(LayoutsOnFirstRead, TheFirstReadLoadsWhatAnEagerLoadDoes)
{
    effects::KvEffectLayoutManager eager;
    effects::LoadEffectLayouts(eager, effects::CompiledInLayouts(), prompts);

    // This is the first read of the fixture's manager and sets off its load; filling the eager one
    // above doesn't touch the counter.
    ASSERT_EQ(manager.Layouts().size(), eager.Layouts().size());
    EXPECT_EQ(loads.load(), 1);
    EXPECT_EQ(manager.BlockTypeNames().size(), eager.BlockTypeNames().size());
    EXPECT_EQ(manager.EffectIdNames().size(), eager.EffectIdNames().size());
    EXPECT_EQ(manager.LayoutNames().size(), eager.LayoutNames().size());
    EXPECT_EQ(manager.ModifierAssignments().size(), eager.ModifierAssignments().size());
    for (const auto& layout : eager.Layouts())
    {
        const auto* same = manager.FindEffectLayout(layout->blockType);
        ASSERT_NE(same, nullptr) << layout->name;
        EXPECT_EQ(same->name, layout->name);
        EXPECT_EQ(same->variants.size(), layout->variants.size()) << layout->name;
    }
    EXPECT_EQ(loads.load(), 1);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(LayoutsOnFirstRead, ReadersOnTwoThreadsShareOneLoad)
{
    size_t otherCount = 0;
    std::thread other([this, &otherCount] { otherCount = manager.Layouts().size(); });
    const auto count = manager.Layouts().size();
    // The join must come before otherCount is read, as it is a plain variable written by the other
    // thread.
    other.join();
    EXPECT_EQ(loads.load(), 1);
    EXPECT_GT(count, 0u);
    // Equal counts show that neither thread saw a partly loaded list.
    EXPECT_EQ(otherCount, count);
}
