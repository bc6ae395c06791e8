/*
 * Sets the picker up, shows it for one listener at a time and puts its controls back on Close.
 * Show copies the caller's items, which the window then owns, fills the bank drop-down and has the
 * list built. A result is stored in m_choice before the change message that tells the listener to
 * fetch it. Show clears the sorts, the filters and the FC banks toggle, so a caller sets those
 * after Show. The controls are looked up on each use and may be null, hence the checks.
 */
#include "picker/PickerWindow.h"
#include "app/NexoGlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "controls/ParamChangeCode.h"

namespace
{
const char* const kDragRefusedText =
    "Drag and drop is not supported in the Picker.\nTo use drag and drop, first click Manage below.";
}

PickerWindow::PickerWindow(int width, int height, const juce::String& sectionName, const skin::SkinManager* skin,
                           app::UiPrompts& prompts)
    : m_prompts(prompts)
{
    setBounds(0, 0, width, height);
    m_unscaledBounds = { 0, 0, width, height };
    m_scale = 1.0;
    setVisible(false);
    const auto refuseDrag = [this] { Alert(app::UiPrompts::Icon::Info, kDragRefusedText); };
    m_controls.Build(skin, sectionName,
                     { *this, *this, *this, m_prompts, refuseDrag, [this](int code) { HandleListChange(code); } });
    picker::ColoredMenu colorMenu;
    picker::ReadColoredMenu(skin, colorMenu);
    m_colours.SetColorMenu(colorMenu);
    auto* list = m_controls.GetList();
    auto* pushpin = m_controls.GetPushpinButton();
    auto* save = m_controls.GetSaveButton();
    auto* cancel = m_controls.GetCancelButton();
    ShowManageButton(true);
    if (save != nullptr)
        save->setVisible(false);
    if (cancel != nullptr)
        cancel->setVisible(false);
    if (list != nullptr)
        list->options.returnKeyCode = controls::ListCellClicked;
    ShowRefreshButton(true);
    SetQuickJumpVisible(true);
    if (pushpin != nullptr)
    {
        pushpin->setEnabled(true);
        pushpin->setVisible(true);
    }
    SetSortAlphaButton(false, false);
    SetFcBanksButton(false, false);
    ShowTitle(false, {}, juce::Colour());
    SetSearchPlaceholder({});
    m_sortFilter.Clear();
    // Typing rebuilds the list at once, but not while the window is hidden; Show applies the
    // search text itself.
    m_search.onTyped = [this](const juce::String& text) {
        if (isVisible())
            RebuildList(text, m_colours.ActiveFilter());
    };
}

PickerWindow::~PickerWindow()
{
    DeleteItems();
}

void PickerWindow::paint(juce::Graphics& g)
{
    m_controls.PaintBackdrop(g);
}

void PickerWindow::ApplyScale(bool apply)
{
    // Bounds under one pixel count as not yet recorded and are taken from the component.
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

// For the caller's own arrays: Show copies the items, so the originals stay the caller's to
// delete.
void PickerWindow::ClearPickerItems(juce::Array<SLC_ITEM*>& items, juce::Array<PICKER_BANK>& banks)
{
    for (auto* item : items)
        delete item;
    items.clear();
    banks.clear();
}

void PickerWindow::Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& items,
                        const juce::Array<PICKER_BANK>& banks, int currentId, bool showQuickJump,
                        const juce::String& searchText)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::MouseCursor::showWaitCursor();
    // Only the latest caller hears the result; a listener from an earlier Show is dropped here.
    removeAllChangeListeners();
    if (listener != nullptr)
        addChangeListener(listener);
    m_shownFor = listener;
    m_currentId = currentId;
    if (&banks != &m_banks)
        m_banks = banks;
    m_showQuickJump = showQuickJump;
    m_sortFilter.Clear();
    // items may be the window's own array, as GetItems returns it. Deleting first would then
    // destroy the very items to be copied, so they are kept as they are.
    if (&items != &m_items)
    {
        DeleteItems();
        for (const auto* item : items)
            if (item != nullptr)
            {
                // Null entries are skipped, so the copies hold none.
                auto* copy = new SLC_ITEM(*item);
                copy->userFlag = true;
                m_items.add(copy);
            }
    }
    SetFcBanksButton(false, false);
    // Opening with Ctrl held (Command on macOS) pins the picker. Without the key, a pin set
    // earlier stays as it was.
    if (juce::ModifierKeys::getCurrentModifiers().isCommandDown())
        SetPinned(true);
    setWantsKeyboardFocus(true);
    setVisible(true);
    toFront(false);
    SetColorAssignment(false, 0);
    // Needs m_banks, m_items and m_currentId from above, because it preselects the bank that holds
    // the current item.
    FillBankDropDown();
    SetQuickJumpVisible(showQuickJump);
    // Setting the text does not trigger onTyped, so the search is applied explicitly.
    m_search.SetText(searchText);
    ApplySearchText();
    if (auto* list = m_controls.GetList())
        list->options.multipleSelection = false;
    // What the player types goes to the search field at once.
    FocusSearch();
    if (auto* save = m_controls.GetSaveButton())
        save->setEnabled(false);
    m_choice.MarkShown();
    juce::MouseCursor::hideWaitCursor();
}

