#include "picker/PickerColorStore.h"
#include "picker/PickerItemLook.h"
#include "picker/PickerStatus.h"
#include "picker/PickerWindow.h"

void PickerWindow::ApplySearchText()
{
    RebuildList(GetSearchText(), m_colorMode ? m_colorFilter : 0);
    FocusList();
}

void PickerWindow::ClearSearch(bool resetColorFilter)
{
    SetSearchText({});
    if (m_searchClear != nullptr)
        m_searchClear->setVisible(!m_hideClearWhenEmpty);
    if (resetColorFilter)
        m_colorFilter = 0;
    RebuildList({}, m_colorMode ? m_colorFilter : 0);
}

void PickerWindow::RebuildList(const juce::String& searchText, juce::uint32 colourFilter)
{
    picker::ListQuery query;
    query.text = searchText;
    query.colourFilter = colourFilter;
    query.searchNumberAndName = m_config != nullptr && m_config->m_searchNumberAndName;
    query.filterMode = m_filterMode;
    query.highlightColour = m_highlightColor;
    query.sortFilter = &m_sortFilter;
    query.sortAlpha = IsSortAlphaOn();
    auto shown = picker::BuildList(m_items, picker::BankRange(m_banks, m_items.size(), SelectedBankId()), query);
    UpdateFcBanks(shown, !shown.sorted && (int) shown.items.size() == m_items.size());
    if (m_list != nullptr)
    {
        m_list->SetItems(shown.Pointers());
        m_list->SelectNumber(m_currentId, true);
    }
    UpdateQuickJumps();
    UpdateSelectionStatus();
}

void PickerWindow::UpdateQuickJumps()
{
    if (m_jumpButtons.size() < 6)
        return;
    const bool fromZero = m_showQuickJump && (m_config == nullptr || m_config->m_presetDisplayOffset == 0);
    const auto jumps = picker::QuickJumpsFor(FilledCellCount(), fromZero);
    for (int i = 0; i < 5; ++i)
    {
        auto* button = m_jumpButtons[i];
        button->setComponentID(juce::String(jumps.targets[i]));
        juce::String label;
        button->GetParamName(label);
        if (label != jumps.labels[i])
        {
            button->SetParamName(jumps.labels[i]);
            button->repaint();
        }
    }
    m_jumpButtons[5]->setComponentID("-1");
}

void PickerWindow::UpdateFcBanks(picker::BuiltList& shown, bool allowed)
{
    const int size = m_config != nullptr ? m_config->m_fcBankSize : 0;
    if (m_fcBanks != nullptr && m_fcBanks->getToggleState() && allowed && size != 0)
    {
        const bool outlines = m_skinValues.bankOutlineColor.getARGB() != 0;
        if (!outlines)
            picker::StripeBanks(shown, size, m_skinValues.stripeColor);
        if (m_list != nullptr)
        {
            m_list->grid.layoutMode = (int) controls::ListLayoutMode::FixedRows;
            m_list->grid.layoutCount = picker::BankRowsPerColumn(m_list->GetViewport().getMaximumVisibleHeight(),
                                                                 m_list->sizes.cellHeight, size);
            m_list->look.groupSize = outlines ? size : 0;
            m_list->look.groupOutlineColour = m_skinValues.bankOutlineColor;
            m_list->look.groupOutlineCornerSize = m_skinValues.bankOutlineRadius;
            m_list->GetArea().repaint();
        }
        m_fcBankSize = size;
        return;
    }
    if (m_fcBankSize >= 1 && m_list != nullptr)
    {
        m_list->grid.layoutMode = (int) controls::ListLayoutMode::FitRows;
        m_list->grid.layoutCount = 0;
        m_list->look.groupSize = 0;
        m_list->GetArea().repaint();
    }
    m_fcBankSize = 0;
}

void PickerWindow::UpdateFcBanksEnablement()
{
    if (m_fcBanks == nullptr)
        return;
    if (IsSortAlphaOn())
        m_fcBanks->setToggleState(false, juce::dontSendNotification);
    m_fcBanks->setEnabled(m_fcBanks->isVisible() && !IsSortAlphaOn());
}

