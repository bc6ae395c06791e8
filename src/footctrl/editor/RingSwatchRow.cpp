/*
 * Lays out a row of colour buttons from one skin entry and marks the one matching the device's
 * value. Create must run before Refresh has anything to mark, and clicks go to the caller's
 * callback without changing the pressed state here.
 */
#include "footctrl/editor/RingSwatchRow.h"
#include "footctrl/editor/FunctionRows.h"
#include "footctrl/perpreset/RingSwatch.h"

namespace footctrl
{
namespace
{
constexpr int kRowSwatchStep = 46;
const char* const kSwatchNames[] = { "Default", "Red",   "Orange", "Yellow", "Green",        "Blue", "Cyan",
                                     "Purple",  "White", "Pink",   "Teal",   "Yellow-Green", "Off" };
}

void RingSwatchRow::Create(const juce::XmlElement& entry, juce::Component& owner,
                           const std::function<void(int)>& choose)
{
    const auto first = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    // Swatches are added in colour order from 0, so a swatch's index in the vector is its colour
    // number; Refresh and GetRingSwatch depend on that.
    for (int colour = kRingDefault; colour <= kRingOff; ++colour)
    {
        auto swatch = std::make_unique<RingSwatch>(colour, kSwatchNames[colour]);
        // Default and Off are two slots wide, gap included. Default fills slots 0 and 1, so colour
        // 1 starts at slot 2 and Off at slot 13. With a first width of 40, a wide swatch is 80 + 6
        // = 86.
        const int wide = colour == kRingDefault || colour == kRingOff ? 2 : 1;
        const int slot = colour == kRingDefault ? 0 : colour + 1;
        swatch->setBounds(first.getX() + kRowSwatchStep * slot, first.getY(),
                          first.getWidth() * wide + (wide - 1) * (kRowSwatchStep - first.getWidth()),
                          first.getHeight());
        swatch->onClick = [choose, colour] { choose(colour); };
        swatch->setComponentID("fc.swatch." + juce::String(colour));
        owner.addAndMakeVisible(*swatch);
        m_swatches.push_back(std::move(swatch));
    }
}

void RingSwatchRow::Refresh(const TrackedValue& ring)
{
    // Before the first reply no swatch is pressed, not even Default. Notifications are off so that
    // showing a value doesn't act like a pick.
    for (size_t colour = 0; colour < m_swatches.size(); ++colour)
        m_swatches[colour]->setToggleState(ring.replyCount > 0 && ring.value == static_cast<int>(colour),
                                           juce::dontSendNotification);
}

juce::Button* RingSwatchRow::GetRingSwatch(int colour) const
{
    // Null for a number out of range, and for every number before Create.
    return juce::isPositiveAndBelow(colour, static_cast<int>(m_swatches.size()))
               ? m_swatches[static_cast<size_t>(colour)].get()
               : nullptr;
}
}
