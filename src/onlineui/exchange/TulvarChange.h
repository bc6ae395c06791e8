#pragma once
#include "appui/PanelServices.h"
#include "controls/LUMLabelComponent.h"
#include "controls/layout/LUMPaginationComponent.h"
#include "controls/layout/LUMWindowSplitter.h"
#include "onlineui/exchange/ExchangeBackdrop.h"
#include "onlineui/exchange/ExchangeDetails.h"
#include "onlineui/exchange/ExchangeFileSave.h"
#include "onlineui/exchange/ExchangeRequests.h"
#include "onlineui/exchange/ExchangeTable.h"
#include "onlineui/exchange/ExchangeTrace.h"
#include <map>

namespace app
{
class GlobalConfiguration;
class UiPrompts;
}

namespace onlineui::exchange
{
struct ExchangeLinks : appui::PanelServices
{
    // Holds "EXCHANGE_SITE_URL"; read at every opening.
    juce::PropertySet* settingsFile = nullptr;
    // Holds the folder saves start in ("MRU_DIRECTORY").
    app::GlobalConfiguration* settings = nullptr;
    int timeoutMs = online::exchange::kExchangeTimeoutMs;
};

// The exchange dialog: searches the exchange site for presets and cabs, pages through the results, shows an
// item's details, auditions it and saves it to disk. Every request runs on the HTTP pool, one at a time (see
// ExchangeRequests); while one runs the dialog shows the wait cursor and ignores input. The device side is the
// derived class's. Message thread only.
class TulvarChange : public juce::Component, private juce::TextEditor::Listener
{
public:
    using ItemKind = online::exchange::ItemKind;
    // The size without a skin; the skin's "backgroudBounds" gives it otherwise.
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 680;

    explicit TulvarChange(const ExchangeLinks& links);
    ~TulvarChange() override;

    // Opens with the connected device: its model is the product searched until another is chosen, scratchpads
    // the slots a cab audition may go to. The first opening after a reset searches cabs, then presets.
    virtual void OnCommand(int modelId, int scratchpads);
    // Forgets every result and choice and shows the presets tab; a request in flight is ignored when it ends.
    virtual void ResetSearchState();
    // Enables or disables every control; the device side enables them when an audition has ended.
    void SetControlsEnabled(bool enabled);
    // The device models the product menu offers; with none the product choice is hidden.
    void SetProducts(std::vector<int> modelIds);

    // --- what the player does, also for tests ---
    void SearchBothTabs();
    void SelectTab(ItemKind kind);
    void GoToPage(int page);
    void SetResultsPerPage(int pageSize);
    void StepPrevious();
    void StepNext();
    void AuditionSelected();
    void SaveSelectedToDisk();
    void SaveSelectedToDevice();
    // The field, setup and product drop-downs: a choice is kept for the next search, which they do not start.
    void ShowFieldMenu();
    void ShowSetupMenu();
    void ShowProductMenu();
    void ShowSetupHelp();
    ExchangeTable& TableOf(ItemKind kind) { return *m_tables[Index(kind)]; }
    ExchangeDetails& GetDetails() { return m_details; }
    juce::TextEditor& GetSearchEditor() { return m_searchEditor; }
    juce::Button& GetSearchButton() { return m_searchButton; }
    juce::TextEditor& GetFilterEditor() { return m_filterEditor; }
    // The bar between the tables and the details; null when the skin has none.
    LUMWindowSplitter* GetSplitter() const { return m_splitter.get(); }
    // The page buttons, shown while the current tab's results span more than one page; null when the skin has
    // none.
    LUMPaginationComponent* GetPager() const { return m_pager.get(); }
    // A label the skin section made, by its skin name ("labelSearchText", "labelTabNumCabs"...); null when the
    // skin has none.
    LUMLabelComponent* SkinLabel(const juce::String& name) const;
    // The component the skin name places (the editors, drop-downs, buttons, tables, details); null for others.
    juce::Component* PlacedBySkin(const juce::String& name);

    // --- what it shows ---
    ItemKind CurrentTab() const { return m_currentTab; }
    const online::exchange::ItemList& ItemsOf(ItemKind kind) const { return m_requests.TabOf(kind).items; }
    int TotalOf(ItemKind kind) const { return m_requests.TabOf(kind).total; }
    int PageOf(ItemKind kind) const { return m_requests.TabOf(kind).request.pageNumber; }
    juce::String StatusText() const { return m_status.getText(); }
    // The tab's caption and its count of results, "Presets (31)".
    juce::String CountText(ItemKind kind) const
    {
        return juce::String(kind == ItemKind::preset ? "Presets " : "Cabs ") + m_tabCounts[Index(kind)];
    }
    bool IsBusy() const { return m_requests.IsBusy(); }
    bool AreControlsEnabled() const { return m_controlsEnabled; }
    const online::exchange::SearchTerms& Terms() const { return m_requests.Terms(); }
    juce::String FieldText() const { return m_fieldButton.getButtonText(); }
    juce::String SetupText() const { return m_setupButton.getButtonText(); }
    juce::String ProductText() const { return m_productButton.getButtonText(); }
    bool IsProductChoiceShown() const { return m_productButton.isVisible(); }

