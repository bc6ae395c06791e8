/*
 * Overwrites one channel, or all of them, in a block's flat value list with a channel taken from
 * another list. Channels lie one after another, so a channel number times a run length gives an
 * offset, and each run is checked against its list before it is copied.
 */
#include "device/jobs/ChannelMerge.h"
#include <algorithm>

namespace device::jobs
{
namespace
{
bool Fits(size_t first, size_t count, size_t size)
{
    // Subtracting after the first test cannot wrap, whereas first + count could. With first 10,
    // count 5 and size 12, only 2 places remain, so the run does not fit.
    return first <= size && count <= size - first;
}
}

bool MergeChannelValues(const ChannelMergeInput& in, std::vector<uint32_t>& destination)
{
    if (in.source == nullptr || in.paramCount < 1 || in.sourceChannel < 0 || in.destinationChannel < -1)
        return false;
    const auto& source = *in.source;
    const auto params = static_cast<size_t>(in.paramCount);
    const auto sourceChannel = static_cast<size_t>(in.sourceChannel);
    if (in.channelCount < 1)
    {
        // A block without channels: one run of P values.
        if (in.destinationChannel < 0 || !Fits(sourceChannel * params, params, source.size())
            || !Fits(params * static_cast<size_t>(in.destinationChannel), params, destination.size()))
            return false;
        std::copy_n(source.begin() + static_cast<long>(sourceChannel * params), params,
                    destination.begin() + static_cast<long>(params * static_cast<size_t>(in.destinationChannel)));
        return true;
    }
    const auto channels = static_cast<size_t>(in.channelCount);
    // The run length comes from the stored list: 400 values in 4 channels give 100, and channel 2
    // starts at 200.
    const size_t per = source.size() / channels;
    if (per == 0 || sourceChannel >= channels || in.destinationChannel >= in.channelCount)
        return false;
    const auto from = source.begin() + static_cast<long>(sourceChannel * per);
    if (in.destinationChannel < 0)
    {
        std::vector<uint32_t> all;
        all.reserve(per * channels);
        for (size_t c = 0; c < channels; ++c)
            all.insert(all.end(), from, from + static_cast<long>(per));
        // The list is replaced whole, so its new length follows the source, not its former size.
        destination = std::move(all);
        return true;
    }
    // The shorter of the two run lengths is copied; with 100 stored values and 90 parameters,
    // channel 1 receives 90 values from index 90 on.
    const size_t count = std::min(per, params);
    const size_t at = params * static_cast<size_t>(in.destinationChannel);
    if (!Fits(at, count, destination.size()))
        return false;
    std::copy_n(from, count, destination.begin() + static_cast<long>(at));
    return true;
}
}
