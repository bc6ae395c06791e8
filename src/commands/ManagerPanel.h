#pragma once
#include "commands/CommandState.h"

namespace commands
{
// What the manager window asks of its owner, the command target.
class ManagerListener
{
public:
    virtual ~ManagerListener() = default;
    // Re-read a device list: 0 preset names, 1 and 2 cab names, 4 NAM models; the tab reopens when it ends. False
    // when no read is under way for it (the device is not ready), so nothing will reopen the tab.
    virtual bool RequestManagerRefresh(int kind) = 0;
    // The window was closed; a refresh it asked for is no longer wanted.
    virtual void OnManageDialogClosed() = 0;
    // A button of the window runs one of the owner's commands, as from a menu.
    virtual void PerformManagerButtonCommand(int /*commandId*/) {}
};

// The manager window as the command target opens and queries it.
class ManagerPanel
{
public:
    virtual ~ManagerPanel() = default;
    // Fills the tab (0 presets, 1 cabs, 2 Lumen cabs, 3 NAM models) from the device model and shows the window.
    virtual void ShowTab(ManagerListener* listener, int tab) = 0;
    virtual bool IsShown() const = 0;
    virtual int GetCurrentTab() const = 0;
    virtual ManagerSnapshot GetSnapshot() const = 0;
    // The audition help of the shown tab, from the window's help button through the command target.
    virtual void ShowAuditionHelp() = 0;
    // Browser > Open Folder...: the scan dialog opens for the shown list, waiting for a folder.
    virtual void OpenBrowserFolder() = 0;
    // Browser > Bank > Open...: one chosen ".syx" file is scanned into the shown list.
    virtual void OpenBrowserFile() = 0;
    // The Browser menu's other commands (Show / Hide, Save As..., Show in Folder, favourites, selection,
    // clearing, sorts, Auto-Audition, the audition scratchpad); false for an id it does not run.
    virtual bool RunBrowserCommand(int id) = 0;
};
}
