/*
 * Keeps four lists of file records and shows one of them as rows, filtered by the search text and
 * the favourites switch. Records enter through AddEntry into m_entries; SortList then derives
 * m_shown and m_rows from the list that currentList picks and hands the rows to the list control.
 * m_shown points into m_entries, so code that removes entries must run SortList before m_shown is
 * read again. Rows carry entry ids, which is how a selection is traced back to its records and
 * survives a rebuild.
 */
#include "filebrowser/BrowserListComponent.h"
#include "controls/ParamChangeCode.h"
#include "filebrowser/BrowserTrace.h"

BrowserListComponent::BrowserListComponent(const skin::SkinManager* skin)
{
    LoadSkin(skin);
}

BrowserListComponent::~BrowserListComponent()
{
    // The callbacks are cut before members are destroyed. m_rows and m_entries are declared after
    // the list control and so go first; a late change from the list would reach ListChanged on a
    // half-destroyed object.
    if (searchField != nullptr)
        searchField->BindListener(nullptr);
    if (list != nullptr)
        list->OnChange({});
    if (clearButton != nullptr)
        clearButton->removeListener(this);
}

void BrowserListComponent::paint(juce::Graphics& g)
{
    g.fillAll(backgroundColour);
    g.setColour(searchBarColour);
    g.fillRect(0, 0, getWidth(), searchBarHeight);
}

void BrowserListComponent::resized()
{
    // Only the width follows the pane; position and height stay as the skin set them.
    if (list != nullptr)
        list->setBounds(list->getX(), list->getY(), getWidth(), list->getHeight());
}

void BrowserListComponent::ListChanged(int code)
{
    if ((code == controls::ListCellClicked || code == controls::ListSelectionChanged) && listener != nullptr)
        listener->BrowserSelectionChanged();
    else if (code == controls::ListCellActivated)
        AuditionSelected();
}

void BrowserListComponent::ParamValueChanged(LUMEffectParam&, const ParamWireValue&)
{
    UpdateClearButton();
}

// Typed text searches the list again.
void BrowserListComponent::ParamActed(LUMEffectParam&, ParamChangeCode action, uint32_t)
{
    if (action == ValueTyped)
        SortList(filebrowser::BrowserSortNone);
    UpdateClearButton();
}

void BrowserListComponent::buttonClicked(juce::Button* button)
{
    if (button != clearButton.get() || searchField == nullptr)
        return;
    searchField->HideEditor();
    // The text is emptied before SortList, which filters by what GetSearchText returns; the other
    // order would rebuild the rows with the old search.
    searchField->enteredText.clear();
    searchField->SetText({});
    SortList(filebrowser::BrowserSortNone);
    UpdateClearButton();
}

juce::uint32 BrowserListComponent::AddEntry(int index, std::unique_ptr<BROWSER_DATA> entry)
{
    if (index < 0 || index >= kListCount || entry == nullptr)
        return 0;
    // One counter serves all four lists, so an id is not repeated between them. It starts at 1,
    // which leaves 0 to mean that nothing was added. The rows don't change until the next
    // SortList.
    entry->entryId = m_nextId++;
    m_entries[(size_t) index].push_back(std::move(entry));
    return m_entries[(size_t) index].back()->entryId;
}

const filebrowser::BrowserEntries& BrowserListComponent::Entries(int index) const
{
    return m_entries[(size_t) juce::jlimit(0, kListCount - 1, index)];
}

void BrowserListComponent::RefreshList()
{
    // currentList is a public field, so it is clamped before indexing: 7 picks list 3 and -1 picks
    // list 0.
    auto& entries = m_entries[(size_t) juce::jlimit(0, kListCount - 1, currentList)];
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const auto& entry) {
                                     // Entries without a path have no file to lose and are kept. A
                                     // relative path is rejected before juce::File is built from
                                     // it, since that class expects absolute paths.
                                     return entry->path.isNotEmpty()
                                            && (!juce::File::isAbsolutePath(entry->path)
                                                || !juce::File(entry->path).existsAsFile());
                                 }),
                  entries.end());
    for (auto& entry : entries)
        entry->itemDataLoaded = false;
    SortList(filebrowser::BrowserSortNone);
}

