/*
 * Rebuilds the picker's list from its search text, colour filter, sort and bank choice, then
 * brings the controls around it into line. Search and colour changes all end in RebuildList, which
 * fills the list, reselects the current number and only then refreshes the quick jumps and status
 * line. That order matters because the status line reads the selection back from the list. The
 * list and status line may be absent, and the code then skips the work on them.
 */
#include "picker/PickerItemLook.h"
#include "picker/PickerStatus.h"
#include "picker/PickerWindow.h"

void PickerWindow::ApplySearchText()
{
    RebuildList(GetSearchText(), m_colours.ActiveFilter());
    // A search being typed keeps the keys.
    if (!m_search.IsEditing())
        FocusList();
}

void PickerWindow::ClearSearch(bool resetColorFilter)
{
    m_search.SetText({});
    m_search.UpdateClearButton();
    // The reset comes before the rebuild because ActiveFilter is read again for the new query.
    if (resetColorFilter)
        m_colours.ResetFilter();
    RebuildList({}, m_colours.ActiveFilter());
}

void PickerWindow::RebuildList(const juce::String& searchText, juce::uint32 colourFilter)
{
    auto* list = m_controls.GetList();
    m_listSearchText = searchText;
    picker::ListQuery query;
    query.text = searchText;
    query.colourFilter = colourFilter;
    query.searchNumberAndName = m_config != nullptr && m_config->m_searchNumberAndName;
    query.filterMode = m_filterMode;
    query.highlightColour = m_highlightColor;
    query.sortFilter = &m_sortFilter.Get();
    query.sortAlpha = IsSortAlphaOn();
    auto shown = picker::BuildList(m_items, picker::BankRange(m_banks, m_items.size(), SelectedBankId()), query);
    // Banks apply only to an unsorted list that still holds every item: with 128 items, a search
    // leaving 40 passes false. Without a config the bank size is 0.
    m_fcBanks.Apply(shown, !shown.sorted && (int) shown.items.size() == m_items.size(),
                    m_config != nullptr ? m_config->m_fcBankSize : 0);
    if (list != nullptr)
    {
        // Items go in before the selection, so that the current number is looked for among the new
        // rows.
        list->SetItems(shown.Pointers());
        list->SelectNumber(m_currentId, true);
    }
    UpdateQuickJumps();
    UpdateSelectionStatus();
}

void PickerWindow::UpdateQuickJumps()
{
    const auto& jumpButtons = m_controls.GetJumpButtons();
    // Five buttons take computed jumps and the sixth takes the fixed target -1, so a shorter set
    // is left untouched.
    if (jumpButtons.size() < 6)
        return;
    const bool fromZero = m_showQuickJump && (m_config == nullptr || m_config->m_presetDisplayOffset == 0);
    const auto jumps = picker::QuickJumpsFor(FilledCellCount(), fromZero);
    for (int i = 0; i < 5; ++i)
    {
        auto* button = jumpButtons[i];
        button->setComponentID(juce::String(jumps.targets[i]));
        juce::String label;
        button->GetParamName(label);
        if (label != jumps.labels[i])
        {
            button->SetParamName(jumps.labels[i]);
            button->repaint();
        }
    }
    jumpButtons[5]->setComponentID("-1");
}

void PickerWindow::UpdateFcBanksEnablement()
{
    auto* fcBanks = m_controls.GetFcBanksButton();
    if (fcBanks == nullptr)
        return;
    // Alphabetical sort forces the toggle off without a notification, so no click handling runs
    // from here.
    if (IsSortAlphaOn())
        fcBanks->setToggleState(false, juce::dontSendNotification);
    fcBanks->setEnabled(fcBanks->isVisible() && !IsSortAlphaOn());
}

void PickerWindow::UpdateSelectionStatus()
{
    auto* list = m_controls.GetList();
    auto* statusLine = m_controls.GetStatusLine();
    if (statusLine == nullptr)
        return;
    juce::Array<const SLC_ITEM*> selected;
    if (list != nullptr)
        for (auto index : list->GetSelectedIndices())
            selected.add(list->ItemAt(index));
    // Stays null when no item has the current number; with duplicates the first one wins.
    const SLC_ITEM* current = nullptr;
    for (const auto* item : m_items)
        if (item->number == m_currentId)
        {
            current = item;
            break;
        }
    const bool multi = list != nullptr && list->options.multipleSelection;
    const auto status = picker::SelectionStatus(selected, multi, current, m_controls.GetExtras().emptyText);
    if (status.isMessage)
        statusLine->SetMessage(status.message);
    else
        statusLine->SetTexts(status.number, status.name, status.description);
}

void PickerWindow::SetColorAssignment(bool enable, int listKind)
{
    if (m_colours.SetColorAssignment(enable, listKind, m_controls, m_items, m_config))
        RebuildList(GetSearchText(), m_colours.GetFilter());
}
