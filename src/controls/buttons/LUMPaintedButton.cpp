/*
 * Paints a flat button in code and turns mouse, key and focus input into change codes posted
 * through the binding. SetProperties copies a skin record into the members, and paintButton reads
 * them on each repaint, asking CurrentLook which colour sets and opacity to use. Two values are
 * kept apart: the JUCE toggle state, which SetValue sets and painting shows, and requestedValue,
 * which clicked posts and GetRawValue returns. Values arriving through SetValue post nothing.
 */
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/knobs/ParamWidgetInput.h"

namespace controls
{
// The weights add up to 1, so white gives 1 and black 0. Green counts most: pure green gives about
// 0.83, pure blue about 0.26.
float PerceivedBrightness(juce::Colour c)
{
    const auto r = c.getFloatRed(), g = c.getFloatGreen(), b = c.getFloatBlue();
    return std::sqrt(0.241f * r * r + 0.691f * g * g + 0.068f * b * b);
}
}

LUMPaintedButton::LUMPaintedButton(int x, int y, int width, int height) : juce::Button({})
{
    paramName = "<No Label>";
    setWantsKeyboardFocus(true);
    setBounds(x, y, width, height);
}

LUMPaintedButton::~LUMPaintedButton() = default;

// May be called again on a live button. An invalid record changes nothing, and some parts below
// keep their earlier values when the record does not supply them.
void LUMPaintedButton::SetProperties(const controls::PaintedButtonProps& r)
{
    if (!r.valid)
        return;
    setClickingTogglesState(r.toggleMode);
    useOpacity = r.useOpacity;
    opacityNormal = juce::jlimit(0.0f, 1.0f, r.opacityNormal);
    opacityDown = juce::jlimit(0.0f, 1.0f, r.opacityDown);
    opacityOver = juce::jlimit(0.0f, 1.0f, r.opacityOver);
    useAlpha = r.useAlpha;
    alphaEnabled = r.alphaEnabled;
    alphaDisabled = r.alphaDisabled;
    cornerSize = r.cornerSize;
    borderThickness = r.borderThickness;
    borderNormal = r.borderNormal;
    borderDown = r.borderDown;
    // Only the first colour is taken here and the old second one stays. The loop further down
    // replaces the whole fill when the record's fill is a gradient.
    fillNormal = { false, r.fillNormal.colour1, fillNormal.colour2 };
    fillDown = { false, r.fillDown.colour1, fillDown.colour2 };
    captionNormal = r.labelNormal;
    captionDown = r.labelDown;
    captionFont = r.labelFont;
    captionFontSize = r.labelFontSize;
    justification = r.justification;
    if (r.labelText != paramName)
    {
        paramName = r.labelText;
        UpdateTooltip();
        UpdateNameLabel();
    }
    SetImages(r.imageNormal, r.imageDown, r.imageOver, r.imageBounds);
    // An empty label area keeps the earlier captionBounds; if those are empty too, paintButton
    // puts the caption in the area inside the border.
    if (r.labelBounds.getWidth() >= 1 && r.labelBounds.getHeight() >= 1)
        captionBounds = r.labelBounds;
    // The flag is only ever switched on here, so a later record without over colours leaves the
    // earlier ones in use. The pressed colours below work the same way.
    if (r.hasOverColours)
    {
        borderOver = r.borderOver;
        fillOver = { false, r.fillOver.colour1, fillOver.colour2 };
        captionOver = r.labelOver;
        hasOverColours = true;
    }
    for (auto [from, to] :
         { std::pair { &r.fillNormal, &fillNormal }, { &r.fillDown, &fillDown }, { &r.fillOver, &fillOver } })
        if (from->gradient)
            *to = *from;
    useFocusRing = r.useFocusRing;
    mouseOverChangesLabelOnly = r.mouseOverChangesLabelOnly;
    if (r.hasPressedColours)
    {
        borderPressed = r.borderPressed;
        fillPressed = r.fillPressed;
        captionPressed = r.labelPressed;
        hasPressedColours = true;
    }
    overWhenToggledOn = r.overWhenToggledOn;
    setTooltip(r.tooltip);
    if (r.accessibilityLabel != displayName)
    {
        displayName = r.accessibilityLabel;
        UpdateTooltip();
    }
    captionMaxLines = r.labelLineCount;
    repaint();
}

