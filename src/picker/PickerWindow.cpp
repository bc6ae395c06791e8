#include "picker/PickerWindow.h"
#include "app/NexoGlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/SingletonContainer.h"
#include "controls/ParamChangeCode.h"

PickerWindow::PickerWindow(int width, int height, const juce::String& sectionName, const skin::SkinManager* skin)
    : m_skin(skin)
{
    if (auto* container = app::SingletonContainer::Running())
        m_config = container->m_settings;
    setBounds(0, 0, width, height);
    m_unscaledBounds = { 0, 0, width, height };
    m_scale = 1.0;
    setVisible(false);
    InitializeSkinComponents(sectionName);
    picker::ReadColoredMenu(m_skin, m_colorMenu);
    ShowManageButton(true);
    if (m_save != nullptr)
        m_save->setVisible(false);
    if (m_cancel != nullptr)
        m_cancel->setVisible(false);
    if (m_list != nullptr)
        m_list->options.returnKeyCode = controls::ListCellClicked;
    ShowRefreshButton(true);
    SetQuickJumpVisible(true);
    if (m_pushpin != nullptr)
    {
        m_pushpin->setEnabled(true);
        m_pushpin->setVisible(true);
    }
    SetSortAlphaButton(false, false);
    SetFcBanksButton(false, false);
    ShowTitle(false, {}, juce::Colour());
    SetSearchPlaceholder({});
    FillSortFilterDropDowns();
}

PickerWindow::~PickerWindow()
{
    if (m_search != nullptr)
        if (auto* editor = m_search->GetEditor())
            editor->removeListener(this);
    DeleteItems();
}

void PickerWindow::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale((float) m_scale));
}

void PickerWindow::DeleteItems()
{
    for (auto* item : m_items)
        delete item;
    m_items.clear();
}

void PickerWindow::ClearPickerItems(juce::Array<SLC_ITEM*>& items, juce::Array<PICKER_BANK>& banks)
{
    for (auto* item : items)
        delete item;
    items.clear();
    banks.clear();
}

int PickerWindow::ComparePickerItemNames(const SLC_ITEM* a, const SLC_ITEM* b)
{
    return picker::ComparePickerItemNames(a, b);
}

void PickerWindow::Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& items,
                        const juce::Array<PICKER_BANK>& banks, int currentId, bool showQuickJump,
                        const juce::String& searchText)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::MouseCursor::showWaitCursor();
    removeAllChangeListeners();
    if (listener != nullptr)
        addChangeListener(listener);
    m_currentId = currentId;
    if (&banks != &m_banks)
        m_banks = banks;
    m_showQuickJump = showQuickJump;
    m_sortFilter = PICKER_SORT_FILTER();
    FillSortFilterDropDowns();
    if (&items != &m_items)
    {
        DeleteItems();
        for (const auto* item : items)
            if (item != nullptr)
            {
                auto* copy = new SLC_ITEM(*item);
                copy->userFlag = true;
                m_items.add(copy);
            }
    }
    SetFcBanksButton(false, false);
    if (juce::ModifierKeys::getCurrentModifiers().isCommandDown())
        SetPinned(true);
    setWantsKeyboardFocus(true);
    setVisible(true);
    toFront(false);
    SetColorAssignment(false, 0);
    FillBankDropDown();
    SetQuickJumpVisible(showQuickJump);
    SetSearchText(searchText);
    ApplySearchText();
    if (m_list != nullptr)
    {
        m_list->options.multipleSelection = false;
        FocusList();
    }
    if (m_save != nullptr)
        m_save->setEnabled(false);
    m_shownAt = m_clock->NowMs();
    juce::MouseCursor::hideWaitCursor();
}

void PickerWindow::FillBankDropDown()
{
    int wanted = 0;
    if (!m_banks.isEmpty())
    {
        int position = -1;
        for (int i = 0; i < m_items.size(); ++i)
            if (m_items[i]->number == m_currentId)
            {
                position = i;
                break;
            }
        int start = 0;
        for (int b = 0; b < m_banks.size() && position >= 0; ++b)
        {
            if (position < start + m_banks.getReference(b).count)
            {
                wanted = b;
                break;
            }
            start += m_banks.getReference(b).count;
        }
        if (auto* nexo = dynamic_cast<app::NexoGlobalConfiguration*>(m_config);
            nexo != nullptr && nexo->m_defaultAllBanks)
            wanted = m_banks.size();
    }
    if (m_bankDropDown == nullptr)
        return;
    juce::StringArray shortTexts, texts;
    juce::Array<int> ids;
    for (int b = 0; b < m_banks.size(); ++b)
    {
        shortTexts.add(m_banks.getReference(b).name);
        texts.add(m_banks.getReference(b).name);
        ids.add(b);
    }
    if (!m_banks.isEmpty())
    {
        shortTexts.add("<All Banks>");
        texts.add("<All Banks>");
        ids.add(kPickerAllBanks);
    }
    m_bankDropDown->SetItems(shortTexts, texts, ids, {}, m_banks.isEmpty() ? -1 : juce::jmin(wanted, m_banks.size()));
    m_bankDropDown->setVisible(!m_banks.isEmpty());
}

