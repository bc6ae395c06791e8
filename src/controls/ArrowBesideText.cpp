/*
 * Places an arrow beside a label by measuring the label's text.
 */
#include "controls/ArrowBesideText.h"
#include <cmath>

namespace controls
{
void StandArrowAfterText(juce::Component& arrow, const juce::Label& text, int furthestX)
{
    constexpr int kGap = 6;
    const auto* parent = arrow.getParentComponent();
    // The label may sit in another parent, so its origin is converted into the arrow's parent's
    // coordinates before anything is added to it.
    const auto origin = parent != nullptr ? parent->getLocalPoint(&text, juce::Point<int>()) : text.getPosition();
    const auto textWidth = (int) std::ceil(text.getFont().getStringWidthFloat(text.getText()));
    const auto textEnd = origin.x + text.getBorderSize().getLeft() + textWidth;
    arrow.setTopLeftPosition(juce::jmin(furthestX, textEnd + kGap),
                             origin.y + (text.getHeight() - arrow.getHeight()) / 2);
}
}
