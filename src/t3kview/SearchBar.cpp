/*
 * Builds, lays out and paints the browser's top bar on a fixed grid 1280 pixels wide. Clicks reach
 * the owner through std::function callbacks, each tested before the call so that it may stay
 * unset. Tab, More toggle and row mode are the shared state: the first two give the height, the
 * height gives the status row's top, and the mode picks what shows there. The tab shapes, panels,
 * crumb separators and summary are painted by the bar itself, with coordinates that have to match
 * those in resized and LayoutStatusRow.
 */
#include "t3kview/SearchBar.h"
#include "t3b/Colours.h"
#include "t3b/Assets.h"
#include "t3b/Buttons.h"
#include "t3b/GearTable.h"

namespace t3kview
{
namespace
{
const juce::Colour kOutline { 0xFF4A4A4A };
const juce::Colour kOutlineLit { 0xFF6A6A6A };
const juce::Colour kOptionsLabel { 0xFFAAAAAA };
}

MenuButton::MenuButton(const juce::String& title) : juce::Button(title)
{
    setTitle(title);
    setWantsKeyboardFocus(true);
}

void MenuButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    // The half-pixel inset puts the one-pixel outline on whole pixels; jmax keeps the size from
    // going negative in a tiny button.
    const juce::Rectangle<float> body(0.5f, 0.5f, juce::jmax(getWidth() - 1.0f, 0.0f),
                                      juce::jmax(getHeight() - 1.0f, 0.0f));
    g.setColour(t3b::colours::background);
    g.fillRoundedRectangle(body, 8.0f);
    g.setColour(open || down || highlighted ? kOutlineLit : kOutline);
    g.drawRoundedRectangle(body, 8.0f, 1.0f);
    g.setColour(t3b::colours::textPrimary);
    g.setFont(t3b::UiFont(t3b::Plain, 16.0f));
    // The text starts at 16 and leaves 38 pixels on the right for the chevron: a button 230 wide
    // gives it 176. Below 54 pixels the text width is 0, not negative.
    g.drawText(getButtonText(), 16, 0, juce::jmax(getWidth() - 16, 38) - 38, getHeight(),
               juce::Justification::centredLeft, true);
    t3b::DrawChevron(g, { static_cast<float>(getWidth()) - 18.0f, static_cast<float>(getHeight()) / 2.0f }, open);
    if (hasKeyboardFocus(false))
    {
        g.setColour(t3b::colours::focusRing);
        g.drawRoundedRectangle(body, 8.0f, 1.0f);
    }
}

BackLink::BackLink() : juce::Button("BACK")
{
    setTitle("Back to search results");
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    setWantsKeyboardFocus(true);
}

int BackLink::IdealWidth()
{
    // 23 is the 16-pixel arrow, a gap of 6 and 1 spare pixel at the right, the same offsets that
    // paintButton counts back from the right edge.
    return t3b::TextWidth(t3b::UiFont(t3b::Bold, 16.0f), "BACK") + 23;
}

void BackLink::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const auto colour = highlighted || down ? t3b::colours::accentHover : t3b::colours::accent;
    const auto font = t3b::UiFont(t3b::Bold, 16.0f);
    const int textWidth = t3b::TextWidth(font, "BACK");
    const int w = getWidth();
    const int h = getHeight();
    t3b::DrawIcon(g, t3b::Icon::ArrowLeft, juce::Rectangle<int>(w - textWidth - 23, (h - 16) / 2, 16, 16).toFloat(),
                  colour);
    g.setColour(colour);
    g.setFont(font);
    g.drawText("BACK", w - textWidth - 1, 0, textWidth + 1, h, juce::Justification::centredLeft, true);
    // Half the ascent below the middle is roughly the baseline; 2 more pixels set the line under
    // the letters.
    if (highlighted || down)
        g.fillRect(w - textWidth - 1, h / 2 + (int) font.getAscent() / 2 + 2, textWidth, 1);
    if (hasKeyboardFocus(false))
    {
        g.setColour(t3b::colours::focusRing);
        g.drawRect(getLocalBounds(), 1);
    }
}

