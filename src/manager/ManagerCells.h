#pragma once
#include "manager/ManagerItemLook.h"
#include "manager/ManagerSession.h"
#include "manager/ManagerSkinValues.h"
#include <set>

namespace manager
{
// The device list's cells as the window shows its slots: the slot's name and colour mark, the standard cab tab's
// resolution badge, and whether the slot is pending or saved since the last change. Also knows which slots count
// as empty. Message thread only.
class ManagerCells
{
public:
    ManagerCells(ManagerSession& session, const ManagerSkinValues& skinValues);

    // How the tab's items are decorated: colours, cab badges and NAM icons.
    ManagerItemLook ItemLook() const;
    // The cell shows its slot's name (the placeholder for an empty one), colour mark, badge and change state.
    void ShowLocation(int index);
    void ShowCellState(int index, bool pending);
    void ClearCellState(int index);
    // A newly shown tab starts with no cell marked.
    void ForgetStates();
    // Whether the cell shows its slot as pending, as saved since the last change, or neither.
    bool ShowsPending(int index) const;
    bool ShowsSaved(int index) const;
    bool ShowsUnchanged(int index) const;
    bool AnyPending() const { return !m_pendingCells.empty(); }
    // Whether the slot of a cab or NAM cell is empty or cleared; false on the presets tab.
    bool IsLocationBlocked(int index) const;

private:
    // The standard cab tab's resolution badge of a cell after its slot changed; an empty slot shows none.
    void UpdateCellBadge(int index);
    // The picture beside a pending or saved cell's number; null for none.
    std::unique_ptr<juce::Drawable> ChangeMarker(bool pending, juce::Colour colour) const;

    ManagerSession& m_session;
    const ManagerSkinValues& m_skinValues;
    paramctrl::CabPickerSettings m_cabBadges;
    bool m_hasCabBadges = false;
    paramctrl::CellIconSet m_namIcons;
    std::set<int> m_pendingCells;
    std::set<int> m_savedCells;
};
}
