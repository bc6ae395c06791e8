#pragma once
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/parts/WidgetItemList.h"
#include "controls/style/OnOffStyle.h"
#include "paramctrl/records/KindRecords.h"
#include "paramctrl/widgets/ListPicker.h"

namespace paramctrl
{
// A drop-down styled by one kind record: field panels, caption, value and value-image labels, modifier mark.
class DropDownCtrl : public LUMPaintedDropDown
{
public:
    explicit DropDownCtrl(app::UiPrompts& prompts) : LUMPaintedDropDown(prompts) {}
    ~DropDownCtrl() override;

    void paint(juce::Graphics& g) override;
    void OnModifierEnabledChanged() override { repaint(); }
    void OnModifierAssignableChanged() override { repaint(); }
    void OnChoiceChanged() override;

    // Replaces the value-image label by one made from props.
    void SelectMatchingItem(const controls::LabelProps& props);
    LUMLabelComponent* GetImageLabel() const { return imageLabel.get(); }

    DropDownKindProps props;
    controls::OnOffStyle modifierStyle;

private:
    std::unique_ptr<LUMLabelComponent> imageLabel;
};

// A drop-down whose long lists (or any list while Shift is held) open in the shared list picker.
class KvDropDownCtrl : public DropDownCtrl, public juce::ChangeListener, public WidgetItemList
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::DropDown; }
    // Told just before the drop-down shows its list.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void DropDownOpening(KvDropDownCtrl* dropDown) = 0;
    };

    explicit KvDropDownCtrl(app::UiPrompts& prompts) : DropDownCtrl(prompts) {}
    ~KvDropDownCtrl() override;

    void visibilityChanged() override;
    void showPopup() override;
    // Whether a click opens the list in the shared picker: a long list, or any list with shift held; a shorter
    // one opens as a menu.
    bool ListsInThePicker(bool shiftHeld) const
    {
        return picker != nullptr && (GetItems().size() >= pickerThreshold || shiftHeld);
    }
    // Subclasses adjust an item's picker cell or supply their sorts and filters.
    virtual void PreparePickerItem(const DropDownItem& item, SLC_ITEM& cell);
    virtual bool GetNamPickerSortFilter(PICKER_SORT_FILTER& out);
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    void Configure(ListPicker* newPicker, const juce::StringArray& labels, const juce::StringArray& texts,
                   const juce::Array<int>& values, const juce::Array<bool>& itemFlags, int selectIndex);
    void SetItemsFromList(ListPicker* newPicker, const juce::Array<const DropDownItem*>& list, int selectIndex);
    bool IsPickerOpen() const override { return pickerOpen; }
    void TakeDigitsOnly(int maxDigits) override;
    void ShowItems(const juce::StringArray& labels, const juce::StringArray& texts, const juce::Array<int>& values,
                   const juce::Array<bool>& itemFlags) override
    {
        SetItems(labels, texts, values, itemFlags, -1);
    }
    void RefillItems(const juce::StringArray& labels, const juce::StringArray& texts, const juce::Array<int>& values,
                     const juce::Array<bool>& itemFlags) override;

    // The picked item, not the one still shown.
    ParamWireValue GetWireValue() override
    {
        return { ParamWireValue::Kind::Index, static_cast<float>(GetChosenId()) };
    }

    Listener* listener = nullptr;
    int pickerThreshold = 40;
    ListPicker::Options pickerOptions;

protected:
    void ShowDeviceValue(const ParamDeviceValue& received) override
    {
        SetSelectedId(static_cast<uint32_t>(received.index), false);
    }

private:
    void CloseList();

    ListPicker* picker = nullptr;
    bool pickerOpen = false;
};

// Gives a drop-down the record's bounds, panels, labels and modifier mark.
void StyleDropDown(DropDownCtrl& control, const DropDownKindProps& record);

// A drop-down of the record's look for the picker's own choices.
std::unique_ptr<DropDownCtrl> CreatePlainDropDownCtrl(const DropDownKindProps& record, app::UiPrompts& prompts);
// A parameter drop-down of the record's look; never null.
std::unique_ptr<KvDropDownCtrl> CreateDropDownCtrl(const DropDownKindProps& record, app::UiPrompts& prompts);
}
