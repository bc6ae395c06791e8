#include "mainwindow/ManagerDialogs.h"
#include "app/KvGlobalConfiguration.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "manager/KvTulvarManageDialog.h"
#include "manager/ManagerVisit.h"

namespace mainwindow
{
ManagerDialogs::ManagerDialogs(const ContentLinks& links, ContentDialogList& dialogs, ContentLayers& layers,
                               ContentVisits& visits, std::function<void(const juce::String&)> showBubble)
    : m_links(links), m_dialogs(dialogs), m_layers(layers), m_visits(visits), m_showBubble(std::move(showBubble))
{
}

ManagerDialogs::~ManagerDialogs() = default;

void ManagerDialogs::Build()
{
    manager::ManagerLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.settings = m_links.settings;
    links.language = m_links.language;
    links.showBubble = m_showBubble;
    links.commandManager = m_links.commandManager;
    links.library = m_links.library;
    links.layouts = m_links.layouts;
    links.lendTooltipLook = m_links.lendTooltipLook;
    links.imageDepot = m_links.imageDepot;
    filebrowser::ChooserLinks chooser;
    chooser.skin = m_links.skin;
    chooser.settings = m_links.settings;
    chooser.language = m_links.language;
    chooser.prompts = m_links.prompts;
    m_browserScan = std::make_unique<filebrowser::BrowserChooserDlg>(chooser);
    links.scanDialog = m_browserScan.get();
    m_manager = std::make_unique<manager::KvTulvarManageDialog>(links);
    m_layers.Add(*m_manager, ContentLayer::Manager, false);
    m_layers.Add(*m_browserScan, ContentLayer::BrowserChooser, false);
    m_managerVisit = std::make_unique<manager::ManagerVisit>(*m_manager);
    auto* manager = m_manager.get();
    m_dialogs.AddDialog(manager, DialogTurn::Manager, [manager] { return manager->Close(); });
    m_visits.Add(requests::VisitSlot::Manager, m_managerVisit.get());
}

manager::TulvarManageDialog& ManagerDialogs::BuiltManager()
{
    if (m_manager == nullptr)
        Build();
    return *m_manager;
}
}
