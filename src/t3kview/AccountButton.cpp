/*
 * Keeps the button's text, picture and accessible title in step with the sign-in state, and paints
 * the label, chevron and focus frame by hand. SetAccount stores the state that GetIdealWidth and
 * paintButton read. Both reserve the same 37 pixels before the label and 24 for the chevron, so a
 * change to one must be made in the other.
 */
#include "t3kview/AccountButton.h"
#include "t3b/Buttons.h"
#include "t3b/Look.h"
#include "t3b/Colours.h"

namespace t3kview
{
namespace
{
juce::Font LabelFont()
{
    return t3b::UiFont(t3b::Plain, 17.0f);
}
}

AccountButton::AccountButton() : juce::Button("Account")
{
    setTitle("Account");
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    avatar.kind = t3b::RemoteArt::Avatar;
    avatar.circular = true;
    // The picture lets clicks through, so a press on it reaches the button below.
    avatar.setInterceptsMouseClicks(false, false);
    addAndMakeVisible(avatar);
    SetAccount(false, {}, {});
}

void AccountButton::SetAccount(bool signedIn, const juce::String& name, const juce::String& avatarUrl)
{
    m_signedIn = signedIn;
    m_label = signedIn ? name : juce::String("Sign in");
    avatar.SetUrl(signedIn ? avatarUrl : juce::String());
    setTitle(signedIn ? "Account: " + name : juce::String("Sign in to TONE3000"));
    repaint();
}

int AccountButton::GetIdealWidth() const
{
    // A name 300 pixels wide is cut to 260, so signed in the button asks for 260 + 37 + 24 = 321.
    return juce::jmin(t3b::TextWidth(LabelFont(), m_label), 260) + 37 + (m_signedIn ? 24 : 0);
}

void AccountButton::resized()
{
    avatar.setBounds(0, (getHeight() - kAvatarSize) / 2, kAvatarSize, kAvatarSize);
}

void AccountButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    // The reverse of GetIdealWidth: 321 leaves 260 for the label. The floor of 1 keeps the width
    // positive in a very narrow button.
    const int labelWidth = juce::jmax(getWidth() - 37 - (m_signedIn ? 24 : 0), 1);
    g.setColour(t3b::colours::textPrimary);
    g.setFont(LabelFont());
    g.drawText(m_label, 37, (getHeight() - 22) / 2, labelWidth, 22, juce::Justification::centredLeft, true);
    if (m_signedIn)
    {
        g.setColour(highlighted || down ? t3b::colours::textPrimary : t3b::colours::navLinkText);
        t3b::DrawChevron(g, { (float) getWidth() - 6.0f, (float) getHeight() / 2.0f }, menuOpen);
    }
    if (hasKeyboardFocus(false))
    {
        g.setColour(t3b::colours::focusRing);
        g.drawRect(getLocalBounds(), 1);
    }
}
}
