/*
 * Runs the strips of handles with which rows and columns are dragged. The strip owns one button
 * per slot and knows the geometry; each button follows the mouse, asks the strip which slot it has
 * reached and marks that slot's button as drop target. Start, movement and end of a drag go to the
 * strip's listeners, which read startIndex and currentIndex from the button. On release the handle
 * returns to its own slot: the strip itself moves no row or column. Images and handle size must be
 * set before the slots, because the buttons are built from them.
 */
#include "grid/GridSliderComponent.h"

namespace grid
{
GridSliderButton::GridSliderButton(GridSliderComponent* ownerStrip, int index, bool rowHandle)
    : juce::DrawableButton("GridSlider", juce::DrawableButton::ImageStretched), owner(ownerStrip), startIndex(index),
      currentIndex(index), isRow(rowHandle)
{
}

void GridSliderButton::SetDropTarget(bool isTarget)
{
    // mouseDrag calls this for every button at each mouse movement, so only a real change may cost
    // a repaint.
    if (isTarget == isDropTarget)
        return;
    isDropTarget = isTarget;
    setAlpha(isTarget ? 0.4f : 1.0f);
    repaint();
}

void GridSliderButton::mouseDown(const juce::MouseEvent& event)
{
    juce::DrawableButton::mouseDown(event);
    // A second press during a drag must not start it again, and isEnabled() is also false when a
    // parent is disabled, so disabling the grid blocks new drags.
    if (dragging || !isEnabled() || owner == nullptr)
        return;
    // Listeners hear of the start before the dragger takes hold and while dragging is still false.
    owner->GetListeners().call([this](GridSliderComponent::Listener& l) { l.SelectorDragStarted(this); });
    m_dragger.startDraggingComponent(this, event);
    dragging = true;
}

void GridSliderButton::mouseDrag(const juce::MouseEvent& event)
{
    juce::DrawableButton::mouseDrag(event);
    if (!dragging || owner == nullptr)
        return;
    m_dragger.dragComponent(this, event, nullptr);
    // The dragger has moved the handle freely; now it is held to its axis and inside the strip. A
    // row handle 20 high in a strip 300 high that was dragged to y 290 ends at y 280, with x 0.
    auto position = getPosition();
    if (isRow)
        position = { 0, position.y < 0 ? 0 : juce::jmin(position.y, owner->getHeight() - getHeight()) };
    else
        position = { position.x < 0 ? 0 : juce::jmin(position.x, owner->getWidth() - getWidth()), 0 };
    setTopLeftPosition(position);
    const int slot = owner->FindLandingSlot(position);
    if (slot >= 0)
    {
        // Over a gap between slots this is not reached, so currentIndex keeps the last slot
        // touched while the marks go out.
        currentIndex = slot;
        // The handle's own slot is not marked, since dropping there would change nothing.
        for (int i = 0; i < owner->GetNumButtons(); ++i)
            owner->GetButton(i)->SetDropTarget(i == slot && slot != startIndex);
    }
    else
        for (int i = 0; i < owner->GetNumButtons(); ++i)
            owner->GetButton(i)->SetDropTarget(false);
    owner->GetListeners().call([this](GridSliderComponent::Listener& l) { l.SelectorDragged(this); });
}

void GridSliderButton::mouseUp(const juce::MouseEvent& event)
{
    juce::DrawableButton::mouseUp(event);
    if (!dragging)
        return;
    if (owner == nullptr)
    {
        dragging = false;
        return;
    }
    // This must come before the reset below: the listeners still need currentIndex to know where
    // the handle was dropped.
    owner->GetListeners().call([this](GridSliderComponent::Listener& l) { l.SelectorDragEnded(this); });
    for (int i = 0; i < owner->GetNumButtons(); ++i)
        owner->GetButton(i)->SetDropTarget(false);
    // The handle glides home in 100 ms, without a proxy component, and ends fully opaque.
    juce::Desktop::getInstance().getAnimator().animateComponent(this, owner->HomeRectangle(startIndex), 1.0f, 100,
                                                                false, 1.0, 1.0);
    currentIndex = startIndex;
    dragging = false;
}

GridSliderComponent::GridSliderComponent(bool isRow, const juce::String& tooltip) : m_isRow(isRow), m_tooltip(tooltip)
{
}

GridSliderComponent::~GridSliderComponent()
{
    // The buttons are detached while the strip is still whole; m_buttons deletes them afterwards.
    for (auto* button : m_buttons)
        removeChildComponent(button);
}

void GridSliderComponent::SetButtonImages(std::unique_ptr<juce::Drawable> normal,
                                          std::unique_ptr<juce::Drawable> pressed, juce::Rectangle<int> handleBounds)
{
    m_buttonImage = std::move(normal);
    m_pressedImage = std::move(pressed);
    m_handleBounds = handleBounds;
}

juce::Rectangle<int> GridSliderComponent::HomeRectangle(int index) const
{
    // An unknown index gets the strip's corner, with the handle's size.
    if (index < 0 || index >= m_slotRects.size())
        return { 0, 0, m_handleBounds.getWidth(), m_handleBounds.getHeight() };
    const int w = m_handleBounds.getWidth();
    const int h = m_handleBounds.getHeight();
    const auto r = m_slotRects[index];
    // Centres the handle on its slot along the strip. A slot at y 50 with height 40 and a handle
    // 20 high give 50 - 10 + 20 = 60, so both centres lie at 70.
    if (m_isRow)
        return { 0, r.getY() - h / 2 + r.getHeight() / 2, w, h };
    return { r.getX() - w / 2 + r.getWidth() / 2, 0, w, h };
}

void GridSliderComponent::SetSlotPositions(const juce::Array<juce::Rectangle<int>>& slots)
{
    m_slotRects = slots;
    for (int i = 0; i < slots.size(); ++i)
    {
        auto* button = m_buttons.add(new GridSliderButton(this, i, m_isRow));
        // setImages makes its own copies, so the strip keeps its drawables for the next button.
        // Without a normal image the button stays without a picture but can still be dragged.
        if (m_buttonImage != nullptr)
            button->setImages(m_buttonImage.get(), nullptr, m_pressedImage.get(), m_buttonImage.get());
        button->setTooltip(m_tooltip);
        button->setBounds(HomeRectangle(i));
        addAndMakeVisible(button);
    }
}

int GridSliderComponent::FindLandingSlot(juce::Point<int> position) const
{
    const int lead = m_isRow ? position.y : position.x;
    const int trail = lead + (m_isRow ? m_handleBounds.getHeight() : m_handleBounds.getWidth());
    for (int i = 0; i < m_slotRects.size(); ++i)
    {
        const auto r = m_slotRects[i];
        const int low = m_isRow ? r.getY() : r.getX();
        const int high = low + (m_isRow ? r.getHeight() : r.getWidth());
        // Both ends of a slot count as inside. With slots 0 to 40 and 50 to 90 and a handle 20
        // long, position 35 gives slot 0, because its leading edge is checked there first, and
        // position 42 gives slot 1 through its trailing edge at 62.
        if ((lead >= low && lead <= high) || (trail >= low && trail <= high))
            return i;
    }
    return -1;
}

void GridSliderComponent::ApplyScale(bool applyTransform)
{
    skin::LUMResizableComponent::ApplyScale(applyTransform);
    for (auto* button : m_buttons)
        button->AdoptScaleOf(*this);
}
}
