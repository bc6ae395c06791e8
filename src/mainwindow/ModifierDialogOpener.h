#pragma once
#include "panelkit/modifier/ModifierEditing.h"
#include <memory>

namespace blockeditor
{
class ModifierDialog;
}
namespace device
{
class NexoDeviceManager;
}

namespace mainwindow
{
// How the panels outside the block editor open the main window's modifier dialog: dialog holds it (empty until
// it is built, then nothing opens), shown for the device's model (0 without a device).
panelkit::ModifierEditorOpener ModifierDialogOpener(const std::unique_ptr<blockeditor::ModifierDialog>& dialog,
                                                    const device::NexoDeviceManager* device);
}
