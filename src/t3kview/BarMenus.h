#pragma once
#include "app/Launcher.h"
#include "app/UiPrompts.h"
#include "t3k/Client.h"
#include <juce_gui_basics/juce_gui_basics.h>

class Tone3000View;

namespace t3kview
{
// The search bar's two menus: the sort box's sorts and the account button's Profile and Log Out. Each opens under
// its control and marks it open until its answer comes. Message thread only.
class BarMenus
{
public:
    BarMenus(Tone3000View& view, t3k::Client& client, app::UiPrompts& prompts, app::Launcher& launcher);

    // A new sort searches again.
    void ShowSortMenu();
    // Signed out, it starts the sign-in instead.
    void ShowAccountMenu();
    bool IsSortMenuOpen() const { return m_sortMenuOpen; }
    bool IsAccountMenuOpen() const { return m_accountMenuOpen; }

private:
    void OnSortChosen(int id);
    void OnAccountChosen(int id);

    Tone3000View& m_view;
    t3k::Client& m_client;
    app::UiPrompts& m_prompts;
    app::Launcher& m_launcher;
    bool m_sortMenuOpen = false;
    bool m_accountMenuOpen = false;
    // Last member: an answer that comes after it goes does nothing.
    t3k::AsyncScope m_scope;
};
}
