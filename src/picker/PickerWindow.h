#pragma once
#include "app/Clock.h"
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "picker/ColoredMenuItem.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/buttons/PaintedButtonProps.h"
#include "controls/buttons/RectTextButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "controls/list/SLCStatusLine.h"
#include "controls/readout/KestrelReadout.h"
#include "picker/PickerListBuilder.h"
#include "picker/PickerSkin.h"
#include "picker/PickerTypes.h"
#include "skin/LUMResizableComponent.h"
#include "skin/SkinManager.h"

// The shared modal list picker: an overlay over its owner with a dialog holding a grid of numbered cells.
// A caller shows it with its items, hears its change message, reads the result with GetSelectedItem(s) and closes
// it unless it is pinned. Everything happens on the message thread: the result holds no lock.
class PickerWindow : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Button::Listener,
                     public skin::LUMResizableComponent,
                     private juce::TextEditor::Listener
{
public:
    PickerWindow(int width, int height, const juce::String& sectionName, const skin::SkinManager* skin);
    ~PickerWindow() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void resized() override {}
    void ApplyScale(bool apply) override;
    // Both called on the message thread.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void buttonClicked(juce::Button* button) override;

    void Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& items,
              const juce::Array<PICKER_BANK>& banks, int currentId, bool showQuickJump, const juce::String& searchText);
    void Close();
    PickerResult GetSelectedItem(int& out) const;
    PickerResult GetSelectedItems(juce::Array<int>& out) const;

    void ApplySearchText();
    void SetControlsEnabled(bool enabled);
    void SetColorAssignment(bool enable, int listKind);
    void ShowTitle(bool show, const juce::String& title, juce::Colour colour);
    void SetQuickJumpVisible(bool show);
    void SetExtraButtonsVisible(bool show);
    void HidePushpin();
    void SetSortAlphaButton(bool show, bool on);
    void SetFcBanksButton(bool show, bool on);
    void SetSortFilter(const PICKER_SORT_FILTER& sortFilter);
    void ShowManageButton(bool show);
    void ShowRefreshButton(bool show);
    void SetListLayoutFlag(bool on);
    void ShowColumnDividers(bool show);
    void SetBlockSelectCount(int count) { m_blockSelectCount = count; }
    void SetFilterMode(int mode, juce::Colour highlight);
    void SetDismissOnOutsideClick(bool dismiss) { m_dismissOnOutsideClick = dismiss; }
    void SetPinned(bool pinned);
    bool IsPinned() const { return m_pinned; }
    juce::String GetSearchText() const;
    void SetSearchPlaceholder(const juce::String& text);

    // The footer toggles, for callers that remember them.
    bool IsSortAlphaOn() const;
    bool IsFcBanksOn() const;
    // Makes id the current item when the list shows it, and refreshes the status line.
    bool SelectCurrentItem(int id);
    // No cell selected; the Save button waits for a new selection.
    void ClearListSelection();

    void RebuildList(const juce::String& searchText, juce::uint32 colourFilter);
    void ClearSearch(bool resetColorFilter);
    void UpdateFcBanksEnablement();
    void UpdateSelectionStatus();
    void SetColorFilterLabel(juce::uint32 colour, const juce::String& name);

    static void ClearPickerItems(juce::Array<SLC_ITEM*>& items, juce::Array<PICKER_BANK>& banks);
    static int ComparePickerItemNames(const SLC_ITEM* a, const SLC_ITEM* b);

    // Seams: the clock of the acceptance guard, the dialogs and menus, the settings.
    void SetClock(const app::Clock& clock) { m_clock = &clock; }
    void SetPrompts(app::UiPrompts& prompts) { m_prompts = &prompts; }
    void SetConfiguration(app::GlobalConfiguration* config) { m_config = config; }
    // The colour menu; the skin's "ColorFilterMenu" after construction.
    void SetColorMenu(const picker::ColoredMenu& menu) { m_colorMenu = menu; }
    const picker::ColoredMenu& GetColorMenu() const { return m_colorMenu; }

    // Children, for owners and tests; any may be null when the skin lacks them.
    LumScrollableListCtrl* GetList() const { return m_list.get(); }
    KestrelReadout* GetSearchField() const { return m_search.get(); }
    LUMPaintedButton* GetSaveButton() const { return m_save.get(); }
    LUMPaintedButton* GetCancelButton() const { return m_cancel.get(); }
    LUMPaintedButton* GetManageButton() const { return m_manage.get(); }
    LUMPaintedButton* GetSortAlphaButton() const { return m_sortAlpha.get(); }
    LUMPaintedButton* GetFcBanksButton() const { return m_fcBanks.get(); }
    RectTextButton* GetCloseButton() const { return m_close.get(); }
    RectTextButton* GetPushpinButton() const { return m_pushpin.get(); }
    RectTextButton* GetRefreshButton() const { return m_refresh.get(); }
    RectTextButton* GetMultiSelectButton() const { return m_multiSelect.get(); }
    RectTextButton* GetColorFilterButton() const { return m_colorFilterButton.get(); }
    LUMPaintedDropDown* GetBankDropDown() const { return m_bankDropDown.get(); }
    LUMPaintedDropDown* GetSortDropDown() const { return m_sortDropDown.get(); }
    LUMPaintedDropDown* GetFilterDropDown() const { return m_filterDropDown.get(); }
    LUMLabelComponent* GetTitleLabel() const { return m_title.get(); }
    LUMLabelComponent* GetJumpLabel() const { return m_jumpLabel.get(); }
    SLCStatusLine* GetStatusLine() const { return m_statusLine.get(); }
    const juce::OwnedArray<LUMPaintedButton>& GetJumpButtons() const { return m_jumpButtons; }
    const juce::Array<SLC_ITEM*>& GetItems() const { return m_items; }
    const picker::PickerSkinValues& GetSkinValues() const { return m_skinValues; }
    int GetFcBankSize() const { return m_fcBankSize; }

