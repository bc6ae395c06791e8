#pragma once
#include "manager/ManagerBrowserPane.h"
#include "manager/ManagerSkinValues.h"

namespace manager
{
// The search over the device list: the field, its clear button, the previous and next arrows and the match
// status. Matching cells show their names in the match colour. F3 moves the typing between this field and the
// browser's. Message thread only.
class ManagerSearchBar : private juce::Button::Listener
{
public:
    ManagerSearchBar(ManagerSession& session, const ManagerSkinValues& skinValues, ManagerBrowserPane& pane);
    ~ManagerSearchBar() override;

    // Reads the skin widget of the field, the clear button or an arrow and has place put it in the window; false
    // for another widget.
    bool BuildWidget(const juce::String& name, const juce::XmlElement& widget,
                     const std::function<void(juce::Component&)>& place);
    // The match status, styled and placed by the window.
    juce::Label& GetStatusLabel() { return m_searchStatus; }
    // Once the widgets are placed: the presets' placeholder, and no arrows before there is a search.
    void FinishBuild();

    // The placeholder text of the tab's search.
    void ShowPlaceholderFor(int tab);
    void SetControlsEnabled(bool enabled);
    void Search(const juce::String& text);
    void ClearSearch();
    void FindNextMatch(bool forward);
    // F3 moves the typing to the window's field, Shift+F3 to the browser's.
    void SwitchSearchField(bool toBrowser);

    const juce::Array<int>& GetMatches() const { return m_matchIndices; }
    juce::String GetSearchStatus() const { return m_searchStatus.getText(); }
    juce::TextEditor& GetSearchField() { return m_search; }

private:
    void buttonClicked(juce::Button* button) override;
    void UpdateSearchClearButton();
    void ColourCell(int index, bool matched);

    ManagerSession& m_session;
    const ManagerSkinValues& m_skinValues;
    ManagerBrowserPane& m_pane;
    juce::String m_placeholderTexts[3];
    juce::Colour m_placeholderColour { 0xFF999999 };
    bool m_hideClearWhenEmpty = false;
    juce::Array<int> m_matchIndices;
    juce::TextEditor m_search;
    juce::TextButton m_searchClear { juce::String::fromUTF8("\xc3\x97") };
    juce::ArrowButton m_previous { "Previous", 0.5f, juce::Colour(0xFFC8CCD2) };
    juce::ArrowButton m_next { "Next", 0.0f, juce::Colour(0xFFC8CCD2) };
    juce::Label m_searchStatus;
};
}
