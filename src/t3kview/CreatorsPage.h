#pragma once
#include "t3kview/CreatorRow.h"
#include <memory>
#include <vector>

namespace t3kview
{
// The creators tab: a panel with a column header and one row per creator, or five placeholder rows while the
// list loads, "No creators found." or the failure with "Retry".
class CreatorsPage : public juce::Component
{
public:
    CreatorsPage();

    std::function<void()> onRetry;
    std::function<void(const t3k::PublicUser&)> onOpenCreator;

    bool IsLoading() const { return m_loading; }
    bool IsEmpty() const { return m_empty; }
    const juce::String& GetErrorText() const { return m_errorText; }

    // The loader of the rows' avatars, which outlives the page; without one the rows show placeholders.
    void SetImageLoader(ui::ImageLoader* loader);
    void SetUsers(const juce::Array<t3k::PublicUser>& users);
    void SetLoading();
    // No rows and no state: the header alone.
    void Clear();
    // An empty text changes nothing.
    void SetError(const juce::String& text);
    // Places the rows and the footer; the panel starts at (21, 16) and the page is 40 higher than it.
    void Layout();

    int RowCount() const { return (int) m_rows.size(); }
    CreatorRow* RowAt(int index) const { return m_rows[(size_t) index].get(); }
    juce::Rectangle<int> GetPanelBounds() const { return m_panel; }
    juce::TextButton& GetRetryButton() { return m_retry; }

    void paint(juce::Graphics& g) override;

    static constexpr int kPanelX = 21;
    static constexpr int kPanelY = 16;
    static constexpr int kPanelWidth = 1238;
    static constexpr int kHeaderHeight = 40;

private:
    std::vector<std::unique_ptr<CreatorRow>> m_rows;
    juce::TextButton m_retry { "Retry" };
    juce::Rectangle<int> m_panel;
    bool m_loading = false;
    bool m_empty = false;
    juce::String m_errorText;
    ui::ImageLoader* m_imageLoader = nullptr;
};
}
