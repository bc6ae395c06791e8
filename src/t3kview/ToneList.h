#pragma once
#include "t3b/Buttons.h"
#include "t3kview/ToneRow.h"
#include <memory>
#include <vector>

namespace t3kview
{
// A paged list of tones: a column header, one row per tone and a footer that shows pulsing placeholder rows while
// a batch loads, an error with "Retry", the end of the results or a message in place of the rows.
class ToneList : public juce::Component, private juce::Timer
{
public:
    ToneList();

    std::function<void()> onRetry;
    // A row was clicked; the mouse entered or left a row's picture.
    std::function<void(const t3k::Tone&)> onOpenTone;
    std::function<void(ToneRow& row, bool overArt)> onArtHover;

    bool loading = false;
    bool endOfResults = false;
    juce::String errorText;
    juce::String message;

    void Clear();
    void AddTones(const juce::Array<t3k::Tone>& tones);
    // While loading the footer pulses; starting clears an earlier error.
    void SetLoading(bool on);
    void SetMessage(const juce::String& text);
    // Places the rows and the footer and sets the list's own height.
    void Layout();

    int RowCount() const { return (int) m_rows.size(); }
    ToneRow* RowAt(int index) const { return m_rows[(size_t) index].get(); }
    // What the footer says now; empty when it shows nothing or its placeholder rows.
    juce::String FooterText() const;
    t3b::PillButton& GetRetryButton() { return m_retry; }
    // The placeholder rows' fill at the current point of the pulse.
    juce::Colour PlaceholderColour() const;

    // The list sits in a rounded panel whose outline is drawn over the rows.
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;

    static constexpr int kHeaderHeight = 40;
    static constexpr int kPlaceholderRows = 5;
    static constexpr int kEndFooterHeight = 48;
    static constexpr int kErrorFooterHeight = 96;
    static constexpr float kPanelCorner = 10.0f;

private:
    void timerCallback() override;
    void PaintPlaceholders(juce::Graphics& g, int top) const;

    std::vector<std::unique_ptr<ToneRow>> m_rows;
    t3b::PillButton m_retry { "Retry", 0, t3b::Icon::None };
    float m_pulsePhase = 0.0f;
};
}
