#pragma once
#include "commands/ManagerPanel.h"
#include <functional>

namespace app
{
class KvGlobalConfiguration;
}

namespace manager
{
class TulvarManageDialog;
}

namespace mainwindow
{
// The manager as the command target sees it from start-up, while the window itself is built only when a
// command first needs it: opening a tab, the browser's commands and the audition help build it; the questions
// the menus ask of an unbuilt manager get the answers of one never shown.
class ManagerOnFirstUse : public commands::ManagerPanel
{
public:
    // built: the manager when built, else null; build: builds it on its first call and returns it.
    ManagerOnFirstUse(std::function<manager::TulvarManageDialog*()> built,
                      std::function<manager::TulvarManageDialog&()> build, const app::KvGlobalConfiguration* settings);

    void ShowTab(commands::ManagerListener* listener, int tab) override;
    bool IsShown() const override;
    int GetCurrentTab() const override;
    commands::ManagerSnapshot GetSnapshot() const override;
    void ShowAuditionHelp() override;
    void OpenBrowserFolder() override;
    void OpenBrowserFile() override;
    bool RunBrowserCommand(int id) override;

private:
    std::function<manager::TulvarManageDialog*()> m_built;
    std::function<manager::TulvarManageDialog&()> m_build;
    const app::KvGlobalConfiguration* m_settings;
};
}
