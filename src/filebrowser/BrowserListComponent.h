#pragma once
#include "controls/list/LumScrollableListCtrl.h"
#include "controls/readout/KestrelReadout.h"
#include "filebrowser/BrowserActions.h"
#include "skin/LUMResizableComponent.h"
#include "skin/SkinManager.h"
#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

// The file browser pane: four lists of files (presets, cabs, Lumen impulse responses, NAM models), one shown
// at a time as rows of a cell list under a search row. Built from the skin section "BrowserList".
class BrowserListComponent : public juce::Component,
                             public juce::Button::Listener,
                             public skin::LUMResizableComponent,
                             private ParamWidgetListener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // Called on the message thread when the rows' selection changes.
        virtual bool BrowserSelectionChanged() = 0;
        // Called on the message thread when the player asks to audition the one selected row (a double click).
        virtual void AuditionRequested() = 0;
    };

    static constexpr int kListCount = 4;
    static constexpr int kPresetList = 0;
    static constexpr int kCabList = 1;
    static constexpr int kLumenIrList = 2;
    static constexpr int kNamList = 3;

    explicit BrowserListComponent(const skin::SkinManager* skin);
    ~BrowserListComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

    // Appends an entry to a list (0 to 3) and returns its new id; 0 for an unknown list.
    juce::uint32 AddEntry(int list, std::unique_ptr<BROWSER_DATA> entry);
    const filebrowser::BrowserEntries& Entries(int list) const;
    // The entries the rows of the shown list show, in row order.
    const std::vector<const BROWSER_DATA*>& ShownEntries() const { return m_shown; }

    static const juce::String& GetItemData(BROWSER_DATA& entry, bool* hasModel)
    {
        return filebrowser::GetItemData(entry, hasModel);
    }

    // Drops the shown list's entries whose file is gone, forgets what was read of the others and rebuilds
    // the rows.
    void RefreshList();
    // Takes a finished scan's records into the shown list, after its entries unless keepList is false.
    void UpdateFromScan(std::vector<std::unique_ptr<BROWSER_DATA>> records, bool keepList);
    void ClearList();
    // Sorts the shown list (modes 1 to 4, filebrowser::BrowserSortMode) and rebuilds its rows from the
    // entries that match the search and the favourites filter; 0 only rebuilds.
    void SortList(int mode);
    // A double click on a row: it becomes the only selected row and the listener is asked to audition it.
    void AuditionSelected();
    // The ids of the selected rows' entries, in row order.
    std::vector<juce::uint32> SelectedEntryIds() const;
    // The rows of the shown list, or only the selected ones.
    int CountRows(bool selectedOnly) const;
    // The shown list's entry of that id, or null.
    BROWSER_DATA* FindEntry(juce::uint32 id);
    // Select > All (1), None (0), Inverse (-1).
    void SelectRows(int mode);
    // The favourites commands over the selected rows; the rows are rebuilt when only favourites show.
    void ChangeSelectedFavourites(filebrowser::FavouriteChange change);
    // Unmarks every entry of the shown list and shows every row again.
    void ClearFavourites();
    void SetFavouritesOnly(bool only);
    // Deletes the selected rows' entries from the shown list, keeping the scroll position.
    void RemoveSelected();
    // True opens the search editor and hides the clear button; false closes the editor when open.
    void SetSearchEditing(bool editing);
    juce::String GetSearchText() const;
    // The clear button shows unless it hides when the search is empty and the search is empty.
    void UpdateClearButton();

    int currentList = kPresetList;
    bool favouritesOnly = false;
    // While set, a change of the selection asks the listener to audition the first selected entry.
    bool autoAudition = false;
    // The cab scratchpad auditions go to, 0 to 15.
    int scratchpadIndex = 0;
    Listener* listener = nullptr;
    // Called for every row as the rows are built, with the row's file; it may add columns to the row.
    std::function<void(BROWSER_DATA&, SLC_ITEM&)> rowDecorator;

    juce::Colour backgroundColour { 0xFF555555 };
    juce::Colour searchBarColour { 0xFFD3D3D3 };
    int searchBarHeight = 30;
    std::unique_ptr<KestrelReadout> searchField;
    std::unique_ptr<juce::Button> clearButton;
    bool hideClearWhenEmpty = false;
    juce::String emptyText;
    juce::Font emptyTextFont;
    juce::Colour emptyTextColour { 0x00000000 };
    int emptyTextJustification = 36;
    juce::Rectangle<int> emptyTextArea;
    std::unique_ptr<LumScrollableListCtrl> list;

protected:
    // Replaces the clear button; the list listens to its clicks and shows it on top.
    void SetClearButton(std::unique_ptr<juce::Button> button);

private:
    // What the rows' list and the search field tell the browser, on the message thread.
    void ListChanged(int code);
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void LoadSkin(const skin::SkinManager* skin);
    filebrowser::BrowserEntries& ShownList();
    // Rebuilds the rows and scrolls back to where the list was.
    void RebuildKeepingScroll();

    std::array<filebrowser::BrowserEntries, kListCount> m_entries;
    std::vector<const BROWSER_DATA*> m_shown;
    std::vector<SLC_ITEM> m_rows;
    juce::uint32 m_nextId = 1;
};