void PickerWindow::Close()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!isVisible())
        return;
    DeleteItems();
    ClearSearch(true);
    removeAllChangeListeners();
    SetPinned(false);
    ShowManageButton(true);
    SetExtraButtonsVisible(false);
    ShowColumnDividers(false);
    SetListLayoutFlag(false);
    ShowRefreshButton(true);
    if (m_pushpin != nullptr)
    {
        m_pushpin->setEnabled(true);
        m_pushpin->setVisible(true);
    }
    SetQuickJumpVisible(true);
    SetSortAlphaButton(false, false);
    ShowTitle(false, {}, juce::Colour());
    m_blockSelectCount = 0;
    SetSearchPlaceholder({});
    m_sortFilter = PICKER_SORT_FILTER();
    FillSortFilterDropDowns();
    setWantsKeyboardFocus(false);
    setVisible(false);
    SetFcBanksButton(false, false);
    m_colorFilter = 0;
}

PickerResult PickerWindow::GetSelectedItem(int& out) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    out = m_selection.isEmpty() ? 0 : m_selection.getFirst();
    return (PickerResult) m_state;
}

PickerResult PickerWindow::GetSelectedItems(juce::Array<int>& out) const
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (&out != &m_selection)
        out = m_selection;
    return (PickerResult) m_state;
}

void PickerWindow::WriteResult(PickerResult state)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_state = state;
    m_selection.clear();
    sendChangeMessage();
}

void PickerWindow::SetControlsEnabled(bool enabled)
{
    juce::Component* controls[] = { m_list.get(),
                                    m_save.get(),
                                    m_cancel.get(),
                                    m_bankDropDown.get(),
                                    m_sortDropDown.get(),
                                    m_filterDropDown.get(),
                                    m_search.get(),
                                    m_searchClear.get(),
                                    m_refresh.get(),
                                    m_pushpin.get(),
                                    m_close.get(),
                                    m_multiSelect.get(),
                                    m_colorFilterButton.get(),
                                    m_fcBanks.get(),
                                    m_manage.get() };
    for (auto* c : controls)
        if (c != nullptr)
            c->setEnabled(enabled);
    for (auto* button : m_jumpButtons)
        button->setEnabled(enabled);
    if (enabled)
        UpdateFcBanksEnablement();
}

void PickerWindow::ShowTitle(bool show, const juce::String& title, juce::Colour colour)
{
    if (m_title != nullptr)
    {
        const auto wanted = colour.getARGB() != 0 ? colour : m_titleColour;
        if (m_title->findColour(juce::Label::textColourId) != wanted)
            m_title->SetNormalTextColour(wanted);
        m_title->setText(title, juce::dontSendNotification);
        m_title->setVisible(show);
    }
    SetQuickJumpVisible(!show);
}

void PickerWindow::SetQuickJumpVisible(bool show)
{
    if (m_jumpLabel != nullptr)
        m_jumpLabel->setVisible(show);
    for (auto* button : m_jumpButtons)
        button->setVisible(show);
    repaint();
}

void PickerWindow::SetExtraButtonsVisible(bool show)
{
    if (m_save != nullptr)
        m_save->setVisible(show);
    if (m_cancel != nullptr)
        m_cancel->setVisible(show);
    if (m_list != nullptr)
        m_list->options.returnKeyCode = show ? controls::ListCellActivated : controls::ListCellClicked;
    repaint();
}

void PickerWindow::HidePushpin()
{
    if (m_pushpin == nullptr)
        return;
    m_pushpin->setEnabled(false);
    m_pushpin->setVisible(false);
}

void PickerWindow::SetSortAlphaButton(bool show, bool on)
{
    if (m_sortAlpha != nullptr)
    {
        m_sortAlpha->setToggleState(show && on, juce::dontSendNotification);
        m_sortAlpha->setEnabled(show);
        m_sortAlpha->setVisible(show);
    }
    UpdateFcBanksEnablement();
    FitStatusLine();
}