void PickerWindow::FillBankDropDown()
{
    auto* dropDown = m_controls.GetBankDropDown();
    if (dropDown == nullptr)
        return;
    // wanted is an index into the entries, not an id. With 3 banks, 0 to 2 are the banks and 3 is
    // "<All Banks>", which is why m_banks.size() selects that entry.
    int wanted = picker::BankHolding(m_banks, m_items, m_currentId);
    if (auto* nexo = dynamic_cast<app::NexoGlobalConfiguration*>(m_config); nexo != nullptr && nexo->m_defaultAllBanks)
        wanted = m_banks.size();
    juce::StringArray texts;
    juce::Array<int> ids;
    for (int b = 0; b < m_banks.size(); ++b)
    {
        texts.add(m_banks.getReference(b).name);
        ids.add(b);
    }
    if (!m_banks.isEmpty())
    {
        texts.add("<All Banks>");
        ids.add(kPickerAllBanks);
    }
    // The clamp turns an index past the last entry into "<All Banks>". Without banks nothing is
    // selected and the drop-down is hidden.
    dropDown->SetItems(texts, texts, ids, {}, m_banks.isEmpty() ? -1 : juce::jmin(wanted, m_banks.size()));
    dropDown->setVisible(!m_banks.isEmpty());
}

void PickerWindow::Close()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* pushpin = m_controls.GetPushpinButton();
    // Cleared before the visibility check, so the former listener is forgotten even if the window
    // was already hidden.
    m_shownFor = nullptr;
    if (!isVisible())
        return;
    DeleteItems();
    ClearSearch(true);
    // A change message still pending from sendChangeMessage now finds no listener.
    removeAllChangeListeners();
    SetPinned(false);
    ShowManageButton(true);
    SetExtraButtonsVisible(false);
    ShowColumnDividers(false);
    SetListLayoutFlag(false);
    ShowRefreshButton(true);
    if (pushpin != nullptr)
    {
        pushpin->setEnabled(true);
        pushpin->setVisible(true);
    }
    SetQuickJumpVisible(true);
    SetSortAlphaButton(false, false);
    ShowTitle(false, {}, juce::Colour());
    m_blockSelectCount = 0;
    SetSearchPlaceholder({});
    m_sortFilter.Clear();
    setWantsKeyboardFocus(false);
    setVisible(false);
    // Comes after setVisible(false): switching an active toggle off in a visible window would
    // apply the search again.
    SetFcBanksButton(false, false);
    m_colours.ResetFilter();
}

void PickerWindow::WriteResult(PickerResult state)
{
    // The state goes in first because the listener reads it back with GetSelectedItem or
    // GetSelectedItems. The message is asynchronous, so the listener runs after this method has
    // returned.
    m_choice.End(state);
    sendChangeMessage();
}

void PickerWindow::SetControlsEnabled(bool enabled)
{
    m_controls.SetEnabled(enabled);
    // The FC banks toggle has a rule of its own, which is applied again after enabling everything.
    if (enabled)
        UpdateFcBanksEnablement();
}

void PickerWindow::ShowTitle(bool show, const juce::String& title, juce::Colour colour)
{
    if (auto* label = m_controls.GetTitleLabel())
    {
        // A colour with ARGB 0, such as a default juce::Colour, asks for the skin's title colour.
        const auto wanted = colour.getARGB() != 0 ? colour : m_controls.GetExtras().titleColour;
        if (label->findColour(juce::Label::textColourId) != wanted)
            label->SetNormalTextColour(wanted);
        label->setText(title, juce::dontSendNotification);
        label->setVisible(show);
    }
    // The title and the quick jumps take turns. A caller that wants another combination calls
    // SetQuickJumpVisible after this.
    SetQuickJumpVisible(!show);
}

void PickerWindow::SetQuickJumpVisible(bool show)
{
    auto* jumpLabel = m_controls.GetJumpLabel();
    if (jumpLabel != nullptr)
        jumpLabel->setVisible(show);
    for (auto* button : m_controls.GetJumpButtons())
        button->setVisible(show);
    repaint();
}

void PickerWindow::SetExtraButtonsVisible(bool show)
{
    auto* list = m_controls.GetList();
    auto* save = m_controls.GetSaveButton();
    auto* cancel = m_controls.GetCancelButton();
    if (save != nullptr)
        save->setVisible(show);
    if (cancel != nullptr)
        cancel->setVisible(show);
    // AcceptSelection takes a click only while Save is hidden and an activation only while it
    // shows. Return sends the matching code, so it chooses the selected cell in both layouts.
    if (list != nullptr)
        list->options.returnKeyCode = show ? controls::ListCellActivated : controls::ListCellClicked;
    repaint();
}

