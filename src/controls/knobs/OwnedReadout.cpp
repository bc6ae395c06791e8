/*
 * Owns the optional readout of a knob or slider and relays the owner's edits, text and state
 * changes to it. Reset installs, swaps or, given null, removes the readout, and later calls act on
 * whatever it left in place. With none, the queries answer false, 0 or empty text.
 */
#include "controls/knobs/OwnedReadout.h"

namespace controls
{
void OwnedReadout::Reset(std::unique_ptr<KestrelReadout> readout)
{
    if (m_readout != nullptr)
    {
        // Done while the listener is still bound, so anything posted as the editor closes can
        // still reach the owner.
        CancelEdit();
        m_readout->BindListener(nullptr);
        m_host.removeChildComponent(m_readout.get());
    }
    // Destroys the old readout, so it has to be unbound and out of the host by now.
    m_readout = std::move(readout);
    if (m_readout == nullptr)
        return;
    m_readout->BindListener(&m_listener);
    m_readout->setVisible(!m_readout->editOnly);
    m_host.addChildComponent(*m_readout);
}

void OwnedReadout::CancelEdit()
{
    if (m_readout != nullptr)
        m_readout->HideEditor();
}

bool OwnedReadout::IsEditing() const
{
    return m_readout != nullptr && m_readout->IsEditing();
}

float OwnedReadout::Number() const
{
    return m_readout != nullptr ? m_readout->GetValue() : 0.0f;
}

juce::String OwnedReadout::Text() const
{
    return m_readout != nullptr ? m_readout->GetText() : juce::String();
}

void OwnedReadout::SetText(const juce::String& text)
{
    if (m_readout != nullptr)
        m_readout->SetText(text);
}

void OwnedReadout::OpenEditor(bool showEditOnly)
{
    if (m_readout == nullptr)
        return;
    if (showEditOnly && m_readout->editOnly)
        m_readout->setVisible(true);
    m_readout->ShowEditor();
}

void OwnedReadout::UnitChanged(const juce::String& unit)
{
    if (m_readout == nullptr)
        return;
    m_readout->SetUnitText(unit);
    m_readout->unitPresent = unit.isNotEmpty();
}

void OwnedReadout::RangeChanged(const LUMEffectParam& owner)
{
    if (m_readout == nullptr)
        return;
    auto& entry = m_readout->numericEntry;
    entry.rangeCheck = true;
    entry.allowDecimal = true;
    entry.allowSign = true;
    entry.clamp = owner.range.stale != 0; // the binding's range-valid flag
    entry.minimum = owner.range.minimum;
    entry.maximum = owner.range.maximum;
}

void OwnedReadout::EditableChanged(uint8_t editable)
{
    // An equal value returns early, which keeps OnEditableChanged to real changes.
    if (m_readout == nullptr || m_readout->editable == editable)
        return;
    m_readout->editable = editable;
    m_readout->OnEditableChanged();
}

void OwnedReadout::ApplyScale(double scale, bool apply)
{
    if (m_readout == nullptr)
        return;
    m_readout->m_scale = scale;
    m_readout->ApplyScale(apply);
}

void OwnedReadout::UpdateAccessibleTitle(LUMEffectParam& owner) const
{
    // Without a readout the value text becomes empty and the tooltip is still updated; the
    // qualified call bypasses any override in a class derived from LUMEffectParam.
    owner.valueText = Text();
    owner.LUMEffectParam::UpdateTooltip();
}
}
