/*
 * Keeps plain pointers to registered components, sorted by turn, and walks them to close dialogs,
 * hide popups or test visibility. Undo holders stay in the order they were added. Nothing is owned
 * or removed here, so registered components must outlive the list's use.
 */
#include "mainwindow/ContentDialogList.h"

namespace mainwindow
{
namespace
{
// Inserts entry after every entry whose turn does not come later.
template <typename Entry>
void InsertInTurn(std::vector<Entry>& entries, Entry entry)
{
    // With turns 2, 5, 5 present, a new 3 goes in after the 2 and a new 5 after both fives, so
    // equal turns keep their order of registration.
    auto place = entries.begin();
    while (place != entries.end() && place->turn <= entry.turn)
        ++place;
    entries.insert(place, std::move(entry));
}
}

void HideComponent(juce::Component& component)
{
    component.setWantsKeyboardFocus(false);
    component.setVisible(false);
}

void ContentDialogList::AddDialog(juce::Component* dialog, DialogTurn turn, std::function<bool()> close, CloseRule rule)
{
    if (dialog != nullptr)
        InsertInTurn(m_dialogs, Dialog { dialog, turn, std::move(close), rule });
}

void ContentDialogList::AddPopup(juce::Component* popup, PopupTurn turn, std::function<void()> hide, bool onlyOnRequest)
{
    if (popup != nullptr)
        InsertInTurn(m_popups, Popup { popup, turn, std::move(hide), onlyOnRequest });
}

void ContentDialogList::AddUndoHolder(juce::Component* holder, juce::UndoManager* undo)
{
    if (holder != nullptr && undo != nullptr)
        m_undoHolders.push_back({ holder, undo });
}

bool ContentDialogList::CloseAll(bool closePreferences, bool closeDevicePicker) const
{
    bool allClosed = true;
    for (const auto& dialog : m_dialogs)
    {
        if (!dialog.component->isVisible())
            continue;
        // A dialog held back by its rule stays open without making the result false.
        if ((dialog.rule == CloseRule::OnlyWithPreferences && !closePreferences)
            || (dialog.rule == CloseRule::OnlyWithDevicePicker && !closeDevicePicker))
            continue;
        // A refusal does not stop the loop; later dialogs are still asked. The close function must
        // not register dialogs, as inserting into the list would invalidate this loop.
        if (dialog.close != nullptr && !dialog.close())
            allClosed = false;
    }
    return allClosed;
}

bool ContentDialogList::IsAnyVisible() const
{
    for (const auto& dialog : m_dialogs)
        if (dialog.component->isVisible())
            return true;
    return false;
}

void ContentDialogList::HidePopups(bool includeRequestedOnes) const
{
    for (const auto& popup : m_popups)
        if (popup.component->isVisible() && (includeRequestedOnes || !popup.onlyOnRequest) && popup.hide != nullptr)
            popup.hide();
}

juce::UndoManager* ContentDialogList::ActiveUndoManager() const
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    for (const auto& holder : m_undoHolders)
    {
        // isShowing also requires visible parents, unlike the isVisible test used for dialogs.
        if (!holder.component->isShowing() || focused == nullptr)
            continue;
        if (focused == holder.component || holder.component->isParentOf(focused))
            return holder.undo;
    }
    return nullptr;
}
}
