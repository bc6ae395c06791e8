#pragma once
#include "t3kview/ToneRow.h"
#include <memory>
#include <vector>

namespace t3kview
{
// A paged list of tones: a column header, one row per tone and a footer that shows loading, an error with
// "Retry", the end of the results or a message in place of the rows.
class ToneList : public juce::Component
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
    void SetLoading(bool on);
    void SetMessage(const juce::String& text);
    // Places the rows and the footer and sets the list's own height.
    void Layout();

    int RowCount() const { return (int) m_rows.size(); }
    ToneRow* RowAt(int index) const { return m_rows[(size_t) index].get(); }
    // What the footer says now; empty when it shows nothing.
    juce::String FooterText() const;
    juce::TextButton& GetRetryButton() { return m_retry; }

    // The list sits in a rounded panel whose outline is drawn over the rows.
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;

    static constexpr int kHeaderHeight = 56;
    static constexpr float kPanelCorner = 10.0f;
    static inline const juce::Colour kHeaderFill { 0xFF222222 };
    static inline const juce::Colour kHeaderLine { 0xFF333333 };

private:
    std::vector<std::unique_ptr<ToneRow>> m_rows;
    juce::TextButton m_retry { "Retry" };
};
}
