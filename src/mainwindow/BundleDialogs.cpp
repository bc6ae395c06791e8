/*
 * Creates the export and import dialogs, places them in their layers and registers them for
 * closing, then opens each on request. Build has to run first: until then OpenExport and
 * ShowImport return without doing anything. The layers, the dialog list and the visits receive
 * plain pointers, while this object keeps ownership, so they must not use those entries after it
 * is gone.
 */
#include "mainwindow/BundleDialogs.h"
#include "app/KvGlobalConfiguration.h"
#include "bundle/BundleRecords.h"
#include "bundleui/PresetCabBundleExport.h"
#include "bundleui/PresetCabBundleImport.h"
#include "device/NexoDeviceManager.h"
#include "mainwindow/requests/BundleImportVisit.h"

namespace mainwindow
{
// Both arguments are kept by reference and must outlive this object.
BundleDialogs::BundleDialogs(const ContentLinks& links, juce::Component& content) : m_links(links), m_content(content)
{
}

// Defined here because the header only forward-declares the dialog types, and deleting them needs
// their full definitions.
BundleDialogs::~BundleDialogs() = default;

void BundleDialogs::Build(ContentLayers& layers, ContentDialogList& dialogs, ContentVisits& visits)
{
    BuildExport();
    BuildImport();
    layers.Add(*m_export, ContentLayer::BundleExportDlg, false);
    layers.Add(*m_import, ContentLayer::BundleImportDlg, false);
    auto* bundleImport = m_import.get();
    // Returning true tells CloseAll that the dialog did not refuse to close.
    dialogs.AddDialog(bundleImport, DialogTurn::BundleImportDlg, [bundleImport] {
        bundleImport->Close();
        return true;
    });
    auto* bundleExport = m_export.get();
    dialogs.AddDialog(bundleExport, DialogTurn::BundleExportDlg, [bundleExport] {
        bundleExport->Close();
        return true;
    });
    visits.Add(requests::VisitSlot::BundleImportDlg, m_importVisit.get());
}

void BundleDialogs::BuildExport()
{
    bundleui::ExportDialogLinks links;
    // Copies just the shared services part of the content's links; the dialog's own extra fields
    // are set one by one below.
    static_cast<appui::PanelServices&>(links) = m_links;
    links.record = m_links.bundleRecord;
    links.settings = m_links.settings;
    m_export = std::make_unique<bundleui::PresetCabBundleExport>(links);
}

void BundleDialogs::BuildImport()
{
    bundleui::ImportDialogLinks links;
    static_cast<appui::PanelServices&>(links) = m_links;
    links.record = m_links.bundleRecord;
    links.settings = m_links.settings;
    m_import = std::make_unique<bundleui::PresetCabBundleImport>(links);
    // The visit is built on the dialog, so the dialog comes first; as the later member, the visit
    // is also destroyed first.
    m_importVisit = std::make_unique<requests::BundleImportVisit>(*m_import);
}

void BundleDialogs::OpenExport()
{
    if (m_links.device == nullptr || m_export == nullptr)
        return;
    // A refused or stopped export has already said so; its record may still hold an earlier bundle.
    const auto& op = m_links.device->Operations().Get(device::OP_EXPORT_PRESET_BUNDLE);
    if (op.m_result != app::kStateMachineCompleted)
        return;
    // The operation can complete with nothing read, so the record is checked as well before the
    // dialog opens.
    if (m_links.bundleRecord == nullptr || m_links.bundleRecord->data.isEmpty())
    {
        if (m_links.prompts != nullptr)
            m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                                         "Unable to export the preset bundle.\nThe current preset could not be "
                                         "read from the device.",
                                         &m_content);
        return;
    }
    m_export->Open();
}

void BundleDialogs::ShowImport(const bundle::BUNDLE_DATA& bundle, PickerWindow* picker)
{
    if (m_import == nullptr)
        return;
    // The picker is handed over first, so it is in place when SetBundle brings the dialog up.
    m_import->SetPicker(picker);
    m_import->SetBundle(&bundle);
}
}
