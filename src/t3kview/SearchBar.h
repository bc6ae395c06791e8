#pragma once
#include "app/Launcher.h"
#include "t3kview/AccountButton.h"
#include "t3b/Buttons.h"
#include "t3b/Chips.h"
#include "t3kview/AppLogo.h"
#include "t3b/TextField.h"
#include "t3kview/FilterFields.h"
#include "t3kview/SearchTexts.h"
#include "t3kview/StatusAnnouncer.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>
#include <memory>
#include <vector>

namespace t3kview
{
// A button of the bar that opens a menu: its text with a down chevron, drawn open while its menu is up.
class MenuButton : public juce::Button
{
public:
    explicit MenuButton(const juce::String& title);

    bool open = false;

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

// The "BACK" link at the right end of the status row while a tone page shows: a left arrow and the word, in the
// accent colour, underlined under the mouse.
class BackLink : public juce::Button
{
public:
    BackLink();

    // The width the arrow and the word need.
    static int IdealWidth();
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
};

// The bar across the top of the browser: the logo, the service's word mark and the account button; the tabs; the
// search field with its button and the capture-type chips; the gear chips with the More toggle that opens a row
// of filter fields (the creators sort chips instead on the creators tab); the status row with the summary of
// the shown results and the sort box. 282 pixels high, 342 while the filter row shows.
class SearchBar : public juce::Component, public juce::SettableTooltipClient
{
public:
    SearchBar(app::Clock& clock, app::UiPrompts& prompts);

    // Return in the field or the button.
    std::function<void()> onSearch;
    // A tab button, after the bar has selected it: 0 search, 1 discover, 2 creators, 3 your tones.
    std::function<void(int tab)> onTab;
    // A creators sort chip other than the chosen one (shown on the creators tab only).
    std::function<void()> onCreatorSort;
    // The gear chips' selection changed.
    std::function<void()> onGearChanged;
    // The "Help" link right of the tabs.
    std::function<void()> onHelp;
    // The bar's height changed (the More toggle, or a tab that hides the filter row).
    std::function<void()> onHeightChanged;
    // The sort box and the account button.
    std::function<void()> onSort;
    std::function<void()> onAccount;
    // BACK, or any item of the breadcrumb.
    std::function<void()> onBack;

    // Selects a tab's button; any other number changes nothing. The field keeps one text per kind of search:
    // tones (tabs 0 and 1), creators (tab 2) and your tones (tab 3); the creators have no filter fields.
    void SetTab(int tab);
    static int SearchKindOf(int tab) { return tab == 2 ? 1 : tab == 3 ? 2 : 0; }
    int GetTab() const { return m_tab; }
    juce::TextButton& GetTabButton(int tab) { return *m_tabs[(size_t) tab]; }
    static constexpr int kTabCount = 4;

    // The creators sort chip in force (0 to 3); choosing another calls onCreatorSort.
    int GetCreatorSortIndex() const { return m_creatorSortChips.selected; }
    void ChooseCreatorSort(int index) { m_creatorSortChips.Select(index); }
    t3b::Chip& GetCreatorSortChip(int index) { return *m_creatorSortChips.chips[(size_t) index]; }
    t3b::ChipGroup& GetCreatorSortChips() { return m_creatorSortChips; }

    // The chosen gear: chip 0 "All", chip i the gear table's row i - 1; its key and label are empty for "All".
    t3b::ChipGroup& GetGearChips() { return m_gearChips; }
    juce::String GetGearKey() const;
    juce::String GetGearLabel() const;
    t3b::ChipGroup& GetFormatChips() { return m_formatChips; }

