/*
 * Searches the current tab's entries as the player types, colours the matching cells and steps the
 * selection through them. Search is the centre: typing and clearing both run it, and it rebuilds
 * m_matchIndices, which FindNextMatch walks for the Return key and the arrows. Those indices
 * belong to the entries and tab of the last Search, so it has to run again after either changes
 * before stepping means anything. SwitchSearchField hands the typing to the browser pane's own
 * search and back.
 */
#include "manager/ManagerSearchBar.h"
#include "appui/ClipboardText.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "skin/SkinValues.h"
#include "filebrowser/BrowserTrace.h"
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "managerjobs/ManagerSearch.h"

namespace manager
{
namespace
{
constexpr int kSearchMaxLength = 31;
}

ManagerSearchBar::ManagerSearchBar(ManagerSession& session, const ManagerSkinValues& skinValues,
                                   ManagerBrowserPane& pane)
    : m_session(session), m_skinValues(skinValues), m_pane(pane)
{
    // Runs on the player's edits; ClearSearch changes the text silently and makes the same two
    // calls itself.
    m_search.onTextChange = [this] {
        Search(m_search.getText());
        UpdateSearchClearButton();
    };
    m_search.onReturnKey = [this] { FindNextMatch(true); };
    appui::GuardTextInput(m_search, kSearchMaxLength);
    // The casts give the braced list a single element type, so one loop can register this object
    // for all three buttons.
    for (juce::Button* button :
         { (juce::Button*) &m_searchClear, (juce::Button*) &m_previous, (juce::Button*) &m_next })
        button->addListener(this);
}

ManagerSearchBar::~ManagerSearchBar() = default;

// Takes the four widgets that belong to the search and answers false for any other name, leaving
// that widget to the caller. The placement itself is the caller's, through place.
bool ManagerSearchBar::BuildWidget(const juce::String& name, const juce::XmlElement& widget,
                                   const std::function<void(juce::Component&)>& place)
{
    if (name == "editSearch")
    {
        m_placeholderTexts[0] = widget.getStringAttribute("placeholderText", "Search presets");
        m_placeholderTexts[1] = widget.getStringAttribute("placeholderTextCabs", "Search cabs");
        m_placeholderTexts[2] = widget.getStringAttribute("placeholderTextNAM", "Search NAM models");
        m_placeholderColour = skin::GetSkinColour(widget.getStringAttribute("placeholderColor", "ff999999"));
        m_search.setColour(juce::TextEditor::backgroundColourId,
                           skin::GetSkinColour(widget.getStringAttribute("backgroundColor", "ff1b1d21")));
        m_search.setColour(juce::TextEditor::textColourId,
                           skin::GetSkinColour(widget.getStringAttribute("fontColor", "ffe8eaed")));
        // A field drawn inside the window's search pill goes without a frame of its own.
        for (const auto& [key, id] :
             { std::pair<const char*, int> { "outlineColor", juce::TextEditor::outlineColourId },
               { "focusedOutlineColor", juce::TextEditor::focusedOutlineColourId } })
            if (widget.hasAttribute(key))
                m_search.setColour(id, skin::GetSkinColour(widget.getStringAttribute(key)));
        m_search.setFont(juce::Font(15.0f));
        place(m_search);
    }
    else if (name == "btnSearchClear")
    {
        m_hideClearWhenEmpty = widget.getBoolAttribute("hideWhenEmpty", false);
        m_searchClear.setWantsKeyboardFocus(false);
        place(m_searchClear);
        m_searchClear.setVisible(!m_hideClearWhenEmpty);
    }
    else if (name == "btnSearchPrevious")
        place(m_previous);
    else if (name == "btnSearchNext")
        place(m_next);
    else
        return false;
    return true;
}

// Runs after the widgets are built, since the placeholder texts come from the editSearch widget.
// The arrows stay hidden until Search gets some text.
void ManagerSearchBar::FinishBuild()
{
    m_search.setTextToShowWhenEmpty(m_placeholderTexts[0], m_placeholderColour);
    m_previous.setVisible(false);
    m_next.setVisible(false);
}

void ManagerSearchBar::ShowPlaceholderFor(int tab)
{
    // Tab 0 takes the preset text, tab 3 the NAM text, and tabs 1 and 2 share the cab text.
    m_search.setTextToShowWhenEmpty(m_placeholderTexts[tab == 3 ? 2 : (tab == 0 ? 0 : 1)], m_placeholderColour);
    // The field does not repaint itself for a new placeholder: the last tab's would stay on the screen.
    m_search.repaint();
}

void ManagerSearchBar::SetControlsEnabled(bool enabled)
{
    m_search.setEnabled(enabled);
    m_searchClear.setEnabled(enabled);
}

void ManagerSearchBar::buttonClicked(juce::Button* button)
{
    if (button == &m_searchClear)
        ClearSearch();
    else if (button == &m_previous || button == &m_next)
        FindNextMatch(button == &m_next);
    else
        return;
    // The click gave the arrow the keys: the list takes them back, so that the keys work on the cell found.
    if (m_session.list != nullptr && m_session.list->isShowing())
        m_session.list->grabKeyboardFocus();
}

// Recolours every cell on each call, so cells that matched the previous text lose their colour; an
// empty text is how the search is reset.
void ManagerSearchBar::Search(const juce::String& text)
{
    const auto& state = m_session.Current();
    const bool numbersToo = m_session.links.settings != nullptr && m_session.links.settings->m_searchNumberAndName;
    m_matchIndices = managerjobs::FindMatches(state.entries, text, numbersToo, m_session.currentTab == 3);
    if (m_session.list != nullptr)
    {
        // Walks the entries and the matches side by side, which relies on the match indices being
        // in ascending order. With matches 2 and 5, next moves to 1 at cell 2 and to 2 at cell 5,
        // and the size test then keeps it from reading past the end.
        int next = 0;
        for (int i = 0; i < static_cast<int>(state.entries.size()); ++i)
        {
            const bool matched = next < m_matchIndices.size() && m_matchIndices[next] == i;
            next += matched ? 1 : 0;
            ColourCell(i, matched);
        }
        // Only scrolls to the first match. The selection is left alone while typing and moves when
        // the player steps with Return or an arrow.
        if (!m_matchIndices.isEmpty())
            m_session.list->EnsureIndexVisible(m_matchIndices.getFirst());
    }
    // Outside the list check, so the status text and the arrows follow the text even when there is
    // no list.
    m_searchStatus.setText(managerjobs::MatchStatusText(m_matchIndices.size(), text.isEmpty()),
                           juce::dontSendNotification);
    m_previous.setVisible(text.isNotEmpty());
    m_next.setVisible(text.isNotEmpty());
}

// A matching cell's name shows in the match colour, an empty slot's in the empty colour.
void ManagerSearchBar::ColourCell(int index, bool matched)
{
    // The list must exist here; Search checks that before calling.
    const auto* item = m_session.list->ItemAt(index);
    if (item == nullptr)
        return;
    const auto& v = m_skinValues;
    const bool wanted = matched || item->name.trim() == "<EMPTY>";
    // A match wins over the empty colour, so an empty slot that matches shows as a match. For a
    // cell that is neither, the colour picked here doesn't count, as hasNameColour goes false.
    const auto colour = matched ? v.nameSearchMatchColor : v.emptyNameColor;
    // Search passes through here for every cell on each keystroke, so cells already in the right
    // state are left without an update. The old colour matters only when one is wanted.
    if (item->hasNameColour == wanted && (!wanted || item->nameColour == colour))
        return;
    m_session.list->UpdateItem(index, [wanted, colour](SLC_ITEM& changed) {
        changed.hasNameColour = wanted;
        changed.nameColour = colour;
    });
}

void ManagerSearchBar::ClearSearch()
{
    // Set without a notification, otherwise the text change would run Search a second time.
    m_search.setText({}, juce::dontSendNotification);
    Search({});
    UpdateSearchClearButton();
}

// F3 moves the typing between the window's search field and the browser's (Shift+F3); the window's clear button
// stays hidden until its field's text changes.
void ManagerSearchBar::SwitchSearchField(bool toBrowser)
{
    if (toBrowser)
    {
        // Gives up the keys only if the field holds them, so that focus elsewhere in the window is
        // not disturbed.
        if (m_search.hasKeyboardFocus(false))
            m_search.giveAwayKeyboardFocus();
        if (auto* browser = m_pane.GetBrowser())
            browser->SetSearchEditing(true);
        filebrowser::AnnounceBrowser("search typing in the browser");
        return;
    }
    // The browser's editing ends before the field takes the keys, so the two searches are not both
    // left taking text.
    if (auto* browser = m_pane.GetBrowser())
        browser->SetSearchEditing(false);
    m_search.grabKeyboardFocus();
    m_searchClear.setVisible(false);
    filebrowser::AnnounceBrowser("search typing in the window, clear button hidden");
}

void ManagerSearchBar::UpdateSearchClearButton()
{
    // Without the skin's hideWhenEmpty the button is always shown; with it, only while the field
    // holds text.
    m_searchClear.setVisible(!m_hideClearWhenEmpty || m_search.getText().isNotEmpty());
}

void ManagerSearchBar::FindNextMatch(bool forward)
{
    if (m_session.list == nullptr)
        return;
    const auto selected = m_session.list->GetSelectedIndices();
    // Steps from the first selected cell, or from -1 when nothing is selected. SelectOnly makes
    // the match found the new selection, so the next press goes on from there.
    const int from = selected.isEmpty() ? -1 : selected.getFirst();
    const int target = managerjobs::StepMatch(m_matchIndices, from, forward);
    // A negative answer means there is no match to go to, and the selection stays as it is.
    if (target >= 0)
        m_session.SelectOnly(target);
}
}
