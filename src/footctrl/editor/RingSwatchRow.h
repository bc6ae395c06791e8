#pragma once
#include "footctrl/editor/TrackedValue.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include <vector>

namespace footctrl
{
// The layout editor's ring colour swatches: Default, the eleven colours and Off, in the order a player reads them;
// the current switch's colour shows pressed.
class RingSwatchRow
{
public:
    // From the skin entry of the first swatch; a click chooses its colour (0 Default .. 12 Off).
    void Create(const juce::XmlElement& entry, juce::Component& owner, const std::function<void(int)>& choose);
    void Refresh(const TrackedValue& ringColour);
    juce::Button* GetRingSwatch(int colour) const;
    const std::vector<std::unique_ptr<juce::Button>>& Swatches() const { return m_swatches; }

private:
    std::vector<std::unique_ptr<juce::Button>> m_swatches;
};
}
