/*
 * Extends the JUCE label with hover and selection colours, dimming, an icon, group lines,
 * shrinking text and change messages. Mouse, focus, visibility and enablement events lead to
 * SetMouseOver, which recolours the label through UpdateColours. Text changes update the parameter
 * name and refit the font. Painting is done here in full, from background and icon to text,
 * outline and group lines.
 */
#include "controls/LUMLabelComponent.h"
#include "appui/ClipboardText.h"
#include "controls/CharMaskText.h"
#include "controls/ColourAlpha.h"
#include "controls/LabelGroupLines.h"
#include "controls/TextFit.h"

LUMLabelComponent::LUMLabelComponent()
{
    dropShadow.setShadowProperties(juce::DropShadow(juce::Colour(0x90000000), 4, {}));
}

LUMLabelComponent::~LUMLabelComponent()
{
    // The shadow effect is a member and is destroyed before the Component base, so the base must
    // let go of its pointer first.
    setComponentEffect(nullptr);
}

bool LUMLabelComponent::IsActive() const
{
    if (!isEnabled() || !isVisible())
        return false;
    // A disabled ancestor or a modal component elsewhere makes the label inactive, and it then
    // shows no hover colours.
    for (auto* p = getParentComponent(); p != nullptr; p = p->getParentComponent())
        if (!p->isEnabled())
            return false;
    return !isCurrentlyBlockedByAnotherModalComponent();
}

bool LUMLabelComponent::PointerOverOrHeld() const
{
    // Passing true counts child components, so the pointer over an open text editor still counts
    // as over the label.
    return isMouseOver(true) || isMouseButtonDown();
}

void LUMLabelComponent::SetMouseOver(bool state)
{
    // Without a change there is nothing to recolour; events often repeat the same state.
    if (state == mouseOver)
        return;
    mouseOver = state;
    UpdateColours();
}

void LUMLabelComponent::UpdateColours()
{
    if (!useStateColors)
        return;
    // Selection wins over hover, so a selected label looks the same under the pointer.
    const bool sel = selected;
    const auto text = sel ? selectedTextColor : (mouseOver ? mouseOverTextColor : normalTextColor);
    const auto bg = sel ? selectedBgColor : (mouseOver ? mouseOverBgColor : normalBgColor);
    setColour(juce::Label::textColourId, text);
    setColour(juce::Label::backgroundColourId, bg);
}

void LUMLabelComponent::SetNormalTextColour(juce::Colour colour)
{
    normalTextColor = colour;
    // With state colours on, the new colour may not be the one to show now, so UpdateColours
    // chooses; setting it directly would overwrite a selected or hover colour.
    if (useStateColors)
        UpdateColours();
    else
        setColour(juce::Label::textColourId, colour);
}

void LUMLabelComponent::SetInputRestrictions(int maxLength, const juce::String& allowed)
{
    // Takes effect when the next editor is created; one already open keeps its limits.
    restrictInput = true;
    maxTextLength = maxLength;
    allowedCharacters = allowed;
}

void LUMLabelComponent::mouseEnter(const juce::MouseEvent&)
{
    SetMouseOver(IsActive());
}
void LUMLabelComponent::mouseExit(const juce::MouseEvent&)
{
    SetMouseOver(false);
}

void LUMLabelComponent::mouseDown(const juce::MouseEvent&)
{
    SetMouseOver(IsActive());
    if (isEnabled() && notifyOnClick)
        PostChangeOf(Activated, 0, notifySynchronously);
}

void LUMLabelComponent::mouseUp(const juce::MouseEvent& e)
{
    // Releasing outside the label ends the hover look that the press had kept.
    SetMouseOver(IsActive() && isMouseOver(false));
    juce::Label::mouseUp(e);
}

void LUMLabelComponent::visibilityChanged()
{
    SetMouseOver(IsActive() && PointerOverOrHeld());
}

void LUMLabelComponent::enablementChanged()
{
    SetMouseOver(IsActive() && PointerOverOrHeld());
    repaint();
}

void LUMLabelComponent::focusGained(FocusChangeType cause)
{
    SetMouseOver(IsActive() && PointerOverOrHeld());
    juce::Label::focusGained(cause);
}

void LUMLabelComponent::focusLost(FocusChangeType cause)
{
    SetMouseOver(IsActive() && PointerOverOrHeld());
    juce::Label::focusLost(cause);
}

float LUMLabelComponent::TextOpacity() const
{
    bool disabled = !isEnabled();
    for (auto* p = getParentComponent(); p != nullptr && !disabled; p = p->getParentComponent())
        disabled = !p->isEnabled();
    // Alpha applies only where useAlpha is set; otherwise disabled text stays at full strength.
    return (disabled && useAlpha) ? alpha : 1.0f;
}

void LUMLabelComponent::paint(juce::Graphics& g)
{
    const auto background = findColour(juce::Label::backgroundColourId);
    g.setColour(background);
    if (hasBgField)
        g.fillRoundedRectangle(bgField.toFloat(), bgFieldRadius);
    else
        g.fillAll();

    if (icon != nullptr && icon->isVisible())
        icon->drawWithin(g, iconPlacement.toFloat(), juce::RectanglePlacement::stretchToFit, getAlpha());

    // The editor draws the text while it is open. Either branch also leaves the outline colour set
    // in the graphics context for the drawRect below, so PaintText must run before it.
    if (isBeingEdited())
    {
        if (isEnabled())
            g.setColour(findColour(juce::Label::outlineColourId));
    }
    else
        PaintText(g);

    g.drawRect(getLocalBounds(), 1);
    if (groupLines)
        PaintGroupLines(g);
}

