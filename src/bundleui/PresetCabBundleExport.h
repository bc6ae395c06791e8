#pragma once
#include "appui/PanelServices.h"
#include "bundle/BundleRecords.h"
#include "bundleui/ExportRows.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace app
{
class GlobalConfiguration;
}

namespace bundleui
{
struct ExportDialogLinks : appui::PanelServices
{
    // The device model's bundle record, filled by "Export Preset Bundle".
    const bundle::BUNDLE_DATA* record = nullptr;
    // The preset display offset and the folder files were last saved to.
    app::GlobalConfiguration* settings = nullptr;
};

// The export dialog: a veil over the main content with the exported preset, one tick box per IR slot and NAM
// Player channel of its blocks, and a summary of what Export writes. Built hidden once; Open fills it from the
// bundle record each time the export operation ends.
class PresetCabBundleExport : public juce::Component
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;

    explicit PresetCabBundleExport(const ExportDialogLinks& links);
    ~PresetCabBundleExport() override;

    // Takes a copy of the bundle record, fills every row and shows the dialog.
    void Open();
    void Close();
    // Leaves out the unticked items, asks for a file and writes the bundle; closes on success.
    void WriteBundleFile();

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

    // For tests and the summary: the rows in block order.
    struct Row
    {
        int effectId = 0;
        int channel = 0;
        int slot = 0;
        std::unique_ptr<juce::ToggleButton> box;
    };
    const std::vector<Row>& GetRows() const { return m_rows; }
    juce::String GetSummary() const { return m_summary.getText(); }
    juce::String GetPresetLine() const { return m_presetName.getText(); }
    const bundle::BUNDLE_DATA& GetBundle() const { return m_bundle; }
    juce::Button& GetExportButton() { return m_export; }
    juce::Button& GetCloseButton() { return m_close; }

private:
    void Build(bool withNam);
    void UpdateSummary();
    bool IsTicked(int effectId, int channel, int slot) const;

    ExportDialogLinks m_links;
    bundle::BUNDLE_DATA m_bundle;
    bool m_built = false;
    bool m_withNam = false;
    juce::Rectangle<int> m_panel { 0, 0, kWidth, kHeight };
    juce::Label m_heading, m_presetName, m_description, m_factory, m_summary, m_warning;
    juce::TextButton m_export { "Export" }, m_close { "Close" };
    std::vector<std::unique_ptr<juce::GroupComponent>> m_groups;
    std::vector<Row> m_rows;
};
}
