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
    ~ToneList() override;

    std::function<void()> onRetry;
    // A row was clicked; the mouse entered or left a row's picture.
    std::function<void(const t3k::Tone&)> onOpenTone;
    std::function<void(ToneRow& row, bool overArt)> onArtHover;

    bool loading = false;
    bool endOfResults = false;
    juce::String errorText;
    juce::String message;

    // The loader of the rows' pictures, which outlives the list; without one the rows show placeholders.
    void SetImageLoader(ui::ImageLoader* loader);
    void Clear();
    void AddTones(const juce::Array<t3k::Tone>& tones);
    // While loading the footer pulses; starting clears an earlier error.
    void SetLoading(bool on);
    void SetMessage(const juce::String& text);
    // Places the rows and the footer and sets the list's own height.
    void Layout();
    // The top of the owner's scroll viewport, in the list's coordinates: the column header stays pinned below it
    // while the list scrolls under it, and stops 40 pixels above the list's bottom.
    void PinHeader(int viewTop);

    int RowCount() const { return (int) m_rows.size(); }
    ToneRow* RowAt(int index) const { return m_rows[(size_t) index].get(); }
    // What the footer says now; empty when it shows nothing or its placeholder rows.
    juce::String FooterText() const;
    t3b::PillButton& GetRetryButton() { return m_retry; }
    juce::Component& GetHeader();
    // The header sits below its resting place, with square top corners.
    bool HeaderStuck() const;
    // The placeholder rows' fill at the current point of the pulse.
    juce::Colour PlaceholderColour() const;

    // The list sits in a rounded panel whose outline is drawn over the rows.
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;

    static constexpr int kHeaderHeight = 40;
    static constexpr int kPlaceholderRows = 5;
    static constexpr int kEndFooterHeight = 48;
    static constexpr int kErrorFooterHeight = 96;
    static constexpr float kPanelCorner = 10.0f;

private:
    class Header;

    void timerCallback() override;
    void PlaceHeader();
    void PaintPlaceholders(juce::Graphics& g, int top) const;

    std::unique_ptr<Header> m_header;
    std::vector<std::unique_ptr<ToneRow>> m_rows;
    t3b::PillButton m_retry { "Retry", 0, t3b::Icon::None };
    float m_pulsePhase = 0.0f;
    int m_viewTop = 0;
    ui::ImageLoader* m_imageLoader = nullptr;
};
}
