#include "app/KvGlobalConfiguration.h"
#include "manager/ManagerItemLook.h"
#include "manager/ManagerBankView.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "picker/PickerListBuilder.h"

namespace manager
{
ManagerBankView::ManagerBankView(ManagerSession& session, const ManagerSkinValues& skinValues)
    : m_session(session), m_skinValues(skinValues)
{
}

// The list's own copies carry what was edited since the tab was filled (names, pending marks, badges), so only
// their stripes change; the tab's entries take the same stripes.
void ManagerBankView::UpdateItemMarks(bool bankView)
{
    const int bankSize = m_session.links.settings != nullptr ? m_session.links.settings->m_fcBankSize : 0;
    const bool on = bankView && bankSize != 0;
    const bool wasOn = m_fcBankSize != 0;
    m_fcBankSize = on ? bankSize : 0;
    // Freshly listed entries carry no marks: a view that stays off has nothing to clear.
    if (!on && !wasOn)
        return;
    const bool outlines = m_skinValues.bankOutlineColor.getARGB() != 0;
    const int stripedSize = on && !outlines ? bankSize : 0;
    const auto stripe = m_skinValues.stripeColor;
    auto& items = m_session.Current().items;
    for (int i = 0; i < items.size(); ++i)
        SetBankStripe(*items[i], i, stripedSize, stripe);
    if (m_session.list == nullptr)
        return;
    for (int i = 0; i < items.size(); ++i)
        m_session.list->UpdateItem(
            i, [i, stripedSize, stripe](SLC_ITEM& item) { SetBankStripe(item, i, stripedSize, stripe); });
    if (on)
    {
        m_session.list->grid.layoutMode = (int) controls::ListLayoutMode::FixedRows;
        m_session.list->grid.layoutCount = picker::BankRowsPerColumn(
            m_session.list->GetViewport().getMaximumVisibleHeight(), m_session.list->sizes.cellHeight, bankSize);
        m_session.list->look.groupSize = outlines ? bankSize : 0;
        m_session.list->look.groupOutlineColour = m_skinValues.bankOutlineColor;
        m_session.list->look.groupOutlineCornerSize = m_skinValues.bankOutlineRadius;
    }
    else
    {
        m_session.list->grid.layoutMode = (int) controls::ListLayoutMode::FitRows;
        m_session.list->grid.layoutCount = 0;
        m_session.list->look.groupSize = 0;
    }
    m_session.list->UpdateCellBounds();
    m_session.list->GetArea().repaint();
}
}