namespace
{
t3b::TextField::Style SearchFieldStyle()
{
    t3b::TextField::Style style;
    style.backgroundColour = t3b::colours::background;
    style.outlineColour = juce::Colour(0xFF111111);
    style.editingOutlineColour = t3b::colours::fieldOutlineEditing;
    style.textColour = juce::Colour(0xFFEEEEEE);
    style.placeholderColour = t3b::colours::fieldPlaceholder;
    style.fontHeight = 17.0f;
    // Half the field's height of 36 set in resized, so both ends are fully round.
    style.cornerRadius = 18.0f;
    style.leftInset = 20;
    style.rightInset = 20;
    style.showClear = false;
    return style;
}
}

SearchBar::SearchBar(app::Clock& clock, app::UiPrompts& prompts)
    : m_field(SearchFieldStyle(), "Search TONE3000", "Search"),
      m_helpButton("Help", t3b::colours::navLinkText, juce::Colours::white, 18.0f),
      m_moreButton("More", t3b::colours::chipText, juce::Colours::white, 17.0f), m_filters(clock, prompts)
{
    setComponentID("t3k.bar");
    m_field.setComponentID("t3k.search");
    m_field.GetEditor().setComponentID("t3k.search.editor");
    m_field.onSubmit = [this] {
        if (onSearch)
            onSearch();
    };
    m_button.setComponentID("t3k.search.button");
    m_button.fontHeight = 16.0f;
    m_button.sideMargin = 20;
    m_button.cornerRadius = 16.0f;
    m_button.onClick = [this] {
        if (onSearch)
            onSearch();
    };
    // The order fixes the tab numbers that onTab, SearchKindOf and the checks for tab 2 rely on,
    // and there must be kTabCount names.
    for (const char* name : { "Search", "Discover", "Creators", "Your Tones" })
    {
        const int number = (int) m_tabs.size();
        auto tab = std::make_unique<juce::TextButton>(name);
        tab->setComponentID("t3k.tab." + juce::String(number));
        // The toggle state is SetTab's alone, so a click on the active tab can't switch it off.
        tab->setClickingTogglesState(false);
        tab->setColour(juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
        tab->setColour(juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
        tab->setColour(juce::ComboBox::outlineColourId, juce::Colours::transparentBlack);
        tab->setColour(juce::TextButton::textColourOffId, t3b::colours::tabText);
        tab->setColour(juce::TextButton::textColourOnId, t3b::colours::tabTextActive);
        // The bar changes first, so onTab already sees the new tab and its query. It is called for
        // the active tab too.
        tab->onClick = [this, number] {
            SetTab(number);
            if (onTab)
                onTab(number);
        };
        addAndMakeVisible(*tab);
        m_tabs.push_back(std::move(tab));
    }
    m_helpButton.onClick = [this] {
        if (onHelp)
            onHelp();
    };
    addAndMakeVisible(m_helpButton);
    addAndMakeVisible(m_field);
    addAndMakeVisible(m_button);

    // Only NAM A2 captures can be searched for so far.
    m_formatChips.setTitle("Capture type");
    m_formatChips.AddChip(new t3b::Chip("NAM A2 Captures", nullptr, juce::Colour(0xFFB8B8B8), true, true));
    m_formatChips.AddChip(new t3b::Chip("Impulse Responses", nullptr, juce::Colour(0xFFB8B8B8), true, false));
    addAndMakeVisible(m_formatChips);

    m_gearChips.setTitle("GEAR");
    m_gearChips.reselectSelectsFirst = true;
    m_gearChips.AddChip(new t3b::Chip("All", nullptr, {}, false, true));
    for (const auto& row : t3b::GearRows())
        m_gearChips.AddChip(new t3b::Chip(row.label, row.asset, row.accent, true, row.available));
    // Numbered by chip, not by table row: "All" is t3k.gear.0 and the table's first row
    // t3k.gear.1.
    for (size_t chip = 0; chip < m_gearChips.chips.size(); ++chip)
        m_gearChips.chips[chip]->setComponentID("t3k.gear." + juce::String(static_cast<int>(chip)));
    m_gearChips.onChange = [this] {
        if (onGearChanged)
            onGearChanged();
    };
    addAndMakeVisible(m_gearChips);

    m_moreButton.setTitle("More search options");
    m_moreButton.showChevron = true;
    m_moreButton.onClick = [this] { ToggleMore(); };
    addAndMakeVisible(m_moreButton);

    m_filters.onSearch = [this] {
        if (onSearch)
            onSearch();
    };
    // Added hidden; UpdateVisibility decides when the row shows.
    addChildComponent(m_filters);

    m_creatorSortChips.setTitle("Sort creators");
    for (int index = 0; index < kCreatorSortCount; ++index)
        m_creatorSortChips.AddChip(new t3b::Chip(CreatorSortText(index), nullptr, {}, false, true));
    m_creatorSortChips.onChange = [this] {
        if (onCreatorSort)
            onCreatorSort();
    };
    addChildComponent(m_creatorSortChips);

    m_sortBox.onClick = [this] {
        if (onSort)
            onSort();
    };
    m_accountButton.onClick = [this] {
        if (onAccount)
            onAccount();
    };
    m_backLink.onClick = [this] {
        if (onBack)
            onBack();
    };
    m_helpButton.setComponentID("t3k.help");
    m_moreButton.setComponentID("t3k.more");
    m_sortBox.setComponentID("t3k.sort");
    m_backLink.setComponentID("t3k.back");
    m_accountButton.setComponentID("t3k.account");
    m_accountButton.avatar.setComponentID("t3k.account.avatar");
    addChildComponent(m_sortBox);
    addChildComponent(m_backLink);
    addAndMakeVisible(m_accountButton);
    // These need the children above: SetTab and resized index m_tabs, and SetTab also sets the
    // first visibility of the chips and filters.
    SetSortIndex(0);
    SetTab(0);
    SetAccount(false, {}, {});
    setSize(1280, kHeight);
}

void SearchBar::SetTab(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    // Read before m_tab changes, since the height depends on it: with More open, going from tab 0
    // to tab 2 takes it from 342 to 282.
    const int before = GetHeightNeeded();
    const int kind = SearchKindOf(tab);
    const int oldKind = SearchKindOf(m_tab);
    m_tab = tab;
    if (kind != oldKind)
    {
        // The old text is saved before the new one replaces it. Tabs 0 and 1 are both kind 0, so
        // moving between them skips this and keeps the text. The false makes setText send no
        // change message.
        m_savedQueries[(size_t) oldKind] = m_field.GetEditor().getText();
        m_field.GetEditor().setText(m_savedQueries[(size_t) kind], false);
        // Indexed by kind of search, not by tab, so there are three entries for four tabs.
        static const char* const placeholders[] = { "Search TONE3000", "Search creators", "Search your tones" };
        static const char* const titles[] = { "Search", "Search creators", "Search your tones" };
        m_field.SetPlaceholder(placeholders[kind]);
        m_field.setTitle(titles[kind]);
    }
    // Silent, because a notifying change could run the tab's onClick, which calls SetTab again.
    for (int k = 0; k < kTabCount; ++k)
        m_tabs[(size_t) k]->setToggleState(k == tab, juce::dontSendNotification);
    UpdateVisibility();
    resized();
    repaint();
    // Comes last, so the listener finds the bar laid out for the new tab. The bar doesn't resize
    // itself here; it only reports that GetHeightNeeded has changed.
    if (GetHeightNeeded() != before && onHeightChanged)
        onHeightChanged();
}

// m_moreOpen survives a visit to the creators tab: the filter row is only hidden there and comes
// back with the next other tab.
void SearchBar::UpdateVisibility()
{
    m_gearChips.setVisible(m_tab != 2);
    m_moreButton.setVisible(m_tab != 2);
    m_filters.setVisible(m_moreOpen && m_tab != 2);
    m_creatorSortChips.setVisible(m_tab == 2);
}

void SearchBar::ToggleMore()
{
    const int before = GetHeightNeeded();
    m_moreOpen = !m_moreOpen;
    m_moreButton.chevronOpen = m_moreOpen;
    m_moreButton.repaint();
    UpdateVisibility();
    // Moves the status row along with the height: its top is 282 - 34 = 248 when closed and 342 -
    // 34 = 308 when open.
    resized();
    repaint();
    if (GetHeightNeeded() != before && onHeightChanged)
        onHeightChanged();
}

juce::String SearchBar::GetGearKey() const
{
    return t3b::GearKey(m_gearChips.selected);
}

juce::String SearchBar::GetGearLabel() const
{
    return t3b::GearName(m_gearChips.selected);
}

int SearchBar::SortBoxWidth()
{
    int widest = 230;
    // 54 is what MenuButton's paintButton keeps free around its text (16 left, 38 right). A
    // longest text of 190 pixels gives a box of 244; shorter ones leave it at 230.
    for (int i = 0; i < kSortOptionCount; ++i)
        widest = juce::jmax(widest, t3b::TextWidth(t3b::UiFont(t3b::Plain, 16.0f), SortText(i)) + 54);
    return widest;
}

void SearchBar::SetRowMode(int mode)
{
    m_rowMode = mode;
    LayoutStatusRow();
    repaint();
}

int SearchBar::CrumbSeparatorWidth()
{
    return t3b::TextWidth(t3b::UiFont(t3b::Plain, 16.0f), ">") + 14;
}

void SearchBar::SetBreadcrumb(const juce::StringArray& items, int backRight)
{
    for (auto& crumb : m_crumbs)
        removeChildComponent(crumb.get());
    m_crumbs.clear();
    for (const auto& text : items)
    {
        auto crumb =
            std::make_unique<t3b::TextButton>(text, t3b::colours::textSecondary, t3b::colours::textPrimary, 16.0f);
        crumb->onClick = [this] {
            if (onBack)
                onBack();
        };
        // Added hidden; LayoutStatusRow below shows it only in breadcrumb mode.
        addChildComponent(*crumb);
        m_crumbs.push_back(std::move(crumb));
    }
    m_backRight = backRight;
    LayoutStatusRow();
    // The separators are painted by the bar, so its strip has to be redrawn as well as the new
    // buttons.
    repaint(0, GetStatusRowTop(), 1280, 22);
}

void SearchBar::SetBackRight(int backRight)
{
    if (backRight == m_backRight)
        return;
    m_backRight = backRight;
    LayoutStatusRow();
    repaint(0, GetStatusRowTop(), 1280, 22);
}

void SearchBar::LayoutStatusRow()
{
    const int top = GetStatusRowTop();
    const int separator = CrumbSeparatorWidth();
    int x = 21;
    // Each crumb starts one separator after the last one ends: widths 60 and 90 with a separator
    // of 24 put them at 21 and 105. paint repeats these sums to place the ">" marks.
    for (auto& crumb : m_crumbs)
    {
        const int w = crumb->GetIdealWidth() - 2;
        crumb->setBounds(x, top, w + 2, 22);
        crumb->setVisible(m_rowMode == kBreadcrumbRow);
        x += w + 2 + separator;
    }
    const int backWidth = BackLink::IdealWidth();
    m_backLink.setBounds(m_backRight - backWidth, top, backWidth, 22);
    m_backLink.setVisible(m_rowMode == kBreadcrumbRow);
    const int sortWidth = SortBoxWidth();
    // The box is 34 high on a row of 22, so starting 6 higher centres it. 1259 is the right edge
    // of the panels.
    m_sortBox.setBounds(1259 - sortWidth, top - 6, sortWidth, 34);
    m_sortBox.setVisible(m_rowMode == kSummaryRow);
}

// Replaces the text of the current kind of search only and calls no onSearch; texts saved for
// other kinds stay.
void SearchBar::SetQuery(const juce::String& text)
{
    m_field.GetEditor().setText(text, false);
    m_field.repaint();
}

void SearchBar::SetSortIndex(int index)
{
    // An index out of range falls back to option 0, unlike SetTab, which ignores a bad number.
    m_sortIndex = index >= 0 && index < kSortOptionCount ? index : 0;
    const auto text = SortText(m_sortIndex);
    if (m_sortBox.getButtonText() != text)
        m_sortBox.setButtonText(text);
    m_sortBox.setTitle("Sort By: " + text);
    m_sortBox.repaint();
}

void SearchBar::SetAccount(bool signedIn, const juce::String& name, const juce::String& avatarUrl)
{
    m_accountButton.SetAccount(signedIn, name, avatarUrl);
    // The account button is right-aligned by its ideal width, which may differ for the new name.
    resized();
    repaint();
}

void SearchBar::SetSite(app::Launcher& launcher, const juce::String& url)
{
    // Only the address is kept, so the launcher must outlive its use by the bar.
    m_launcher = &launcher;
    m_siteUrl = url;
}

void SearchBar::SetLogo(AppLogo logo)
{
    m_logo = std::move(logo);
    repaint();
}

void SearchBar::mouseMove(const juce::MouseEvent& e)
{
    const bool overMark = kWordMark.contains(e.position);
    // The shown text differs from the whole line only when it was cut to fit, and only then does
    // the row offer the query as a tooltip.
    const bool overCutSummary = m_rowMode == kSummaryRow && m_shownSummary != m_summary.Line() && e.x >= 0 && e.x < 1280
                                && e.y >= GetStatusRowTop() && e.y < GetStatusRowTop() + 22;
    setTooltip(overMark ? m_siteUrl : overCutSummary ? m_summary.query : juce::String());
    setMouseCursor(overMark ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
}

void SearchBar::mouseUp(const juce::MouseEvent& e)
{
    if (!e.mouseWasDraggedSinceMouseDown() && kWordMark.contains(e.position))
        t3b::OpenLink(m_launcher, m_siteUrl);
}

void SearchBar::SetSummary(const SearchSummary& summary)
{
    const auto old = m_shownSummary;
    m_summary = summary;
    // The same width that paint draws into. With a sort box of 230 it is 730, from 275 to 1005:
    // centred on the bar and 24 pixels short of the box at 1029.
    m_shownSummary = summary.Fitted(t3b::UiFont(t3b::Plain, 16.0f), 1190 - 2 * SortBoxWidth());
    // Setting an unchanged summary again stays silent, and so does an empty one.
    if (m_shownSummary != old && m_shownSummary.isNotEmpty())
        m_announcer->Announce(summary.Line());
    repaint();
}

void SearchBar::paint(juce::Graphics& g)
{
    if (m_logo.drawable != nullptr)
    {
        // Centres the logo in the 64-pixel header: one 40 high starts at y = 12.
        const juce::Rectangle<int> area(20, (64 - m_logo.size.y) / 2, m_logo.size.x, m_logo.size.y);
        m_logo.drawable->drawWithin(g, area.toFloat(), juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yMid,
                                    1.0f);
    }
    t3b::DrawAsset(g, "logo", kWordMark, juce::Colours::black);

    // The inactive tabs, then the active one joined to the search panel under the tabs.
    g.setColour(t3b::colours::tabFill);
    // The tab buttons have transparent backgrounds, so these shapes are their visible bodies. The
    // step of 157 is a tab of 148 plus a gap of 9, as in resized.
    for (int k = 0; k < kTabCount; ++k)
        if (k != m_tab)
        {
            juce::Path tabShape;
            tabShape.addRoundedRectangle(21.0f + 157.0f * (float) k, 64.0f, 148.0f, 36.0f, 8.0f, 8.0f, true, true,
                                         false, false);
            g.fillPath(tabShape);
        }
    juce::Path active;
    // Reaches down to 102, 2 pixels into the panel that starts at 100, so that tab and panel join
    // without a seam.
    active.addRoundedRectangle(21.0f + 157.0f * (float) m_tab, 64.0f, 148.0f, 38.0f, 8.0f, 8.0f, true, true, false,
                               false);
    // The panel's top left corner is square under tab 0, which sits right above it, and rounded
    // for the others.
    active.addRoundedRectangle(21.0f, 100.0f, 1238.0f, 69.0f, 8.0f, 8.0f, m_tab != 0, true, false, false);
    g.setColour(t3b::colours::tabActiveFill);
    g.fillPath(active);

    // The options area under the panel, with the filter row below a divider while it shows.
    const bool rowShown = m_moreOpen && m_tab != 2;
    juce::Path options;
    // Starts 2 pixels inside the panel above, which ends at 169. The filter row adds 60 pixels,
    // the difference between kOpenHeight and kHeight.
    options.addRoundedRectangle(21.0f, 167.0f, 1238.0f, (rowShown ? 296.0f : 236.0f) - 167.0f, 8.0f, 8.0f, false, false,
                                true, true);
    g.setColour(t3b::colours::optionsFill);
    g.fillPath(options);
    if (rowShown)
    {
        g.setColour(t3b::colours::navDivider);
        g.fillRect(21, 236, 1238, 1);
    }
    g.setColour(kOptionsLabel);
    g.setFont(t3b::UiFont(t3b::Bold, 21.0f));
    if (m_tab == 2)
        g.drawText("SORT BY", 39, 167, m_creatorSortChips.getX() - 39, 69, juce::Justification::centredLeft, true);
    else
        g.drawText("GEAR", 39, 167, 120, 69, juce::Justification::centredLeft, true);

    if (m_rowMode == kBreadcrumbRow && !m_crumbs.empty())
    {
        const int separator = CrumbSeparatorWidth();
        g.setFont(t3b::UiFont(t3b::Plain, 16.0f));
        g.setColour(juce::Colour(0xFF666666));
        int x = 21;
        // Stops one short of the end, so a ">" stands only between two items; a single crumb gets
        // none.
        for (size_t i = 0; i + 1 < m_crumbs.size(); ++i)
        {
            x += m_crumbs[i]->getWidth();
            g.drawText(">", x, GetStatusRowTop(), separator, 22, juce::Justification::centred, false);
            x += separator;
        }
    }
    if (m_rowMode == kSummaryRow)
    {
        const int sortWidth = SortBoxWidth();
        g.setFont(t3b::UiFont(t3b::Plain, 16.0f));
        g.setColour(t3b::colours::textSecondary);
        g.drawText(m_shownSummary, 45 + sortWidth, GetStatusRowTop(), 1190 - 2 * sortWidth, 22,
                   juce::Justification::centred, true);
    }
}

void SearchBar::resized()
{
    const int accountWidth = m_accountButton.GetIdealWidth();
    m_accountButton.setBounds(1260 - accountWidth, 14, accountWidth, 36);
    for (int k = 0; k < kTabCount; ++k)
        m_tabs[(size_t) k]->setBounds(21 + 157 * k, 64, 148, 36);
    const int helpWidth = m_helpButton.GetIdealWidth();
    m_helpButton.setBounds(1259 - helpWidth, 64, helpWidth, 36);

    m_formatChips.setSize(m_formatChips.getWidth(), 40);
    const int formatWidth = m_formatChips.Layout(11);
    // This line is placed from right to left: the button needs the chips' left edge and the field
    // needs the button's, so the order matters.
    m_formatChips.setBounds(1240 - formatWidth, 113, formatWidth, 40);
    const int buttonWidth = m_button.GetIdealWidth();
    m_button.setBounds(m_formatChips.getX() - buttonWidth - 24, 117, buttonWidth, 32);
    // Leaves 18 pixels before the button: one at x = 700 gives a width of 642, ending at 682. The
    // cap of 788 limits the field to 730.
    m_field.setBounds(40, 115, juce::jmin(m_button.getX(), 788) - 58, 36);

    m_gearChips.setSize(m_gearChips.getWidth(), 40);
    const int gearWidth = m_gearChips.Layout(11);
    // 57 is the label's left edge of 39 that paint uses, plus a gap of 18 after the text. The
    // creators sort chips follow the same rule.
    m_gearChips.setBounds(t3b::TextWidth(t3b::UiFont(t3b::Bold, 21.0f), "GEAR") + 57, 181, gearWidth, 40);
    const int moreWidth = m_moreButton.GetIdealWidth();
    m_moreButton.setBounds(1241 - moreWidth, 186, moreWidth, 30);
    m_creatorSortChips.setSize(m_creatorSortChips.getWidth(), 40);
    const int sortChipsWidth = m_creatorSortChips.Layout(8);
    m_creatorSortChips.setBounds(t3b::TextWidth(t3b::UiFont(t3b::Bold, 21.0f), "SORT BY") + 57, 181, sortChipsWidth,
                                 40);
    m_filters.setBounds(39, 247, 1202, 38);

    LayoutStatusRow();
}
}
