#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <map>
#include <memory>
#include <vector>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// The transfer window's widgets as the skin section "PakrunDialog" lays them out, and the backdrop they stand on:
// the background drawing, the circles, the progress field and the version line of the footer. The widgets are
// children of the window; this keeps them and finds them by their skin names. Message thread only.
class PakrunSkinWidgets
{
public:
    // progress is the value the progress bar shows; it must outlive the widgets.
    PakrunSkinWidgets(juce::Component& window, const skin::SkinManager* skin, double& progress);

    // Builds the widgets and reads the styles of the section; nothing without it.
    void Build();
    // The widget of that skin name, or null.
    juce::Component* Find(const juce::String& name) const;
    template <typename T>
    T* Get(const juce::String& name) const
    {
        return dynamic_cast<T*>(Find(name));
    }

    // Places the footer's link after the version line, in the line's font.
    void PlaceFooterLink();
    // The version line greys out with the footer's link.
    void RepaintFooter();
    void PaintBackdrop(juce::Graphics& g) const;
    // The frame that shows where a file held over the window lands: its box washed in the frame colour, edged
    // with dashes in the full colour. Nothing without a "dropTarget" box.
    void PaintDropTarget(juce::Graphics& g) const;
    // While a panel covers the area, the widgets inside it are hidden (and the circles and the progress field
    // are not painted); uncovered, the widgets hidden for it show again.
    void SetCovered(const juce::Rectangle<int>& area, bool covered);

    juce::Colour GetConnectedColour() const { return m_connectedColour; }
    juce::Colour GetAlertColour() const { return m_alertColour; }
    float GetDisabledDropdownAlpha() const { return m_disabledDropdownAlpha; }

private:
    struct DropTargetFrame
    {
        juce::Rectangle<int> box;
        juce::Colour colour { 0xff7e90f9 };
        float radius = 8.0f, fillAlpha = 0.08f, stroke = 2.0f, dash = 6.0f, gap = 4.0f;
    };
    struct Circle
    {
        juce::Colour colour;
        juce::Rectangle<float> bounds;
    };

    void BuildWidget(const juce::XmlElement& widget);
    std::unique_ptr<juce::Component> BuildDelaySlider(const juce::XmlElement& widget);
    juce::Font WidgetFont(const juce::XmlElement& widget) const;
    void ReadStyle(const juce::XmlElement& style);

    juce::Component& m_window;
    const skin::SkinManager* m_skin;
    double& m_progress;
    // The window's backdrop, painted under every widget.
    std::unique_ptr<juce::Drawable> m_background;
    // Widgets by their skin names, in the skin's order.
    std::vector<std::unique_ptr<juce::Component>> m_widgets;
    std::map<juce::String, juce::Component*> m_widgetsByName;
    // Style values of the skin section.
    juce::Colour m_disabledDropdownText { 0xff8c8c8c };
    float m_disabledDropdownAlpha = 0.35f;
    juce::Colour m_connectedColour { 0xffaaaaaa }, m_alertColour { 0xfff47125 };
    juce::Colour m_fieldColour { 0xff0c0c0c };
    float m_fieldRadius = 3.0f;
    juce::Rectangle<float> m_fieldBounds;
    juce::String m_footerText;
    juce::Colour m_footerColour { 0xff8c8c8c };
    juce::Rectangle<int> m_footerBounds;
    juce::Font m_footerFont;
    std::vector<Circle> m_circles;
    DropTargetFrame m_dropTarget;
    bool m_covered = false;
    std::vector<juce::Component::SafePointer<juce::Component>> m_hiddenForCover;
};
}
