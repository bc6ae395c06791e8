#pragma once
#include "appui/PanelServices.h"
#include "bundle/BundleRecords.h"
#include "bundleui/ExportRows.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMCheckBox.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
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
// Player channel of its blocks, and a summary of what Export writes. Built hidden; each opening fills it from the
// bundle record, built first from the skin section that suits the device ("PresetCabBundleExportNAM" for a
// device with NAM models, else "PresetCabBundleExport"). A widget the skin lacks is left out.
class PresetCabBundleExport : public juce::Component, public skin::LUMResizableComponent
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
    void ApplyScale(bool applyTransform) override;

    // One tick box of a block's channel and IR slot (slot 0 for a NAM Player).
    struct Row
    {
        int effectId = 0;
        int channel = 0;
        int slot = 0;
        std::unique_ptr<LUMCheckBox> box;
        std::unique_ptr<LUMLabelComponent> channelLabel, slotLabel;
    };
    const std::vector<Row>& GetRows() const { return m_rows; }
    juce::String GetSection() const { return m_section; }
    juce::String GetSummary() const { return TextOf(m_exportInfo.get()); }
    juce::String GetPresetLine() const { return TextOf(m_presetName.get()); }
    juce::String GetCabsLine() const { return TextOf(m_cabsInfo.get()); }
    const bundle::BUNDLE_DATA& GetBundle() const { return m_bundle; }
    // The skin's buttons; null where the skin has none.
    juce::Button* GetExportButton() const { return m_export.get(); }
    juce::Button* GetCancelButton() const { return m_cancel.get(); }

private:
    void Build(const juce::String& section);
    void Clear();
    void BuildWidget(const juce::XmlElement& widget);
    void BuildBlocks(const juce::XmlElement& section);
    juce::String SummaryText() const;
    void UpdateSummary();
    bool IsTicked(int effectId, int channel, int slot) const;
    static juce::String TextOf(const juce::Label* label)
    {
        return label != nullptr ? label->getText() : juce::String();
    }

    ExportDialogLinks m_links;
    bundle::BUNDLE_DATA m_bundle;
    juce::String m_section;
    int m_titleBarHeight = 28;
    juce::Colour m_dialogColour { 0xFF444444 }, m_viewportColour { 0xFF2D2D2D };
    juce::Rectangle<int> m_dialog, m_viewport;
    controls::PanelProps m_footer;
    std::unique_ptr<LUMLabelComponent> m_title, m_heading, m_description, m_preset, m_presetName, m_cabs, m_cabsInfo,
        m_factory, m_exportInfo, m_warning;
    std::unique_ptr<LUMDrawableButton> m_close;
    std::unique_ptr<LUMPaintedButton> m_cancel, m_export;
    std::vector<std::unique_ptr<juce::GroupComponent>> m_groups;
    std::vector<Row> m_rows;
};
}
