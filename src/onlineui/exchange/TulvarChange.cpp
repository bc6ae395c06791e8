/*
 * Turns clicks, keys and menu choices into queued searches and downloads, and shows the replies in
 * two tables, one per item kind, above a details pane. The search terms and each tab's items,
 * total, page and page size live in m_requests, and the widgets are refreshed from there. A search
 * is queued with a kind, a page and the row to select; its reply comes back through ShowListed,
 * which fills that kind's table and refreshes the paging and details. Table events go through
 * OnTableEvent, which may start an audition, and the one-shot flag m_suppressAudition skips one
 * that a mere refresh would cause. The constructor makes the tables before anything sets the size,
 * because the layout dereferences both.
 */
#include "onlineui/exchange/TulvarChange.h"
#include "appui/ClipboardText.h"
#include "app/UiPrompts.h"
#include "online/exchange/Paging.h"
#include "online/exchange/SearchChoices.h"

namespace onlineui::exchange
{
namespace
{
using online::exchange::ItemKind;

// The sizes double as item ids of the combo box, so its selected id is the page size itself. JUCE
// reserves id 0 for no selection, so no size here may be 0.
const int kPageSizes[] = { 15, 30, 50, 100, 200, online::exchange::kAllResults };

// The row of the status line and the page buttons, at the foot of the tables.
constexpr int kPagingHeight = 30;

// Lets the skin's art show through a widget placed over it.
void SeeThrough(juce::Component& component)
{
    // The unary plus turns constants of different unnamed enums into int, so that the list has one
    // type. A colour id that a widget's type does not use is stored without effect, so one list
    // does for buttons, boxes and editors.
    for (const int id : { +juce::TextButton::buttonColourId, +juce::TextButton::buttonOnColourId,
                          +juce::ComboBox::outlineColourId, +juce::TextEditor::backgroundColourId,
                          +juce::TextEditor::outlineColourId, +juce::TextEditor::focusedOutlineColourId })
        component.setColour(id, juce::Colours::transparentBlack);
}

// The chosen id from a menu of choices, 0 when dismissed.
int ChooseFrom(app::UiPrompts& prompts, const std::vector<std::pair<int, juce::String>>& choices, int current,
               juce::Component& at)
{
    // The ids are also the result. Callers accept only values above 0, so a choice with id 0 would
    // be shown but could not be picked.
    juce::PopupMenu menu;
    for (const auto& [id, text] : choices)
        menu.addItem(id, text, true, id == current);
    return prompts.ShowMenu(menu, &at);
}

// Brings the choice records into the id and text pairs ChooseFrom takes, the form in which the
// product list already comes.
std::vector<std::pair<int, juce::String>> Listed(const std::vector<online::exchange::SearchChoice>& choices)
{
    std::vector<std::pair<int, juce::String>> listed;
    for (const auto& choice : choices)
        listed.emplace_back(choice.id, choice.text);
    return listed;
}

juce::String PageSizeText(int size)
{
    // kAllResults is a marker rather than a count, so it is shown as a word, while 50 is shown as
    // "50".
    return size == online::exchange::kAllResults ? juce::String("All") : juce::String(size);
}
}

// Escape anywhere in the dialog closes its window; other keys go on as usual.
class TulvarChange::EscapeCloser : public juce::KeyListener
{
public:
    explicit EscapeCloser(TulvarChange& dialog) : m_dialog(dialog) {}

