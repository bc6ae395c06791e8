/*
 * Draws and drives one switch button from a skin record, a set of setters and a blink timer.
 * CopyProps turns the record into child labels; until it has run there are none, which is why the
 * text setters and getters test for null. The labels paint themselves, while paintButton draws
 * frame, fields and ring from member state, so a change to that state ends in repaint(). A drag
 * starts in mouseDrag on the source switch and ends in itemDropped on the target, which passes
 * both switches to the drag listener.
 */
#include "footctrl/editor/FootswitchCtrl.h"
#include "controls/LabelBuilder.h"
#include "skin/ImageDepot.h"

namespace footctrl
{
namespace
{
constexpr int kBlinkTickMs = 100;
constexpr float kRingThickness = 3.0f;
}

FootswitchCtrl::FootswitchCtrl(const juce::String& name, const skin::ImageDepot* depot)
    : juce::Button(name), m_imageDepot(depot)
{
}

FootswitchCtrl::~FootswitchCtrl()
{
    stopTimer();
}

void FootswitchCtrl::CopyProps(const FootswitchProps& props)
{
    // The record is kept, not just read: SetLayoutView and paintButton take the frame, field and
    // ring bounds from it later.
    m_props = props;
    ReplaceLabel(m_labelOverride, m_props.labelOverride, true);
    ReplaceLabel(m_labelIndex, m_props.labelIndex, true);
    ReplaceLabel(m_tagTap, m_props.tagTap, false);
    ReplaceLabel(m_tagHold, m_props.tagHold, false);
    ReplaceLabel(m_labelTapCategory, m_props.labelTapCategory, false);
    ReplaceLabel(m_labelTapFunction, m_props.labelTapFunction, false);
    ReplaceLabel(m_labelHoldCategory, m_props.labelHoldCategory, false);
    ReplaceLabel(m_labelHoldFunction, m_props.labelHoldFunction, false);
    ReplaceLabel(m_labelTap, m_props.lcdTap.label, true);
    ReplaceLabel(m_labelHold, m_props.lcdHold.label, true);
    // The new labels carry only what the skin gave them. The switch number is written back here;
    // tap, hold, function and override texts have to be set again after this call.
    SetIndex(m_switchIndex);
    repaint();
}

void FootswitchCtrl::ReplaceLabel(std::unique_ptr<LUMLabelComponent>& slot, const controls::LabelProps& props,
                                  bool visible)
{
    // The old label leaves the child list while it still exists; the assignment below then
    // destroys it.
    if (slot != nullptr)
        removeChildComponent(slot.get());
    slot = controls::CreateLabel(props);
    // Clicks pass through the text to the button, so a press or drag that begins on a label still
    // reaches mouseDrag and mouseUp.
    slot->setInterceptsMouseClicks(false, false);
    if (slot->useAlpha)
    {
        slot->useAlpha = false;
        slot->repaint();
    }
    // addChildComponent adds the label without showing it, so the flag passed in alone decides
    // whether it is seen.
    addChildComponent(*slot);
    slot->setVisible(visible);
}

void FootswitchCtrl::SetIndex(int index)
{
    m_switchIndex = index;
    // The index counts from 0 and the label from 1: index 4 shows "5". Without a label the index
    // is still stored, and CopyProps writes it once the label exists.
    if (m_labelIndex != nullptr)
        m_labelIndex->setText(juce::String(index + 1), juce::dontSendNotification);
}

void FootswitchCtrl::SetLayoutView(bool lcd)
{
    if (lcd == m_lcdView)
        return;
    m_lcdView = lcd;
    // The number sits inside the LED ring, whose place differs between the views. paintButton
    // picks its ring rectangle by the same flag, so the two must change together.
    if (m_labelIndex != nullptr)
        m_labelIndex->setBounds(lcd ? m_props.boundsLedRingLcd : m_props.boundsLedRingFunc);
    for (auto* label : { m_labelTap.get(), m_labelHold.get() })
        if (label != nullptr)
            label->setVisible(lcd);
    for (auto* label : { m_tagTap.get(), m_tagHold.get(), m_labelTapCategory.get(), m_labelTapFunction.get(),
                         m_labelHoldCategory.get(), m_labelHoldFunction.get() })
        if (label != nullptr)
            label->setVisible(!lcd);
    repaint();
}

void FootswitchCtrl::SetBlinking(bool blinking)
{
    // A repeated request returns before Restart(), so it neither resets the running phase nor
    // starts the timer again.
    if (blinking == m_blinking)
        return;
    m_blinking = blinking;
    if (blinking)
    {
        // The phase restarts before the timer does, so the first tick counts from the beginning of
        // a blink cycle.
        m_blink.Restart();
        startTimer(kBlinkTickMs);
    }
    else
    {
        stopTimer();
    }
    repaint();
}

void FootswitchCtrl::BlinkTick()
{
    // Ticks run every 100 ms, but the button is redrawn only for those where Tick() returns true.
    if (m_blink.Tick())
        repaint();
}

void FootswitchCtrl::SetTexts(const juce::String& tap, const juce::String& hold)
{
    if (m_labelTap != nullptr)
        m_labelTap->setText(tap, juce::dontSendNotification);
    if (m_labelHold != nullptr)
        m_labelHold->setText(hold, juce::dontSendNotification);
}

void FootswitchCtrl::SetFunctionTexts(const juce::String& tapCategory, const juce::String& tapFunction,
                                      const juce::String& holdCategory, const juce::String& holdFunction)
{
    // The pairs hold pointers to the caller's strings, which is enough because they are used up
    // before the call returns.
    const std::pair<LUMLabelComponent*, const juce::String*> labels[] = { { m_labelTapCategory.get(), &tapCategory },
                                                                          { m_labelTapFunction.get(), &tapFunction },
                                                                          { m_labelHoldCategory.get(), &holdCategory },
                                                                          { m_labelHoldFunction.get(),
                                                                            &holdFunction } };
    for (const auto& label : labels)
        if (label.first != nullptr)
            label.first->setText(*label.second, juce::dontSendNotification);
}

void FootswitchCtrl::SetOverrideText(const juce::String& note)
{
    if (m_labelOverride != nullptr)
        m_labelOverride->setText(note, juce::dontSendNotification);
}

juce::String FootswitchCtrl::GetOverrideText() const
{
    return m_labelOverride != nullptr ? m_labelOverride->getText() : juce::String();
}

void FootswitchCtrl::SetRingColour(juce::Colour colour)
{
    if (colour == m_ringColour)
        return;
    m_ringColour = colour;
    repaint();
}

juce::String FootswitchCtrl::GetTapText() const
{
    return m_labelTap != nullptr ? m_labelTap->getText() : juce::String();
}

juce::String FootswitchCtrl::GetHoldText() const
{
    return m_labelHold != nullptr ? m_labelHold->getText() : juce::String();
}

void FootswitchCtrl::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const bool selected = getToggleState();
    const auto* border = &m_props.frame.normal;
    // While a selected switch blinks, the blink phase alone chooses the border, and a mouse press
    // does not alter it. Otherwise a press or the selection gives the down border. Example:
    // selected, blinking, unlit and under the pointer gives the normal border, because the hover
    // border is excluded below and would otherwise hide the dark half of the blink.
    const bool pressedStyle = (m_blinking && selected) ? m_blink.IsLit() : (down || selected);
    if (pressedStyle)
        border = &m_props.frame.down;
    else if (highlighted && !(m_blinking && selected))
        border = &m_props.frame.over;
    controls::PaintTileFrame(g, m_props.frame, *border, getLocalBounds().toFloat());
    if (m_lcdView)
    {
        controls::PaintSkinPanel(g, m_props.lcdTap.field);
        controls::PaintSkinPanel(g, m_props.lcdHold.field);
    }
    if (!m_ringColour.isTransparent())
    {
        const auto ring = (m_lcdView ? m_props.boundsLedRingLcd : m_props.boundsLedRingFunc).toFloat();
        g.setColour(m_ringColour.withMultipliedAlpha(getAlpha()));
        // drawEllipse centres its stroke on the outline. Shrinking the rectangle by half the
        // thickness, 1.5 on each side, keeps the outer edge of the ring within its bounds.
        g.drawEllipse(ring.reduced(kRingThickness / 2.0f), kRingThickness);
    }
}

