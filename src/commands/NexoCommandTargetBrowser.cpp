#include "commands/NexoCommandTarget.h"

namespace commands
{
namespace
{
constexpr int kOpenBrowserFolder = 2201;
constexpr int kOpenBrowserFile = 2202;

// Show / Hide, Save As..., the favourites, selection, clearing, sort, Auto-Audition and scratchpad commands.
bool IsPaneCommand(int id)
{
    return id == 2200 || (id >= 2203 && id <= 2212) || (id >= 2215 && id <= 2222) || id == 2224 || id == 2230
           || id == 2231 || (id >= 2497 && id <= 2508);
}
}

bool NexoCommandTarget::HasBrowserHandler(int id) const
{
    return m_context.manager != nullptr && (id == kOpenBrowserFolder || id == kOpenBrowserFile || IsPaneCommand(id));
}

// The manager's browser commands act on the window's browser list.
bool NexoCommandTarget::PerformBrowserCommand(int id)
{
    if (!HasBrowserHandler(id))
        return false;
    if (id == kOpenBrowserFolder)
        m_context.manager->OpenBrowserFolder();
    else if (id == kOpenBrowserFile)
        m_context.manager->OpenBrowserFile();
    else
        m_context.manager->RunBrowserCommand(id);
    return true;
}
}