void PickerWindow::UpdateSelectionStatus()
{
    if (m_statusLine == nullptr)
        return;
    juce::Array<const SLC_ITEM*> selected;
    if (m_list != nullptr)
        for (auto index : m_list->GetSelectedIndices())
            selected.add(m_list->ItemAt(index));
    const SLC_ITEM* current = nullptr;
    for (const auto* item : m_items)
        if (item->number == m_currentId)
        {
            current = item;
            break;
        }
    const bool multi = m_list != nullptr && m_list->options.multipleSelection;
    const auto status = picker::SelectionStatus(selected, multi, current, m_emptyText);
    if (status.isMessage)
        m_statusLine->SetMessage(status.message);
    else
        m_statusLine->SetTexts(status.number, status.name, status.description);
}

void PickerWindow::SetColorAssignment(bool enable, int listKind)
{
    const bool changed = enable != m_colorMode || listKind != m_colorListKind;
    m_colorMode = enable;
    m_colorListKind = listKind;
    m_colorFilter = 0;
    for (auto* button : { m_colorFilterButton.get(), m_multiSelect.get() })
        if (button != nullptr)
        {
            button->setEnabled(enable);
            button->setVisible(enable);
        }
    if (m_colorLabel != nullptr)
        m_colorLabel->setVisible(enable);
    SetColorFilterLabel(0, {});
    if (m_multiSelect != nullptr)
        m_multiSelect->setToggleState(false, juce::dontSendNotification);
    if (m_config != nullptr)
        for (auto* item : m_items)
        {
            const auto colour = enable ? picker::LookupColour(m_config->m_colorAssignments, listKind, item->name) : 0u;
            picker::SetAssignedColour(*item, enable, colour, m_skinValues.assignedNumberColor);
        }
    if (changed)
        RebuildList(GetSearchText(), m_colorFilter);
}

void PickerWindow::SetColorFilterLabel(juce::uint32 colour, const juce::String& name)
{
    if (m_colorFilterButton == nullptr)
        return;
    if (m_colorFilterTextAny.isNotEmpty())
        m_colorFilterButton->SetText(colour != 0 && name.isNotEmpty() ? name : m_colorFilterTextAny);
}

void PickerWindow::ShowColorFilterMenu()
{
    juce::PopupMenu menu;
    const int count = (int) m_colorMenu.entries.size();
    for (int i = 0; i < count; ++i)
        menu.addCustomItem(i + 1,
                           std::make_unique<picker::ColoredMenuItem>(m_colorMenu.entries[(size_t) i], m_colorMenu.width,
                                                                     m_colorMenu.height),
                           nullptr, m_colorMenu.entries[(size_t) i].name);
    const auto result = m_prompts->ShowMenu(menu, m_colorFilterButton.get());
    if (result < 1 || result > count)
        return;
    const auto& entry = m_colorMenu.entries[(size_t) (result - 1)];
    m_colorFilter = entry.colour.getARGB();
    SetColorFilterLabel(m_colorFilter, entry.name);
    RebuildList(GetSearchText(), m_colorFilter);
}

void PickerWindow::AssignColorToSelection()
{
    constexpr int firstId = 1317;
    const int count = (int) m_colorMenu.entries.size();
    juce::PopupMenu colours;
    for (int i = 0; i < count; ++i)
        colours.addItem(firstId + i, m_colorMenu.entries[(size_t) i].name, true, false);
    juce::PopupMenu menu;
    menu.addSubMenu("Assign Color", colours);
    const auto result = m_prompts->ShowMenu(menu, nullptr);
    const auto index = result - firstId;
    if (result < firstId || result > firstId + 9 || index >= count)
        return;
    const auto colour = m_colorMenu.entries[(size_t) index].colour.getARGB();
    for (auto position : m_list->GetSelectedIndices())
    {
        m_list->UpdateItem(position, [&](SLC_ITEM& listItem) {
            picker::SetAssignedColour(listItem, colour != 0, colour, m_skinValues.assignedNumberColor);
        });
        m_list->SetCellSelected(position, false, false, false);
        const auto& assigned = *m_list->ItemAt(position);
        for (auto* item : m_items)
            if (item->number == assigned.number)
                picker::SetAssignedColour(*item, colour != 0, colour, m_skinValues.assignedNumberColor);
        if (m_config != nullptr)
            picker::AssignColour(m_config->m_colorAssignments, m_colorListKind, assigned.name, colour);
    }
    if (m_colorFilter != 0 && m_colorFilter != colour)
        RebuildList(GetSearchText(), m_colorFilter);
    UpdateSelectionStatus();
}
