#pragma once
#include "t3b/RemoteArt.h"
#include "t3k/Records.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
// One creator of the creators page: avatar, name, verified mark, handle and four counts. A click, Space or
// Return opens the creator.
class CreatorRow : public juce::Component, public juce::TooltipClient
{
public:
    explicit CreatorRow(const t3k::PublicUser& user);

    std::function<void(CreatorRow&)> onClick;
    bool isLast = false;

    const t3k::PublicUser& GetUser() const { return m_user; }
    // The display name, or the username when it has none; and "@username".
    juce::String NameText() const;
    juce::String HandleText() const { return "@" + m_user.username; }
    t3b::RemoteArt& GetAvatar() { return m_avatar; }

    juce::String getTooltip() override { return m_user.bio; }
    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseEnter(const juce::MouseEvent&) override { repaint(); }
    void mouseExit(const juce::MouseEvent&) override { repaint(); }
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType) override { repaint(); }
    void focusLost(FocusChangeType) override { repaint(); }

    static constexpr int kHeight = 64;

private:
    t3k::PublicUser m_user;
    t3b::RemoteArt m_avatar;
};
}