void PickerWindow::HidePushpin()
{
    auto* pushpin = m_controls.GetPushpinButton();
    if (pushpin == nullptr)
        return;
    pushpin->setEnabled(false);
    pushpin->setVisible(false);
}

void PickerWindow::SetSortAlphaButton(bool show, bool on)
{
    auto* sortAlpha = m_controls.GetSortAlphaButton();
    if (sortAlpha != nullptr)
    {
        // Hiding the toggle also switches it off, so IsSortAlphaOn does not report a state the
        // user cannot see.
        sortAlpha->setToggleState(show && on, juce::dontSendNotification);
        sortAlpha->setEnabled(show);
        sortAlpha->setVisible(show);
    }
    UpdateFcBanksEnablement();
    // The status line starts after the visible toggles, so it is fitted again once their
    // visibility is settled.
    m_controls.FitStatusLine();
}

void PickerWindow::SetFcBanksButton(bool show, bool on)
{
    auto* fcBanks = m_controls.GetFcBanksButton();
    bool changed = false;
    if (fcBanks != nullptr)
    {
        // Compared before the state is overwritten, so only a real switch applies the search
        // again. A toggle that is on and gets show false, on true counts as changed, because
        // hidden means off.
        changed = fcBanks->getToggleState() != (show && on);
        fcBanks->setToggleState(show && on, juce::dontSendNotification);
        fcBanks->setVisible(show);
    }
    UpdateFcBanksEnablement();
    m_controls.FitStatusLine();
    if (isVisible() && changed)
        ApplySearchText();
}

bool PickerWindow::IsSortAlphaOn() const
{
    auto* sortAlpha = m_controls.GetSortAlphaButton();
    return sortAlpha != nullptr && sortAlpha->getToggleState();
}
bool PickerWindow::IsFcBanksOn() const
{
    auto* fcBanks = m_controls.GetFcBanksButton();
    return fcBanks != nullptr && fcBanks->getToggleState();
}

void PickerWindow::SetSortFilter(const PICKER_SORT_FILTER& sortFilter)
{
    m_sortFilter.Set(sortFilter);
    if (isVisible())
        ApplySearchText();
}

void PickerWindow::ShowManageButton(bool show)
{
    auto* manage = m_controls.GetManageButton();
    if (manage != nullptr)
        manage->setVisible(show);
    repaint();
}

void PickerWindow::ShowRefreshButton(bool show)
{
    auto* refresh = m_controls.GetRefreshButton();
    if (refresh != nullptr)
        refresh->setVisible(show);
}

void PickerWindow::SetListLayoutFlag(bool on)
{
    auto* list = m_controls.GetList();
    if (list != nullptr)
        list->SetIndependentColumnWidths(on);
}

void PickerWindow::ShowColumnDividers(bool show)
{
    auto* list = m_controls.GetList();
    if (list == nullptr)
        return;
    // A default colour is transparent, which is how the dividers are hidden.
    const auto colour = show ? m_controls.GetSkinValues().columnDividerColor : juce::Colour();
    if (list->look.dividerColour == colour)
        return;
    list->look.dividerColour = colour;
    list->look.dividerWidth = 1;
    list->GetArea().repaint();
}

void PickerWindow::SetFilterMode(int mode, juce::Colour highlight)
{
    m_filterMode = mode;
    m_highlightColor = highlight;
}

void PickerWindow::SetPinned(bool pinned)
{
    auto* pushpin = m_controls.GetPushpinButton();
    // m_pinned is the state and the button only mirrors it, so pinning works without a pushpin and
    // sets off no click.
    m_pinned = pinned;
    if (pushpin != nullptr)
        pushpin->setToggleState(pinned, juce::dontSendNotification);
}

void PickerWindow::FocusList()
{
    auto* list = m_controls.GetList();
    if (list != nullptr && list->isShowing())
        list->grabKeyboardFocus();
}

bool PickerWindow::FocusSearch()
{
    if (m_search.Focus())
        return true;
    FocusList();
    return false;
}

bool PickerWindow::SelectCurrentItem(int id)
{
    auto* list = m_controls.GetList();
    // m_currentId changes only when the list finds the id; a failed call leaves the old current
    // item in place.
    if (list == nullptr || !list->SelectNumber(id, true))
        return false;
    m_currentId = id;
    UpdateSelectionStatus();
    return true;
}

void PickerWindow::ClearListSelection()
{
    auto* list = m_controls.GetList();
    auto* save = m_controls.GetSaveButton();
    if (list != nullptr)
        for (auto index : list->GetSelectedIndices())
            list->SetCellSelected(index, false, false, false);
    if (save != nullptr)
        save->setEnabled(false);
}

void PickerWindow::Alert(app::UiPrompts::Icon icon, const juce::String& text)
{
    m_prompts.ShowMessage(icon, "Corvane", text, this);
}
