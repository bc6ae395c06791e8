/*
 * Applies the scale through the base class, then has the pane keep its splitter place.
 */
#include "manager/TulvarManageDialog.h"

namespace manager
{
void TulvarManageDialog::ApplyScale(bool applyTransform)
{
    skin::LUMResizableComponent::ApplyScale(applyTransform);
    m_pane.KeepSplitterPlace();
}
}
