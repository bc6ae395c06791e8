/*
 * Shows a value bubble while the mouse is over a knob and hides it when the mouse leaves. mouseUp
 * stamps the time of a release on a knob, and mouseEnter compares against that stamp to stay quiet
 * for a while afterwards. Value texts arrive separately through ValueReply and are handed to the
 * bubble.
 */
#include "app/Clock.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "setlists/perform/PerformCtrlsPanel.h"

namespace setlists
{
namespace
{
// The knob the mouse is over: the event's component or the knob holding it (its caption or switch).
LUMRotaryKnob* KnobUnder(const juce::MouseEvent& e)
{
    if (auto* knob = dynamic_cast<LUMRotaryKnob*>(e.eventComponent))
        return knob;
    return e.eventComponent != nullptr ? e.eventComponent->findParentComponentOfClass<LUMRotaryKnob>() : nullptr;
}
}

juce::uint32 PerformCtrlsPanel::NowMs() const
{
    return static_cast<juce::uint32>((m_links.clock != nullptr ? *m_links.clock : app::Clock::System()).NowMs());
}

void PerformCtrlsPanel::mouseEnter(const juce::MouseEvent& e)
{
    auto* knob = KnobUnder(e);
    // The unsigned difference stays right when the millisecond counter wraps.
    if (knob == nullptr || m_bubble == nullptr
        || NowMs() - m_knobMouseUpMs < paramctrl::ParamValueBubble::kQuietAfterMouseUpMs)
        return;
    ShowValueBubble(true, *knob);
}

void PerformCtrlsPanel::mouseExit(const juce::MouseEvent& e)
{
    if (auto* knob = KnobUnder(e); knob != nullptr && m_bubble != nullptr)
        ShowValueBubble(false, *knob);
}

void PerformCtrlsPanel::mouseUp(const juce::MouseEvent& e)
{
    // A release away from a knob sets the stamp to 0, which drops the quiet period of an earlier
    // knob release.
    m_knobMouseUpMs = KnobUnder(e) != nullptr ? NowMs() : 0;
}

// Centred above the tile that hosts the knob.
void PerformCtrlsPanel::ShowValueBubble(bool show, LUMRotaryKnob& knob)
{
    // Callers check m_bubble beforehand; it is dereferenced here without a test.
    if (!show)
    {
        m_bubble->RequestVisibility(false);
        return;
    }
    const auto* tile = knob.findParentComponentOfClass<PerformCtrl>();
    // Without a tile the anchor is an empty rectangle: a bubble of 80 by 20 gets the point (40,
    // 20).
    const auto anchor = tile != nullptr ? tile->getBounds()
                                        : juce::Rectangle<int>(m_bubble->getWidth() / 2, m_bubble->getHeight(), 0, 0);
    m_bubble->ShowForKnob(knob, knob.effectId, anchor);
}

void PerformCtrlsPanel::ValueReply(const comm::ParamValueEntry& reply)
{
    if (m_bubble != nullptr)
        m_bubble->TakeValueText(static_cast<juce::uint16>(reply.effectId), static_cast<juce::uint16>(reply.parameterId),
                                reply.text);
}
}
