/*
 * Keeps its own on/off state and draws it as one of two images with texts on top. Mouse and key
 * input reach Flip or SetOn, which store the state, repaint and post ButtonClicked, while SetValue
 * stores a value from outside and posts nothing. The inverted flag acts only where the state is
 * turned into a raw value or back. Clearing active stops clicks and keys from acting and hides the
 * images, but the texts are still drawn.
 */
#include "controls/buttons/LUMToggleButton.h"
#include "controls/buttons/ComponentAlpha.h"
#include "controls/knobs/ParamWidgetInput.h"

LUMToggleButton::LUMToggleButton() : juce::Component("LUMToggleButton") {}

void LUMToggleButton::SetValue(uint16_t value, uint16_t, const juce::String&)
{
    // Mirrors GetRawValue: when inverted, 0 turns the button on, and an on button reads back as 0.
    // Any non-zero value reads back as 1.
    const bool state = inverted ? value == 0 : value != 0;
    if (state != on)
    {
        on = state;
        repaint();
    }
}

bool LUMToggleButton::IsSourceOf(const juce::MouseEvent& e)
{
    // The event may come from another component, so its position is first converted to this one's
    // coordinates. Only the first two text areas count.
    const auto p = e.getEventRelativeTo(this).getPosition();
    return items[0].bounds.contains(p) || items[1].bounds.contains(p);
}

void LUMToggleButton::UpdateNameLabel()
{
    items[0].text = paramName;
    repaint();
}

// Lets mouse changes skip the repaint when the colours do not depend on the mouse.
bool LUMToggleButton::UsesStateColours() const
{
    return items[0].useStateColours || items[1].useStateColours || items[2].useStateColours;
}

bool LUMToggleButton::AcceptsButton(const juce::ModifierKeys& mods) const
{
    // With both flags on, any button passes, the middle one included.
    if (acceptsLeft && acceptsRight)
        return true;
    return (acceptsLeft && mods.isLeftButtonDown()) || (acceptsRight && mods.isRightButtonDown());
}

void LUMToggleButton::SetOn(bool state)
{
    // The state is stored before the post, so a listener that calls GetRawValue while handling the
    // change gets the new value.
    on = state;
    repaint();
    PostChangeOf(ButtonClicked);
}

void LUMToggleButton::Flip()
{
    SetOn(!on);
}

void LUMToggleButton::mouseEnter(const juce::MouseEvent&)
{
    mouseOver = true;
    if (UsesStateColours())
        repaint();
}

void LUMToggleButton::mouseExit(const juce::MouseEvent&)
{
    mouseOver = false;
    if (UsesStateColours())
        repaint();
}

void LUMToggleButton::mouseDown(const juce::MouseEvent& e)
{
    if (!editable || !AcceptsButton(e.mods))
        return;
    // Set before the active check, so an inactive button still shows its pressed colours.
    pressed = true;
    if (UsesStateColours())
        repaint();
    const auto p = e.getPosition();
    const bool inArea = imageArea.contains(p) || modifierArea.contains(p);
    // The second press posts DoubleClick instead of flipping, but the first has already been
    // handled as a single click. A left double-click on the image therefore flips once.
    const bool doubleClick =
        e.getNumberOfClicks() >= 2 && stepping.assignKeys.Matches(juce::ModifierKeys::getCurrentModifiers());
    if (!isEnabled() || !active)
        return;
    if (doubleClick)
        PostChangeOf(DoubleClick);
    else if (e.mods.isPopupMenu())
    {
        // A popup click counts anywhere on the button, whereas a flip needs the image or modifier
        // area.
        if (modifierAssignable)
            PostChangeOf(ModifierRequested);
    }
    else if (inArea)
        Flip();
}

void LUMToggleButton::mouseUp(const juce::MouseEvent& e)
{
    // Cleared whichever button was released, so the pressed colours cannot stick.
    pressed = false;
    if (editable && AcceptsButton(e.mods) && UsesStateColours())
        repaint();
}

void LUMToggleButton::enablementChanged()
{
    if (fadeWhenDisabled)
        controls::ApplyComponentAlpha(*this, isEnabled() ? enabledAlpha : disabledAlpha);
}

bool LUMToggleButton::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    if (controls::IsModifierKey(key))
    {
        if (!modifierAssignable || !active)
            return false;
        PostChangeOf(ModifierRequested);
        return true;
    }
    const auto code = key.getKeyCode();
    // The arrows set a direction rather than flip: up acts only when off and down only when on.
    // Otherwise the key is left unused for the parent components.
    if (code == juce::KeyPress::upKey && arrowKeys && !on && active)
        SetOn(true);
    else if (code == juce::KeyPress::downKey && arrowKeys && on && active)
        SetOn(false);
    else if ((code == juce::KeyPress::spaceKey && spaceKey && active)
             || (code == juce::KeyPress::returnKey && returnKey && active))
        Flip();
    else
        return false;
    return true;
}

void LUMToggleButton::focusGained(FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
}

juce::Colour LUMToggleButton::ItemColour(const ToggleTextItem& item) const
{
    if (!item.useStateColours)
        return item.colour;
    // The first match wins: pressed, over, on, normal. An on button under the mouse therefore
    // shows overColour, not onColour.
    return pressed ? item.pressedColour : mouseOver ? item.overColour : on ? item.onColour : item.normalColour;
}

void LUMToggleButton::paint(juce::Graphics& g)
{
    if (drawBackground)
    {
        g.setColour(backgroundColour);
        g.fillRoundedRectangle(getLocalBounds().toFloat(), 8.0f);
    }
    const auto drawStretched = [&g](const juce::Image& image, juce::Rectangle<int> area) {
        if (image.isValid())
            g.drawImage(image, area.toFloat(), juce::RectanglePlacement::stretchToFit);
    };
    if (active)
    {
        if (modifierAssignable)
            drawStretched(modifierEnabled ? modifierEnabledImage : modifierDisabledImage, modifierArea);
        drawStretched(on ? onImage : offImage, imageArea);
    }
    for (const auto& item : items)
    {
        if (item.text.isEmpty())
            continue;
        g.setFont(item.font.withHeight(item.fontHeight));
        g.setColour(ItemColour(item));
        // Uses at most two lines, and the scale of 1.0 keeps the text from being squeezed
        // sideways.
        g.drawFittedText(item.text, item.bounds, juce::Justification(item.justification), 2, 1.0f);
    }
}
