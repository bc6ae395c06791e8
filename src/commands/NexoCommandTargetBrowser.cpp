#include "commands/NexoCommandTarget.h"

namespace commands
{
namespace
{
constexpr int kOpenBrowserFolder = 2201;
constexpr int kOpenBrowserFile = 2202;
}

bool NexoCommandTarget::HasBrowserHandler(int id) const
{
    return m_manager != nullptr && (id == kOpenBrowserFolder || id == kOpenBrowserFile);
}

// The manager's browser commands act on the window's browser list.
bool NexoCommandTarget::PerformBrowserCommand(int id)
{
    if (!HasBrowserHandler(id))
        return false;
    if (id == kOpenBrowserFolder)
        m_manager->OpenBrowserFolder();
    else
        m_manager->OpenBrowserFile();
    return true;
}
}
