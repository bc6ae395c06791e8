#pragma once
#include "effects/layouts/EditorControl.h"
#include <functional>
#include <memory>
#include <vector>

namespace blockeditor
{
// The six pages of the MIDI/Remote panel.
enum RemotePageIndex : int
{
    RemoteBypass = 0,
    RemoteChannel = 1,
    RemoteExternal = 2,
    RemoteLooper = 3,
    RemoteOther = 4,
    RemoteMapping = 5,
    RemotePageCount = 6
};

// A block that may get a bypass or a channel row.
struct RemoteBlock
{
    int effectId = 0;
    juce::String name;
    int channels = 0;
    bool bypass = false;
};

// One item of a remote page: a Global-block control at an exact place on the page.
struct RemoteItem
{
    int page = 0;
    std::unique_ptr<effects::KvEditorControl> record;
    // A drop-down of this item takes typed numbers (at most four digits) instead of a list.
    bool numericEntry = false;
};

// The blocks of ids 37 to 209 that the device offers, in natural, case-insensitive name order (equal names
// keep id order). Bypass rows exist only on model 16 and never for the mixers, analyzers, feedback sends and
// the MIDI block.
std::vector<RemoteBlock> CollectRemoteBlocks(int modelByte, const std::function<bool(int)>& isAvailable,
                                             const std::function<juce::String(int)>& nameOf);

// Every item of the six pages, page by page in build order.
std::vector<RemoteItem> BuildRemoteItems(const std::vector<RemoteBlock>& blocks);
}