void LUMLabelComponent::PaintText(juce::Graphics& g)
{
    float a = TextOpacity();
    const auto area = getBorderSize().subtractedFrom(getLocalBounds());
    const auto textFont = getFont();
    // A negative maxLines means as many whole lines as fit: an area 40 high with a 16 high font
    // gives 2, and a low area still gives 1.
    const int lines = maxLines >= 0 ? maxLines : juce::jmax(1, (int) ((float) area.getHeight() / textFont.getHeight()));
    auto text = getText();
    if (text.isEmpty() && emptyText.isNotEmpty())
    {
        text = emptyText;
        // The placeholder's own alpha replaces the disabled opacity, and also fades the outline
        // set at the end.
        a = emptyTextAlpha;
    }
    const auto c = findColour(juce::Label::textColourId);
    g.setFont(textFont);
    const auto textJustification = getJustificationType();
    // The character mask works on a single line only; with more lines the text is drawn fitted and
    // unmasked.
    if (!useCharMask || lines > 1)
    {
        g.setColour(controls::WithAlphaMultiplied(c, a));
        g.drawFittedText(text, area, textJustification, lines, getMinimumHorizontalScale());
    }
    else
    {
        controls::DrawCharMaskedText(g, text, area, textJustification, textFont, controls::WithAlphaMultiplied(c, a),
                                     charMaskAlpha, charMaskIndex);
    }
    g.setColour(controls::WithAlphaMultiplied(findColour(juce::Label::outlineColourId), a));
}

void LUMLabelComponent::PaintGroupLines(juce::Graphics& g)
{
    const auto text = getText();
    // The two extra spaces keep the group lines clear of the text; empty text needs no gap.
    const float t = text.isEmpty() ? 0.0f : std::ceil(getFont().getStringWidthFloat(text + "  "));
    g.setColour(groupLinesColor);
    for (const auto& line : controls::GroupLineSegments((float) getWidth(), (float) getHeight(), t,
                                                        getJustificationType().getFlags(), groupLinesStyle))
        g.drawLine(line, groupLinesWidth);
}

juce::TextEditor* LUMLabelComponent::createEditorComponent()
{
    auto* created = juce::Label::createEditorComponent();
    if (restrictInput)
        appui::GuardTextInput(*created, maxTextLength, allowedCharacters);
    else
        appui::GuardTextInput(*created);
    return created;
}

void LUMLabelComponent::TakeTextAsName()
{
    const auto text = getText();
    // Both text callbacks come through here, so when the name already matches, the tooltip and
    // name label are not refreshed again.
    if (text == paramName)
        return;
    paramName = text;
    UpdateTooltip();
    UpdateNameLabel();
}

void LUMLabelComponent::textWasChanged()
{
    TakeTextAsName();
    FitFontToText();
}

void LUMLabelComponent::resized()
{
    juce::Label::resized();
    FitFontToText();
}

void LUMLabelComponent::ShrinkToFit(float smallestHeight)
{
    // Call this after setting the font: the current one is kept as the full size that later fits
    // start from.
    fullFont = getFont();
    smallestFontHeight = smallestHeight;
    FitFontToText();
}

void LUMLabelComponent::FitFontToText()
{
    // Zero, or less, means that ShrinkToFit has not switched fitting on.
    if (smallestFontHeight <= 0.0f)
        return;
    const auto width = (float) getBorderSize().subtractedFrom(getLocalBounds()).getWidth();
    // Measuring from the full font, not the present one, lets the text grow back when it gets
    // shorter or the label wider.
    const auto height =
        controls::FittedFontHeight(fullFont, getText(), width, getMinimumHorizontalScale(), smallestFontHeight);
    if (height != getFont().getHeight())
        setFont(fullFont.withHeight(height));
}

void LUMLabelComponent::textWasEdited()
{
    // The name is updated before the synchronous message, so its receivers already find the new
    // one.
    TakeTextAsName();
    if (notifyOnClick)
        PostChangeOf(ValueTyped, 0, notifySynchronously);
}

void LUMLabelComponent::ResizeToFitText()
{
    // Three spaces' width is added as margin, and the height stays as it is.
    const int width = (int) std::ceil(getFont().getStringWidthFloat(getText() + "   "));
    setSize(width, getHeight());
}

void LUMLabelComponent::SetIcon(const juce::Drawable* drawable, juce::Rectangle<int> placement)
{
    icon.reset();
    juce::Rectangle<int> own;
    if (drawable != nullptr)
    {
        // The label owns a copy, so the caller's drawable may go away afterwards; null simply
        // removes the icon.
        icon = drawable->createCopy();
        icon->setVisible(true);
        own = icon->getDrawableBounds().getSmallestIntegerContainer();
    }
    // A zero width or height is filled in separately from the drawing's own size: a 0 by 16
    // placement of a 24 by 20 drawing becomes 24 by 16.
    if (placement.getWidth() == 0)
        placement.setWidth(own.getWidth());
    if (placement.getHeight() == 0)
        placement.setHeight(own.getHeight());
    iconPlacement = placement;
    repaint();
}
