#pragma once
#include "panelkit/modifier/ModifierEditing.h"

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
// How the panels outside the block editor open the main window's modifier dialog (without one, nothing opens),
// shown for the device's model (0 without a device).
panelkit::ModifierEditorOpener ModifierDialogOpener(blockeditor::ModifierDialog* dialog,
                                                    const device::NexoDeviceManager* device);
}
