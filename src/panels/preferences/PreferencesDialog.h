#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "panels/preferences/PreferencesCategory.h"
#include "panels/preferences/PreferencesLinks.h"
#include <array>
#include <optional>
#include <vector>

namespace panels::preferences
{
class PrefsGeneralContent;
class PrefsCacheContent;

// The preferences overlay: darkens the main window's content and shows a card with a list of categories and
// the page of the selected one. Built hidden with the content; its widgets and pages are made from the skin on
// the first opening and kept. It follows the device model's operations (pages disabled while the device is
// identified, initialised or read again) and tells its listeners, through its change message, which control
// setting the General page has just changed.
class PreferencesDialog : public juce::Component,
                          public juce::ChangeListener,
                          public juce::ChangeBroadcaster,
                          public juce::Button::Listener,
                          public skin::LUMResizableComponent,
                          private ParamWidgetListener
{
public:
    static constexpr int kCategoryCount = 5;
    // The codes of the control setting changed last (GetLockedState).
    enum ChangedSetting
    {
        NothingChanged = 0,
        KnobModeChanged = 1,
        RingBrightnessChanged = 2,
        MouseWheelChanged = 3
    };

    explicit PreferencesDialog(const PreferencesLinks& links);
    ~PreferencesDialog() override;

    // Builds the frame and the pages of the categories whose skin sections exist; once.
    void InitializeSkinComponents();
    bool IsBuilt() const { return m_built; }
    // Shows the page of the category with that list index; out of range does nothing.
    void SelectCategory(int index);
    // The list index of the selected category, or -1.
    int GetSelectedCategory() const;

    // The "Preferences..." steps after the other dialogs closed: built and category 0 selected on first use,
    // every page refreshed, the port marks shown, the Refresh page enabled only with both ports open, then
    // shown with the keyboard focus.
    void Open();
    // Hides the dialog; nothing is saved or undone (every choice was stored when made).
    void Close();

    void EnableAllCategories();
    // Stores the changed-setting code and tells the listeners (asynchronously); both on the message thread.
    void SetLockedState(int code);
    int GetLockedState() const;

    // What a status word of the device model does to the categories.
    void HandleDeviceStatus(juce::uint32 status);
    // The General page's port marks follow the ports; the Refresh page is enabled when both ports have
    // opened and disabled when one has closed (the device's operations switch it in between).
    void FollowConnection();

    int GetCategoryCount() const { return static_cast<int>(m_items.size()); }
    // The list label and the page of the category with that list index; null when out of range.
    LUMLabelComponent* GetCategoryLabel(int index) const;
    PreferencesCategory* GetPage(int index) const;
    PrefsGeneralContent* GetGeneralPage() const { return m_generalPage.get(); }
    PrefsCacheContent* GetRefreshPage() const { return m_refreshPage; }
    LUMDrawableButton* GetCloseButton() const { return m_closeButton.get(); }

    void mouseDown(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void resized() override {}
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void buttonClicked(juce::Button* button) override;
    void ApplyScale(bool apply) override;

    // The card, the card below its title band and the place of every page, in unscaled skin pixels.
    static juce::Rectangle<int> CardBounds() { return { 211, 220, 858, 492 }; }
    static juce::Rectangle<int> BodyBounds() { return { 211, 256, 858, 456 }; }
    static juce::Rectangle<int> PageBounds() { return { 387, 294, 676, 412 }; }

protected:
    // Makes the General page; null when it cannot be made.
    virtual std::unique_ptr<PrefsGeneralContent> CreateGeneralPage(const juce::String& name);
    // A list label for the category name in its fixed row; null without a skin.
    std::unique_ptr<LUMLabelComponent> CreateCategoryLabel(const juce::String& name, int row);
    // Appends a category; nothing unless both are given.
    void AddCategory(LUMLabelComponent* label, PreferencesCategory* page);

    PreferencesLinks m_links;

private:
    // A click on a category's label shows that category.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&) override { SelectCategoryOf(widget); }
    void ParamActed(LUMEffectParam& widget, ParamChangeCode, uint32_t) override { SelectCategoryOf(widget); }
    void SelectCategoryOf(const LUMEffectParam& label);
    struct CategoryItem
    {
        LUMLabelComponent* label;
        PreferencesCategory* page;
    };

    void BuildFrame(const juce::XmlElement& section);

    // The dimmed window behind the card, the card's title band and its body, from the skin.
    juce::Colour m_overlayColour { 0x00000000 };
    juce::Colour m_titleBandColour { 0x00000000 };
    juce::Colour m_bodyColour { 0x00000000 };
    void BuildCategory(int index);
    std::unique_ptr<PreferencesCategory> CreatePage(int index, const juce::String& name);
    void SetCategoriesEnabled(bool enabled);

    bool m_built = false;
    std::optional<bool> m_portsOpen;
    int m_changedSetting = NothingChanged;
    std::vector<CategoryItem> m_items;
    controls::PanelProps m_categoryPanel;
    bool m_hasCategoryPanel = false;
    controls::LabelProps m_labelTemplate;
    controls::SlotPanelProps m_closeSlot;
    bool m_hasCloseSlot = false;
    std::unique_ptr<LUMDrawableButton> m_closeButton;
    std::unique_ptr<LUMLabelComponent> m_title;
    std::unique_ptr<LUMLabelComponent> m_description;
    std::array<std::unique_ptr<LUMLabelComponent>, kCategoryCount> m_labels;
    std::unique_ptr<PrefsGeneralContent> m_generalPage;
    std::array<std::unique_ptr<PreferencesCategory>, kCategoryCount> m_otherPages; // index 0 unused
    PrefsCacheContent* m_refreshPage = nullptr;
};
}
