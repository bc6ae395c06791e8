#pragma once
#include "app/UiPrompts.h"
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
#include "picker/PickerSkin.h"
#include "skin/SkinManager.h"
#include <functional>

namespace picker
{
// What the section's widgets say beyond their own looks, with the values used when a widget is missing.
struct SectionExtras
{
    juce::String placeholderText;
    juce::Colour placeholderColour { 0xFF999999 };
    juce::String emptyText { "Nothing selected" };
    juce::String colorFilterTextAny;
    juce::Colour titleColour;
    bool hideClearWhenEmpty = false;
};

// The picker's children, built once from its skin section into the window that shows them, and the painted
// dialog behind them. Any child may be null when the skin lacks its widget.
class PickerControls
{
public:
    // Where the children go and who hears them.
    struct Host
    {
        juce::Component& window;
        juce::Button::Listener& buttons;
        // Hears the search field, the drop-downs and the painted buttons.
        ParamWidgetListener& widgets;
        app::UiPrompts& prompts;
        // Called when a drag starts on the list, which cannot drag.
        std::function<void()> onDragRefused;
        // Called with each change code of the list (controls::ListChangeCode).
        std::function<void(int)> onListChange;
    };

    // Builds every widget the section names; nothing when the skin lacks the section.
    void Build(const skin::SkinManager* skin, const juce::String& sectionName, const Host& host);

    // Greys or enables every control.
    void SetEnabled(bool enabled);
    // Moves the status line past the visible footer toggles.
    void FitStatusLine();
    // The overlay, the dialog, the list surface and the panels behind the search field, the jump row and the
    // visible footer buttons.
    void PaintBackdrop(juce::Graphics& g) const;

    const PickerSkinValues& GetSkinValues() const { return m_skinValues; }
    const SectionExtras& GetExtras() const { return m_extras; }

    LumScrollableListCtrl* GetList() const { return m_list.get(); }
    KestrelReadout* GetSearchField() const { return m_search.get(); }
    LUMDrawableButton* GetSearchClearButton() const { return m_searchClear.get(); }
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
    LUMLabelComponent* GetColorLabel() const { return m_colorLabel.get(); }
    SLCStatusLine* GetStatusLine() const { return m_statusLine.get(); }
    const juce::OwnedArray<LUMPaintedButton>& GetJumpButtons() const { return m_jumpButtons; }

private:
    void BuildList(const skin::SkinManager* skin, const Host& host);
    void BuildWidget(const skin::SkinManager* skin, const juce::XmlElement& widget, const Host& host);
    void CreateJumpButtons(const controls::PaintedButtonProps& props, int selectionWidth, const Host& host);
    juce::Rectangle<int> InDialog(juce::Rectangle<int> bounds) const
    {
        return bounds + m_skinValues.dlgBounds.getPosition();
    }

    PickerSkinValues m_skinValues;
    SectionExtras m_extras;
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
};
}