void BrowserListComponent::UpdateFromScan(std::vector<std::unique_ptr<BROWSER_DATA>> records, bool keepList)
{
    const int index = juce::jlimit(0, kListCount - 1, currentList);
    if (!keepList)
        m_entries[(size_t) index].clear();
    // Records are appended in the order found and get fresh ids; null ones are skipped by
    // AddEntry. They stay after the kept entries until a sort mode is chosen, because mode none
    // reorders nothing.
    for (auto& record : records)
        AddEntry(index, std::move(record));
    SortList(filebrowser::BrowserSortNone);
    filebrowser::AnnounceBrowser("list " + juce::String(index) + " shows " + juce::String(m_shown.size()) + " rows");
}

void BrowserListComponent::ClearList()
{
    m_entries[(size_t) juce::jlimit(0, kListCount - 1, currentList)].clear();
    SortList(filebrowser::BrowserSortNone);
}

void BrowserListComponent::SortList(int mode)
{
    auto& entries = m_entries[(size_t) juce::jlimit(0, kListCount - 1, currentList)];
    filebrowser::SortEntries(entries, mode);
    const auto shown = filebrowser::ShownEntries(entries, GetSearchText(), favouritesOnly);
    m_shown.assign(shown.begin(), shown.end());
    // Sized in one go before any row's address is taken: growing the vector inside the loop could
    // move the rows and leave dangling pointers in items.
    m_rows.assign(m_shown.size(), SLC_ITEM());
    juce::Array<const SLC_ITEM*> items;
    for (size_t i = 0; i < m_shown.size(); ++i)
    {
        auto& row = m_rows[i];
        row.number = (int) m_shown[i]->entryId;
        row.name = m_shown[i]->name;
        row.tooltip = m_shown[i]->path;
        row.dragEnabled = true;
        // Favourites show in bold.
        row.bold = m_shown[i]->favourite;
        // Runs after the standard fields are set, so the decorator can override them. It gets the
        // entry from shown rather than m_shown because it needs a non-const record, for instance
        // to let GetItemData fill its cache.
        if (rowDecorator)
            rowDecorator(*shown[i], row);
        items.add(&row);
    }
    if (list != nullptr)
        list->SetItems(items);
}

void BrowserListComponent::SetSearchEditing(bool editing)
{
    if (searchField == nullptr)
        return;
    if (editing)
    {
        searchField->ShowEditor();
        if (clearButton != nullptr)
            clearButton->setVisible(false);
    }
    else if (searchField->IsEditing())
        searchField->HideEditor();
}

juce::String BrowserListComponent::GetSearchText() const
{
    return searchField != nullptr ? searchField->GetText() : juce::String();
}

void BrowserListComponent::UpdateClearButton()
{
    if (clearButton == nullptr)
        return;
    const bool editing = searchField != nullptr && searchField->IsEditing();
    const bool empty = searchField != nullptr && searchField->GetText().isEmpty();
    // Hidden during editing, and also when the search is empty if the skin asks for that. Without
    // a search field both flags are false and the button shows.
    clearButton->setVisible(!editing && !(hideClearWhenEmpty && empty));
}

void BrowserListComponent::SetClearButton(std::unique_ptr<juce::Button> button)
{
    // The old button must lose its listener before the assignment below destroys it. Passing null
    // just removes the button.
    if (clearButton != nullptr)
        clearButton->removeListener(this);
    clearButton = std::move(button);
    if (clearButton == nullptr)
        return;
    clearButton->addListener(this);
    addAndMakeVisible(clearButton.get());
    clearButton->toFront(false);
}

filebrowser::BrowserEntries& BrowserListComponent::ShownList()
{
    return m_entries[(size_t) juce::jlimit(0, kListCount - 1, currentList)];
}

