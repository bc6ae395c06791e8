#pragma once
#include "bundle/BundleRecords.h"

namespace device
{
struct DeviceManagerLinks;
}
namespace mainwindow
{
struct WindowLinks;
}

namespace corvane
{
// Preset bundles as the editor connects them: the device model's workers of "Export Preset Bundle" and "Import
// Preset Bundle" keep each export in the record and write an import from it, and the main window's bundle export
// and import windows show the record. Outlives the device model and the main window it is connected to.
class PresetBundles
{
public:
    // Gives the device model its bundle workers, with the folders of the links' settings.
    void ConnectDevice(device::DeviceManagerLinks& links);
    // Gives the main window's bundle windows the record.
    void ConnectWindow(mainwindow::WindowLinks& links);

private:
    bundle::BUNDLE_DATA m_record;
};
}
