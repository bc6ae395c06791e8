#pragma once
#include "bundle/BundleRecords.h"
#include <juce_graphics/juce_graphics.h>
#include <functional>
#include <vector>

namespace bundleui
{
// One framed block of the export dialog: a Cabinet, IR Player or NAM Player with one row per channel and IR slot.
struct ExportBlock
{
    juce::String title;
    juce::uint32 effectId = 0xFFFFFFFFu; // from its name in the effect-id table; never present when unknown
    int channels = 0;
    int slots = 0;
    int rowHeight = 0;
    int channelSpacing = 0; // extra room above each channel after the first
    juce::Rectangle<int> bounds; // from the dialog's top-left corner
};

// The "Block" elements of an export skin section in document order; a block without "rowHeight" takes
// defaultRowHeight.
std::vector<ExportBlock> ReadExportBlocks(const juce::XmlElement& section, int defaultRowHeight);

// The effect id of a name of the effect-id table ("ID_CAB1" is 62); 0xFFFFFFFF for a name not in it.
juce::uint32 EffectIdOfName(const juce::String& name);
// The name of an effect id in the table; empty for an id not in it.
juce::String EffectNameOfId(int effectId);

// What one row shows and allows.
struct ExportRowState
{
    juce::String text;
    bool ticked = false;
    bool enabled = false;
    bool locked = false; // an item that cannot be exported: shown with a lock instead of a box
};

// The row of channel and slot of a block (slot 0 for a NAM Player): present says whether the preset's grid
// holds the block. An IR with data starts ticked unless its companion value is 1; an IR without data is
// locked; a NAM model is ticked when it has data. An IR that an earlier row of the block (by channel, then slot)
// holds too reads "Same IR as A1" instead of its name again.
// Unprefixed, the text leaves out the channel and slot ("A1: ") that a layout with row labels shows apart.
ExportRowState DecideExportRow(const bundle::BUNDLE_DATA& bundle, int effectId, int channel, int slot, bool present,
                               bool prefixed = true);

// "To Export: Preset with %d IR%s, %d NAM model%s".
juce::String ExportSummary(int irs, int nams);
// The displayed preset number, as wide as the device's list of presetCount numbers it (three digits when the count
// is unknown), " - ", then the name.
juce::String PresetNameLine(int displayOffset, int location, int presetCount, const juce::String& name);

// Drops every IR and NAM entry whose row is not ticked; isTicked gets the block's effect id, the channel and
// the slot (0 for NAM entries).
void DropUnticked(bundle::BUNDLE_DATA& bundle, const std::function<bool(int, int, int)>& isTicked);
}
