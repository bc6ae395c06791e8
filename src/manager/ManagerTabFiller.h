#pragma once
#include "manager/ManagerCells.h"

namespace manager
{
// Fills a tab's state from the device model as the tab is shown: its entries, list items, jump-to choices and
// slots, and the window's title; a list the device model holds short is asked to be read again, once. Also makes
// what SAVE writes into the cleared slots of each tab. Message thread only.
class ManagerTabFiller
{
public:
    ManagerTabFiller(ManagerSession& session, const ManagerCells& cells);

    void FillTab(int tab);
    // What SAVE writes into the cleared slots of each tab, for the connected model.
    void MakeEmptyImages();

private:
    void FillPresetTab(ManageDialogState& state);
    void FillCabTab(ManageDialogState& state, bool lumen);
    void FillNamTab(ManageDialogState& state);
    // The list's items, decorated as the tab shows them.
    void MakeItems(ManageDialogState& state, int tab);

    ManagerSession& m_session;
    const ManagerCells& m_cells;
    // The model byte the tabs' empty images were made for.
    juce::uint8 m_emptyImagesModel = 0;
};
}
