#include "app/KvGlobalConfiguration.h"
#include "manager/ManagerItemLook.h"
#include "manager/TulvarManageDialog.h"
#include "picker/PickerListBuilder.h"

namespace manager
{
void TulvarManageDialog::OnFcBanksToggled()
{
    if (m_fcBanks != nullptr)
        UpdateItemMarks(m_fcBanks->getToggleState());
}

// The list's own copies carry what was edited since the tab was filled (names, pending marks, badges), so only
// their stripes change; the tab's entries take the same stripes.
void TulvarManageDialog::UpdateItemMarks(bool bankView)
{
    const int bankSize = m_links.settings != nullptr ? m_links.settings->m_fcBankSize : 0;
    const bool on = bankView && bankSize != 0;
    const bool wasOn = m_fcBankSize != 0;
    m_fcBankSize = on ? bankSize : 0;
    // Freshly listed entries carry no marks: a view that stays off has nothing to clear.
    if (!on && !wasOn)
        return;
    const bool outlines = m_skinValues.bankOutlineColor.getARGB() != 0;
    const int stripedSize = on && !outlines ? bankSize : 0;
    const auto stripe = m_skinValues.stripeColor;
    auto& items = m_tabStates[(size_t) m_currentTab].items;
    for (int i = 0; i < items.size(); ++i)
        SetBankStripe(*items[i], i, stripedSize, stripe);
    if (m_list == nullptr)
        return;
    for (int i = 0; i < items.size(); ++i)
        m_list->UpdateItem(i,
                           [i, stripedSize, stripe](SLC_ITEM& item) { SetBankStripe(item, i, stripedSize, stripe); });
    if (on)
    {
        m_list->grid.layoutMode = (int) controls::ListLayoutMode::FixedRows;
        m_list->grid.layoutCount = picker::BankRowsPerColumn(m_list->GetViewport().getMaximumVisibleHeight(),
                                                             m_list->sizes.cellHeight, bankSize);
        m_list->look.groupSize = outlines ? bankSize : 0;
        m_list->look.groupOutlineColour = m_skinValues.bankOutlineColor;
        m_list->look.groupOutlineCornerSize = m_skinValues.bankOutlineRadius;
    }
    else
    {
        m_list->grid.layoutMode = (int) controls::ListLayoutMode::FitRows;
        m_list->grid.layoutCount = 0;
        m_list->look.groupSize = 0;
    }
    m_list->UpdateCellBounds();
    m_list->GetArea().repaint();
}
}