private:
    void InitializeSkinComponents(const juce::String& sectionName);
    void BuildWidget(const juce::XmlElement& widget);
    void BuildList();
    void CreateJumpButtons(const controls::PaintedButtonProps& props, int selectionWidth);
    void FitStatusLine();
    juce::Rectangle<int> InDialog(juce::Rectangle<int> bounds) const
    {
        return bounds + m_skinValues.dlgBounds.getPosition();
    }

    void WriteResult(PickerResult state);
    void AcceptSelection(int mode);
    void HandleListChange();
    void HandleSearchChange();
    void ApplyBlockSelection();
    void JumpTo(int target);
    void ShowColorFilterMenu();
    void AssignColorToSelection();
    void ExportList();
    void FillSortFilterDropDowns();
    void FillBankDropDown();
    void UpdateFcBanks(picker::BuiltList& shown, bool allowed);
    void UpdateQuickJumps();
    void UpdateClearButton();
    void FocusList();
    void SetSearchText(const juce::String& text);
    void WatchSearchEditor();
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void DeleteItems();
    bool AnyCellSelected() const;
    int FilledCellCount() const;
    int SelectedBankId() const;
    void Alert(app::UiPrompts::Icon icon, const juce::String& text);

    // The result, written and read on the message thread.
    int m_state = PickerUndecided;
    juce::Array<int> m_selection;

    juce::Array<SLC_ITEM*> m_items;
    juce::Array<PICKER_BANK> m_banks;
    int m_currentId = 0;
    bool m_showQuickJump = false;
    juce::int64 m_shownAt = 0;
    bool m_colorMode = false;
    juce::uint32 m_colorFilter = 0;
    int m_colorListKind = 0;
    bool m_pinned = false;
    int m_filterMode = 0;
    juce::Colour m_highlightColor;
    bool m_dismissOnOutsideClick = true;
    int m_blockSelectCount = 0;
    int m_fcBankSize = 0;
    PICKER_SORT_FILTER m_sortFilter;
    app::GlobalConfiguration* m_config = nullptr;
    picker::ColoredMenu m_colorMenu;
    const skin::SkinManager* m_skin = nullptr;
    const app::Clock* m_clock = &app::Clock::System();
    app::UiPrompts* m_prompts = &app::UiPrompts::System();

    picker::PickerSkinValues m_skinValues;
    bool m_hideClearWhenEmpty = false;
    juce::String m_placeholderText;
    juce::Colour m_placeholderColour { 0xFF999999 };
    juce::String m_emptyText { "Nothing selected" };
    juce::String m_colorFilterTextAny;
    juce::Colour m_titleColour;
    juce::Rectangle<int> m_statusLineBounds;
    bool m_hasSearchPanel = false;
    controls::PanelProps m_searchPanel;
    controls::SlotPanelProps m_jumpSlot, m_manageSlot, m_saveSlot, m_cancelSlot;
    bool m_hasJumpSlot = false, m_hasManageSlot = false, m_hasSaveSlot = false, m_hasCancelSlot = false;

    std::unique_ptr<LumScrollableListCtrl> m_list;
    std::unique_ptr<KestrelReadout> m_search;
    std::unique_ptr<LUMDrawableButton> m_searchClear;
    std::unique_ptr<LUMLabelComponent> m_searchIcon, m_colorLabel, m_title, m_jumpLabel;
    std::unique_ptr<SLCStatusLine> m_statusLine;
    std::unique_ptr<RectTextButton> m_refresh, m_pushpin, m_close, m_colorFilterButton, m_multiSelect;
    std::unique_ptr<LUMPaintedButton> m_manage, m_save, m_cancel, m_sortAlpha, m_fcBanks;
    std::unique_ptr<LUMPaintedDropDown> m_bankDropDown, m_sortDropDown, m_filterDropDown;
    juce::OwnedArray<LUMPaintedButton> m_jumpButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PickerWindow)
};