    // The More toggle: opens or closes the row of filter fields.
    t3b::TextButton& GetMoreButton() { return m_moreButton; }
    t3b::TextButton& GetHelpButton() { return m_helpButton; }
    bool IsMoreOpen() const { return m_moreOpen; }
    void ToggleMore();
    // 342 while the filter row shows (open, and not on the creators tab), else 282.
    int GetHeightNeeded() const { return m_moreOpen && m_tab != 2 ? kOpenHeight : kHeight; }
    // The top of the status row, where the summary, the sort box and the tone page's BACK show.
    int GetStatusRowTop() const { return GetHeightNeeded() - 34; }
    // The sort box's width: room for the longest sort text.
    static int SortBoxWidth();
    // What the status row shows: nothing, the results summary with the sort box, or the breadcrumb with BACK.
    enum RowMode : int
    {
        kEmptyRow = 0,
        kSummaryRow = 1,
        kBreadcrumbRow = 2
    };
    void SetRowMode(int mode);
    int GetRowMode() const { return m_rowMode; }
    // The breadcrumb's items, each a link back; BACK ends at backRight.
    void SetBreadcrumb(const juce::StringArray& items, int backRight);
    void SetBackRight(int backRight);
    int GetBackRight() const { return m_backRight; }
    int GetCrumbCount() const { return (int) m_crumbs.size(); }
    t3b::TextButton& GetCrumb(int index) { return *m_crumbs[(size_t) index]; }
    BackLink& GetBackLink() { return m_backLink; }
    // The room between two breadcrumb items, where a ">" is drawn.
    static int CrumbSeparatorWidth();
    // Places the breadcrumb, BACK and the sort box on the status row and shows those of the row's mode.
    void LayoutStatusRow();

    juce::String GetQuery() const { return m_field.GetEditor().getText().trim(); }
    void SetQuery(const juce::String& text);
    // Signed in: the name and the address of the user's picture; signed out both are ignored.
    void SetAccount(bool signedIn, const juce::String& name, const juce::String& avatarUrl);
    // The service's web site, which the word mark names in its tooltip and opens when clicked.
    void SetSite(app::Launcher& launcher, const juce::String& url);
    // The program's logo, drawn at the left end of the header line, vertically centred on it.
    void SetLogo(AppLogo logo);
    // The row shows the line fitted beside the sort box, with the whole query as its tooltip when cut; a new,
    // non-empty line is announced once, whole.
    void SetSummary(const SearchSummary& summary);
    void SetAnnouncer(StatusAnnouncer& announcer) { m_announcer = &announcer; }
    StatusAnnouncer& GetAnnouncer() { return *m_announcer; }
    juce::String GetSummaryLine() const { return m_summary.Line(); }
    const juce::String& GetShownSummary() const { return m_shownSummary; }
    const juce::String& GetAccountText() const { return m_accountButton.GetLabel(); }

    t3b::TextField& GetField() { return m_field; }
    t3b::PillButton& GetSearchButton() { return m_button; }
    MenuButton& GetSortBox() { return m_sortBox; }
    AccountButton& GetAccountButton() { return m_accountButton; }
    FilterFields& GetFilters() { return m_filters; }

    // The sort option in force (0 to 4); setting it shows its text in the sort box.
    int GetSortIndex() const { return m_sortIndex; }
    void SetSortIndex(int index);

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    static constexpr int kHeight = 282;
    static constexpr int kOpenHeight = 342;
    // Where the service's word mark is drawn.
    static inline const juce::Rectangle<float> kWordMark { 544.0f, 17.5f, 192.0f, 29.0f };

private:
    void UpdateVisibility();

    t3b::TextField m_field;
    // The search pill, in the page's primary look as its other action buttons.
    t3b::PillButton m_button { "Search", 1, t3b::Icon::None };
    std::vector<std::unique_ptr<juce::TextButton>> m_tabs;
    t3b::TextButton m_helpButton;
    t3b::ChipGroup m_formatChips;
    t3b::ChipGroup m_gearChips;
    t3b::TextButton m_moreButton;
    bool m_moreOpen = false;
    t3b::ChipGroup m_creatorSortChips;
    std::array<juce::String, 3> m_savedQueries;
    int m_rowMode = kEmptyRow;
    std::vector<std::unique_ptr<t3b::TextButton>> m_crumbs;
    BackLink m_backLink;
    int m_backRight = 0;
    FilterFields m_filters;
    MenuButton m_sortBox { "Sort By" };
    AccountButton m_accountButton;
    int m_sortIndex = 0;
    int m_tab = 0;
    app::Launcher* m_launcher = nullptr;
    juce::String m_siteUrl;
    AppLogo m_logo;
    SearchSummary m_summary;
    juce::String m_shownSummary;
    StatusAnnouncer* m_announcer = &StatusAnnouncer::System();
};
}
