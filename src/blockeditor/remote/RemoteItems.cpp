/*
 * Turns the device's blocks into the flat list of controls that fills the remote pages.
 * CollectRemoteBlocks filters the block ids, notes which rows each block earns and sorts by name;
 * BuildRemoteItems then walks that list once and appends the fixed rows that need no block. Every
 * item goes through Add, which fills a record for the Global block at an exact position. A row's
 * parameter id is mostly a base plus an index or effect id, so the bases and the loop bounds
 * belong together.
 */
#include "blockeditor/remote/RemoteItems.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"
#include <algorithm>

namespace blockeditor
{
namespace remoteitems
{
constexpr int kSliderExpert = 16;
constexpr int kDropdownExpert = 62;
constexpr int kDropdownExpertSmall = 63;
constexpr int kSectionLabel = 72;
constexpr int kLabelBold = 73;
constexpr int kLabelExpertHeader = 78;
constexpr int kRowStep = 26;

// Each range includes both of its end ids, and the MIDI block is a single id.
bool HasNoBypassRow(int effectId)
{
    return (effectId >= kestrel::kFirstEffectIdMixer && effectId <= kestrel::kLastEffectIdMixer)
           || (effectId >= kestrel::kFirstEffectIdRealtimeAnalyzer
               && effectId <= kestrel::kLastEffectIdRealtimeAnalyzer)
           || (effectId >= kestrel::kFirstEffectIdFeedbackSend && effectId <= kestrel::kLastEffectIdFeedbackSend)
           || effectId == kestrel::kEffectIdSceneMidi;
}

int ChannelCountOf(int effectId)
{
    // A type above 60 is looked up as type 0. A type without an info entry yields 0 channels,
    // which later means no channel row, since that needs at least two.
    auto type = effects::EffectIdToBlockType(static_cast<std::uint32_t>(effectId));
    if (type > 60)
        type = 0;
    const auto* info = effects::FindBlockTypeInfo(type);
    return info != nullptr ? info->channels : 0;
}

// Adds an item; a parameter id of -1 means none.
void Add(std::vector<RemoteItem>& items, int page, const juce::String& name, int kind, int paramId, int x, int y,
         bool numeric = false)
{
    // Headings pass -1: their record then has hasParameterId false and kNoParameter as its id, so
    // -1 never reaches the 16-bit cast.
    RemoteItem item;
    item.page = page;
    item.numericEntry = numeric;
    item.record = std::make_unique<effects::KvEditorControl>();
    auto& r = *item.record;
    r.name = name;
    r.hasEffectId = true;
    r.effectId = kestrel::kEffectIdGlobal;
    r.hasParameterId = paramId >= 0;
    r.parameterId = paramId >= 0 ? static_cast<std::uint16_t>(paramId) : effects::kNoParameter;
    r.kind = kind;
    r.hasExactPosition = true;
    r.exactX = x;
    r.exactY = y;
    items.push_back(std::move(item));
}
}

std::vector<RemoteBlock> CollectRemoteBlocks(int modelByte, const std::function<bool(int)>& isAvailable,
                                             const std::function<juce::String(int)>& nameOf)
{
    std::vector<RemoteBlock> blocks;
    for (int id = 37; id <= 209; ++id)
    {
        if (!isAvailable(id))
            continue;
        RemoteBlock block;
        block.effectId = id;
        block.name = nameOf(id);
        block.channels = remoteitems::ChannelCountOf(id);
        // On another model every block gets bypass false, so the bypass page receives no rows at
        // all.
        block.bypass = modelByte == comm::MODEL_KESTREL && !remoteitems::HasNoBypassRow(id);
        blocks.push_back(block);
    }
    // Blocks were appended by rising id, so a stable sort is what keeps equal names in id order.
    // Natural comparison puts "Delay 2" before "Delay 10".
    std::stable_sort(blocks.begin(), blocks.end(), [](const RemoteBlock& a, const RemoteBlock& b) {
        return a.name.compareNatural(b.name, false) < 0;
    });
    return blocks;
}

std::vector<RemoteItem> BuildRemoteItems(const std::vector<RemoteBlock>& blocks)
{
    using namespace remoteitems;
    std::vector<RemoteItem> items;
    // Each page keeps its own y, so a block that lacks one of the two rows leaves no gap there. If
    // the first block has only a bypass row and the second has both, the bypass rows sit at 10 and
    // 36 and the channel row at 10.
    int bypassY = 10;
    int channelY = 10;
    for (const auto& block : blocks)
    {
        if (block.bypass)
        {
            // Ids 37 to 209 give bypass parameters 171 to 343 and, with the base 390 below,
            // channel parameters 427 to 599, so the two sets never meet.
            Add(items, RemoteBypass, block.name, kDropdownExpert, 134 + block.effectId, 10, bypassY);
            bypassY += kRowStep;
        }
        if (block.channels >= 2)
        {
            Add(items, RemoteChannel, block.name, kDropdownExpert, 390 + block.effectId, 10, channelY);
            channelY += kRowStep;
        }
    }

    Add(items, RemoteMapping, "PC Mapping", kDropdownExpert, 97, 10, 10);
    Add(items, RemoteMapping, {}, kSectionLabel, -1, 10, 38);
    // Must directly follow the Add of the section label, because back() is whichever item was
    // added last.
    items.back().record->sectionLabelPixelCount = 405;
    for (int i = 0; i < 128; ++i)
    {
        // Row 0 has its label at y 66 and its drop-downs 3 pixels lower, at 69; row 127 has them
        // at 3622 and 3625. Its parameters are 773 and 901, so the preset ids end just before the
        // scene ids begin at 774.
        Add(items, RemoteMapping, "PC " + juce::String(i), kLabelBold, -1, 10, 66 + 28 * i);
        Add(items, RemoteMapping, "To Preset", kDropdownExpertSmall, 646 + i, 70, 69 + 28 * i, true);
        Add(items, RemoteMapping, "To Scene", kDropdownExpertSmall, 774 + i, 234, 69 + 28 * i);
    }

    // From here y holds the place of the last row added and is advanced inside the call. The
    // heading is at 10, controls 1 to 16 at 36 to 426, the second heading at 452 and the sliders
    // at 478 to 868.
    int y = 10;
    Add(items, RemoteExternal, "EXTERNAL CONTROL", kLabelExpertHeader, -1, 10, y);
    for (int n = 1; n <= 16; ++n)
        Add(items, RemoteExternal, "External Control " + juce::String(n), kDropdownExpert, 1301 + n, 10, y += kRowStep);
    Add(items, RemoteExternal, "INITIAL VALUE", kLabelExpertHeader, -1, 10, y += kRowStep);
    for (int n = 1; n <= 16; ++n)
        Add(items, RemoteExternal, "External Control " + juce::String(n), kSliderExpert, 1317 + n, 10, y += kRowStep);

    static const std::pair<const char*, int> looper[] = { { "Record", 1286 },         { "Play", 1287 },
                                                          { "Undo", 1288 },           { "Once", 1289 },
                                                          { "Reverse", 1290 },        { "Stop", 1291 },
                                                          { "Full/Half Speed", 1292 } };
    y = 10;
    for (const auto& [label, paramId] : looper)
    {
        Add(items, RemoteLooper, label, kDropdownExpert, paramId, 10, y);
        y += kRowStep;
    }

    static const std::pair<const char*, int> other[] = {
        { "Tempo Tap", 88 },
        { "Metronome", 14656 },
        { "Tune", 89 },
        { "Tuner on Heel Down", 8456 },
        { "PRESET/SCENE", -1 },
        { "Preset Increment", 115 },
        { "Preset Decrement", 116 },
        { "Preset Inc/Dec Start", 117 },
        { "Preset Inc/Dec End", 118 },
        { "Scene Select", 90 },
        { "Scene Increment", 91 },
        { "Scene Decrement", 92 },
        { "I/O", -1 },
        { "Input 1 Volume", 80 },
        { "Input 2 Volume", 81 },
        { "Input 3 Volume", 82 },
        { "Input 4 Volume", 83 },
        { "Output 1 Volume", 84 },
        { "Output 2 Volume", 85 },
        { "Output 3 Volume", 86 },
        { "Output 4 Volume", 87 },
        { "Output 1 Volume Incr", 94 },
        { "Output 1 Volume Decr", 95 },
        { "Output 2 Volume Incr", 7113 },
        { "Output 2 Volume Decr", 7114 },
    };
    y = 10;
    for (const auto& [label, paramId] : other)
    {
        // A negative id in the table marks a heading, which still takes up a full row. Only the
        // two range ends, 117 and 118, take typed numbers.
        Add(items, RemoteOther, label, paramId < 0 ? kLabelExpertHeader : kDropdownExpert, paramId, 10, y,
            paramId == 117 || paramId == 118);
        y += kRowStep;
    }
    return items;
}
}
