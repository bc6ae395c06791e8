#include "device/BlockInsertRule.h"
#include <gtest/gtest.h>

namespace
{
struct InsertCase
{
    juce::uint16 effectId;
    juce::Array<juce::uint16> present;
    bool namSupported;
    bool allowed;
};

TEST(BlockInsertRule, AmpAndNamLimits)
{
    const InsertCase cases[] = {
        { 206, { 58, 59 }, true, false }, // NAM next to both amps
        { 59, { 58, 206 }, true, false }, // second amp next to a NAM
        { 206, { 206, 207 }, true, false }, // third NAM
        { 58, { 58, 59 }, true, false }, // third amp
        { 206, { 58 }, true, true }, // one amp, one NAM
        { 207, { 206 }, true, true }, // two NAMs
        { 59, { 58 }, true, true }, // two amps, no NAM
        { 12, { 58, 59, 206, 207 }, true, true }, // any other block
        { 206, { 58, 59 }, false, true }, // no NAM support: no limit
    };
    for (const auto& c : cases)
        EXPECT_EQ(device::CanInsertBlockWith(c.effectId, c.present, c.namSupported), c.allowed) << c.effectId;
}
}
