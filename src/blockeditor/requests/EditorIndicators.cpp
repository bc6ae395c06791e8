/*
 * Stateless rules for the editor's link indicator, for whether its page takes interaction and for
 * when the performance overlay shows.
 */
#include "blockeditor/requests/EditorIndicators.h"
#include "comm/wire/BlockTypeIds.h"

namespace blockeditor::requests
{
bool CanLinkToGlobalBlock(juce::uint16 effectId)
{
    return effectId == kestrel::kEffectIdControllers
           || (effectId >= kestrel::kEffectIdInput1 && effectId <= kestrel::kLastEffectIdNamPlayer);
}

LinkIndicator LinkIndicatorFor(juce::uint16 effectId, juce::int32 number)
{
    LinkIndicator indicator;
    // The default indicator is returned: hidden, off and without text.
    if (!CanLinkToGlobalBlock(effectId) || number < 0)
        return indicator;
    indicator.visible = true;
    indicator.on = number != 0;
    // With 3 the indicator is on and reads "Linked to: G3"; with 0 it stays visible but off.
    indicator.text = number == 0 ? juce::String("(Unlinked)") : juce::String::formatted("Linked to: G%d", number);
    return indicator;
}

bool PageInteractionAllowed(bool performPanelVisible, bool shiftHeld)
{
    return !performPanelVisible || shiftHeld;
}

bool PerformOverlayVisible(juce::uint16 currentBlock, bool performPanelVisible)
{
    return currentBlock != 0 && performPanelVisible;
}
}
