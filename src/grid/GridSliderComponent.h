#pragma once
#include "skin/LUMResizableComponent.h"

namespace grid
{
class GridSliderComponent;

// One handle of a row or column selector: dragged along the strip, it slides home on release.
class GridSliderButton : public juce::DrawableButton, public skin::LUMResizableComponent
{
public:
    GridSliderButton(GridSliderComponent* owner, int index, bool isRow);

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void SetDropTarget(bool isTarget);

    GridSliderComponent* owner;
    int startIndex;
    int currentIndex;
    bool isRow;
    bool dragging = false;
    bool isDropTarget = false;

private:
    juce::ComponentDragger m_dragger;
};

// The strip of handles under the grid (one per column) or at its left (one per row).
class GridSliderComponent : public juce::Component, public skin::LUMResizableComponent
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void SelectorDragStarted(GridSliderButton* button) = 0;
        virtual void SelectorDragged(GridSliderButton* button) = 0;
        virtual void SelectorDragEnded(GridSliderButton* button) = 0;
    };

    GridSliderComponent(bool isRow, const juce::String& tooltip);
    ~GridSliderComponent() override;

    // Copies of the handle's drawable (normal and pressed look), placed at handleBounds.
    void SetButtonImages(std::unique_ptr<juce::Drawable> normal, std::unique_ptr<juce::Drawable> pressed,
                         juce::Rectangle<int> handleBounds);
    void SetSlotPositions(const juce::Array<juce::Rectangle<int>>& slots);
    juce::Rectangle<int> HomeRectangle(int index) const;
    // The first slot either edge of a handle at position lies in, or -1.
    int FindLandingSlot(juce::Point<int> position) const;
    void ApplyScale(bool applyTransform) override;

    void addListener(Listener* listener) { m_listeners.add(listener); }
    void removeListener(Listener* listener) { m_listeners.remove(listener); }
    juce::ListenerList<Listener>& GetListeners() { return m_listeners; }

    bool IsRow() const { return m_isRow; }
    GridSliderButton* GetButton(int index) const { return m_buttons[index]; }
    int GetNumButtons() const { return m_buttons.size(); }

private:
    juce::ListenerList<Listener> m_listeners;
    std::unique_ptr<juce::Drawable> m_buttonImage, m_pressedImage;
    juce::Rectangle<int> m_handleBounds;
    bool m_isRow;
    juce::String m_tooltip;
    juce::Array<juce::Rectangle<int>> m_slotRects;
    juce::OwnedArray<GridSliderButton> m_buttons;
};
}
