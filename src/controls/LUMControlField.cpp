/*
 * Shows a skinned panel with two caption labels on top. SetProperties stores the skin's values and
 * rebuilds the captions, and painting derives the colours from the stored panel each time, so the
 * enabled look is not lost by dimming.
 */
#include "controls/LUMControlField.h"
#include "controls/ColourAlpha.h"
#include "controls/LabelBuilder.h"

void LUMControlField::SetProperties(const controls::ControlFieldProps& props)
{
    m_props = props;
    auto& panel = m_props.fieldControl.bounds;
    if (panel.getWidth() == 0.0f)
        panel.setWidth((float) getWidth());
    if (panel.getHeight() == 0.0f)
        panel.setHeight((float) getHeight());
    ReplaceCaption(m_caption, m_props.label);
    ReplaceCaption(m_caption2, m_props.label2);
    setBounds(m_props.bounds);
    useAlpha = m_props.useAlpha;
    disabledAlpha = m_props.disabledAlpha;
    repaint();
}

void LUMControlField::ReplaceCaption(std::unique_ptr<LUMLabelComponent>& caption, const controls::LabelProps& props)
{
    // The unique_ptr owns the label, while addAndMakeVisible only links it as a child. A replaced
    // label removes itself from this component when it is destroyed.
    caption = controls::CreateLabel(props);
    addAndMakeVisible(caption.get());
}

controls::PanelProps LUMControlField::PanelToPaint() const
{
    // This is a copy, so the dimming below leaves the stored colours as they were.
    auto panel = m_props.fieldControl;
    bool enabled = true;
    for (const juce::Component* c = this; c != nullptr && enabled; c = c->getParentComponent())
        enabled = c->isEnabled();
    if (!enabled && useAlpha)
    {
        // A colour left unset stays unset, so dimming never paints a part the skin left out.
        const auto dim = [this](juce::Colour& c) {
            // The alpha is replaced, not multiplied: 0.66 gives 168 whatever the colour had
            // before.
            if (c.getARGB() != 0)
                c = controls::WithAlphaAt(c, disabledAlpha);
        };
        dim(panel.fillColor);
        dim(panel.strokeColor);
        dim(panel.dividerColor);
    }
    return panel;
}

void LUMControlField::enablementChanged()
{
    // Dimming is decided during painting, so a change of state needs a repaint to show.
    if (useAlpha)
        repaint();
}

void LUMControlField::paint(juce::Graphics& g)
{
    controls::PaintSkinPanel(g, PanelToPaint());
}
