/*
 * Turns what the user does in the picker into a stored result, a rebuilt list or a changed
 * selection. List codes, painted controls, JUCE buttons, keys and mouse clicks each enter through
 * their own handler. Choices meet in AcceptSelection, which stores ids in m_choice and sends the
 * change message, while Cancel, Manage and Refresh go through WriteResult. Closing the window
 * afterwards is left to the listener. Messages from the list and the parameter widgets are dropped
 * while the window is hidden.
 */
#include "app/GlobalConfiguration.h"
#include "controls/ParamChangeCode.h"
#include "picker/PickerListExport.h"
#include "picker/PickerWindow.h"

bool PickerWindow::AnyCellSelected() const
{
    auto* list = m_controls.GetList();
    return list != nullptr && !list->GetSelectedIndices().isEmpty();
}

int PickerWindow::FilledCellCount() const
{
    auto* list = m_controls.GetList();
    int count = 0;
    if (list != nullptr)
        for (int i = 0; i < list->cells.size(); ++i)
            if (!list->ItemAt(i)->IsBlank())
                ++count;
    return count;
}

bool PickerWindow::IgnoresChoiceFrom(const juce::Component& component) const
{
    if (m_choice.IsAccepting())
        return false;
    // A click on a cell arrives with the cell as its component, so the list's children are tested
    // as well as the list.
    const auto* list = m_controls.GetList();
    return (list != nullptr && (&component == list || list->isParentOf(&component)))
           || &component == m_controls.GetSaveButton();
}

// mode 0 takes the filled cells of the whole selection, for Save and block selection. mode 1 is a
// click and mode 2 an activation; both take only the first selected cell.
void PickerWindow::AcceptSelection(int mode)
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* list = m_controls.GetList();
    auto* save = m_controls.GetSaveButton();
    if (list == nullptr || !m_choice.IsAccepting())
        return;
    const auto selected = list->GetSelectedIndices();
    if (mode == 0)
    {
        juce::Array<int> ids;
        // Blank cells are left out, so a selection of blanks alone gives an empty id list that is
        // still reported.
        for (auto index : selected)
            if (!list->ItemAt(index)->IsBlank())
                ids.add(list->ItemAt(index)->number);
        m_choice.Accept(ids);
        sendChangeMessage();
        return;
    }
    const auto* first = selected.isEmpty() ? nullptr : list->ItemAt(selected.getFirst());
    if (first == nullptr || first->IsBlank())
        return;
    // With Save showing, a click only selects and an activation chooses; with Save hidden it is
    // the reverse. One of the two codes chooses in either layout, not both.
    const bool saveShown = save != nullptr && save->isVisible();
    if ((mode == 1 && saveShown) || (mode == 2 && !saveShown))
        return;
    // Only the low 16 bits are reported and remembered: number 65541 comes back as 5. Mode 0 above
    // passes the numbers on whole.
    const auto id = first->number & 0xFFFF;
    m_currentId = id;
    m_choice.Accept({ id });
    sendChangeMessage();
    list->SelectNumber(id, false);
}

void PickerWindow::ApplyBlockSelection()
{
    auto* list = m_controls.GetList();
    const auto count = m_blockSelectCount;
    // -1 means none found. With no filled cell, lastFilled + 1 passes a filled length of 0 to
    // BlockStart.
    int lastFilled = -1, firstSelected = -1;
    for (int i = 0; i < list->cells.size(); ++i)
    {
        if (!list->ItemAt(i)->IsBlank())
            lastFilled = i;
        if (firstSelected < 0 && list->selection.IsSelected(i))
            firstSelected = i;
    }
    const auto start = picker::BlockStart(lastFilled + 1, firstSelected, count);
    for (int i = 0; i < list->cells.size(); ++i)
    {
        // A start of 8 and a count of 4 select cells 8 to 11. Blank cells inside the block are
        // selected too, and AcceptSelection(0) leaves them out of the ids.
        const bool inBlock = i >= start && i < start + count;
        // Cells already in the wanted state are left alone.
        if (list->selection.IsSelected(i) != inBlock)
            list->SetCellSelected(i, inBlock, false, false);
    }
    list->repaint();
}

void PickerWindow::HandleListChange(int code)
{
    if (!isVisible())
        return;
    auto* save = m_controls.GetSaveButton();
    // Show and ClearListSelection disable Save; the first list message with a cell selected
    // enables it again.
    if (AnyCellSelected() && save != nullptr)
        save->setEnabled(true);
    // The block is laid out before the switch below, so that accepting sees the whole block and
    // not just the cell that was hit.
    if (m_blockSelectCount >= 1 && (code == controls::ListCellClicked || code == controls::ListCellActivated))
        ApplyBlockSelection();
    switch (code)
    {
        case controls::ListCellClicked: AcceptSelection(1); break;
        // In block mode an activation reports the full block, whether or not Save shows.
        case controls::ListCellActivated: AcceptSelection(m_blockSelectCount >= 1 ? 0 : 2); break;
        case controls::ListMenuReleased:
            // The list is rebuilt only when AssignToSelection returns true, and with the colour
            // filter then in force.
            if (m_colours.IsOn() && m_colours.AssignToSelection(m_prompts, m_controls, m_items, m_config))
                RebuildList(GetSearchText(), m_colours.GetFilter());
            break;
        default: break;
    }
    UpdateSelectionStatus();
    FocusList();
}

