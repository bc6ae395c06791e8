#include "app/KvGlobalConfiguration.h"
#include "device/KvDeviceManager.h"
#include "mainwindow/MainContentComponent.h"
#include "onlineui/exchange/TulvarChangeWindow.h"

namespace mainwindow
{
void MainContentComponent::BuildExchangeWindow()
{
    onlineui::exchange::ExchangeLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.settings = m_links.settings;
    links.settingsFile = m_links.settings != nullptr ? m_links.settings->GetPropertiesFile() : nullptr;
    auto* settings = m_links.settings;
    m_exchangeWindow = std::make_unique<onlineui::exchange::TulvarChangeWindow>(
        links, dynamic_cast<device::KvDeviceManager*>(m_links.device),
        [settings] { return settings != nullptr && settings->m_promptEdited; });
}

void MainContentComponent::ShowExchange()
{
    if (m_exchangeWindow == nullptr)
        return;
    auto* device = m_links.device;
    const int model = device != nullptr ? device->GetModelId() : 0;
    const int scratchpads = device != nullptr ? device->Identity().deviceInfo.values[3] : 0;
    m_exchangeWindow->Open(*this, model, scratchpads);
}
}
