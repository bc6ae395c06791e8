#pragma once
#include "device/DeviceRecords.h"

namespace grid
{
// What a block button shows while "Block Information" is on: the upper line holds the short name, with the
// instance number for effect blocks; the lower line the channel letter when the block has several
// channels, then its global block ("C (G5)"). The lower line may be empty.
struct BlockInformationLines
{
    juce::String upper;
    juce::String lower;
};

BlockInformationLines BlockInformationText(const device::BlockStateRecord& state);
}
