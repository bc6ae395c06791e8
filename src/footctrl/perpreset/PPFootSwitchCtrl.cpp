/*
 * Draws one foot switch as a selectable button with its name, ring colour and tap and hold
 * captions. The setters store what paintButton shows and ask for a repaint only when something
 * changed, so they can be called often with the same values.
 */
#include "footctrl/perpreset/PPFootSwitchCtrl.h"

namespace footctrl
{
PPFootSwitchCtrl::PPFootSwitchCtrl(int switchIndex)
    : juce::Button("PP# " + juce::String(switchIndex + 1)), m_switchIndex(switchIndex)
{
    // Together with the radio group, a click selects this switch and clears its siblings under the
    // same parent.
    setClickingTogglesState(true);
    setRadioGroupId(kRadioGroup, juce::dontSendNotification);
    setSize(kWidth, kHeight);
    setWantsKeyboardFocus(true);
}

juce::String PPFootSwitchCtrl::Caption(const juce::String& prefix, const juce::String& category,
                                       const juce::String& function)
{
    // Only two blank parts give no caption; with one blank the comma stays, as in "TAP: Bank, ".
    if (category.trim().isEmpty() && function.trim().isEmpty())
        return {};
    return prefix + category.trim() + ", " + function.trim();
}

void PPFootSwitchCtrl::SetCaptions(const juce::String& tapCategory, const juce::String& tapFunction,
                                   const juce::String& holdCategory, const juce::String& holdFunction)
{
    auto tap = Caption("TAP: ", tapCategory, tapFunction);
    auto hold = Caption("HOLD: ", holdCategory, holdFunction);
    if (tap == m_tapCaption && hold == m_holdCaption)
        return;
    m_tapCaption = std::move(tap);
    m_holdCaption = std::move(hold);
    repaint();
}

void PPFootSwitchCtrl::SetRingColour(juce::Colour colour)
{
    if (colour == m_ringColour)
        return;
    m_ringColour = colour;
    repaint();
}

void PPFootSwitchCtrl::paintButton(juce::Graphics& g, bool over, bool down)
{
    // The inset of 1 leaves room for the outer half of the 2-pixel outline, which would otherwise
    // be clipped.
    const auto area = getLocalBounds().toFloat().reduced(1.0f);
    g.setColour(juce::Colour(0xFF141414));
    g.fillRoundedRectangle(area, 6.0f);
    const bool selected = getToggleState();
    // Selected or pressed wins over hover, so a selected switch keeps its yellow outline under the
    // mouse.
    g.setColour(selected || down ? juce::Colour(0xFFF2D418) : over ? juce::Colours::white : juce::Colour(0xFF444444));
    g.drawRoundedRectangle(area, 6.0f, selected || over || down ? 2.0f : 1.0f);

    g.setFont(juce::Font(15.0f, juce::Font::bold));
    g.setColour(juce::Colour(0xFFA8A8A8));
    g.drawText(getName(), 8, 6, getWidth() - 16, 20, juce::Justification::centredLeft);
    const juce::Rectangle<float> ring(static_cast<float>(getWidth() - 32), 6.0f, 22.0f, 22.0f);
    // A fully transparent colour means no ring is drawn.
    if (!m_ringColour.isTransparent())
    {
        g.setColour(m_ringColour);
        // The 4-pixel stroke is centred on its path, so shrinking by 2 makes its outer edge meet
        // the 22-pixel square.
        g.drawEllipse(ring.reduced(2.0f), 4.0f);
    }
    g.setFont(juce::Font(11.0f));
    g.setColour(juce::Colour(0xFFA1BCCC));
    g.drawFittedText(m_tapCaption, 8, 36, getWidth() - 16, 28, juce::Justification::topLeft, 2);
    g.setColour(juce::Colour(0xFF8A8A8A));
    g.drawFittedText(m_holdCaption, 8, 68, getWidth() - 16, 28, juce::Justification::topLeft, 2);
}
}
