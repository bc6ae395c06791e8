/*
 * Opens the sort and account menus through the prompts and acts on the chosen item when the answer
 * arrives. Each menu has a flag that stops a second one from opening, and a matching mark on its
 * control; both are set before the menu is shown and cleared first thing in the answer.
 */
#include "t3kview/BarMenus.h"
#include "t3kview/SearchBar.h"
#include "t3kview/Tone3000View.h"

namespace
{
// A strip one pixel high under a component of the view, in screen coordinates.
app::UiPrompts::MenuPlacement PlacementBelow(juce::Component& view, juce::Rectangle<int> strip, int minimumWidth)
{
    const auto screen = view.localAreaToGlobal(strip);
    app::UiPrompts::MenuPlacement placement;
    placement.parent = &view;
    placement.x = screen.getX();
    placement.y = screen.getY();
    placement.width = screen.getWidth();
    // The strip keeps a height of at least 1 even if the conversion to screen coordinates rounds
    // it down to 0.
    placement.height = juce::jmax(1, screen.getHeight());
    placement.minimumWidth = minimumWidth;
    placement.maximumColumns = 1;
    return placement;
}
}

namespace t3kview
{
BarMenus::BarMenus(Tone3000View& view, t3k::Client& client, app::UiPrompts& prompts, app::Launcher& launcher)
    : m_view(view), m_client(client), m_prompts(prompts), m_launcher(launcher)
{
}

void BarMenus::ShowSortMenu()
{
    if (m_sortMenuOpen)
        return;
    auto& box = m_view.GetSearchBar().GetSortBox();
    juce::PopupMenu menu;
    menu.setLookAndFeel(&m_view.GetBrowserLook());
    // Ids start at 1 because a popup menu answers 0 when it is dismissed, so sort index 2 has id
    // 3. The current sort is ticked.
    for (int i = 0; i < kSortOptionCount; ++i)
        menu.addItem(i + 1, SortText(i), true, i == m_view.GetSearchBar().GetSortIndex());
    const auto area = m_view.getLocalArea(&box, box.getLocalBounds());
    // Marked open before the menu is requested, so that OnSortChosen has the last word on the
    // flags however soon the answer comes.
    m_sortMenuOpen = true;
    box.open = true;
    box.repaint();
    m_prompts.ShowMenuAsync(
        menu, PlacementBelow(m_view, { area.getX(), area.getBottom() + 4, area.getWidth(), 1 }, area.getWidth()),
        m_scope.wrap([this](int id) { OnSortChosen(id); }));
}

void BarMenus::OnSortChosen(int id)
{
    // Cleared before the id is looked at, so a dismissed menu can be opened again.
    m_sortMenuOpen = false;
    auto& box = m_view.GetSearchBar().GetSortBox();
    box.open = false;
    box.repaint();
    // A dismissal, an id outside the list or the sort already in use leaves the results alone.
    if (id < 1 || id > kSortOptionCount || id - 1 == m_view.GetSearchBar().GetSortIndex())
        return;
    m_view.GetSearchBar().SetSortIndex(id - 1);
    m_view.NewSearch();
}

void BarMenus::ShowAccountMenu()
{
    // Signed out there is no menu to show, and the open flag stays untouched.
    if (!m_view.IsConnected())
    {
        m_view.StartSignIn();
        return;
    }
    if (m_accountMenuOpen)
        return;
    juce::PopupMenu menu;
    menu.setLookAndFeel(&m_view.GetBrowserLook());
    // Without a profile address the item is shown but cannot be chosen.
    menu.addItem(1, "Profile", m_view.GetUser().url.isNotEmpty());
    menu.addSeparator();
    juce::PopupMenu::Item logOut("Log Out");
    logOut.itemID = 2;
    logOut.colour = juce::Colour(0xFFFF8A8A);
    menu.addItem(std::move(logOut));
    auto& button = m_view.GetSearchBar().GetAccountButton();
    // Log Out stores an empty set of tokens; the button's label and picture are not changed by
    // this class.
    const auto area = m_view.getLocalArea(&button, button.getLocalBounds());
    m_accountMenuOpen = true;
    button.menuOpen = true;
    button.repaint();
    // The menu is 180 wide and lines up with the button's right edge: a right edge at 1200 puts
    // its left at 1020.
    m_prompts.ShowMenuAsync(menu, PlacementBelow(m_view, { area.getRight() - 180, area.getBottom() + 6, 180, 1 }, 180),
                            m_scope.wrap([this](int id) { OnAccountChosen(id); }));
}

void BarMenus::OnAccountChosen(int id)
{
    m_accountMenuOpen = false;
    auto& button = m_view.GetSearchBar().GetAccountButton();
    button.menuOpen = false;
    button.repaint();
    // A dismissal answers 0 and matches neither branch.
    if (id == 1)
    {
        // Only web addresses go to the system browser.
        if (m_view.GetUser().url.startsWith("https://") || m_view.GetUser().url.startsWith("http://"))
            m_launcher.OpenUrl(m_view.GetUser().url);
    }
    else if (id == 2)
        m_client.saveTokens({}, true);
}
}
