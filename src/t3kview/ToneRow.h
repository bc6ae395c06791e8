#pragma once
#include "t3b/Assets.h"
#include "t3b/RemoteArt.h"
#include "t3k/Records.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
// One tone of a list on the list's column grid: its picture, its title, its creator's avatar and name, its gear and
// format badges and its download, favourite and model (or IR) counts. A click, Space or Return opens the tone; the
// name column's tooltip is the whole title.
class ToneRow : public juce::Component, public juce::TooltipClient
{
public:
    explicit ToneRow(const t3k::Tone& tone);

    // The row was opened; the mouse entered (true) or left (false) its picture.
    std::function<void()> onOpen;
    std::function<void(bool overArt)> onArtHover;
    // The list's final row with nothing under it: no divider, and its highlight rounds its bottom corners as the
    // list's panel does.
    bool isLast = false;

    const t3k::Tone& GetTone() const { return m_tone; }
    // The text of the model (or IR) count column.
    juce::String CountText() const;
    // Where its picture and its creator's avatar come from.
    void SetImageLoader(ui::ImageLoader* loader);
    t3b::RemoteArt& GetArt() { return m_art; }
    t3b::RemoteArt& GetAvatar() { return m_avatar; }
    // Shown after the creator's name when the creator is verified.
    t3b::VerifiedMark& GetVerifiedMark() { return m_verifiedMark; }
    // The creator's display name, or the username when there is none.
    juce::String CreatorName() const;
    // The name starts after the avatar, 9 pixels on from it.
    static constexpr int kAvatarSize = 34;
    static constexpr int kCreatorNameInset = kAvatarSize + 9;
    static int CreatorNameX();
    // The gear and format badges' height; they sit at their columns' text x, centred on the row.
    static constexpr int kBadgeHeight = 24;

    // The whole title while the mouse is over the name column, where it last moved over the row.
    juce::String getTooltip() override { return TooltipAt(m_mouse); }
    juce::String TooltipAt(juce::Point<int> position) const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent&) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType) override { repaint(); }
    void focusLost(FocusChangeType) override { repaint(); }

private:
    t3k::Tone m_tone;
    t3b::RemoteArt m_art;
    t3b::RemoteArt m_avatar;
    t3b::VerifiedMark m_verifiedMark;
    bool m_overArt = false;
    // Where the mouse is over the row; outside it while the mouse is elsewhere.
    juce::Point<int> m_mouse { -1, -1 };
};
}