void PickerWindow::SetFcBanksButton(bool show, bool on)
{
    bool changed = false;
    if (m_fcBanks != nullptr)
    {
        changed = m_fcBanks->getToggleState() != (show && on);
        m_fcBanks->setToggleState(show && on, juce::dontSendNotification);
        m_fcBanks->setVisible(show);
    }
    UpdateFcBanksEnablement();
    FitStatusLine();
    if (isVisible() && changed)
        ApplySearchText();
}

bool PickerWindow::IsSortAlphaOn() const
{
    return m_sortAlpha != nullptr && m_sortAlpha->getToggleState();
}
bool PickerWindow::IsFcBanksOn() const
{
    return m_fcBanks != nullptr && m_fcBanks->getToggleState();
}

void PickerWindow::SetSortFilter(const PICKER_SORT_FILTER& sortFilter)
{
    m_sortFilter = sortFilter;
    FillSortFilterDropDowns();
    if (isVisible())
        ApplySearchText();
}

void PickerWindow::FillSortFilterDropDowns()
{
    const auto fill = [](LUMPaintedDropDown* dropDown, const juce::StringArray& names, int& index) {
        if (index < 0 || index >= names.size())
            index = 0;
        if (dropDown == nullptr)
            return;
        juce::Array<int> ids;
        for (int i = 0; i < names.size(); ++i)
            ids.add(i);
        dropDown->SetItems(names, names, ids, {}, names.isEmpty() ? -1 : index);
        dropDown->setVisible(!names.isEmpty());
    };
    fill(m_sortDropDown.get(), m_sortFilter.sortNames, m_sortFilter.sortIndex);
    fill(m_filterDropDown.get(), m_sortFilter.filterNames, m_sortFilter.filterIndex);
}

void PickerWindow::ShowManageButton(bool show)
{
    if (m_manage != nullptr)
        m_manage->setVisible(show);
    repaint();
}

void PickerWindow::ShowRefreshButton(bool show)
{
    if (m_refresh != nullptr)
        m_refresh->setVisible(show);
}

void PickerWindow::SetListLayoutFlag(bool on)
{
    if (m_list != nullptr)
        m_list->SetIndependentColumnWidths(on);
}

void PickerWindow::ShowColumnDividers(bool show)
{
    if (m_list == nullptr)
        return;
    const auto colour = show ? m_skinValues.columnDividerColor : juce::Colour();
    if (m_list->look.dividerColour == colour)
        return;
    m_list->look.dividerColour = colour;
    m_list->look.dividerWidth = 1;
    m_list->GetArea().repaint();
}

void PickerWindow::SetFilterMode(int mode, juce::Colour highlight)
{
    m_filterMode = mode;
    m_highlightColor = highlight;
}

void PickerWindow::SetPinned(bool pinned)
{
    m_pinned = pinned;
    if (m_pushpin != nullptr)
        m_pushpin->setToggleState(pinned, juce::dontSendNotification);
}

juce::String PickerWindow::GetSearchText() const
{
    if (m_search == nullptr)
        return {};
    if (auto* editor = m_search->GetEditor())
        return editor->getText();
    return m_search->GetText();
}

void PickerWindow::SetSearchText(const juce::String& text)
{
    if (m_search == nullptr)
        return;
    if (auto* editor = m_search->GetEditor())
        editor->setText(text, false);
    m_search->SetText(text);
    UpdateClearButton();
}

void PickerWindow::SetSearchPlaceholder(const juce::String& text)
{
    if (m_search == nullptr)
        return;
    m_search->placeholderText = text.isNotEmpty() ? text : m_placeholderText;
    m_search->placeholderColour = m_placeholderColour;
    m_search->repaint();
}

void PickerWindow::UpdateClearButton()
{
    if (m_searchClear != nullptr)
        m_searchClear->setVisible(!m_hideClearWhenEmpty || GetSearchText().isNotEmpty());
}

void PickerWindow::FocusList()
{
    if (m_list != nullptr && m_list->isShowing())
        m_list->grabKeyboardFocus();
}

bool PickerWindow::SelectCurrentItem(int id)
{
    if (m_list == nullptr || !m_list->SelectNumber(id, true))
        return false;
    m_currentId = id;
    UpdateSelectionStatus();
    return true;
}

void PickerWindow::ClearListSelection()
{
    if (m_list != nullptr)
        for (auto index : m_list->GetSelectedIndices())
            m_list->SetCellSelected(index, false, false, false);
    if (m_save != nullptr)
        m_save->setEnabled(false);
}

void PickerWindow::Alert(app::UiPrompts::Icon icon, const juce::String& text)
{
    m_prompts->ShowMessage(icon, "Corvane", text, this);
}
