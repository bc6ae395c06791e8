#pragma once
#include "appui/PanelServices.h"
#include "bundleui/BundleModel.h"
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
// hidden once; SetBundle loads a bundle and shows it. Message thread only.
class PresetCabBundleImport : public juce::Component, public juce::ChangeListener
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
    // The device model's ends of "Refresh NAM Models" and "Import Preset Bundle".
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    BundleModel& GetModel() { return m_model; }
    juce::TableListBox& GetTable() { return m_table; }
    juce::String GetItemCountText() const { return m_itemCount.getText(); }
    juce::String GetSelectedCountText() const { return m_itemsSelected.getText(); }
    juce::String GetDescription() const { return m_description.getText(); }
    juce::Button& GetImportButton() { return m_import; }
    juce::Button& GetAutoPickButton() { return m_autoPick; }
    juce::Button& GetUseCurrentButton() { return m_useCurrent; }
    juce::Button& GetCancelButton() { return m_cancel; }

private:
    void Build();
    void Listen(bool on);
    void FinishImport();
    void ShowSelectionCount();
    app::UiPrompts& Prompts() const;

    ImportDialogLinks m_links;
    BundleModel m_model;
    bool m_listening = false;
    juce::uint32 m_lastCountUpdateMs = 0;
    juce::Rectangle<int> m_panel, m_content;
    juce::Label m_title, m_description, m_itemCount, m_itemsSelected, m_importHelp;
    juce::TableListBox m_table;
    juce::TextButton m_close { "X" }, m_autoPick { "Auto Pick" }, m_useCurrent { "Use Current" }, m_cancel { "Cancel" },
        m_import { "Import" };
};
}