void PickerWindow::HandleSearchChange(ParamChangeCode code)
{
    // Both callers have matched the widget against the search field, so search is not null here.
    auto* search = m_controls.GetSearchField();
    if (code == Activated)
    {
        // Returns before FocusList, which would take the keys from the editor that has just
        // opened.
        m_search.EditorOpened();
        return;
    }
    if (code == EditCancelled)
    {
        // Escape in the search field leaves the picker, as it does anywhere else in it.
        WriteResult(PickerCancelled);
        return;
    }
    // The field closes with its text when a click in the list takes the keys; the list already shows that search,
    // and building it again would drop the clicked cell's selection for the current item's.
    if (code == ValueTyped && search->GetText() != m_listSearchText)
        RebuildList(search->GetText(), m_colours.ActiveFilter());
    m_search.UpdateClearButton();
    FocusList();
}

int PickerWindow::SelectedBankId() const
{
    auto* bankDropDown = m_controls.GetBankDropDown();
    // 0 is also the id of the first bank, so a missing drop-down or selection reads as that bank.
    if (bankDropDown == nullptr || bankDropDown->GetSelectedIndex() < 0)
        return 0;
    return bankDropDown->GetRawValue();
}

void PickerWindow::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    if (!isVisible())
        return;
    auto* search = m_controls.GetSearchField();
    // A value change is none of the search field's own actions.
    if (search != nullptr && &widget == search)
        return HandleSearchChange(ValueChanged);
    for (auto* dropDown :
         { m_controls.GetBankDropDown(), m_controls.GetSortDropDown(), m_controls.GetFilterDropDown() })
        if (dropDown != nullptr && &widget == dropDown)
            return TakeDropDownPick(*dropDown);
    // A jump button carries its target as text in its component ID.
    for (auto* button : m_controls.GetJumpButtons())
        if (&widget == button)
            return JumpTo(button->getComponentID().getIntValue());
    // Whatever is left is compared with the painted buttons; a widget that matches none of them
    // has no effect.
    PaintedButtonClicked(widget);
}

void PickerWindow::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    auto* search = m_controls.GetSearchField();
    if (isVisible() && search != nullptr && &widget == search)
        HandleSearchChange(action);
}

void PickerWindow::TakeDropDownPick(LUMPaintedDropDown& dropDown)
{
    const auto chosen = dropDown.GetChosenIndex();
    const auto& items = dropDown.GetItems();
    // An index outside the items ends the pick here, with the selection and the list unchanged.
    if (chosen < 0 || chosen >= items.size())
        return;
    dropDown.SetSelectedId((uint32_t) items[chosen]->id, false);
    // The drop-down and the sort and filter choice are both brought up to date before the search
    // is applied again.
    m_sortFilter.TakePick(dropDown, items[chosen]->id);
    ApplySearchText();
}

void PickerWindow::PaintedButtonClicked(const LUMEffectParam& button)
{
    auto* manage = m_controls.GetManageButton();
    auto* sortAlpha = m_controls.GetSortAlphaButton();
    auto* fcBanks = m_controls.GetFcBanksButton();
    const auto is = [&button](const LUMPaintedButton* candidate) {
        return candidate != nullptr && &button == candidate;
    };
    if (is(m_controls.GetCancelButton()))
        WriteResult(PickerCancelled);
    else if (is(m_controls.GetSaveButton()))
    {
        if (AnyCellSelected())
            AcceptSelection(0);
        else
            Alert(app::UiPrompts::Icon::Plain, "You must select an item from the list.");
    }
    else if (is(manage) && manage->isEnabled())
        WriteResult(PickerManage);
    else if (is(sortAlpha))
    {
        // The toggle is flipped first, so that the steps after it work with the new state.
        sortAlpha->setToggleState(!sortAlpha->getToggleState(), juce::dontSendNotification);
        UpdateFcBanksEnablement();
        ApplySearchText();
    }
    else if (is(fcBanks))
    {
        fcBanks->setToggleState(!fcBanks->getToggleState(), juce::dontSendNotification);
        ApplySearchText();
    }
}

