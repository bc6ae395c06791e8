/*
 * Stands in for the manager towards the command target, reaching it through two callbacks. The
 * const questions go through m_built, which may give null, and then fall back to fixed or
 * settings-based answers. The other calls go through m_build, which creates the manager if need be
 * and so gives a reference that needs no null test.
 */
#include "mainwindow/ManagerOnFirstUse.h"
#include "manager/TulvarManageDialog.h"

namespace mainwindow
{
ManagerOnFirstUse::ManagerOnFirstUse(std::function<manager::TulvarManageDialog*()> built,
                                     std::function<manager::TulvarManageDialog&()> build,
                                     const app::KvGlobalConfiguration* settings)
    : m_built(std::move(built)), m_build(std::move(build)), m_settings(settings)
{
}

void ManagerOnFirstUse::ShowTab(commands::ManagerListener* listener, int tab)
{
    m_build().ShowTab(listener, tab);
}

bool ManagerOnFirstUse::IsShown() const
{
    // Asked through m_built, so a menu that only updates its state doesn't create the window.
    const auto* manager = m_built();
    return manager != nullptr && manager->IsShown();
}

// A manager not yet built would open on its first tab.
int ManagerOnFirstUse::GetCurrentTab() const
{
    const auto* manager = m_built();
    return manager != nullptr ? manager->GetCurrentTab() : 0;
}

commands::ManagerSnapshot ManagerOnFirstUse::GetSnapshot() const
{
    const auto* manager = m_built();
    return manager != nullptr ? manager->GetSnapshot() : manager::SnapshotBeforeFirstUse(m_settings);
}

void ManagerOnFirstUse::ShowAuditionHelp()
{
    m_build().ShowAuditionHelp();
}

void ManagerOnFirstUse::OpenBrowserFolder()
{
    m_build().OpenBrowserFolder();
}

void ManagerOnFirstUse::OpenBrowserFile()
{
    m_build().OpenBrowserFile();
}

bool ManagerOnFirstUse::RunBrowserCommand(int id)
{
    return m_build().RunBrowserCommand(id);
}
}
