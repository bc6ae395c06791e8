#pragma once
#include "t3b/Assets.h"
#include "t3b/RemoteArt.h"
#include "t3k/Records.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
// One tone of a list on the list's column grid: its picture, its title, its creator, its gear, its format and its
// download, favourite and model (or IR) counts. A click, Space or Return opens the tone.
class ToneRow : public juce::Component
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
    // The texts of the gear and model (or IR) count columns.
    juce::String GearText() const;
    juce::String CountText() const;
    t3b::RemoteArt& GetArt() { return m_art; }
    // Shown after the creator's name when the creator is verified.
    t3b::VerifiedMark& GetVerifiedMark() { return m_verifiedMark; }
    juce::String CreatorName() const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseEnter(const juce::MouseEvent&) override { repaint(); }
    void mouseExit(const juce::MouseEvent&) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType) override { repaint(); }
    void focusLost(FocusChangeType) override { repaint(); }

private:
    t3k::Tone m_tone;
    t3b::RemoteArt m_art;
    t3b::VerifiedMark m_verifiedMark;
    bool m_overArt = false;
};
}
