#pragma once
#include "appui/PanelServices.h"
#include "bundleui/BundleModel.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "paramctrl/records/CabPickerBadges.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace bundleui
{
struct ImportDialogLinks : appui::PanelServices
{
    // The device model's bundle record: Import copies the chosen bundle into it for "Import Preset Bundle".
    bundle::BUNDLE_DATA* record = nullptr;
    // The preset display offset.
    const app::GlobalConfiguration* settings = nullptr;
};

// The import dialog: a veil over the main content with the bundle's preset, IRs and NAM models, where each
// goes and what that place holds now. Destinations come from the table's picker, Auto Pick (the first empty
// places) or Use Current (the places the bundle names); Import hands the bundle to the device model. Built
// hidden once from the skin section "PresetCabBundleImport" (a widget the skin lacks is left out); SetBundle loads a
// bundle and shows it. Message thread only.
class PresetCabBundleImport : public juce::Component, public skin::LUMResizableComponent, public juce::ChangeListener
{
public:
    using BundleModel = bundleui::BundleModel;
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;

    explicit PresetCabBundleImport(const ImportDialogLinks& links);
    ~PresetCabBundleImport() override;

    // The shared picker the table's PICK cells open; null leaves them closed.
    void SetPicker(PickerWindow* picker) { m_model.picker = picker; }
    // Takes a copy of the bundle (null: an empty one), fits it to the device, builds the rows and shows the
    // dialog with nothing picked.
    void SetBundle(const bundle::BUNDLE_DATA* source);
    void Close();
    void AutoPick();
    // Asks first; then every row is picked where the bundle places it.
    void ConfirmUseCurrent();
    // Warns when rows are not picked, then starts "Import Preset Bundle" with the chosen destinations.
    void BeginImport();
    // The heartbeat's step while shown: the count of picked rows and the Import button's state, at most once per
    // interval; an interval of 0 (polling paused) updates nothing.
    void UpdateSelectionCount(juce::uint32 nowMs, juce::uint32 intervalMs);

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void ApplyScale(bool applyTransform) override;
    // The device model's ends of "Refresh NAM Models" and "Import Preset Bundle".
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    BundleModel& GetModel() { return m_model; }
    juce::TableListBox& GetTable() { return m_table; }
    juce::String GetItemCountText() const { return TextOf(m_itemCount.get()); }
    juce::String GetSelectedCountText() const { return TextOf(m_itemsSelected.get()); }
    juce::String GetDescription() const { return TextOf(m_description.get()); }
    // The skin's widgets; null where the skin has none.
    juce::Button* GetImportButton() const { return m_import.get(); }
    juce::Button* GetAutoPickButton() const { return m_autoPick.get(); }
    juce::Button* GetUseCurrentButton() const { return m_useCurrent.get(); }
    juce::Button* GetCancelButton() const { return m_cancel.get(); }
    juce::Button* GetCloseButton() const { return m_close.get(); }

private:
    void Build();
    void BuildWidget(const juce::XmlElement& widget);
    void ReadTableLook(const juce::XmlElement& widget);
    static juce::String TextOf(const juce::Label* label)
    {
        return label != nullptr ? label->getText() : juce::String();
    }
    void Listen(bool on);
    void FinishImport();
    // After an import the dialog, hidden, still follows the device until its preset names are read again.
    void AwaitPresetNames(bool on);
    void AnnounceImportedPreset();
    void ShowSelectionCount();
    app::UiPrompts& Prompts() const;

    ImportDialogLinks m_links;
    paramctrl::CabPickerSettings m_cabIcons;
    BundleModel m_model;
    bool m_listening = false;
    bool m_presetNamesAwaited = false; // after an import, until the device's preset names are read again
    juce::uint32 m_lastCountUpdateMs = 0;
    juce::Rectangle<int> m_panel, m_content;
    juce::String m_descriptionText, m_descriptionNam;
    std::unique_ptr<LUMLabelComponent> m_title, m_description, m_itemCount, m_itemsSelected, m_importHelp;
    juce::TableListBox m_table;
    std::unique_ptr<LUMDrawableButton> m_close;
    std::unique_ptr<LUMPaintedButton> m_autoPick, m_useCurrent, m_cancel, m_import;
};
}
