/*
 * Finds the entries of the current tab that match the typed text and marks their cells. Search
 * stores the matching indices in m_matchIndices, which FindNextMatch later steps through from the
 * selected cell, so stepping follows the last search run. Clearing is a search for empty text,
 * which also hides the step buttons. Keyboard focus moves between this field and the browser's
 * separately, without searching again.
 */
#include "manager/TulvarManageDialog.h"
#include "filebrowser/BrowserTrace.h"
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "managerjobs/ManagerSearch.h"

namespace manager
{
void TulvarManageDialog::Search(const juce::String& text)
{
    const auto& state = m_tabStates[(size_t) m_currentTab];
    const bool numbersToo = m_links.settings != nullptr && m_links.settings->m_searchNumberAndName;
    m_matchIndices = managerjobs::FindMatches(state.entries, text, numbersToo, m_currentTab == 3);
    if (m_list != nullptr)
    {
        // Walks cells and matches together, which needs the matches in ascending order. With
        // matches 2 and 5, next stays 0 until cell 2, becomes 1, then 2 at cell 5, where the size
        // check ends the reading. Unmatched cells are visited too, so marks of the previous search
        // go away.
        int next = 0;
        for (int i = 0; i < static_cast<int>(state.entries.size()); ++i)
        {
            const bool matched = next < m_matchIndices.size() && m_matchIndices[next] == i;
            next += matched ? 1 : 0;
            ColourCell(i, matched);
        }
        if (!m_matchIndices.isEmpty())
            m_list->EnsureIndexVisible(m_matchIndices.getFirst());
    }
    m_searchStatus.setText(managerjobs::MatchStatusText(m_matchIndices.size(), text.isEmpty()),
                           juce::dontSendNotification);
    m_previous.setVisible(text.isNotEmpty());
    m_next.setVisible(text.isNotEmpty());
}

// A matching cell's name shows in the match colour, an empty slot's in the empty colour.
void TulvarManageDialog::ColourCell(int index, bool matched)
{
    // The list is used unchecked: callers must have found it non-null, as Search does.
    const auto* item = m_list->ItemAt(index);
    if (item == nullptr)
        return;
    const auto& v = m_skinValues;
    const bool wanted = matched || item->name.trim() == "<EMPTY>";
    const auto colour = matched ? v.nameSearchMatchColor : v.emptyNameColor;
    // Skips the update when nothing would change; the stored colour counts only if the cell is to
    // show one.
    if (item->hasNameColour == wanted && (!wanted || item->nameColour == colour))
        return;
    m_list->UpdateItem(index, [wanted, colour](SLC_ITEM& changed) {
        changed.hasNameColour = wanted;
        changed.nameColour = colour;
    });
}

void TulvarManageDialog::ClearSearch()
{
    // No notification is sent, so the search and the clear button are brought up to date
    // explicitly.
    m_search.setText({}, juce::dontSendNotification);
    Search({});
    UpdateSearchClearButton();
}

// F3 moves the typing between the window's search field and the browser's (Shift+F3); the window's clear button
// stays hidden until its field's text changes.
void TulvarManageDialog::SwitchSearchField(bool toBrowser)
{
    if (toBrowser)
    {
        if (m_search.hasKeyboardFocus(false))
            m_search.giveAwayKeyboardFocus();
        if (m_browser != nullptr)
            m_browser->SetSearchEditing(true);
        filebrowser::AnnounceBrowser("search typing in the browser");
        return;
    }
    if (m_browser != nullptr)
        m_browser->SetSearchEditing(false);
    m_search.grabKeyboardFocus();
    m_searchClear.setVisible(false);
    filebrowser::AnnounceBrowser("search typing in the window, clear button hidden");
}

void TulvarManageDialog::UpdateSearchClearButton()
{
    m_searchClear.setVisible(!m_hideClearWhenEmpty || m_search.getText().isNotEmpty());
}

void TulvarManageDialog::FindNextMatch(bool forward)
{
    if (m_list == nullptr)
        return;
    const auto selected = m_list->GetSelectedIndices();
    // With nothing selected the step starts from -1; a negative result leaves the selection alone.
    const int from = selected.isEmpty() ? -1 : selected.getFirst();
    const int target = managerjobs::StepMatch(m_matchIndices, from, forward);
    if (target >= 0)
        SelectOnly(target);
}
}
