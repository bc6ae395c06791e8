#pragma once
#include "app/UiPrompts.h"
#include "controls/LUMLabelComponent.h"
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"
#include "controls/ParamBinding.h"
#include "controls/parts/WidgetText.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>

// One entry of a drop-down.
struct DropDownItem
{
    juce::String shortText;
    juce::String text; // shown in the pop-up menu
    bool flag = false;
    int id = 0;
    bool extraFlag = false; // kept for subclasses
    int extraNumber = 0;
    std::unique_ptr<juce::Drawable> icon;
};

// The choice control: a skin panel with a caption label and a value label that opens a pop-up of its items
// (list mode) or an in-place number editor (numeric mode). The user's choice is posted, never shown:
// the owner confirms it with SetSelectedId. The pop-up opens through the prompts given, which outlive the drop-down.
class LUMPaintedDropDown : public juce::Component,
                           public juce::Label::Listener,
                           public juce::SettableTooltipClient,
                           public juce::Timer,
                           public LUMEffectParam_Impl,
                           public skin::LUMResizableComponent,
                           public WidgetText
{
public:
    explicit LUMPaintedDropDown(app::UiPrompts& prompts);
    ~LUMPaintedDropDown() override;

    void SetCaptionLabel(const controls::LabelProps& props);
    void SetValueLabel(const controls::LabelProps& props);
    LUMLabelComponent* GetValueLabel() const { return valueLabel.get(); }
    LUMLabelComponent* GetCaptionLabel() const { return captionLabel.get(); }

    void SetItems(const juce::StringArray& shortTexts, const juce::StringArray& texts, const juce::Array<int>& ids,
                  const juce::Array<bool>& flags, int selectIndex);
    void AddItemList(const juce::StringArray& texts, int selectIndex);
    void AddItemIfAbsent(const juce::String& shortText, const juce::String& text, int id);
    void ClearItems(juce::OwnedArray<DropDownItem>* list = nullptr);
    const juce::OwnedArray<DropDownItem>& GetItems() const { return items; }

    bool SetSelectedId(uint32_t id, bool notify);
    bool SetSelectedItemIndex(int index, bool notify);
    int SetText(const juce::String& text);
    void ShowText(const juce::String& text) override;
    int GetChosenId() const;
    int GetSelectedIndex() const { return selectedIndex; }
    int GetChosenIndex() const { return chosenIndex; }
    // The user's choice made outside the pop-up (a picker, say); posted by the caller.
    void SetChosenIndex(int index) { chosenIndex = index; }

    virtual void showPopup();
    void setTooltip(const juce::String& text) override;

    uint16_t GetRawValue() override;
    float GetNumericValue() override;
    void SetValue(uint16_t value, uint16_t position, const juce::String& text) override;
    void GetChoiceText(juce::String& out) override;
    juce::Component* GetMouseTarget() override { return captionLabel.get(); }
    void UpdateNameLabel() override;
    // Both called on the message thread.
    void labelTextChanged(juce::Label* label) override;
    void timerCallback() override;
    void ApplyScale(bool apply) override;

    void mouseDown(const juce::MouseEvent& e) override;
    void enablementChanged() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void resized() override {}
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    int numericMode = 0;
    bool showShortText = false;
    bool prefixShortText = false;
    bool synchronousPost = false;
    bool showTextEnabled = true;
    int numericValue = -1;
    juce::String numericText;
    controls::PanelProps panel, disabledPanel;

private:
    void Post(uint32_t code) { PostChangeOf(code, 0, synchronousPost); }
    void OpenChoice();
    std::unique_ptr<LUMLabelComponent> MakeLabel(const controls::LabelProps& props);

    app::UiPrompts& m_prompts;
    juce::OwnedArray<DropDownItem> items;
    int selectedIndex = -1;
    int chosenIndex = -1;
    std::unique_ptr<LUMLabelComponent> captionLabel, valueLabel;
};
