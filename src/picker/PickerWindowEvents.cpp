#include "app/GlobalConfiguration.h"
#include "controls/ParamChangeCode.h"
#include "picker/PickerListExport.h"
#include "picker/PickerWindow.h"

bool PickerWindow::AnyCellSelected() const
{
    return m_list != nullptr && !m_list->GetSelectedIndices().isEmpty();
}

int PickerWindow::FilledCellCount() const
{
    int count = 0;
    if (m_list != nullptr)
        for (int i = 0; i < m_list->cells.size(); ++i)
            if (!m_list->ItemAt(i)->IsBlank())
                ++count;
    return count;
}

void PickerWindow::AcceptSelection(int mode)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_list == nullptr || !picker::AcceptanceAllowed(m_shownAt, m_clock->NowMs()))
        return;
    const auto selected = m_list->GetSelectedIndices();
    if (mode == 0)
    {
        juce::Array<int> ids;
        for (auto index : selected)
            if (!m_list->ItemAt(index)->IsBlank())
                ids.add(m_list->ItemAt(index)->number);
        m_state = PickerAccepted;
        m_selection = ids;
        sendChangeMessage();
        return;
    }
    const auto* first = selected.isEmpty() ? nullptr : m_list->ItemAt(selected.getFirst());
    if (first == nullptr || first->IsBlank())
        return;
    const bool saveShown = m_save != nullptr && m_save->isVisible();
    if ((mode == 1 && saveShown) || (mode == 2 && !saveShown))
        return;
    const auto id = first->number & 0xFFFF;
    m_currentId = id;
    m_state = PickerAccepted;
    m_selection.clearQuick();
    m_selection.add(id);
    sendChangeMessage();
    m_list->SelectNumber(id, false);
}

void PickerWindow::ApplyBlockSelection()
{
    const auto count = m_blockSelectCount;
    int lastFilled = -1, firstSelected = -1;
    for (int i = 0; i < m_list->cells.size(); ++i)
    {
        if (!m_list->ItemAt(i)->IsBlank())
            lastFilled = i;
        if (firstSelected < 0 && m_list->selection.IsSelected(i))
            firstSelected = i;
    }
    const auto start = picker::BlockStart(lastFilled + 1, firstSelected, count);
    for (int i = 0; i < m_list->cells.size(); ++i)
    {
        const bool inBlock = i >= start && i < start + count;
        if (m_list->selection.IsSelected(i) != inBlock)
            m_list->SetCellSelected(i, inBlock, false, false);
    }
    m_list->repaint();
}

void PickerWindow::HandleListChange()
{
    const auto code = m_list->GetChangeCode();
    if (AnyCellSelected() && m_save != nullptr)
        m_save->setEnabled(true);
    if (m_blockSelectCount >= 1 && (code == controls::ListCellClicked || code == controls::ListCellActivated))
        ApplyBlockSelection();
    switch (code)
    {
        case controls::ListCellClicked: AcceptSelection(1); break;
        case controls::ListCellActivated: AcceptSelection(m_blockSelectCount >= 1 ? 0 : 2); break;
        case controls::ListMenuReleased:
            if (m_colorMode)
                AssignColorToSelection();
            break;
        default: break;
    }
    UpdateSelectionStatus();
    FocusList();
}

void PickerWindow::HandleSearchChange()
{
    const auto code = m_search->GetChangeCode();
    if (code == Activated)
    {
        WatchSearchEditor();
        if (m_searchClear != nullptr)
            m_searchClear->setVisible(false);
        return;
    }
    if (code == ValueTyped)
        RebuildList(m_search->GetText(), m_colorMode ? m_colorFilter : 0);
    UpdateClearButton();
    FocusList();
}

void PickerWindow::WatchSearchEditor()
{
    if (auto* editor = m_search->GetEditor())
        editor->addListener(this); // a listener already added is not added twice
}

void PickerWindow::textEditorTextChanged(juce::TextEditor& editor)
{
    if (isVisible() && m_search != nullptr && &editor == m_search->GetEditor())
        RebuildList(editor.getText(), m_colorMode ? m_colorFilter : 0);
}

int PickerWindow::SelectedBankId() const
{
    if (m_bankDropDown == nullptr || m_bankDropDown->GetSelectedIndex() < 0)
        return 0;
    return m_bankDropDown->GetRawValue();
}

