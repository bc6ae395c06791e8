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
    juce::String effectName; // the block's name in the effect-id table
    int channels = 0;
    int slots = 0;
    juce::Rectangle<int> bounds; // in the dialog's unscaled area
};

// The blocks of the dialog: two Cabinets and two IR Players, and two NAM Players when the device has NAM.
std::vector<ExportBlock> ExportBlocks(bool withNam);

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
// locked; a NAM model is ticked when it has data.
ExportRowState DecideExportRow(const bundle::BUNDLE_DATA& bundle, int effectId, int channel, int slot, bool present);

// "To Export: Preset with %d IR%s, %d NAM model%s".
juce::String ExportSummary(int irs, int nams);
// "%0.4d - " of the displayed preset number, then the name.
juce::String PresetNameLine(int displayOffset, int location, const juce::String& name);

// Drops every IR and NAM entry whose row is not ticked; isTicked gets the block's effect id, the channel and
// the slot (0 for NAM entries).
void DropUnticked(bundle::BUNDLE_DATA& bundle, const std::function<bool(int, int, int)>& isTicked);
}