// A target of -1 means the current item. Other targets are cell positions in the list as it is now
// filtered, not item numbers.
void PickerWindow::JumpTo(int target)
{
    auto* list = m_controls.GetList();
    if (list == nullptr)
        return;
    int position = -1;
    if (target == -1)
    {
        for (int i = 0; i < list->cells.size() && position < 0; ++i)
            if (list->selection.IsCurrent(i))
                position = i;
        if (position < 0)
            Alert(app::UiPrompts::Icon::Plain,
                  "The selected value is not in the current view.\nPlease change the bank and/or search criteria.");
    }
    else
    {
        // A target past the end lands on the last filled cell: 200 with 128 filled cells gives
        // 127. This relies on the filled cells coming before the blank ones. An empty list gives
        // -1, and nothing is selected below.
        position = juce::jmin(target, FilledCellCount() - 1);
    }
    if (position >= 0 && position < list->cells.size() && !list->ItemAt(position)->IsBlank())
    {
        list->SetCellSelected(position, true, true, true);
        auto& viewport = list->GetViewport();
        const auto bounds = list->CellBounds(position);
        const auto x = bounds.getX();
        // Scrolls sideways only when the cell is not fully in view, and then puts its left edge at
        // the view's left. With a view from 0 to 400, a cell at x 360 of width 100 ends at 460, so
        // the view moves to 360.
        if (x < viewport.getViewPositionX()
            || x + bounds.getWidth() > viewport.getViewPositionX() + viewport.getViewWidth())
            viewport.setViewPosition(x, viewport.getViewPositionY());
        UpdateSelectionStatus();
    }
    FocusList();
}

void PickerWindow::buttonClicked(juce::Button* button)
{
    auto* list = m_controls.GetList();
    auto* pushpin = m_controls.GetPushpinButton();
    auto* multiSelect = m_controls.GetMultiSelectButton();
    if (button == nullptr)
        return;
    if (button == m_controls.GetSearchClearButton())
        ClearSearch(false);
    else if (button == m_controls.GetCloseButton())
        WriteResult(PickerCancelled);
    else if (button == pushpin)
    {
        SetPinned(!m_pinned);
        FocusList();
    }
    else if (button == m_controls.GetRefreshButton())
        WriteResult(PickerRefresh);
    else if (button == m_controls.GetColorFilterButton())
    {
        // When ChooseFilter returns false the list stays as it is, along with its selection.
        if (m_colours.ChooseFilter(m_prompts, m_controls))
            RebuildList(GetSearchText(), m_colours.GetFilter());
    }
    else if (button == multiSelect)
    {
        // Multi-select works only while colour assignment is on, and it needs the pushpin because
        // it pins the picker.
        if (list == nullptr || pushpin == nullptr || !m_colours.IsOn())
            return;
        const bool on = !list->options.multipleSelection;
        multiSelect->setToggleState(on, juce::dontSendNotification);
        list->options.multipleSelection = on;
        // Pinned, the picker stays open from one choice to the next. Switching multi-select off
        // also unpins it, even if the user had pinned it by hand.
        SetPinned(on);
        UpdateSelectionStatus();
    }
}

bool PickerWindow::keyPressed(const juce::KeyPress& key)
{
    auto* search = m_controls.GetSearchField();
    // Without a search field this returns false, and the key is passed on.
    if (key.getKeyCode() == juce::KeyPress::F3Key)
        return m_search.OpenEditor();
    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        WriteResult(PickerCancelled);
        return true;
    }
    // A character typed while the list has the keys starts a search with it.
    const auto typed = key.getTextCharacter();
    // The comparison with a space keeps out keys without text and control characters such as
    // Return. FocusSearch stands last because it opens the editor or moves the focus to the list;
    // it must run only once the other tests have passed.
    if (typed >= ' ' && !key.getModifiers().isCommandDown() && !key.getModifiers().isAltDown() && search != nullptr
        && !search->IsEditing() && FocusSearch())
    {
        // The key press came to this window and not to the editor, so its character would be lost
        // if it were not inserted here. The insertion counts as typing and reaches onTyped.
        if (auto* editor = search->GetEditor())
            editor->insertTextAtCaret(juce::String::charToString(typed));
        return true;
    }
    return false;
}

void PickerWindow::mouseDown(const juce::MouseEvent& e)
{
    const auto dialog = m_controls.GetSkinValues().dlgBounds;
    const auto p = e.getPosition();
    const auto mods = e.mods;
    // The right and bottom edges are exclusive: for a dialog at y 100 the strip covers 100 to 156.
    const bool inTitleStrip = p.x >= dialog.getX() && p.x < dialog.getRight() && p.y >= dialog.getY()
                              && p.y < dialog.getY() + picker::kTitleStripHeight;
    if (inTitleStrip && mods.isShiftDown() && mods.isCommandDown() && mods.isAltDown())
        ExportList();
    // The window also covers the area around the dialog, so a click there arrives here and cancels
    // unless the caller has switched that off.
    if (m_dismissOnOutsideClick && !dialog.contains(p))
        WriteResult(PickerCancelled);
}

void PickerWindow::ExportList()
{
    // Without settings the folder starts out empty, and EnsureExistingFolder receives it before
    // the chooser opens.
    juce::String folder = m_config != nullptr ? m_config->m_mruDirectory : juce::String();
    app::EnsureExistingFolder(folder);
    juce::File chosen;
    if (!m_prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export List Items", juce::File(folder), "*.txt",
                              chosen))
        return;
    juce::String error;
    // The export takes all of m_items, not only the cells that the search and filters leave in the
    // list. An empty error afterwards means success, which is not announced.
    picker::WriteListExport(chosen, m_items, error);
    if (error.isNotEmpty())
        m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                              "The list could not be written to " + chosen.getFullPathName() + ":\n" + error, this);
}
