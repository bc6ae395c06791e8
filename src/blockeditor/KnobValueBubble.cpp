/*
 * Decides when a single skin-styled bubble may appear over a knob. Create comes first; without a
 * bubble the other calls do nothing, except that Released still records its time, which the next
 * MouseEnter reads.
 */
#include "blockeditor/KnobValueBubble.h"
#include "skin/SkinManager.h"

namespace blockeditor
{
void KnobValueBubble::Create(const skin::SkinManager* skin, juce::Component& parent)
{
    const auto* section = skin != nullptr ? skin->FindSection("ParamValueBubble") : nullptr;
    paramctrl::SkinFontSet style;
    paramctrl::ReadParamValueBubbleProps(skin, section, style);
    m_bubble = paramctrl::CreateParamValueBubble(style);
    if (m_bubble != nullptr)
    {
        m_bubble->setVisible(false);
        parent.addChildComponent(*m_bubble);
    }
}

void KnobValueBubble::MouseEnter(LUMEffectParam* control, juce::Component& parent, juce::uint16 defaultEffectId,
                                 juce::uint32 nowMs)
{
    auto* knob = IsWidgetKind(control, ParamWidgetKind::Knob) ? control->AsComponent() : nullptr;
    // The unsigned difference keeps the quiet time right across a wrap of the millisecond counter.
    if (knob == nullptr || m_bubble == nullptr
        || nowMs - m_lastKnobMouseUpMs < paramctrl::ParamValueBubble::kQuietAfterMouseUpMs)
        return;
    m_bubble->setAlwaysOnTop(true);
    // The knob's bounds are relative to its own parent; they are converted to the component that
    // holds the bubble.
    m_bubble->ShowForKnob(*control, control->effectId != 0 ? control->effectId : defaultEffectId,
                          parent.getLocalArea(knob->getParentComponent(), knob->getBounds()));
}

void KnobValueBubble::MouseExit(LUMEffectParam* control)
{
    if (m_bubble != nullptr && IsWidgetKind(control, ParamWidgetKind::Knob))
        m_bubble->RequestVisibility(false);
}

void KnobValueBubble::Released(const LUMEffectParam& control, juce::uint32 nowMs)
{
    // Letting go of another kind of control stores 0, which ends a quiet time left by an earlier
    // knob.
    m_lastKnobMouseUpMs = IsWidgetKind(&control, ParamWidgetKind::Knob) ? nowMs : 0;
}

void KnobValueBubble::Hide()
{
    if (m_bubble != nullptr)
        m_bubble->setVisible(false);
}

void KnobValueBubble::TakeValueText(juce::uint16 effectId, juce::uint16 paramId, const juce::String& text)
{
    if (m_bubble != nullptr)
        m_bubble->TakeValueText(effectId, paramId, text);
}
}
