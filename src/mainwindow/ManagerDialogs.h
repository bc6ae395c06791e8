#pragma once
#include "mainwindow/ContentDialogList.h"
#include "mainwindow/ContentLayers.h"
#include "mainwindow/ContentLinks.h"
#include "mainwindow/ContentVisits.h"
#include "mainwindow/ManagerOnFirstUse.h"
#include <functional>
#include <memory>

namespace filebrowser
{
class BrowserChooserDlg;
}
namespace manager
{
class ManagerVisit;
}

namespace mainwindow
{

// The preset, cab and NAM manager and its scan dialog, hidden over the whole content, with the manager's
// heartbeat visit. Both are built together when a player or a command first needs the manager; until then the
// getters give null and the command target sees the manager through ManagerOnFirstUse.
class ManagerDialogs
{
public:
    // The manager's messages show in the content's bubble through showBubble.
    ManagerDialogs(const ContentLinks& links, ContentDialogList& dialogs, ContentLayers& layers, ContentVisits& visits,
                   std::function<void(const juce::String&)> showBubble);
    ~ManagerDialogs();

    manager::TulvarManageDialog* GetManager() const { return m_manager.get(); }
    filebrowser::BrowserChooserDlg* GetBrowserScan() const { return m_browserScan.get(); }
    // The manager, built hidden on its first call.
    manager::TulvarManageDialog& BuiltManager();
    commands::ManagerPanel& Panel() { return m_onFirstUse; }

private:
    void Build();

    const ContentLinks& m_links;
    ContentDialogList& m_dialogs;
    ContentLayers& m_layers;
    ContentVisits& m_visits;
    std::function<void(const juce::String&)> m_showBubble;
    // The manager holds the scan dialog; it goes first.
    std::unique_ptr<filebrowser::BrowserChooserDlg> m_browserScan;
    std::unique_ptr<manager::TulvarManageDialog> m_manager;
    std::unique_ptr<manager::ManagerVisit> m_managerVisit;
    ManagerOnFirstUse m_onFirstUse { [this] { return m_manager.get(); },
                                     [this]() -> manager::TulvarManageDialog& { return BuiltManager(); },
                                     m_links.settings };
};
}
