#include "mainwindow/MainContentComponent.h"
#include "transfer/PakrunDialog.h"
#include "transfer/TransferToolRun.h"

namespace mainwindow
{
void MainContentComponent::OpenTransferTool()
{
    if (m_transferTool == nullptr)
        triggerAsyncUpdate();
}

void MainContentComponent::EndIdleTransferTool()
{
    if (m_transferTool == nullptr || m_transferTool->IsBusy())
        return;
    if (auto* window = m_transferTool->findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(0);
}

void MainContentComponent::handleAsyncUpdate()
{
    if (m_transferTool != nullptr)
        return;
    transfer::RunTransferTool(m_links.engine, m_links.clock,
                              [this](transfer::PakrunDialog* dialog) { m_transferTool = dialog; });
}
}
