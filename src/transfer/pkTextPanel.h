#pragma once
#include "controls/buttons/RectTextButton.h"
#include "transfer/pkPanel.h"
#include <memory>
#include <vector>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// A panel of text over the transfer window: a heading, a line under it, a scrolling notes field and one or two
// buttons. Its primary button (or Return) is OK; its secondary one is Cancel; Escape is Cancel when there is a
// secondary button, else OK. Shown by its owner either as one of the window's panels or in a modal loop.
class pkTextPanel : public pkPanel
{
public:
    static constexpr int kWidth = 610;
    static constexpr int kHeight = 502;
    static constexpr int kLineY = 58;

    struct Line
    {
        juce::String text;
        juce::Colour colour;
        int y = kLineY;
    };

    // Its fonts and buttons come from the skin (not owned; null for the defaults).
    explicit pkTextPanel(const skin::SkinManager* skin);

    void SetHeading(const juce::String& text);
    const juce::String& GetHeading() const { return m_heading; }
    void AddLine(const juce::String& text, juce::Colour colour);
    const std::vector<Line>& GetLines() const { return m_lines; }
    // The notes field, made on the first call, at the bounds with the text.
    void SetNotes(const juce::String& text, juce::Rectangle<int> bounds);
    juce::TextEditor* GetNotes() const { return m_notes.get(); }
    // The primary button ("btnPrimaryGray" of the sheet's skin when gray, else "btnPrimary") and, when its label
    // is not empty, the secondary one; a single button is centred, a pair sits either side of the centre.
    void SetButtons(const juce::String& primary, const juce::String& secondary, bool gray);
    juce::Button* GetPrimaryButton() const { return m_primary.get(); }
    juce::Button* GetSecondaryButton() const { return m_secondary.get(); }

    // Set by an owner that runs the panel in a modal loop: the buttons and keys then end the loop (1 for OK).
    bool runsModally = false;

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void Okay();
    void Cancel();

    const skin::SkinManager* m_skin;
    juce::String m_heading;
    std::vector<Line> m_lines;
    std::unique_ptr<juce::TextEditor> m_notes;
    std::unique_ptr<RectTextButton> m_primary, m_secondary;
};
}
