#pragma once
#include "t3kview/SearchTexts.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
// The bar across the top of the browser: the search field with its button, the account line and the summary
// of the shown results.
class SearchBar : public juce::Component
{
public:
    SearchBar();

    // Return in the field or the button.
    std::function<void()> onSearch;
    // A tab button: 0 search, 1 discover.
    std::function<void(int tab)> onTab;

    // Selects a tab's button; any other number changes nothing.
    void SetTab(int tab);
    int GetTab() const { return m_tab; }
    juce::TextButton& GetTabButton(int tab) { return tab == 0 ? m_searchTab : m_discoverTab; }

    juce::String GetQuery() const { return m_field.getText().trim(); }
    void SetQuery(const juce::String& text) { m_field.setText(text, false); }
    void SetAccount(bool signedIn, const juce::String& name);
    void SetSummary(const SearchSummary& summary);
    juce::String GetSummaryLine() const { return m_summary.Line(); }
    const juce::String& GetAccountText() const { return m_account; }

    juce::TextEditor& GetField() { return m_field; }
    juce::TextButton& GetSearchButton() { return m_button; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    static constexpr int kHeight = 160;

private:
    juce::TextEditor m_field;
    juce::TextButton m_button { "Search" };
    juce::TextButton m_searchTab { "Search" };
    juce::TextButton m_discoverTab { "Discover" };
    int m_tab = 0;
    juce::String m_account;
    SearchSummary m_summary;
};
}