void LUMPaintedButton::SetImages(const juce::Drawable* normal, const juce::Drawable* down, const juce::Drawable* over,
                                 juce::Rectangle<float> bounds)
{
    // The button owns its copies, so the caller's drawables may go away afterwards. A null
    // drawable clears that image.
    const auto copy = [](const juce::Drawable* d) { return d != nullptr ? d->createCopy() : nullptr; };
    imageNormal = copy(normal);
    imageDown = copy(down);
    imageOver = copy(over);
    imageBounds = bounds;
    repaint();
}

void LUMPaintedButton::SetStateFont(bool on)
{
    // Painting reads only captionFont, so both state fonts must be filled in before this is
    // called.
    captionFont = on ? onStateFont : offStateFont;
    repaint();
}

void LUMPaintedButton::SetValue(uint16_t value, uint16_t, const juce::String&)
{
    // Sent without notification, so a value coming in is not reported back as a click.
    // requestedValue stays as it was.
    setToggleState(value != 0, juce::dontSendNotification);
    UpdateTooltip();
}

void LUMPaintedButton::UpdateTooltip()
{
    // A button that cannot toggle has no value text. The text is set before the base update runs.
    valueText = isToggleable() ? (getToggleState() ? "On" : "Off") : "";
    LUMEffectParam::UpdateTooltip();
}

void LUMPaintedButton::UpdateNameLabel()
{
    UpdateTooltip();
    repaint();
}

void LUMPaintedButton::mouseDown(const juce::MouseEvent& e)
{
    // The context click is posted on the press, and the base class still handles the same press
    // afterwards.
    if (isEnabled() && e.mods.isPopupMenu())
        PostChangeOf(ContextClickCode());
    juce::Button::mouseDown(e);
}

void LUMPaintedButton::enablementChanged()
{
    if (useAlpha)
        controls::ApplyComponentAlpha(*this, isEnabled() ? alphaEnabled : alphaDisabled);
    juce::Button::enablementChanged();
    repaint();
}

bool LUMPaintedButton::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        // JUCE delivers this click later through its message queue, so clicked has not yet run
        // when this method returns.
        triggerClick();
        return true;
    }
    if (controls::IsModifierKey(key))
    {
        // Returning false leaves the key unused, so JUCE can offer it to the parent components.
        if (!modifierAssignable)
            return false;
        PostChangeOf(ModifierRequested);
        return true;
    }
    return false;
}

void LUMPaintedButton::focusGained(FocusChangeType cause)
{
    // Focus moved directly by code posts nothing; only a mouse click or the tab key counts as
    // activation.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
    juce::Button::focusGained(cause);
    repaint();
}

void LUMPaintedButton::clicked()
{
    if (isToggleable())
        requestedValue = !getToggleState();
    // requestedValue is already stored at this point, so a listener that calls GetRawValue while
    // handling the change reads the value being posted.
    PostChangeOf(ButtonClicked, requestedValue ? 1 : 0);
    UpdateTooltip();
}

// Gathers the members and flags into a plain struct, so the choice of look itself needs no
// component.
controls::PaintedButtonLook LUMPaintedButton::CurrentLook(bool over, bool down) const
{
    controls::PaintedButtonState s;
    s.toggling = isToggleable();
    s.on = getToggleState();
    s.over = over;
    s.down = down;
    s.useOpacity = useOpacity;
    s.hasOverColours = hasOverColours;
    s.hasPressedColours = hasPressedColours;
    s.overWhenToggledOn = overWhenToggledOn;
    s.mouseOverChangesLabelOnly = mouseOverChangesLabelOnly;
    s.opacityNormal = opacityNormal;
    s.opacityDown = opacityDown;
    s.opacityOver = opacityOver;
    return controls::ChoosePaintedButtonLook(s);
}

