#include "t3kview/ToneRow.h"
#include "t3kview/RowKeys.h"
#include "t3b/Look.h"
#include "t3b/Colours.h"

namespace t3kview
{
namespace
{
const juce::Colour kToneRowHover { 0xFF202020 };
}

ToneRow::ToneRow(const t3k::Tone& tone) : m_tone(tone)
{
    setTitle(tone.title);
    setWantsKeyboardFocus(true);
    m_art.kind = t3b::RemoteArt::Thumbnail;
    m_art.cornerRadius = 6.0f;
    addAndMakeVisible(m_art);
    if (!tone.images.isEmpty())
        m_art.SetUrl(tone.images[0]);
    addChildComponent(m_verifiedMark);
    m_verifiedMark.setVisible(tone.user.is_verified);
}

namespace
{
constexpr int kCreatorX = 600;
constexpr int kCreatorWidth = 240;
// The badge sits this far after the name, which gives up room for it.
constexpr int kMarkGap = 7;
juce::Font CreatorFont()
{
    return t3b::UiFont(t3b::Plain, 15.0f);
}

int CreatorWidth(const juce::String& name, bool verified)
{
    const int room = verified ? kCreatorWidth - kMarkGap - t3b::VerifiedMark::kSize : kCreatorWidth;
    return juce::jmin((int) std::ceil(CreatorFont().getStringWidthFloat(name)), room);
}
}

juce::String ToneRow::CreatorName() const
{
    return m_tone.user.username.isNotEmpty() ? m_tone.user.username : m_tone.user.display_name;
}

void ToneRow::resized()
{
    m_art.setBounds(24, 8, getHeight() - 16, getHeight() - 16);
    m_verifiedMark.setTopLeftPosition(kCreatorX + CreatorWidth(CreatorName(), true) + kMarkGap,
                                      (getHeight() - t3b::VerifiedMark::kSize) / 2);
}

void ToneRow::mouseMove(const juce::MouseEvent& e)
{
    const bool overArt = m_art.getBounds().contains(e.getPosition());
    if (overArt == m_overArt)
        return;
    m_overArt = overArt;
    if (onArtHover)
        onArtHover(overArt);
}

void ToneRow::mouseExit(const juce::MouseEvent&)
{
    repaint();
    if (!m_overArt)
        return;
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
    if (!OpensRow(key))
        return false;
    if (onOpen)
        onOpen();
    return true;
}

juce::String ToneRow::GearText() const
{
    const auto& labels = t3k::gearLabels();
    const auto found = labels.find(m_tone.gear);
    return found != labels.end() ? found->second : m_tone.gear;
}

// IR sets count their impulse responses, everything else its models.
juce::String ToneRow::CountText() const
{
    if (m_tone.format == "ir")
        return t3k::countText(m_tone.irs_count, "IR", "IRs");
    return t3k::countText(m_tone.models_count, "model", "models");
}

void ToneRow::paint(juce::Graphics& g)
{
    if (isMouseOver(true) || hasKeyboardFocus(false))
        g.fillAll(kToneRowHover);
    g.setColour(t3b::colours::rowDivider);
    g.fillRect(0, getHeight() - 1, getWidth(), 1);

    g.setColour(t3b::colours::textPrimary);
    g.setFont(t3b::UiFont(t3b::Bold, 16.0f));
    g.drawText(m_tone.title, 80, 0, 504, getHeight(), juce::Justification::centredLeft, true);
    g.setFont(CreatorFont());
    g.setColour(t3b::colours::textMuted);
    g.drawText(CreatorName(), kCreatorX, 0, CreatorWidth(CreatorName(), m_tone.user.is_verified), getHeight(),
               juce::Justification::centredLeft, true);
    g.drawText(GearText(), 856, 0, 160, getHeight(), juce::Justification::centredLeft, true);
    g.drawText(CountText(), 1032, 0, getWidth() - 1056, getHeight(), juce::Justification::centredRight, true);
}
}
