#pragma once
#include "app/Clock.h"
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "picker/FcBankView.h"
#include "picker/PickerChoice.h"
#include "picker/PickerColours.h"
#include "picker/PickerControls.h"
#include "picker/PickerListBuilder.h"
#include "picker/PickerSearchBox.h"
#include "picker/SortFilterChoice.h"
#include "picker/PickerTypes.h"
#include "skin/LUMResizableComponent.h"
#include "skin/SkinManager.h"

// The shared modal list picker: an overlay over its owner with a dialog holding a grid of numbered cells.
// A caller shows it with its items, hears its change message, reads the result with GetSelectedItem(s) and closes
// it unless it is pinned. Everything happens on the message thread: the result holds no lock.
class PickerWindow : public juce::Component,
                     private ParamWidgetListener,
                     public juce::ChangeBroadcaster,
                     public juce::Button::Listener,
                     public skin::LUMResizableComponent
{
public:
    // Its alerts, choosers and menus come from prompts, which outlive the window.
    PickerWindow(int width, int height, const juce::String& sectionName, const skin::SkinManager* skin,
                 app::UiPrompts& prompts);
    ~PickerWindow() override;

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void resized() override {}
    void ApplyScale(bool apply) override;
    // Called on the message thread.
    void buttonClicked(juce::Button* button) override;

    void Show(juce::ChangeListener* listener, const juce::Array<SLC_ITEM*>& items,
              const juce::Array<PICKER_BANK>& banks, int currentId, bool showQuickJump, const juce::String& searchText);
    void Close();
    // Whether the picker shows what `listener` asked it to show: another owner's Show or any Close ends it.
    bool IsShowingFor(const juce::ChangeListener& listener) const { return isVisible() && m_shownFor == &listener; }
    PickerResult GetSelectedItem(int& out) const { return m_choice.GetSelectedItem(out); }
    PickerResult GetSelectedItems(juce::Array<int>& out) const { return m_choice.GetSelectedItems(out); }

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
    juce::String GetSearchText() const { return m_search.GetText(); }
    void SetSearchPlaceholder(const juce::String& text) { m_search.SetPlaceholder(text); }

    // The footer toggles, for callers that remember them.
    bool IsSortAlphaOn() const;
    bool IsFcBanksOn() const;
    // Makes id the current item when the list shows it, and refreshes the status line.
    bool SelectCurrentItem(int id);
    // No cell selected; the Save button waits for a new selection.
    void ClearListSelection();

    void RebuildList(const juce::String& searchText, juce::uint32 colourFilter);
    void ClearSearch(bool resetColorFilter);
    void UpdateSelectionStatus();

    static void ClearPickerItems(juce::Array<SLC_ITEM*>& items, juce::Array<PICKER_BANK>& banks);

    // Whether a click or key on component (the list, a cell of it, or Save) would choose nothing for now: in the
    // moment after the picker shows it takes no choice, so the click that opened it chooses nothing.
    bool IgnoresChoiceFrom(const juce::Component& component) const;

    // Seams: the clock of the acceptance guard, the settings.
    void SetClock(const app::Clock& clock) { m_choice.SetClock(clock); }
    void SetConfiguration(app::GlobalConfiguration* config) { m_config = config; }
    // The children built from the skin, for owners and tests; the colour assignment.
    const picker::PickerControls& GetControls() const { return m_controls; }
    picker::PickerColours& GetColours() { return m_colours; }
    const juce::Array<SLC_ITEM*>& GetItems() const { return m_items; }
    int GetFcBankSize() const { return m_fcBanks.GetBankSize(); }

private:
    void UpdateFcBanksEnablement();
    void WriteResult(PickerResult state);
    void AcceptSelection(int mode);
    // What the list, the search field, the drop-downs and the buttons tell the picker, on the message thread.
    void HandleListChange(int code);
    void HandleSearchChange(ParamChangeCode code);
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void TakeDropDownPick(LUMPaintedDropDown& dropDown);
    void PaintedButtonClicked(const LUMEffectParam& button);
    void ApplyBlockSelection();
    void JumpTo(int target);
    void ExportList();
    void FillBankDropDown();
    void UpdateQuickJumps();
    void FocusList();
    // Opens the search field's editor with the keyboard focus; without a usable search field the list takes the
    // focus (false).
    bool FocusSearch();
    void DeleteItems();
    bool AnyCellSelected() const;
    int FilledCellCount() const;
    int SelectedBankId() const;
    void Alert(app::UiPrompts::Icon icon, const juce::String& text);

    juce::Array<SLC_ITEM*> m_items;
    juce::Array<PICKER_BANK> m_banks;
    // The search text the list was last built with.
    juce::String m_listSearchText;
    int m_currentId = 0;
    const juce::ChangeListener* m_shownFor = nullptr;
    bool m_showQuickJump = false;
    bool m_pinned = false;
    int m_filterMode = 0;
    juce::Colour m_highlightColor;
    bool m_dismissOnOutsideClick = true;
    int m_blockSelectCount = 0;
    app::GlobalConfiguration* m_config = nullptr;
    app::UiPrompts& m_prompts;

    picker::PickerChoice m_choice;
    picker::PickerControls m_controls;
    picker::PickerColours m_colours;
    picker::PickerSearchBox m_search { m_controls };
    picker::FcBankView m_fcBanks { m_controls };
    picker::SortFilterChoice m_sortFilter { m_controls };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PickerWindow)
};
