#pragma once
#include "commands/CommandContext.h"

namespace commands
{
// The commands that open the manager window on a tab and act on its browser, and the window's requests back:
// a names refresh whose tab is shown again when it ends, and its buttons' commands. Message thread only.
class ManagerCommands : public ManagerListener
{
public:
    // The buttons' commands are carried out through target as from a menu.
    ManagerCommands(CommandContext& context, juce::ApplicationCommandTarget& target)
        : m_context(context), m_target(target)
    {
    }

    // Whether a manager command can be carried out now; false without a manager window.
    bool Handles(int id) const;
    // Carries out a manager or browser command; false for any other id.
    bool Perform(int id);
    // Shows the tab that asked for a refresh again once the status ends it.
    void ReopenAfterRefresh(juce::uint32 status);

    bool RequestManagerRefresh(int kind) override;
    void OnManageDialogClosed() override;
    void PerformManagerButtonCommand(int commandId) override;

private:
    bool PerformWindowCommand(int id);
    bool PerformBrowserCommand(int id);
    bool HasBrowserHandler(int id) const;
    void ManagePresets();
    void OpenManagerTab(int tab);

    CommandContext& m_context;
    juce::ApplicationCommandTarget& m_target;
    // The manager tab to reopen when the refresh it asked for ends; -1 for none.
    int m_managerRefreshTab = -1;
};
}
