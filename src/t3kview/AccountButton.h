#pragma once
#include "t3b/RemoteArt.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
// The sign-in or account button at the top right of the bar: the user's round picture, then "Sign in" or the
// user's name, and a chevron while signed in (pointing up while the account menu shows). Signed out, or until
// the picture arrives, the default avatar shows.
class AccountButton : public juce::Button
{
public:
    AccountButton();

    t3b::RemoteArt avatar;
    bool menuOpen = false;

    // Shows the account state; the bar lays itself out again, since the width follows the label.
    void SetAccount(bool signedIn, const juce::String& name, const juce::String& avatarUrl);
    bool IsSignedIn() const { return m_signedIn; }
    const juce::String& GetLabel() const { return m_label; }
    // The width the bar gives the button: the label's, at most 260, the picture's and the chevron's.
    int GetIdealWidth() const;

    void resized() override;
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

    static constexpr int kAvatarSize = 28;

private:
    juce::String m_label;
    bool m_signedIn = false;
};
}