// The keys held with the mouse event being handled: a drop under load is handled long after the button was let go,
// when the keys may already be up again.
DropMode FootswitchCtrl::CurrentDropMode()
{
    const auto mods = juce::ModifierKeys::getCurrentModifiers();
    return DropModeOf(mods.isShiftDown(), mods.isCommandDown());
}

void FootswitchCtrl::mouseDrag(const juce::MouseEvent& e)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    // Without a drag container among the parents there is nothing to run the drag, and a click
    // that has not really moved must stay a click.
    if (!isEnabled() || container == nullptr || !e.mouseWasDraggedSinceMouseDown())
        return;
    for (auto* parent = getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
        if (!parent->isEnabled())
            return;
    container->startDragging(juce::var(kDragDescription), this);
    const auto mode = CurrentDropMode();
    // mouseDrag runs for each move, so the cursor is changed only on the first one or when the
    // keys select another mode. The flag is needed besides the mode: m_dragMode keeps its last
    // value, and a new drag in that same mode would otherwise get no cursor.
    if (m_dragCursorSet && mode == m_dragMode)
        return;
    m_dragMode = mode;
    m_dragCursorSet = true;
    if (m_imageDepot == nullptr)
        return;
    const auto& dragCursor = mode == DropMode::Move   ? m_imageDepot->m_cursorMove
                             : mode == DropMode::Copy ? m_imageDepot->m_cursorCopy
                                                      : m_imageDepot->m_cursorSwap;
    if (dragCursor != nullptr)
        setMouseCursor(*dragCursor);
}

