#include "manager/TulvarManageDialog.h"

namespace manager
{
void TulvarManageDialog::ApplyScale(bool applyTransform)
{
    skin::LUMResizableComponent::ApplyScale(applyTransform);
    if (m_splitter == nullptr)
        return;
    const auto travel = m_splitter->windowBounds.getWidth() - m_splitter->getWidth();
    if (travel <= 0)
        return;
    m_browserFraction = (m_splitter->getX() - m_splitter->windowBounds.getX()) / (double) travel;
    m_splitter->SetPosition(true, m_browserFraction);
    LayoutPanes();
}
}