void LUMPaintedButton::paintButton(juce::Graphics& g, bool over, bool down)
{
    using Set = controls::ButtonColourSet;
    const auto W = (float) getWidth(), H = (float) getHeight();
    const auto t = borderThickness, c = cornerSize;
    const auto look = CurrentLook(over, down);

    const auto border = [&](Set s) {
        return s == Set::Over      ? borderOver
               : s == Set::Down    ? borderDown
               : s == Set::Pressed ? borderPressed
                                   : borderNormal;
    };
    const auto fill = [&](Set s) -> controls::ButtonFill {
        // The pressed set has one flat colour, used for both ends with the gradient off.
        if (s == Set::Pressed)
            return { false, fillPressed, fillPressed };
        return s == Set::Over ? fillOver : s == Set::Down ? fillDown : fillNormal;
    };
    const auto caption = [&](Set s) {
        return s == Set::Over      ? captionOver
               : s == Set::Down    ? captionDown
               : s == Set::Pressed ? captionPressed
                                   : captionNormal;
    };

    // The border is a full-size shape that the inner fill then covers, leaving a rim
    // borderThickness wide. A negative corner size selects square corners.
    g.setColour(border(look.shape));
    if (c >= 0.0f)
        g.fillRoundedRectangle(0.0f, 0.0f, W, H, c);
    else
        g.fillRect(0.0f, 0.0f, W, H);

    const auto chosenFill = fill(look.shape);
    if (chosenFill.gradient)
        g.setGradientFill(juce::ColourGradient(chosenFill.colour1, 0.0f, 0.0f, chosenFill.colour2, 0.0f,
                                               juce::jmax(H - 2.0f * t, 0.0f), false));
    else
        g.setColour(chosenFill.colour1);
    // Must follow the colour or gradient, since setting either replaces the opacity. The border is
    // already drawn and the caption sets its own colour, so only the inner fill takes this
    // opacity.
    if (useOpacity)
        g.setOpacity(look.opacity);
    // At 100 by 30 with border 2 and corner 6, this is 96 by 26 at (2, 2) with corner 4. The lower
    // limits keep a very small button from giving negative sizes.
    const juce::Rectangle<float> inner(t, t, juce::jmax(W - 2.0f * t, 0.0f), juce::jmax(H - 2.0f * t, 0.0f));
    if (c >= 0.0f)
        g.fillRoundedRectangle(inner, juce::jmax(c - t, 0.0f));
    else
        g.fillRect(inner);

    const bool on = getToggleState();
    // The image is chosen apart from the look: a toggling button goes by its toggle state alone
    // and ignores the mouse. A missing image draws nothing, with no other taking its place.
    const juce::Drawable* image = isToggleable() ? (on ? imageDown.get() : imageNormal.get())
                                                 : (down   ? imageDown.get()
                                                    : over ? imageOver.get()
                                                           : imageNormal.get());
    if (image != nullptr)
        image->drawWithin(g, imageBounds, juce::RectanglePlacement::centred, getAlpha());

    g.setColour(caption(look.caption));
    g.setFont(captionFont.withHeight(captionFontSize));
    const auto area =
        (captionBounds.getWidth() > 0 && captionBounds.getHeight() > 0)
            ? captionBounds
            : juce::Rectangle<int>(juce::roundToInt(inner.getX()), juce::roundToInt(inner.getY()),
                                   juce::roundToInt(inner.getWidth()), juce::roundToInt(inner.getHeight()));
    g.drawFittedText(paramName, area, juce::Justification(justification), captionMaxLines);

    if (useFocusRing && hasKeyboardFocus(true))
    {
        // The ring contrasts with the first fill colour. The default fill has a brightness of
        // about 0.2, so its ring is white.
        g.setColour(controls::PerceivedBrightness(chosenFill.colour1) >= 0.5f ? juce::Colours::black
                                                                              : juce::Colours::white);
        const juce::Rectangle<float> ring(t + 1.0f, t + 1.0f, juce::jmax(W - 2.0f * t - 2.0f, 0.0f),
                                          juce::jmax(H - 2.0f * t - 2.0f, 0.0f));
        if (c >= 0.0f)
            g.drawRoundedRectangle(ring, c, 0.75f);
        else
            g.drawRect(ring, 0.75f);
    }
}

std::unique_ptr<LUMPaintedButton> CreatePaintedButton(const controls::PaintedButtonProps& props)
{
    if (!props.valid)
        return nullptr;
    auto button = std::make_unique<LUMPaintedButton>(props.bounds.getX(), props.bounds.getY(), props.bounds.getWidth(),
                                                     props.bounds.getHeight());
    button->SetProperties(props);
    // SetProperties updates the tooltip only when a label changed, so it is done here for a record
    // whose texts match the defaults.
    button->UpdateTooltip();
    return button;
}