    void resized() override;
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;

    // The colour the hosting window fills around the dialog ("dlgColor").
    juce::Colour DialogColour() const { return m_backdrop.DialogColour(); }

    // Closes the hosting window (Escape).
    std::function<void()> onClose;

protected:
    app::UiPrompts& Prompts() const;
    const ExchangeTrace& Trace() const { return m_trace; }
    // Sends a downloaded preset to the device: for an audition, true when a transfer started, whose end enables
    // the controls; to keep it, the player first chooses the location it is stored in.
    virtual bool SendPresetToDevice(const juce::MemoryBlock& data, bool audition) = 0;
    // The same for a cab, to the scratchpad target (counted from 0) for an audition.
    virtual bool SendCabToDevice(const juce::MemoryBlock& data, bool audition, int target) = 0;
    // The name of the item whose file was handed to the device last.
    const juce::String& SentItemName() const { return m_sentItemName; }

private:
    static size_t Index(ItemKind kind) { return kind == ItemKind::cab ? 1u : 0u; }
    ExchangeRequests::Tab& CurrentTabState() { return m_requests.TabOf(m_currentTab); }
    ExchangeTable& CurrentTable() { return *m_tables[Index(m_currentTab)]; }
    const online::exchange::TulvarChangeItem* SelectedItem();

    // A search's reply is in its tab: the table, the counts, the paging and the details show it.
    void ShowListed(const ExchangeRequests::PendingSearch& search, bool readable);
    void OnTableEvent(ItemKind kind, int code);
    void OnDetailsAction(int action);
    // Downloads the selected item; done gets the file, after the counter was told and the tab refreshed.
    void DownloadSelected(ExchangeRequests::Downloaded done);
    void ShowSelection();
    void UpdatePaging();
    void UpdateEnablement();
    bool SiteKnown();
    void UpdateChoiceTexts();
    // The tables above the splitter, the details below it.
    void LayOutPanes();
    // The section "TulvarChangeDlg": size, the backdrop, labels, where each widget sits, the splitter and the
    // page buttons (TulvarChangeSkin.cpp).
    void ApplySkin();
    void PlaceSkinWidget(const juce::XmlElement& widget);
    void SetTabCount(ItemKind kind, int total);
    // The search and filter fields: a label shows the text (or the placeholder) until the field is clicked,
    // then the editor takes the keys; it gives way to the label again when it loses the keyboard.
    void StartEditing(juce::TextEditor& editor);
    void ShowFieldFace(juce::TextEditor& editor);
    void ClearField(juce::TextEditor& editor);
    // Searches the current tab from page 1 when the filter text changed since the last search.
    void ApplyFilter();
    // The page the player picked on the page buttons.
    void OnPagerEvent(int event, int page);

    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;

    class EscapeCloser;

    ExchangeLinks m_links;
    ExchangeTrace m_trace;
    std::unique_ptr<EscapeCloser> m_escapeCloser;
    // Outlives the tables, which show its tabs' results.
    ExchangeRequests m_requests;
    ItemKind m_currentTab = ItemKind::preset;
    juce::String m_lastFilter;
    bool m_suppressAudition = false;
    bool m_controlsEnabled = true;
    juce::String m_sentItemName;
    std::vector<int> m_products;

    juce::Component m_controls;
    juce::TextEditor m_searchEditor, m_filterEditor;
    juce::TextButton m_searchButton { "SEARCH" };
    juce::TextButton m_fieldButton, m_setupButton, m_productButton, m_helpButton { "?" };
    // The click areas over the tabs; their art, captions and counts come from the skin.
    juce::TextButton m_tabButtons[2];
    juce::String m_tabCounts[2] { "(0)", "(0)" };
    juce::Label m_filterCaption { {}, "Filter Results" }, m_perPageCaption { {}, "Results per Page" };
    juce::ComboBox m_perPage;
    juce::Label m_status;
    std::unique_ptr<ExchangeTable> m_tables[2];
    ExchangeDetails m_details;
    std::unique_ptr<LUMWindowSplitter> m_splitter;
    std::unique_ptr<LUMPaginationComponent> m_pager;

    ExchangeBackdrop m_backdrop;
    ExchangeFileSave m_fileSave { m_links.prompts, m_links.settings, *this };
    std::map<juce::String, std::unique_ptr<LUMLabelComponent>> m_labels;
    // Where the skin puts the tables and the details; the splitter moves the edge between them.
    juce::Rectangle<int> m_tablesArea, m_detailsArea;
    // The search field's placeholder and its colours; the filter's placeholder keeps its skin text.
    juce::String m_searchPlaceholder;
    juce::Colour m_placeholderColour { 0xFF808080 }, m_searchTypingColour { 0xFFFFFFFF },
        m_filterTypingColour { 0xFFFFFFFF };
};
}
