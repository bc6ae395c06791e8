/*
 * Hands the same bundle record to the device model's worker factory and to the main window's
 * links, so both sides work on one record.
 */
#include "corvane/PresetBundles.h"
#include "bundle/PresetCabBundleThread.h"
#include "device/NexoDeviceManager.h"
#include "mainwindow/MainAppWindow.h"

namespace corvane
{
void PresetBundles::ConnectDevice(device::DeviceManagerLinks& links)
{
    links.bundleWorkers = bundle::MakeBundleWorkerFactory(m_record, links.configuration);
}

void PresetBundles::ConnectWindow(mainwindow::WindowLinks& links)
{
    links.bundleRecord = &m_record;
}
}
