/*
 * Shows the sort and account menus and answers the suggestion lookups of the filter fields. Each
 * menu sets an open flag on the view and on its button, hands the menu to m_prompts and gets the
 * chosen id back in a callback. The callback clears both flags before it looks at the id, so a
 * dismissed menu can be opened again.
 */
#include "t3kview/Tone3000View.h"
#include "t3kview/SearchBar.h"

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
    // The conversion to screen coordinates can scale the strip, and rounding must not leave it
    // with no height.
    placement.height = juce::jmax(1, screen.getHeight());
    placement.minimumWidth = minimumWidth;
    placement.maximumColumns = 1;
    return placement;
}
}

void Tone3000View::ShowSortMenu()
{
    if (m_sortMenuOpen)
        return;
    auto& box = m_searchBar->GetSortBox();
    juce::PopupMenu menu;
    menu.setLookAndFeel(&m_lookAndFeel);
    // Item ids start at 1 because a popup menu reports 0 when it is dismissed. OnSortChosen takes
    // the 1 off again, so id 3 is sort index 2.
    for (int i = 0; i < t3kview::kSortOptionCount; ++i)
        menu.addItem(i + 1, t3kview::SortText(i), true, i == m_searchBar->GetSortIndex());
    const auto area = getLocalArea(&box, box.getLocalBounds());
    m_sortMenuOpen = true;
    box.open = true;
    box.repaint();
    m_prompts.ShowMenuAsync(
        menu, PlacementBelow(*this, { area.getX(), area.getBottom() + 4, area.getWidth(), 1 }, area.getWidth()),
        m_connectionScope.wrap([this](int id) { OnSortChosen(id); }));
}

void Tone3000View::OnSortChosen(int id)
{
    m_sortMenuOpen = false;
    auto& box = m_searchBar->GetSortBox();
    box.open = false;
    box.repaint();
    // A dismissed menu, or the order already in use, starts no new search.
    if (id < 1 || id > t3kview::kSortOptionCount || id - 1 == m_searchBar->GetSortIndex())
        return;
    m_searchBar->SetSortIndex(id - 1);
    NewSearch();
}

// The same button signs in while there is no connection and opens the menu once there is one.
void Tone3000View::ShowAccountMenu()
{
    if (!m_connected)
    {
        StartSignIn();
        return;
    }
    if (m_accountMenuOpen)
        return;
    juce::PopupMenu menu;
    menu.setLookAndFeel(&m_lookAndFeel);
    menu.addItem(1, "Profile", m_user.url.isNotEmpty());
    menu.addSeparator();
    // Built as an Item so that the entry can have its own text colour.
    juce::PopupMenu::Item logOut("Log Out");
    logOut.itemID = 2;
    logOut.colour = juce::Colour(0xFFFF8A8A);
    menu.addItem(std::move(logOut));
    auto& button = m_searchBar->GetAccountButton();
    const auto area = getLocalArea(&button, button.getLocalBounds());
    m_accountMenuOpen = true;
    button.menuOpen = true;
    button.repaint();
    // The menu is 180 wide and lines up with the button's right edge: a button ending at x 500
    // gives a menu from 320 to 500.
    m_prompts.ShowMenuAsync(menu, PlacementBelow(*this, { area.getRight() - 180, area.getBottom() + 6, 180, 1 }, 180),
                            m_connectionScope.wrap([this](int id) { OnAccountChosen(id); }));
}

void Tone3000View::OnAccountChosen(int id)
{
    m_accountMenuOpen = false;
    auto& button = m_searchBar->GetAccountButton();
    button.menuOpen = false;
    button.repaint();
    if (id == 1)
    {
        // Only web addresses go to the system browser.
        if (m_user.url.startsWith("https://") || m_user.url.startsWith("http://"))
            m_launcher.OpenUrl(m_user.url);
    }
    else if (id == 2)
        m_client.saveTokens({}, true);
}

// Asks for up to eight matches and passes them to reply as pairs of a name and a second text. A
// failed request also calls reply, with an empty list. Creators have their own branch because
// their reply holds users, while tags and makes share one type and one handler.
void Tone3000View::RequestSuggestions(t3b::MORE_FIELD field, const juce::String& term,
                                      std::function<void(const juce::Array<t3b::SUGGESTION>&)> reply)
{
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = 8;
    query.sort = "tones";
    query.query = term;
    if (field == t3b::CREATORS)
    {
        m_client.listUsers(query, [reply](t3k::Result<t3k::Page<t3k::PublicUser>> result) {
            juce::Array<t3b::SUGGESTION> list;
            if (result.value)
                for (const auto& user : result.value->data)
                    list.add({ user.username, user.display_name });
            reply(list);
        });
        return;
    }
    auto taxonomyReply = [reply](t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
        juce::Array<t3b::SUGGESTION> list;
        if (result.value)
            for (const auto& item : result.value->data)
                list.add({ item.name, t3k::countText(item.tones_count, "tone", "tones") });
        reply(list);
    };
    // A field that is neither creators nor tags is looked up as a make.
    if (field == t3b::TAGS)
        m_client.listTags(query, taxonomyReply);
    else
        m_client.listMakes(query, taxonomyReply);
}