void PickerWindow::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == nullptr || !isVisible())
        return;
    if (m_list != nullptr && source == m_list.get())
        return HandleListChange();
    if (m_search != nullptr && source == static_cast<juce::ChangeBroadcaster*>(m_search.get()))
        return HandleSearchChange();
    for (auto* dropDown : { m_bankDropDown.get(), m_sortDropDown.get(), m_filterDropDown.get() })
        if (dropDown != nullptr && source == static_cast<juce::ChangeBroadcaster*>(dropDown))
        {
            if (dropDown->GetChangeCode() != ValueChanged)
                return;
            const auto chosen = dropDown->GetChosenIndex();
            const auto& items = dropDown->GetItems();
            if (chosen < 0 || chosen >= items.size())
                return;
            dropDown->SetSelectedId((uint32_t) items[chosen]->id, false);
            if (dropDown != m_bankDropDown.get())
            {
                auto& index = dropDown == m_sortDropDown.get() ? m_sortFilter.sortIndex : m_sortFilter.filterIndex;
                index = items[chosen]->id;
                if (m_sortFilter.onChange)
                    m_sortFilter.onChange(m_sortFilter.sortIndex, m_sortFilter.filterIndex);
            }
            ApplySearchText();
            return;
        }
    for (auto* button : m_jumpButtons)
        if (source == static_cast<juce::ChangeBroadcaster*>(button))
        {
            if (button->GetChangeCode() == ButtonClicked)
                JumpTo(button->getComponentID().getIntValue());
            return;
        }
    const auto clicked = [source](LUMPaintedButton* button) {
        return button != nullptr && source == static_cast<juce::ChangeBroadcaster*>(button)
               && button->GetChangeCode() == ButtonClicked;
    };
    if (clicked(m_cancel.get()))
        WriteResult(PickerCancelled);
    else if (clicked(m_save.get()))
    {
        if (AnyCellSelected())
            AcceptSelection(0);
        else
            Alert(app::UiPrompts::Icon::Info, "You must select an item from the list.");
    }
    else if (clicked(m_manage.get()) && m_manage->isEnabled())
        WriteResult(PickerManage);
    else if (clicked(m_sortAlpha.get()))
    {
        m_sortAlpha->setToggleState(!m_sortAlpha->getToggleState(), juce::dontSendNotification);
        UpdateFcBanksEnablement();
        ApplySearchText();
    }
    else if (clicked(m_fcBanks.get()))
    {
        m_fcBanks->setToggleState(!m_fcBanks->getToggleState(), juce::dontSendNotification);
        ApplySearchText();
    }
}

void PickerWindow::JumpTo(int target)
{
    if (m_list == nullptr)
        return;
    int position = -1;
    if (target == -1)
    {
        for (int i = 0; i < m_list->cells.size() && position < 0; ++i)
            if (m_list->selection.IsCurrent(i))
                position = i;
        if (position < 0)
            Alert(app::UiPrompts::Icon::Info,
                  "The selected value is not in the current view.\nPlease change the bank and/or search criteria.");
    }
    else
    {
        position = juce::jmin(target, FilledCellCount() - 1);
    }
    if (position >= 0 && position < m_list->cells.size() && !m_list->ItemAt(position)->IsBlank())
    {
        m_list->SetCellSelected(position, true, true, true);
        auto& viewport = m_list->GetViewport();
        const auto bounds = m_list->CellBounds(position);
        const auto x = bounds.getX();
        if (x < viewport.getViewPositionX()
            || x + bounds.getWidth() > viewport.getViewPositionX() + viewport.getViewWidth())
            viewport.setViewPosition(x, viewport.getViewPositionY());
        UpdateSelectionStatus();
    }
    FocusList();
}

void PickerWindow::buttonClicked(juce::Button* button)
{
    if (button == nullptr)
        return;
    if (button == m_searchClear.get())
        ClearSearch(false);
    else if (button == m_close.get())
        WriteResult(PickerCancelled);
    else if (button == m_pushpin.get())
    {
        SetPinned(!m_pinned);
        FocusList();
    }
    else if (button == m_refresh.get())
        WriteResult(PickerRefresh);
    else if (button == m_colorFilterButton.get())
        ShowColorFilterMenu();
    else if (button == m_multiSelect.get())
    {
        if (m_list == nullptr || m_pushpin == nullptr || !m_colorMode)
            return;
        const bool on = !m_list->options.multipleSelection;
        m_multiSelect->setToggleState(on, juce::dontSendNotification);
        m_list->options.multipleSelection = on;
        SetPinned(on);
        UpdateSelectionStatus();
    }
}

bool PickerWindow::keyPressed(const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::F3Key)
    {
        if (m_search == nullptr)
            return false;
        m_search->ShowEditor();
        WatchSearchEditor();
        if (m_searchClear != nullptr)
            m_searchClear->setVisible(false);
        return true;
    }
    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        WriteResult(PickerCancelled);
        return true;
    }
    return false;
}

void PickerWindow::mouseDown(const juce::MouseEvent& e)
{
    const auto dialog = m_skinValues.dlgBounds;
    const auto p = e.getPosition();
    const auto mods = e.mods;
    const bool inTitleStrip = p.x >= dialog.getX() && p.x < dialog.getRight() && p.y >= dialog.getY()
                              && p.y < dialog.getY() + picker::kTitleStripHeight;
    if (inTitleStrip && mods.isShiftDown() && mods.isCommandDown() && mods.isAltDown())
        ExportList();
    if (m_dismissOnOutsideClick && !dialog.contains(p))
        WriteResult(PickerCancelled);
}

void PickerWindow::ExportList()
{
    juce::String folder = m_config != nullptr ? m_config->m_mruDirectory : juce::String();
    app::EnsureExistingFolder(folder);
    juce::File chosen;
    if (!m_prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export List Items", juce::File(folder), "*.txt",
                               chosen))
        return;
    juce::String error;
    picker::WriteListExport(chosen, m_items, error);
    if (error.isNotEmpty())
        m_prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                               "The list could not be written to " + chosen.getFullPathName() + ":\n" + error, this);
}