void BrowserListComponent::AuditionSelected()
{
    if (list == nullptr || listener == nullptr)
        return;
    // With several rows selected, the first index returned is the one auditioned.
    const auto selected = list->GetSelectedIndices();
    if (selected.isEmpty() || list->ItemAt(selected.getFirst()) == nullptr)
        return;
    list->SetCellSelected(selected.getFirst(), true, true, false);
    listener->AuditionRequested();
}

std::vector<juce::uint32> BrowserListComponent::SelectedEntryIds() const
{
    std::vector<juce::uint32> ids;
    if (list == nullptr)
        return ids;
    // Row numbers hold entry ids, not positions, so the result stays usable after the rows are
    // rebuilt.
    for (const int index : list->GetSelectedIndices())
        if (const auto* item = list->ItemAt(index))
            ids.push_back((juce::uint32) item->number);
    return ids;
}

int BrowserListComponent::CountRows(bool selectedOnly) const
{
    if (list == nullptr)
        return 0;
    return selectedOnly ? list->GetSelectedIndices().size() : (int) m_shown.size();
}

BROWSER_DATA* BrowserListComponent::FindEntry(juce::uint32 id)
{
    // Searches the whole current list, including entries the filter hides. The pointer lasts until
    // that entry is removed.
    for (auto& entry : ShownList())
        if (entry->entryId == id)
            return entry.get();
    return nullptr;
}

void BrowserListComponent::SelectRows(int mode)
{
    if (list == nullptr)
        return;
    const int count = (int) m_rows.size();
    std::vector<bool> selected((size_t) count, false);
    std::vector<bool> blank((size_t) count, false);
    // The selection is copied into flags first, so the new one is worked out from a fixed state.
    // Indices outside m_rows are ignored.
    for (const int index : list->GetSelectedIndices())
        if (index >= 0 && index < count)
            selected[(size_t) index] = true;
    for (int i = 0; i < count; ++i)
        blank[(size_t) i] = m_rows[(size_t) i].IsBlank();
    const auto after = filebrowser::SelectionAfter(selected, blank, mode);
    // Only rows whose state differs are touched: going from row 1 selected to rows 0, 1 and 2
    // selected sets rows 0 and 2. The listener is told once, after the loop.
    for (int i = 0; i < count; ++i)
        if (after[(size_t) i] != selected[(size_t) i])
            list->SetCellSelected(i, after[(size_t) i], false, false);
    if (listener != nullptr)
        listener->BrowserSelectionChanged();
}

void BrowserListComponent::ChangeSelectedFavourites(filebrowser::FavouriteChange change)
{
    filebrowser::ChangeFavourites(ShownList(), SelectedEntryIds(), change);
    // Rebuilt whether or not the favourites filter is on, since the bold face of a row also
    // follows the mark.
    RebuildKeepingScroll();
}

void BrowserListComponent::ClearFavourites()
{
    filebrowser::ClearFavourites(ShownList());
    // The filter goes off before the rebuild; with no favourites left it would hide every row.
    favouritesOnly = false;
    RebuildKeepingScroll();
}

void BrowserListComponent::SetFavouritesOnly(bool only)
{
    favouritesOnly = only;
    SortList(filebrowser::BrowserSortNone);
}

void BrowserListComponent::RemoveSelected()
{
    // The ids are collected before any entry is deleted. The rebuild then reads old ids from the
    // rows alone, so ids of deleted entries simply match nothing.
    filebrowser::RemoveEntries(ShownList(), SelectedEntryIds());
    RebuildKeepingScroll();
}

void BrowserListComponent::RebuildKeepingScroll()
{
    if (list == nullptr)
    {
        SortList(filebrowser::BrowserSortNone);
        return;
    }
    // Scroll position and selection are taken before SortList replaces the rows. Selection is
    // restored by id because positions shift: if row 1 goes, the entry at row 3 is found again at
    // row 2.
    const auto position = list->GetViewport().getViewPosition();
    const auto selected = SelectedEntryIds();
    SortList(filebrowser::BrowserSortNone);
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (std::find(selected.begin(), selected.end(), (juce::uint32) m_rows[i].number) != selected.end())
            list->SetCellSelected((int) i, true, false, false);
    list->GetViewport().setViewPosition(position);
}