    bool keyPressed(const juce::KeyPress& key, juce::Component*) override
    {
        // False lets the key travel on. That holds for Escape too while no onClose is set, so a
        // host that does not close on it can still see the key.
        if (key != juce::KeyPress::escapeKey || !m_dialog.onClose)
            return false;
        m_dialog.onClose();
        return true;
    }

private:
    TulvarChange& m_dialog;
};

// The requests object reads both editors through callbacks, so queueing a search passes no text.
// It is built before the widgets, and the tables are made only in the body below, so the callbacks
// must not run during its construction.
TulvarChange::TulvarChange(const ExchangeLinks& links)
    : m_links(links),
      m_requests(
          links.timeoutMs,
          { [this] { return m_searchEditor.getText(); }, [this] { return m_filterEditor.getText(); },
            [this](const ExchangeRequests::PendingSearch& search, bool readable) { ShowListed(search, readable); },
            [this] { UpdateEnablement(); } })
{
    addAndMakeVisible(m_controls);
    // The container covers the whole dialog. It ignores clicks itself but lets its children take
    // them, so a click on bare art falls through to the dialog, where mouseDown compares it with
    // the backdrop.
    m_controls.setInterceptsMouseClicks(false, true);

    for (auto* editor : { &m_searchEditor, &m_filterEditor })
    {
        editor->addListener(this);
        editor->setSelectAllWhenFocused(editor == &m_searchEditor);
        appui::GuardTextInput(*editor);
        m_controls.addAndMakeVisible(*editor);
    }
    m_searchEditor.setTextToShowWhenEmpty("Enter Search Terms", juce::Colours::grey);
    m_searchButton.onClick = [this] { SearchBothTabs(); };
    m_controls.addAndMakeVisible(m_searchButton);
    m_fieldButton.onClick = [this] { ShowFieldMenu(); };
    m_setupButton.onClick = [this] { ShowSetupMenu(); };
    m_productButton.onClick = [this] { ShowProductMenu(); };
    m_helpButton.onClick = [this] { ShowSetupHelp(); };
    for (auto* button : { &m_fieldButton, &m_setupButton, &m_productButton, &m_helpButton })
        m_controls.addAndMakeVisible(*button);
    UpdateChoiceTexts();

    const ItemKind kinds[] = { ItemKind::preset, ItemKind::cab };
    for (const auto kind : kinds)
    {
        auto& button = m_tabButtons[Index(kind)];
        button.setTitle(kind == ItemKind::preset ? "Presets" : "Cabs");
        // The toggle state marks the current tab and is set by SelectTab. If clicks flipped it, a
        // second click on the open tab would switch its mark off.
        button.setClickingTogglesState(false);
        SeeThrough(button);
        button.onClick = [this, kind] { SelectTab(kind); };
        m_controls.addAndMakeVisible(button);
        m_tables[Index(kind)] = std::make_unique<ExchangeTable>(kind);
        m_tables[Index(kind)]->onEvent = [this, kind](int code) { OnTableEvent(kind, code); };
        // Added hidden; SelectTab at the end of the constructor shows one of the two.
        m_controls.addChildComponent(*m_tables[Index(kind)]);
    }
    for (auto* label : { &m_filterCaption, &m_perPageCaption, &m_status })
    {
        label->setColour(juce::Label::textColourId, juce::Colours::white);
        m_controls.addAndMakeVisible(*label);
    }
    for (const int size : kPageSizes)
        m_perPage.addItem(PageSizeText(size), size);
    m_perPage.setSelectedId(online::exchange::kDefaultPageSize, juce::dontSendNotification);
    m_perPage.onChange = [this] { SetResultsPerPage(m_perPage.getSelectedId()); };
    m_controls.addAndMakeVisible(m_perPage);
    m_details.onAction = [this](int action) { OnDetailsAction(action); };
    m_details.onChooseTarget = [this] {
        if (const int slot = Prompts().ShowMenu(m_details.TargetMenu(), &m_details.GetTargetChooser()); slot > 0)
            m_details.SetAuditionTarget(slot);
    };
    m_controls.addAndMakeVisible(m_details);

    m_escapeCloser = std::make_unique<EscapeCloser>(*this);
    addKeyListener(m_escapeCloser.get());
    setWantsKeyboardFocus(true);
    setComponentID("exchange.dialog");
    // A change of size calls resized at once, and LayOutPanes dereferences both tables, so they
    // have to exist by this line.
    setSize(kWidth, kHeight);
    ApplySkin();
    const std::pair<const char*, juce::Component*> overArt[] = {
        { "searchBackground", &m_searchEditor },          { "filterBackground", &m_filterEditor },
        { "searchFieldsBackground", &m_fieldButton },     { "searchSetupsBackground", &m_setupButton },
        { "searchProductsBackground", &m_productButton },
    };
    // Only a widget that has art behind it loses its own background; without the art it keeps its
    // normal look and stays recognisable.
    for (const auto& [art, widget] : overArt)
        if (m_backdrop.HasArt(art))
            SeeThrough(*widget);
    // The faces are skin labels, so this has to follow ApplySkin. Where the skin has no such
    // label, the editor simply stays visible.
    ShowFieldFace(m_searchEditor);
    ShowFieldFace(m_filterEditor);
    // The splitter lays the panes out again, the page buttons turn the page.
    if (m_splitter != nullptr)
        m_splitter->OnChange([this](int, int) { LayOutPanes(); });
    if (m_pager != nullptr)
        m_pager->OnChange([this](int event, int page) { OnPagerEvent(event, page); });
    // Called by hand because JUCE calls resized only when the size really changes, and a skin can
    // move the panes while the size stays the same.
    resized();
    SelectTab(ItemKind::preset);
}

TulvarChange::~TulvarChange()
{
    // The closer is a member and is destroyed before the Component base, so it has to be taken off
    // the listener list first.
    removeKeyListener(m_escapeCloser.get());
    // The handler captures this; clearing it keeps the splitter from calling LayOutPanes while the
    // members are being destroyed.
    if (m_splitter != nullptr)
        m_splitter->OnChange({});
}

// ---------------------------------------------------------------- opening and resetting

app::UiPrompts& TulvarChange::Prompts() const
{
    // Prompts are a precondition of every menu and message. The assert checks it in debug builds
    // only.
    jassert(m_links.prompts != nullptr);
    return *m_links.prompts;
}

// Reads the setting afresh on each call, so a changed address counts from the next opening or
// search on. On failure the error goes to both the status line and the tooltip; on success the
// status line is left as it was.
bool TulvarChange::SiteKnown()
{
    juce::String error;
    const bool known = m_requests.ReadSite(m_links.settingsFile != nullptr
                                               ? m_links.settingsFile->getValue(online::exchange::kExchangeSiteKey)
                                               : juce::String(),
                                           error);
    if (!known)
        m_status.setText(error, juce::dontSendNotification);
    // Without a site nothing can be searched for: Search is greyed and its tooltip says why.
    m_searchButton.setEnabled(known);
    m_searchButton.setTooltip(known ? juce::String() : error);
    return known;
}

void TulvarChange::OnCommand(int modelId, int scratchpads)
{
    auto& terms = m_requests.Terms();
    // Only 0 is replaced by the device's model. Terms with product 0 opened with model 5 get 5;
    // terms that already hold 9 keep 9.
    if (terms.product == 0)
        terms.product = modelId;
    UpdateChoiceTexts();
    m_details.SetScratchpadCount(scratchpads);
    if (!SiteKnown())
        return;
    // Opening again keeps the results already there. IsWaiting covers a second opening while the
    // first searches are still under way, which would otherwise queue them twice.
    if (!m_requests.HasSearched() && !m_requests.IsWaiting())
    {
        // SiteKnown does not clear the status line on success, so an error from an earlier opening
        // is wiped here.
        m_status.setText({}, juce::dontSendNotification);
        m_requests.QueueSearch(ItemKind::cab, 1, 0);
        m_requests.QueueSearch(ItemKind::preset, 1, 0);
    }
}

void TulvarChange::ResetSearchState()
{
    // Has to come first: the tables are then given the reset lists, and UpdateChoiceTexts reads
    // the reset terms.
    m_requests.Reset();
    for (const auto kind : { ItemKind::preset, ItemKind::cab })
    {
        m_tables[Index(kind)]->SetResults(&m_requests.TabOf(kind).items);
        m_tables[Index(kind)]->deselectAllRows();
        SetTabCount(kind, 0);
    }
    UpdateChoiceTexts();
    m_lastFilter.clear();
    m_searchEditor.clear();
    ShowFieldFace(m_searchEditor);
    m_filterEditor.clear();
    // A skip left over from before the reset would swallow the first audition after it.
    m_suppressAudition = false;
    m_status.setText({}, juce::dontSendNotification);
    SelectTab(ItemKind::preset);
}

void TulvarChange::SetControlsEnabled(bool enabled)
{
    // Records only what the device side asks for. UpdateEnablement joins it with the state of the
    // requests, so enabling during a request takes effect once that request has ended.
    m_controlsEnabled = enabled;
    UpdateEnablement();
}

void TulvarChange::SetProducts(std::vector<int> modelIds)
{
    m_products = std::move(modelIds);
    // The same rule as in SelectTab: products belong to presets, so the button hides on the cabs
    // tab and when no models are known. Change both places together.
    m_productButton.setVisible(m_currentTab == ItemKind::preset && !m_products.empty());
}

// ---------------------------------------------------------------- field, setup and product

void TulvarChange::ShowFieldMenu()
{
    auto& terms = m_requests.Terms();
    const int chosen = ChooseFrom(Prompts(), Listed(online::exchange::FieldChoices()), terms.field, m_fieldButton);
    if (chosen > 0)
        terms.field = chosen;
    UpdateChoiceTexts();
}

void TulvarChange::ShowSetupMenu()
{
    auto& terms = m_requests.Terms();
    const int chosen = ChooseFrom(Prompts(), Listed(online::exchange::SetupChoices()), terms.setup, m_setupButton);
    if (chosen > 0)
        terms.setup = chosen;
    UpdateChoiceTexts();
}

void TulvarChange::ShowProductMenu()
{
    const auto products = online::exchange::NamedProducts(m_products);
    // Without a named product there would be only an empty menu, so none is opened.
    if (products.empty())
        return;
    auto& terms = m_requests.Terms();
    const int chosen = ChooseFrom(Prompts(), products, terms.product, m_productButton);
    if (chosen > 0)
        terms.product = chosen;
    UpdateChoiceTexts();
}

void TulvarChange::ShowSetupHelp()
{
    Prompts().ShowMessage(app::UiPrompts::Icon::Info, online::exchange::kSetupHelpTitle,
                          online::exchange::SetupHelpText(), this);
}

void TulvarChange::UpdateChoiceTexts()
{
    const auto& terms = m_requests.Terms();
    m_fieldButton.setButtonText(online::exchange::ChoiceText(online::exchange::FieldChoices(), terms.field));
    m_setupButton.setButtonText(online::exchange::ChoiceText(online::exchange::SetupChoices(), terms.setup));
    // Product 0 is no product.
    const auto named = online::exchange::NamedProducts({ terms.product });
    // The empty check guards front(): an id without a name gets the same caption as no product.
    m_productButton.setButtonText(terms.product == 0 || named.empty() ? juce::String("All Products")
                                                                      : named.front().second);
}

void TulvarChange::UpdateEnablement()
{
    const bool busy = m_requests.IsWaiting();
    // Disabling the container disables its children with it, so one call covers them. Both
    // conditions must hold: a finished request does not enable the controls while an audition
    // still holds them.
    m_controls.setEnabled(m_controlsEnabled && !busy);
    setMouseCursor(busy ? juce::MouseCursor::WaitCursor : juce::MouseCursor::NormalCursor);
}

// ---------------------------------------------------------------- searching

void TulvarChange::SearchBothTabs()
{
    // Return in the search field gets here as well, past a greyed Search button, so the site is
    // checked again.
    if (!SiteKnown())
        return;
    const auto shown = m_currentTab;
    const auto other = shown == ItemKind::preset ? ItemKind::cab : ItemKind::preset;
    // New terms make the old page and row meaningless, so both tabs start at page 1, row 0. The
    // shown tab is queued last: with presets shown, cabs go first, as in OnCommand.
    m_requests.QueueSearch(other, 1, 0);
    m_requests.QueueSearch(shown, 1, 0);
}

// Runs for the hidden tab's replies too. The table and count follow search.kind, while
// UpdatePaging and ShowSelection work on the current tab and merely refresh it when the reply was
// for the other one.
void TulvarChange::ShowListed(const ExchangeRequests::PendingSearch& search, bool readable)
{
    auto& tab = m_requests.TabOf(search.kind);
    m_status.setText(readable ? juce::String() : juce::String(online::exchange::kUnreachableMessage),
                     juce::dontSendNotification);
    auto& table = *m_tables[Index(search.kind)];
    table.SetResults(&tab.items);
    // A negative row leaves the selection alone. SetResults has to come before this, because the
    // row is limited by the new count.
    if (search.selectRow >= 0)
    {
        // A page can be shorter than the row asked for: row 14 of 9 results becomes 8. With no
        // results it becomes 0, which SelectedItem turns into no item.
        table.selectRow(juce::jmin(search.selectRow, juce::jmax(0, table.ResultCount() - 1)), true, true);
        // selectRow was told not to scroll, so a list that starts over at its first row is brought
        // back to the top here.
        if (search.selectRow == 0)
            table.scrollToEnsureRowIsOnscreen(0);
    }
    // Selecting a row number that was already selected reports no change, though a different item
    // may now stand there, so the event is posted by hand.
    table.PostEvent(ExchangeTable::SelectionChanged);
    SetTabCount(search.kind, tab.total);
    m_trace.Announce("listed " + juce::String(static_cast<int>(tab.items.size()))
                     + (search.kind == ItemKind::preset ? " presets" : " cabs"));
    UpdatePaging();
    ShowSelection();
}

void TulvarChange::GoToPage(int page)
{
    auto& tab = CurrentTabState();
    // Pages out of range are dropped without a message. The tab's own page number is not touched
    // here; the new one travels with the search.
    if (page < 1 || page > online::exchange::PageCount(tab.total, tab.request.pageSize))
        return;
    m_requests.QueueSearch(m_currentTab, page, 0);
}

void TulvarChange::SetResultsPerPage(int pageSize)
{
    auto& tab = CurrentTabState();
    // Refuses anything below kAllResults, and the size already in use, which would only repeat the
    // search.
    if (pageSize == tab.request.pageSize || pageSize < online::exchange::kAllResults)
        return;
    // Needs the old page size to work out where the selected row moves to, so it has to run before
    // the size is overwritten below.
    const auto moved = online::exchange::ReAnchor(juce::jmax(1, tab.request.pageNumber),
                                                  CurrentTable().getSelectedRow(), tab.request.pageSize, pageSize);
    tab.request.pageSize = pageSize;
    tab.request.pageNumber = moved.page;
    m_perPage.setSelectedId(pageSize, juce::dontSendNotification);
    // The size is stored even before the first search. Leaving here, ahead of the flag, matters:
    // with no search queued, no selection event would come to use the flag up.
    if (!m_requests.HasSearched())
        return;
    // The reply announces the selection again, and auto audition would take that for a new choice
    // by the player.
    if (m_details.IsAutoAudition())
        m_suppressAudition = true;
    m_requests.QueueSearch(m_currentTab, moved.page, moved.row);
}

void TulvarChange::UpdatePaging()
{
    const auto& tab = CurrentTabState();
    const int pages = online::exchange::PageCount(tab.total, tab.request.pageSize);
    // A request may name a page past the end of a shorter result: page 7 of 3 is shown as 3.
    const int page = juce::jlimit(1, pages, tab.request.pageNumber);
    if (m_pager == nullptr)
        return;
    auto& pager = *m_pager;
    pager.totalItems = tab.total;
    // The marker for all results is no usable page size, so the buttons are told that one page
    // holds the whole total.
    pager.itemsPerPage = tab.request.pageSize > online::exchange::kAllResults ? tab.request.pageSize : tab.total;
    pager.pageCount = pages;
    pager.currentPage = page;
    pager.setVisible(pages > 1);
    // The fields above are the input of these calls, so they have to be set first.
    pager.LayoutButtons();
    pager.UpdateEnabledStates();
    pager.Update();
}

void TulvarChange::OnPagerEvent(int event, int page)
{
    if (event != LUMPaginationComponent::NoEvent)
        GoToPage(page);
}

void TulvarChange::SelectTab(ItemKind kind)
{
    m_currentTab = kind;
    const auto& tab = CurrentTabState();
    // Each tab keeps its own filter text and page size, and the shared widgets are loaded from
    // them. False keeps the change from being reported to the editor's listeners.
    m_filterEditor.setText(tab.request.filterText, false);
    ShowFieldFace(m_filterEditor);
    m_perPage.setSelectedId(tab.request.pageSize, juce::dontSendNotification);
    for (const auto each : { ItemKind::preset, ItemKind::cab })
    {
        m_tables[Index(each)]->setVisible(each == kind);
        m_tabButtons[Index(each)].setToggleState(each == kind, juce::dontSendNotification);
    }
    m_details.SetAuditionTargetVisible(kind == ItemKind::cab);
    m_productButton.setVisible(kind == ItemKind::preset && !m_products.empty());
    // The backdrop is painted by tab, so the whole dialog is drawn again. Switching tabs queues no
    // search; it shows what the tab already holds.
    repaint();
    UpdatePaging();
    ShowSelection();
}

// ---------------------------------------------------------------- selection, stepping and audition

const online::exchange::TulvarChangeItem* TulvarChange::SelectedItem()
{
    // The result points into the tab's list and may not outlive its next refresh, so callers copy
    // what they need later. No selection (-1) and a row past the end both give null.
    const int row = CurrentTable().getSelectedRow();
    const auto& items = CurrentTabState().items;
    if (row < 0 || row >= static_cast<int>(items.size()))
        return nullptr;
    return &items[static_cast<size_t>(row)];
}

void TulvarChange::ShowSelection()
{
    if (const auto* item = SelectedItem())
        m_details.ShowItem(*item, m_currentTab);
    else
        m_details.ClearItem();
    const auto& tab = CurrentTabState();
    const int row = CurrentTable().getSelectedRow();
    const int page = juce::jmax(1, tab.request.pageNumber);
    const int lastRow = static_cast<int>(tab.items.size()) - 1;
    m_details.SetCounterText(online::exchange::CounterText(tab.total, page, tab.request.pageSize, row, lastRow + 1));
    using online::exchange::Step;
    // Uses the same step rules as StepPrevious and StepNext, so a button is enabled just when its
    // step would do something.
    const bool canStepBack = online::exchange::StepBack(row, page, tab.request.pageSize).action != Step::Action::none;
    const bool canStepOn =
        online::exchange::StepForward(row, lastRow, page, online::exchange::PageCount(tab.total, tab.request.pageSize))
            .action
        != Step::Action::none;
    m_details.SetActionsEnabled(canStepBack, canStepOn, SelectedItem() != nullptr && m_requests.HasSite());
}

void TulvarChange::OnTableEvent(ItemKind kind, int code)
{
    // A search for the hidden tab changes that table's selection too; without this check it could
    // redraw the details or start an audition for the wrong tab.
    if (kind != m_currentTab)
        return;
    if (code == ExchangeTable::SortChanged)
    {
        // Sorting is done by a new search rather than in the table, so the list starts over at
        // page 1. The selection is dealt with when the reply arrives.
        m_requests.SetSort(CurrentTable().SortKey(), CurrentTable().SortForwards());
        m_requests.QueueSearch(m_currentTab, 1, 0);
        return;
    }
    ShowSelection();
    if (const auto* item = SelectedItem())
        m_trace.Announce("selected " + item->name);
    // A double click auditions in either mode, a plain selection only with auto audition on.
    // Otherwise the flag is dropped, so that it cannot swallow an audition the player asks for
    // later.
    if (code != ExchangeTable::DoubleClicked && !m_details.IsAutoAudition())
    {
        m_suppressAudition = false;
        return;
    }
    // Good for one event: the refresh after a download uses the flag up, and the next row the
    // player selects is auditioned again.
    if (m_suppressAudition)
    {
        m_suppressAudition = false;
        return;
    }
    AuditionSelected();
}

void TulvarChange::OnDetailsAction(int action)
{
    switch (action)
    {
        case ExchangeDetails::Previous: StepPrevious(); break;
        case ExchangeDetails::Next: StepNext(); break;
        case ExchangeDetails::Audition:
            if (m_suppressAudition)
                m_suppressAudition = false;
            else
                AuditionSelected();
            break;
        case ExchangeDetails::SaveToDisk: SaveSelectedToDisk(); break;
        case ExchangeDetails::SaveToDevice: SaveSelectedToDevice(); break;
        default: break;
    }
}

void TulvarChange::StepPrevious()
{
    const auto& tab = CurrentTabState();
    const auto step = online::exchange::StepBack(CurrentTable().getSelectedRow(), juce::jmax(1, tab.request.pageNumber),
                                                 tab.request.pageSize);
    // Within the page only the selection moves, and its event updates the rest. At the page's edge
    // the other page is fetched, with the row to select once it is listed.
    if (step.action == online::exchange::Step::Action::selectRow)
        CurrentTable().selectRow(step.row);
    else if (step.action == online::exchange::Step::Action::turnPage)
        m_requests.QueueSearch(m_currentTab, step.page, step.row);
}

void TulvarChange::StepNext()
{
    const auto& tab = CurrentTabState();
    // An empty page gives -1, the same value as no selected row.
    const int lastRow = static_cast<int>(tab.items.size()) - 1;
    const auto step =
        online::exchange::StepForward(CurrentTable().getSelectedRow(), lastRow, juce::jmax(1, tab.request.pageNumber),
                                      online::exchange::PageCount(tab.total, tab.request.pageSize));
    if (step.action == online::exchange::Step::Action::selectRow)
        CurrentTable().selectRow(step.row);
    else if (step.action == online::exchange::Step::Action::turnPage)
        m_requests.QueueSearch(m_currentTab, step.page, step.row);
}

void TulvarChange::DownloadSelected(ExchangeRequests::Downloaded done)
{
    const auto* item = SelectedItem();
    if (item == nullptr)
        return;
    // The refresh after the download re-announces the selection, which must not start another audition.
    const auto beforeRefresh = [this] {
        // Without auto audition the refresh starts nothing, so the flag need not be set.
        if (m_details.IsAutoAudition())
            m_suppressAudition = true;
    };
    if (m_requests.Download(m_currentTab, *item, beforeRefresh, std::move(done)))
        UpdateEnablement();
}

void TulvarChange::AuditionSelected()
{
    const auto* item = SelectedItem();
    if (item == nullptr)
        return;
    // Copied before the download: the tab is refreshed before the file is handed over, so the item
    // may be gone by then. The target is fixed at the moment of the request in the same way.
    const auto name = item->name;
    const int target = m_details.GetAuditionTarget();
    DownloadSelected([this, name, target](const juce::MemoryBlock& data, ItemKind kind, const juce::String&) {
        // Set before the send, so that the derived class can already read it through SentItemName
        // while sending.
        m_sentItemName = name;
        const bool started =
            kind == ItemKind::preset ? SendPresetToDevice(data, true) : SendCabToDevice(data, true, target);
        // The end of a transfer is what enables the controls again. Disabling them when none has
        // started would leave them disabled.
        if (!started)
            return;
        SetControlsEnabled(false);
        m_trace.Announce("auditioning " + name);
    });
}

void TulvarChange::SaveSelectedToDevice()
{
    const auto* item = SelectedItem();
    if (item == nullptr)
        return;
    const auto name = item->name;
    DownloadSelected([this, name](const juce::MemoryBlock& data, ItemKind kind, const juce::String&) {
        m_sentItemName = name;
        // The results are not needed, as only an audition holds the controls disabled. The cab's
        // target counts only for an audition, so 0 merely fills the place.
        if (kind == ItemKind::preset)
            SendPresetToDevice(data, false);
        else
            SendCabToDevice(data, false, 0);
    });
}

void TulvarChange::SaveSelectedToDisk()
{
    DownloadSelected([this](const juce::MemoryBlock& data, ItemKind kind, const juce::String& siteName) {
        m_fileSave.Save(data, kind, siteName);
    });
}

// ---------------------------------------------------------------- editors and keys

void TulvarChange::textEditorReturnKeyPressed(juce::TextEditor& editor)
{
    // Return in the filter field does the same as leaving it: the label comes back and a changed
    // text is searched for.
    if (&editor == &m_searchEditor)
        SearchBothTabs();
    else
        textEditorFocusLost(editor);
}

void TulvarChange::textEditorFocusLost(juce::TextEditor& editor)
{
    ShowFieldFace(editor);
    if (&editor == &m_filterEditor)
        ApplyFilter();
}

void TulvarChange::ApplyFilter()
{
    // Hiding the editor can take its focus, so one edit may get here twice; the comparison lets
    // just one search be queued. Before the first search the text is not recorded either, so it
    // still counts as changed afterwards.
    if (m_filterEditor.getText() == m_lastFilter || !m_requests.HasSearched())
        return;
    m_lastFilter = m_filterEditor.getText();
    m_requests.QueueSearch(m_currentTab, 1, 0);
}

void TulvarChange::StartEditing(juce::TextEditor& editor)
{
    auto* face = SkinLabel(&editor == &m_searchEditor ? "labelSearchText" : "labelFilterText");
    auto* clear = SkinLabel(&editor == &m_searchEditor ? "labelClearSearchText" : "labelClearFilterText");
    // Without a skin label there is nothing to swap, because the editor itself stays visible.
    if (face == nullptr)
        return;
    face->setVisible(false);
    if (clear != nullptr)
        clear->setVisible(false);
    // A hidden component cannot take the keyboard, so it is shown first. isShowing also covers a
    // hidden parent or window, where JUCE asserts on a focus grab.
    editor.setVisible(true);
    if (editor.isShowing())
        editor.grabKeyboardFocus();
}

void TulvarChange::ShowFieldFace(juce::TextEditor& editor)
{
    const bool search = &editor == &m_searchEditor;
    auto* face = SkinLabel(search ? "labelSearchText" : "labelFilterText");
    if (face == nullptr)
        return;
    // The filter's placeholder is its skin text, kept from the first time.
    if (face->getProperties()["placeholder"].isVoid())
        face->getProperties().set("placeholder", search ? m_searchPlaceholder : face->getText());
    // Read from the stored property, since the label's own text may by now be what the player
    // typed.
    const auto placeholder = face->getProperties()["placeholder"].toString();
    const bool empty = editor.isEmpty();
    face->setText(empty ? placeholder : editor.getText(), juce::dontSendNotification);
    face->SetNormalTextColour(empty ? m_placeholderColour : search ? m_searchTypingColour : m_filterTypingColour);
    face->setVisible(true);
    if (auto* clear = SkinLabel(search ? "labelClearSearchText" : "labelClearFilterText"))
        clear->setVisible(true);
    // Hiding a focused editor can report a focus loss, which calls this method again; by then the
    // label is complete, and the second pass sets the same values.
    editor.setVisible(false);
}

void TulvarChange::ClearField(juce::TextEditor& editor)
{
    editor.clear();
    ShowFieldFace(editor);
    // Clearing the filter searches at once if it held text, while a cleared search field waits for
    // the next search.
    if (&editor == &m_filterEditor)
        ApplyFilter();
}

void TulvarChange::SetTabCount(ItemKind kind, int total)
{
    // Kept apart from the label so that CountText also works with a skin that has none. A total of
    // 31 becomes "(31)".
    m_tabCounts[Index(kind)] = "(" + juce::String(total) + ")";
    if (auto* label = SkinLabel(kind == ItemKind::preset ? "labelTabNumPresets" : "labelTabNumCabs"))
        label->setText(m_tabCounts[Index(kind)], juce::dontSendNotification);
}

void TulvarChange::mouseDown(const juce::MouseEvent& event)
{
    const auto* clicked = event.eventComponent;
    const auto at = event.getEventRelativeTo(this).getPosition();
    // Art counts only when the dialog itself was hit, so a click on a label or widget lying over
    // the art is not taken for one on the art.
    const auto onArt = [&](const char* name) { return clicked == this && m_backdrop.ArtContains(name, at); };
    if (!isEnabled() || !m_controlsEnabled)
        return;
    // SkinLabel gives null for a label the skin lacks, and the clicked component is not null, so a
    // missing label cannot match.
    if (clicked == SkinLabel("labelSearchText") || onArt("searchBackground"))
        StartEditing(m_searchEditor);
    else if (clicked == SkinLabel("labelFilterText") || onArt("filterBackground"))
        StartEditing(m_filterEditor);
    else if (clicked == SkinLabel("labelClearSearchText"))
        ClearField(m_searchEditor);
    else if (clicked == SkinLabel("labelClearFilterText"))
        ClearField(m_filterEditor);
}

// ---------------------------------------------------------------- layout

void TulvarChange::resized()
{
    m_controls.setBounds(getLocalBounds());
    LayOutPanes();
}

void TulvarChange::LayOutPanes()
{
    // A splitter at y 400 and 8 high ends the tables at 400 and starts the details at 408. Without
    // one, both meet at the top of the details area.
    const int splitTop = m_splitter != nullptr ? m_splitter->getY() : m_detailsArea.getY();
    const int splitBottom = m_splitter != nullptr ? m_splitter->getBottom() : m_detailsArea.getY();
    m_details.setBounds(m_detailsArea.withTop(splitBottom));
    auto upper = m_tablesArea.withBottom(splitTop);
    auto paging = upper.removeFromBottom(kPagingHeight);
    if (m_pager != nullptr)
    {
        // The page buttons keep the skin's size at the row's right end; their width follows the captions.
        const auto& row = m_pager->rowBounds;
        // removeFromRight also shrinks paging, which leaves the rest for the status line. A 200 by
        // 20 row in the 30 high strip ends up at the right edge, 5 below its top.
        m_pager->rowBounds =
            paging.removeFromRight(row.getWidth()).withSizeKeepingCentre(row.getWidth(), row.getHeight());
        m_pager->Update();
    }
    m_status.setBounds(paging);
    // Both tables get the same area, as one of them is visible at a time; the hidden one is then
    // in place when its tab is chosen.
    for (auto& table : m_tables)
        table->setBounds(upper);
}

void TulvarChange::paint(juce::Graphics& g)
{
    m_backdrop.Paint(g, getLocalBounds(), m_currentTab == ItemKind::preset, m_productButton.isVisible());
}
}
