#pragma once
#include "controls/ControlFieldProps.h"
#include "controls/LUMLabelComponent.h"

// A panel painted behind a group of widgets, with up to two caption labels; takes no input.
class LUMControlField : public juce::Component
{
public:
    void SetProperties(const controls::ControlFieldProps& props);

    // The panel as painted now: dimmed while disabled when the field uses alpha.
    controls::PanelProps PanelToPaint() const;

    void enablementChanged() override;
    void paint(juce::Graphics& g) override;

    LUMLabelComponent* GetCaption() const { return m_caption.get(); }
    LUMLabelComponent* GetCaption2() const { return m_caption2.get(); }

    bool useAlpha = false;
    float disabledAlpha = 0.66f;

private:
    void ReplaceCaption(std::unique_ptr<LUMLabelComponent>& caption, const controls::LabelProps& props);

    controls::ControlFieldProps m_props;
    std::unique_ptr<LUMLabelComponent> m_caption, m_caption2;
};