void FootswitchCtrl::mouseUp(const juce::MouseEvent& e)
{
    juce::Button::mouseUp(e);
    // Cleared so that the next drag sets its cursor again, even in the same mode.
    m_dragCursorSet = false;
    setMouseCursor(juce::MouseCursor::NormalCursor);
}

bool FootswitchCtrl::isInterestedInDragSource(const SourceDetails& details)
{
    // All switches share one description, so the source is compared too; otherwise a switch would
    // offer itself as a target for its own drag.
    return details.sourceComponent.get() != this && details.description.toString() == kDragDescription;
}

void FootswitchCtrl::itemDragEnter(const SourceDetails&)
{
    // The hover state makes paintButton draw the "over" border, which marks the switch as the drop
    // target.
    setState(juce::Button::buttonOver);
}

void FootswitchCtrl::itemDragMove(const SourceDetails&)
{
    setState(juce::Button::buttonOver);
}

void FootswitchCtrl::itemDragExit(const SourceDetails&)
{
    setState(juce::Button::buttonNormal);
}

void FootswitchCtrl::itemDropped(const SourceDetails& details)
{
    setState(juce::Button::buttonNormal);
    // The cast gives null for a source of another type and for one that no longer exists; the
    // listener is still told, with a null source. The mode is read at the drop, so the keys held
    // then count, not those at the start of the drag.
    auto* source = dynamic_cast<FootswitchCtrl*>(details.sourceComponent.get());
    if (source == this || m_dragListener == nullptr)
        return;
    m_dragListener->SwitchDropped(source, this, CurrentDropMode());
}

void FootswitchCtrl::ApplyScale(bool apply)
{
    // The bounds are taken only while none of at least 1 by 1 are stored, so later calls keep the
    // first size. With apply false nothing more happens.
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}
}
