/*
 * Paints three kinds of button directly with juce::Graphics and works out the width the pill and
 * the text button would like. Each paintButton reads the button's public fields and private state
 * afresh, so a setter only has to store the value and repaint, while code that writes a public
 * field must ask for the repaint itself. The width methods repeat the sums of the painting code,
 * so a changed gap or font has to change in both. The one-pixel focus ring is drawn only while the
 * button itself holds the keyboard focus, not a child.
 */
#include "t3b/Buttons.h"
#include "t3b/Colours.h"

namespace t3b
{
namespace
{
struct PillLook
{
    juce::Colour fill, outline, content;
};

// Variant 2 looks the same hovered or not. A number other than 1 or 2 falls through to the plain
// look.
PillLook PillLookOf(int variant, bool hovered)
{
    if (variant == 1)
        return hovered ? PillLook { colours::infoFillHover, colours::infoBorderHover, colours::infoText }
                       : PillLook { colours::infoFill, colours::infoBorder, colours::infoText };
    if (variant == 2)
        return { colours::pillFill, juce::Colour(0xFF2A2A2A), juce::Colour(0xFF5A5A5A) };
    return hovered ? PillLook { colours::pillFillHover, colours::pillBorderHover, colours::pillText }
                   : PillLook { colours::pillFill, colours::pillBorder, colours::pillText };
}
}

PillButton::PillButton(const juce::String& caption, int variant, Icon iconToShow)
    : juce::Button(caption), icon(iconToShow)
{
    setButtonText(caption);
    setTitle(caption);
    SetVariant(variant);
}

// The enabled state and the cursor follow the variant, so a separate setEnabled call lasts only
// until the next SetVariant.
void PillButton::SetVariant(int variant)
{
    m_variant = variant;
    setEnabled(variant != 2);
    setMouseCursor(variant == 2 ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

// The 8 pixel gap counts only when there is both an icon and a caption. With the default sizes, a
// caption 50 wide with an icon asks for 50 + 16 + 8 + 28 = 102, and the icon alone for 16 + 28 =
// 44.
int PillButton::GetIdealWidth() const
{
    const auto caption = getButtonText();
    const int textWidth = caption.isEmpty() ? 0 : TextWidth(UiFont(Plain, fontHeight), caption);
    const int iconWidth = icon == Icon::None ? 0 : iconSize + (caption.isEmpty() ? 0 : 8);
    return textWidth + iconWidth + 2 * sideMargin;
}

// A set fillColour holds in both states, so such a pill keeps its fill under the mouse.
juce::Colour PillButton::FillFor(bool highlighted) const
{
    return fillColour.value_or(PillLookOf(m_variant, highlighted).fill);
}

void PillButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    auto look = PillLookOf(m_variant, highlighted || down);
    const auto fill = FillFor(highlighted || down);
    const auto outline = outlineColour.value_or(look.outline);
    const auto content = contentColour.value_or(look.content);
    // Half a pixel in, so the one-pixel outline covers whole pixels and stays inside the bounds.
    const auto r = getLocalBounds().toFloat().reduced(0.5f);
    g.setColour(fill);
    g.fillRoundedRectangle(r, cornerRadius);
    g.setColour(hasKeyboardFocus(false) ? colours::focusRing : outline);
    g.drawRoundedRectangle(r, cornerRadius, 1.0f);

    const auto caption = getButtonText();
    const auto font = UiFont(Plain, fontHeight);
    const int textWidth = caption.isEmpty() ? 0 : TextWidth(font, caption);
    const int iconWidth = icon == Icon::None ? 0 : iconSize + (caption.isEmpty() ? 0 : 8);
    // Icon, gap and text are centred as one block. In a pill 120 wide with text 50 wide and an
    // icon of 16, the block is 74 wide, the icon starts at 23 and the text at 47. sideMargin plays
    // no part here; it only widens the ideal width.
    float x = (float) (getWidth() - textWidth - iconWidth) / 2.0f;
    if (icon != Icon::None)
    {
        const float y = (float) (getHeight() - iconSize) / 2.0f;
        DrawIcon(g, icon, { x, y, (float) iconSize, (float) iconSize }, content, iconFilled);
        x += (float) iconWidth;
    }
    if (caption.isNotEmpty())
    {
        g.setColour(content);
        g.setFont(font);
        // The spare pixel gives the measured text some slack, since drawText shortens text that
        // does not fit with an ellipsis.
        g.drawText(caption, juce::Rectangle<float>(x, 0.0f, (float) textWidth + 1.0f, (float) getHeight()),
                   juce::Justification::centredLeft, true);
    }
}

TextButton::TextButton(const juce::String& caption, juce::Colour normal, juce::Colour hover, float height)
    : juce::Button(caption), normalColour(normal), hoverColour(hover), fontHeight(height)
{
    setButtonText(caption);
    setTitle(caption);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

int TextButton::GetIdealWidth() const
{
    const auto caption = getButtonText();
    // The 18 pixels for the chevron must match chevronWidth in paintButton, or the text would be
    // cut short or leave a gap.
    return (caption.isEmpty() ? 0 : TextWidth(UiFont(fontStyle, fontHeight), caption)) + 2 + (showChevron ? 18 : 0);
}

void DrawChevron(juce::Graphics& g, juce::Point<float> centre, bool open)
{
    // The sign flips the shape about its centre. Closed, the ends lie 2 above the centre and the
    // tip 2 below, so it points down; open, the reverse.
    const float turn = open ? -1.0f : 1.0f;
    juce::Path chevron;
    chevron.startNewSubPath(centre.x - 4.0f, centre.y - 2.0f * turn);
    chevron.lineTo(centre.x, centre.y + 2.0f * turn);
    chevron.lineTo(centre.x + 4.0f, centre.y - 2.0f * turn);
    g.strokePath(chevron, juce::PathStrokeType(1.5f));
}

void TextButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    g.setColour(highlighted || down ? hoverColour : normalColour);
    g.setFont(UiFont(fontStyle, fontHeight));
    const int chevronWidth = showChevron ? 18 : 0;
    g.drawText(getButtonText(), getLocalBounds().withTrimmedRight(chevronWidth), juce::Justification::centredLeft,
               true);
    if (showChevron)
    {
        // Centred 7 from the right edge, the 8 pixel chevron spans 11 to 3 pixels from it, inside
        // the strip of 18 kept free of text.
        DrawChevron(g, { (float) getWidth() - 7.0f, (float) getHeight() / 2.0f }, chevronOpen);
    }
    if (hasKeyboardFocus(false))
    {
        g.setColour(colours::focusRing);
        g.drawRect(getLocalBounds());
    }
}

CheckBox::CheckBox(const juce::String& title) : juce::Button(title)
{
    setTitle(title);
    // A click flips only the toggle state. The mixed state is separate and changes through
    // SetMixed alone.
    setClickingTogglesState(true);
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

void CheckBox::SetMixed(bool mixed)
{
    if (m_mixed != mixed)
    {
        m_mixed = mixed;
        repaint();
    }
}

void CheckBox::paintButton(juce::Graphics& g, bool highlighted, bool)
{
    const juce::Rectangle<float> box { ((float) getWidth() - 16.0f) / 2.0f, ((float) getHeight() - 16.0f) / 2.0f, 16.0f,
                                       16.0f };
    const float x = box.getX();
    const float y = box.getY();
    // The mixed bar wins over the tick when both states are set.
    if (getToggleState() || m_mixed)
    {
        g.setColour(colours::checkBoxMark);
        g.fillRoundedRectangle(box, 3.0f);
        g.setColour(juce::Colours::white);
        if (m_mixed)
            g.fillRoundedRectangle(x + 4.0f, y + 7.0f, 8.0f, 2.0f, 1.0f);
        else
        {
            juce::Path tick;
            tick.startNewSubPath(x + 3.5f, y + 8.0f);
            tick.lineTo(x + 6.5f, y + 11.0f);
            tick.lineTo(x + 12.5f, y + 4.5f);
            g.strokePath(tick, juce::PathStrokeType(2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }
    }
    else
    {
        g.setColour(colours::pillFill);
        g.fillRoundedRectangle(box, 3.0f);
        g.setColour(highlighted ? colours::textMuted : juce::Colour(0xFF6B6B6B));
        // A 15 pixel square moved in by half a pixel, with its one-pixel line, fills the same 16
        // pixels as the ticked box.
        g.drawRoundedRectangle(x + 0.5f, y + 0.5f, 15.0f, 15.0f, 3.0f, 1.0f);
    }
    if (hasKeyboardFocus(false))
    {
        g.setColour(colours::focusRing);
        // The ring reaches 2.5 pixels beyond the box with its line, so a check box smaller than 21
        // pixels either way clips it.
        g.drawRoundedRectangle(x - 2.0f, y - 2.0f, 20.0f, 20.0f, 4.0f, 1.0f);
    }
}
}
