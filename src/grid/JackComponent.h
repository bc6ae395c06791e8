#pragma once
#include "skin/LUMResizableComponent.h"

namespace skin
{
class SkinManager;
}

namespace grid
{
class KvBlockComponent;

// The look of one jack kind ("jackInput", "jackOutput").
struct JackProps
{
    juce::Colour colorNormal, colorToggled, colorMake, colorBreak, colorOver, colorOverToggled;
    const juce::Drawable* image = nullptr; // the skin's, not owned
    const juce::Drawable* imageMakeCable = nullptr;
    const juce::Drawable* imageBreakCable = nullptr;
    juce::String tooltipNormal, tooltipSelected, tooltipMakeCable, tooltipBreakCable;
    int jackWidth = 0, jackHeight = 0, imageX = 0, imageY = 0;
    float radius = 0.0f;
};

void ReadJackProps(const skin::SkinManager* skin, const juce::XmlElement* element, JackProps& props);

// The input jack (left of a block) or output jack (right of it): clicked to make or break cables.
class JackComponent : public juce::Button, public skin::LUMResizableComponent
{
public:
    JackComponent(KvBlockComponent* owner, bool isInput);

    void SetJackProps(const JackProps& props);
    void paintButton(juce::Graphics& g, bool mouseOver, bool down) override;
    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;

    KvBlockComponent* GetOwner() const { return m_owner; }
    bool IsInput() const { return m_isInput; }

    bool offered = false;
    bool breakMode = false;
    bool shown = false;

private:
    KvBlockComponent* m_owner;
    bool m_isInput;
    JackProps m_props;
    std::unique_ptr<juce::Drawable> m_jackImage, m_makeImage, m_breakImage;
};
}
