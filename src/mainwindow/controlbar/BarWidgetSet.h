#pragma once
#include "controls/PanelProps.h"
#include "controls/ParamWidgetListener.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>
#include <functional>
#include <map>
#include <memory>

class LUMEffectParam;
class LUMPaintedButton;
namespace skin
{
class LUMResizableComponent;
class SkinManager;
}

namespace mainwindow
{
// The look of the bar's confirmation bubble.
struct BubbleStyle
{
    juce::Font font;
    float fontSize = 15.0f;
    juce::Colour textColour { 0xFF000000 };
    juce::Colour backgroundColour { 0xFFFFFFFF };
    int popTimeMs = 2000;
};

// Where the widgets go and whom they report to.
struct BarWidgetWiring
{
    // The bar: the widgets are its children and take its scale.
    juce::Component* bar = nullptr;
    const skin::LUMResizableComponent* scale = nullptr;
    // Bound to the skinned widgets and the scene buttons; hears the arrow buttons' clicks too.
    ParamWidgetListener* params = nullptr;
    juce::Button::Listener* clicks = nullptr;
    const skin::SkinManager* skin = nullptr;
    // Gives some widgets their commands' tooltips; may be null.
    juce::ApplicationCommandTarget* commandTarget = nullptr;
};

// The control bar's widgets, built from the skin section "ControlUnitSkin" by name: the child components, the
// eight scene buttons, and the background, panels and slots the bar paints under them. Message thread only.
class BarWidgetSet
{
public:
    static constexpr int kSceneButtons = 8;
    // Whose widgets a walk builds: every name, or only some (the wide layout's preset and scene fields).
    using NameFilter = std::function<bool(const juce::String&)>;

    explicit BarWidgetSet(const BarWidgetWiring& wiring) : m_wiring(wiring) {}
    ~BarWidgetSet();

    // Builds the section's widgets whose names, with prefix taken off, pass the filter; the others are skipped.
    void WalkSkinSection(const NameFilter& filter, const juce::String& prefix);
    void RemoveWidget(const juce::String& name);

    // Null when the skin has no such widget.
    juce::Component* FindWidget(const juce::String& name) const;
    LUMPaintedButton* GetSceneButton(int index) const;
    // The index of the scene button that is widget; -1 for any other.
    int SceneButtonIndexOf(const LUMEffectParam& widget) const;
    // The skin name of widget; empty for any other widget (a scene button among them).
    juce::String NameOf(const LUMEffectParam& widget) const;
    // The union of the named panels' bounds; empty when none is skinned.
    juce::Rectangle<float> PanelArea(std::initializer_list<const char*> names) const;
    // The background image, then the field panels and the slots.
    void PaintBackground(juce::Graphics& g, float alpha) const;
    const BubbleStyle& GetBubbleStyle() const { return m_bubbleStyle; }
    juce::Colour GetDropColour() const { return m_dropColour; }

private:
    void BuildWidget(const juce::XmlElement& widget, const juce::String& name);
    void CreateFieldReadout(const juce::XmlElement& widget, const juce::String& name);
    void CreateSceneButtons(const juce::XmlElement& widget);
    void AddWidget(const juce::String& name, std::unique_ptr<juce::Component> component, bool visible);
    void SetTooltipFromCommand(juce::Component& widget, int commandId);
    void ReadBubbleStyle(const juce::XmlElement& widget);

    BarWidgetWiring m_wiring;
    BubbleStyle m_bubbleStyle;
    juce::Colour m_dropColour { 0xFFFFFF00 };
    std::unique_ptr<juce::Drawable> m_background;
    std::map<juce::String, controls::PanelProps> m_panels;
    std::map<juce::String, controls::SlotPanelProps> m_slots;
    std::map<juce::String, std::unique_ptr<juce::Component>> m_widgets;
    std::array<std::unique_ptr<LUMPaintedButton>, kSceneButtons> m_sceneButtons;
};
}
