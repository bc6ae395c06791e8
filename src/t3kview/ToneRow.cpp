/*
 * Shows one tone as a focusable row, painting its texts and badges while child components show the
 * picture, the avatar and the verified mark. The tone is copied at construction and doesn't change
 * afterwards, so repaints are needed just for hover and focus. The column grid supplies the x
 * positions for painting, child layout and the tooltip alike, which keeps rows aligned with the
 * list's header. Mouse and key events are turned into onOpen and onArtHover, either of which may
 * be left unset.
 */
#include "t3kview/ToneRow.h"
#include "t3kview/RowKeys.h"
#include "t3b/AssetRules.h"
#include "t3b/Badges.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"
#include "t3kview/ToneColumns.h"

namespace t3kview
{
namespace
{
const juce::Colour kCreatorText { 0xFFCFCFCF };
}

ToneRow::ToneRow(const t3k::Tone& tone) : m_tone(tone)
{
    setTitle(tone.title);
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    m_art.kind = t3b::RemoteArt::Thumbnail;
    m_art.cornerRadius = 6.0f;
    addAndMakeVisible(m_art);
    // A tone without images leaves the picture without a URL.
    if (!tone.images.isEmpty())
        m_art.SetUrl(tone.images[0]);
    m_avatar.kind = t3b::RemoteArt::Avatar;
    m_avatar.circular = true;
    addAndMakeVisible(m_avatar);
    m_avatar.SetUrl(tone.user.avatar_url);
    addChildComponent(m_verifiedMark);
    m_verifiedMark.setVisible(tone.user.is_verified);
}

namespace
{
const ToneColumn& Column(ToneColumnIndex index)
{
    return ToneColumns()[(size_t) index];
}
// The badge sits this far after the name, which gives up room for it.
constexpr int kMarkGap = 7;
juce::Font CreatorFont()
{
    return t3b::UiFont(t3b::Plain, 15.0f);
}

int CreatorWidth(const juce::String& name, bool verified)
{
    const int width = Column(kCreatorColumn).textWidth - ToneRow::kCreatorNameInset;
    // A name has 186 - 43 = 143 pixels; a verified creator's gives up 7 more and the badge's size,
    // so that the badge still ends inside the column.
    const int room = verified ? width - kMarkGap - t3b::VerifiedMark::kSize : width;
    // Rounded up, as a width short by a fraction would cut off a name that fits.
    return juce::jmin((int) std::ceil(CreatorFont().getStringWidthFloat(name)), room);
}
}

juce::String ToneRow::CreatorName() const
{
    return m_tone.user.display_name.isNotEmpty() ? m_tone.user.display_name : m_tone.user.username;
}

juce::String ToneRow::TooltipAt(juce::Point<int> position) const
{
    const auto& name = Column(kNameColumn);
    // The right edge is exclusive: x from 90 to 431 counts as over the name. The -1, -1 of an
    // absent mouse fails the test, so no tooltip shows then.
    const bool overName = position.x >= name.textX && position.x < name.textX + name.textWidth && position.y >= 0
                          && position.y < getHeight();
    return overName ? m_tone.title : juce::String();
}

int ToneRow::CreatorNameX()
{
    return Column(kCreatorColumn).textX + kCreatorNameInset;
}

void ToneRow::resized()
{
    // The same place and size as a placeholder row's first bar, so the picture appears where its
    // placeholder was.
    m_art.setBounds(12, (getHeight() - 48) / 2, 53, 48);
    m_avatar.setBounds(Column(kCreatorColumn).textX, (getHeight() - kAvatarSize) / 2, kAvatarSize, kAvatarSize);
    // Computed as for a verified creator, the one case where the mark is visible, to agree with
    // paint(). A name 60 pixels wide puts it at 499 + 60 + 7 = 566.
    m_verifiedMark.setTopLeftPosition(CreatorNameX() + CreatorWidth(CreatorName(), true) + kMarkGap,
                                      (getHeight() - t3b::VerifiedMark::kSize) / 2);
}

void ToneRow::mouseEnter(const juce::MouseEvent& e)
{
    m_mouse = e.getPosition();
    repaint();
}

void ToneRow::mouseMove(const juce::MouseEvent& e)
{
    m_mouse = e.getPosition();
    const bool overArt = m_art.getBounds().contains(e.getPosition());
    // Moves that stay inside or outside the picture end here, so onArtHover reports changes only.
    if (overArt == m_overArt)
        return;
    m_overArt = overArt;
    if (onArtHover)
        onArtHover(overArt);
}

void ToneRow::mouseExit(const juce::MouseEvent&)
{
    // Puts the remembered position outside the row, which silences the tooltip.
    m_mouse = { -1, -1 };
    repaint();
    if (!m_overArt)
        return;
    // Leaving the row straight from the picture brings no further mouseMove, so the hover has to
    // be ended here.
    m_overArt = false;
    if (onArtHover)
        onArtHover(false);
}

void ToneRow::mouseUp(const juce::MouseEvent& e)
{
    if (OpensRow(e, *this) && onOpen)
        onOpen();
}

bool ToneRow::keyPressed(const juce::KeyPress& key)
{
    // Returning false lets the key travel on to the parent components; an opening key counts as
    // used even when onOpen is unset.
    if (!OpensRow(key))
        return false;
    if (onOpen)
        onOpen();
    return true;
}

// IR sets count their impulse responses, everything else its models.
void ToneRow::SetImageLoader(ui::ImageLoader* loader)
{
    m_art.SetLoader(loader);
    m_avatar.SetLoader(loader);
}

juce::String ToneRow::CountText() const
{
    return t3b::FormatThousands(m_tone.format == "ir" ? m_tone.irs_count : m_tone.models_count);
}

void ToneRow::paint(juce::Graphics& g)
{
    // Children count as part of the row for the mouse, so the highlight stays on over the picture
    // and the avatar.
    if (isMouseOver(true) || hasKeyboardFocus(false))
    {
        // Matches the list panel's corner radius, so the last row's highlight doesn't stick out of
        // the panel.
        const float corner = isLast ? 10.0f : 0.0f;
        juce::Path fill;
        fill.addRoundedRectangle(0.0f, 0.0f, (float) getWidth(), (float) getHeight(), corner, corner, false, false,
                                 true, true);
        g.setColour(t3b::colours::rowHover);
        g.fillPath(fill);
    }
    if (!isLast)
    {
        g.setColour(t3b::colours::rowDivider);
        g.fillRect(0, getHeight() - 1, getWidth(), 1);
    }

    // Draws with the colour and font set beforehand. The scale of 1.0 forbids squeezing the
    // letters: a long text wraps up to maxLines and is then shortened.
    const auto drawIn = [&](ToneColumnIndex index, const juce::String& text, int maxLines) {
        const auto& column = Column(index);
        g.drawFittedText(text, column.textX, 0, column.textWidth, getHeight(),
                         column.rightAligned ? juce::Justification::centredRight : juce::Justification::centredLeft,
                         maxLines, 1.0f);
    };
    g.setColour(t3b::colours::textPrimary);
    g.setFont(t3b::UiFont(t3b::Bold, 16.0f));
    drawIn(kNameColumn, m_tone.title, 2);
    g.setFont(CreatorFont());
    g.setColour(kCreatorText);
    const float centre = (float) getHeight() * 0.5f;
    // A box 20 pixels high around the row's middle; its width is the one resized() placed the mark
    // by, so a shortened name stops before the badge.
    g.drawText(CreatorName(), CreatorNameX(), (int) (centre - 10.0f),
               CreatorWidth(CreatorName(), m_tone.user.is_verified), 20, juce::Justification::centredLeft, true);
    t3b::DrawGearBadge(g, Column(kTypeColumn).textX, m_tone.gear, kBadgeHeight, centre, 14.0f);
    t3b::DrawFormatBadge(g, Column(kFormatColumn).textX, m_tone.format, kBadgeHeight, centre, 14.0f);
    g.setColour(t3b::colours::textSecondary);
    drawIn(kDownloadsColumn, t3b::FormatThousands(m_tone.downloads_count), 1);
    drawIn(kFavoritesColumn, t3b::FormatThousands(m_tone.favorites_count), 1);
    drawIn(kModelsColumn, CountText(), 1);
    // Drawn last, so that the ring lies over the highlight and the divider.
    if (hasKeyboardFocus(false))
    {
        g.setColour(t3b::colours::focusRing);
        g.drawRect(getLocalBounds(), 1);
    }
}
}
