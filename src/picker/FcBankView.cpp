/*
 * Switches the picker's list between a layout in banks and the one that fits its rows. The bank
 * size kept from the last call tells the next one whether there is a bank layout to undo.
 */
#include "picker/FcBankView.h"

namespace picker
{
void FcBankView::Apply(BuiltList& shown, bool allowed, int bankSize)
{
    auto* list = m_controls.GetList();
    auto* fcBanks = m_controls.GetFcBanksButton();
    const auto& skinValues = m_controls.GetSkinValues();
    if (fcBanks != nullptr && fcBanks->getToggleState() && allowed && bankSize != 0)
    {
        // An outline colour of 0 means the skin has none; the banks are then striped in the items
        // of shown, and groupSize below stays 0.
        const bool outlines = skinValues.bankOutlineColor.getARGB() != 0;
        if (!outlines)
            StripeBanks(shown, bankSize, skinValues.stripeColor);
        if (list != nullptr)
        {
            list->grid.layoutMode = (int) controls::ListLayoutMode::FixedRows;
            list->grid.layoutCount =
                BankRowsPerColumn(list->GetViewport().getMaximumVisibleHeight(), list->sizes.cellHeight, bankSize);
            list->look.groupSize = outlines ? bankSize : 0;
            list->look.groupOutlineColour = skinValues.bankOutlineColor;
            list->look.groupOutlineCornerSize = skinValues.bankOutlineRadius;
            list->GetArea().repaint();
        }
        m_bankSize = bankSize;
        return;
    }
    // Only a list that was showing banks is reset, so repeated calls with banks off leave its
    // layout alone.
    if (m_bankSize >= 1 && list != nullptr)
    {
        list->grid.layoutMode = (int) controls::ListLayoutMode::FitRows;
        list->grid.layoutCount = 0;
        list->look.groupSize = 0;
        list->GetArea().repaint();
    }
    m_bankSize = 0;
}
}
