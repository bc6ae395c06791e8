/*
 * Checks the merge of one stored channel into a block's values as plain arithmetic, without a
 * device. A refused merge must leave the destination as it was.
 */
#include "device/jobs/ChannelMerge.h"
#include <gtest/gtest.h>
#include <numeric>

using namespace device::jobs;

TEST(ChannelMerge, MergesOrRefusesByChannelAndSize)
{
    std::vector<uint32_t> source(12);
    std::iota(source.begin(), source.end(), 100u); // 3 channels of 4 values
    const std::vector<uint32_t> destination(12, 0);
    const struct
    {
        const char* what;
        // The numbers are source channel, channel count, values per channel and destination
        // channel, with -1 for all channels. Both offsets are channel times values per channel:
        // with 2 values, destination channel 2 starts at index 4. A count of 0 skips the channel
        // checks but leaves -1 nothing to fill. Eight values at channel 2 would start at 16, past
        // the 12 available.
        ChannelMergeInput in;
        bool merged;
        std::vector<uint32_t> result;
    } cases[] = {
        { "one channel", { &source, 2, 3, 4, 1 }, true, { 0, 0, 0, 0, 108, 109, 110, 111, 0, 0, 0, 0 } },
        { "every channel",
          { &source, 1, 3, 4, -1 },
          true,
          { 104, 105, 106, 107, 104, 105, 106, 107, 104, 105, 106, 107 } },
        { "fewer parameters than stored", { &source, 0, 3, 2, 2 }, true, { 0, 0, 0, 0, 100, 101, 0, 0, 0, 0, 0, 0 } },
        { "no channels", { &source, 1, 0, 4, 2 }, true, { 0, 0, 0, 0, 0, 0, 0, 0, 104, 105, 106, 107 } },
        { "no channels, every channel", { &source, 0, 0, 4, -1 }, false, destination },
        { "destination channel beyond", { &source, 0, 3, 4, 3 }, false, destination },
        { "source channel beyond", { &source, 3, 3, 4, 0 }, false, destination },
        { "run past the destination", { &source, 0, 3, 8, 2 }, false, destination },
        { "no parameters", { &source, 0, 3, 0, 0 }, false, destination },
        { "no source", { nullptr, 0, 3, 4, 0 }, false, destination },
    };
    for (const auto& c : cases)
    {
        auto result = destination;
        EXPECT_EQ(MergeChannelValues(c.in, result), c.merged) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}
