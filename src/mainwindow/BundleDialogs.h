#pragma once
#include "mainwindow/ContentDialogList.h"
#include "mainwindow/ContentLayers.h"
#include "mainwindow/ContentLinks.h"
#include "mainwindow/ContentVisits.h"
#include <memory>

class PickerWindow;
namespace bundleui
{
class PresetCabBundleExport;
class PresetCabBundleImport;
}

namespace mainwindow
{
namespace requests
{
class BundleImportVisit;
}

// The preset bundle dialogs over the whole content, built hidden with the first screen: the export dialog, shown
// once an export has read the preset, and the import dialog with its heartbeat visit, shown when the file-open
// command hands it a bundle.
class BundleDialogs
{
public:
    // content is where the export's warning shows.
    BundleDialogs(const ContentLinks& links, juce::Component& content);
    ~BundleDialogs();

    void Build(ContentLayers& layers, ContentDialogList& dialogs, ContentVisits& visits);
    // After the export operation: opens the export dialog on what it read, or says why there is nothing to show.
    void OpenExport();
    // Loads bundle into the import dialog and shows it; its drop-downs open in picker.
    void ShowImport(const bundle::BUNDLE_DATA& bundle, PickerWindow* picker);

    bundleui::PresetCabBundleExport* GetExport() const { return m_export.get(); }
    bundleui::PresetCabBundleImport* GetImport() const { return m_import.get(); }

private:
    void BuildExport();
    void BuildImport();

    const ContentLinks& m_links;
    juce::Component& m_content;
    std::unique_ptr<bundleui::PresetCabBundleExport> m_export;
    std::unique_ptr<bundleui::PresetCabBundleImport> m_import;
    std::unique_ptr<requests::BundleImportVisit> m_importVisit;
};
}
