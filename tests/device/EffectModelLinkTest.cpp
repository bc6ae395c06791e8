#include <gtest/gtest.h>
#include "comm/wire/BlockTypeIds.h"
#include "device/undo/EffectModelLink.h"
#include "effects/EffectTypes.h"
#include "effects/KvEffectManager.h"

namespace
{
// The block type the value rules of a reply read: a shunt has none, so its parameter 128 is not the amplifier's level.
TEST(EffectModelLink, ValueRulesReadABlocksTypeAndNoneOfAShunt)
{
    effects::KvEffectManager store;
    const device::EffectModelLink link { store };
    const auto amp = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(kestrel::kBlockTypeAmplifier));
    EXPECT_EQ(link.ValueRuleBlockType(amp), kestrel::kBlockTypeAmplifier);
    EXPECT_EQ(link.ValueRuleBlockType(static_cast<juce::uint16>(effects::kFirstShuntId)), -1);
}
}
