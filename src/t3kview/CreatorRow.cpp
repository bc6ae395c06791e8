/*
 * Paints one creator as a table row and turns clicks and keys into onClick. The avatar is the only
 * child component; name, mark, handle and counts are drawn at fixed positions from the row's left
 * edge. Those positions match the header and placeholders that CreatorsPage paints, so the two
 * must change together.
 */
#include "t3kview/CreatorRow.h"
#include "t3kview/RowKeys.h"
#include "t3b/Look.h"
#include "t3b/Colours.h"
#include "t3kview/SearchTexts.h"

namespace t3kview
{
namespace
{
const juce::Colour kVerified { 0xFF4DA3FF };
}

CreatorRow::CreatorRow(const t3k::PublicUser& user) : m_user(user)
{
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    setTitle(NameText());
    m_avatar.kind = t3b::RemoteArt::Avatar;
    m_avatar.circular = true;
    // Clicks on the avatar go through to the row, which handles them in mouseUp.
    m_avatar.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(m_avatar);
    m_avatar.SetUrl(user.avatar_url);
}

juce::String CreatorRow::NameText() const
{
    return m_user.display_name.isNotEmpty() ? m_user.display_name : m_user.username;
}

void CreatorRow::resized()
{
    m_avatar.setBounds(12, (getHeight() - 40) / 2, 40, 40);
}

void CreatorRow::mouseUp(const juce::MouseEvent& e)
{
    if (OpensRow(e, *this) && onClick)
        onClick(*this);
}

bool CreatorRow::keyPressed(const juce::KeyPress& key)
{
    // False passes the key on to the parent components. An opening key counts as used even when no
    // onClick is set.
    if (!OpensRow(key))
        return false;
    if (onClick)
        onClick(*this);
    return true;
}

void CreatorRow::paint(juce::Graphics& g)
{
    const int h = getHeight();
    // The argument includes child components, so the highlight stays while the mouse is over the
    // avatar.
    if (isMouseOver(true) || hasKeyboardFocus(false))
        g.fillAll(t3b::colours::rowHover);
    if (!isLast)
    {
        g.setColour(t3b::colours::rowDivider);
        g.fillRect(0, h - 1, getWidth(), 1);
    }
    const auto nameFont = t3b::UiFont(t3b::Bold, 16.0f);
    // The verified mark takes 25 of the 582 pixels: a gap of 7, the 16 wide circle and 2 to spare.
    // The longest name ends at 84 + 557 = 641, and its mark runs from 648 to 664, inside the
    // column's end at 666.
    const int nameLimit = m_user.is_verified ? 557 : 582;
    // The width the name really takes places the mark right behind it: a name 100 wide has its
    // mark at 191.
    const int nameWidth = juce::jmin(nameLimit, nameFont.getStringWidth(NameText()));
    g.setColour(t3b::colours::textPrimary);
    g.setFont(nameFont);
    g.drawText(NameText(), 84, h / 2 - 20, nameLimit, 20, juce::Justification::centredLeft, true);
    if (m_user.is_verified)
    {
        g.setColour(kVerified);
        g.fillEllipse((float) (91 + nameWidth), (float) (h / 2 - 17), 16.0f, 16.0f);
    }
    g.setColour(t3b::colours::textMuted);
    g.setFont(t3b::UiFont(t3b::Plain, 14.0f));
    g.drawText(HandleText(), 84, h / 2 + 2, 582, 18, juce::Justification::centredLeft, true);
    g.setFont(t3b::UiFont(t3b::Plain, 15.0f));
    // Right-aligned columns ending at 796, 926, 1076 and 1226.
    const struct
    {
        int count, x, width;
    } counts[] = { { m_user.tones_count, 690, 106 },
                   { m_user.models_count, 820, 106 },
                   { m_user.downloads_count, 950, 126 },
                   { m_user.favorites_count, 1100, 126 } };
    for (const auto& column : counts)
        g.drawText(FormatThousands(column.count), column.x, 0, column.width, h, juce::Justification::centredRight);
    if (hasKeyboardFocus(false))
    {
        g.setColour(t3b::colours::focusRing);
        g.drawRect(0, 0, getWidth(), h, 1);
    }
}
}
