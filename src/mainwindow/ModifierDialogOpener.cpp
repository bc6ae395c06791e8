/*
 * Turns a modifier dialog and a device into one callback that panels can call without knowing
 * either.
 */
#include "mainwindow/ModifierDialogOpener.h"
#include "blockeditor/modifier/ModifierDialog.h"
#include "device/NexoDeviceManager.h"

namespace mainwindow
{
panelkit::ModifierEditorOpener ModifierDialogOpener(blockeditor::ModifierDialog* dialog,
                                                    const device::NexoDeviceManager* device)
{
    // Both pointers are captured raw and must outlive the opener; the model id is read at each
    // call.
    return [dialog, device](std::uint16_t effectId, std::uint16_t parameterId, const juce::String& title) {
        if (dialog != nullptr)
            dialog->Show(device != nullptr ? device->GetModelId() : 0, effectId, parameterId, title);
    };
}
}
