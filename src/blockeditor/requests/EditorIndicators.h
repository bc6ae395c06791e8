#pragma once
#include <juce_core/juce_core.h>

namespace blockeditor::requests
{
// The block editor's global-block link indicator for the block shown.
struct LinkIndicator
{
    bool visible = false;
    juce::String text;
    bool on = false; // linked to a global block
};

// Blocks that can follow a global block: 2 and 37 to 209. number is the block state's global-block number:
// below 0 hides the indicator, 0 is "(Unlinked)", n is "Linked to: Gn".
bool CanLinkToGlobalBlock(juce::uint16 effectId);
LinkIndicator LinkIndicatorFor(juce::uint16 effectId, juce::int32 number);

// While the performance-controls panel is shown, the page's controls take no interaction unless Shift is
// held; the performance overlay shows only over a shown block.
bool PageInteractionAllowed(bool performPanelVisible, bool shiftHeld);
bool PerformOverlayVisible(juce::uint16 currentBlock, bool performPanelVisible);
}
