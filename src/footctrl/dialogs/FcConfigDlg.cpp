/*
 * Shows the dialog's frame, then adds one control for each entry that the page chosen from the
 * "Config" variant shows on the connected firmware.
 */
#include "footctrl/dialogs/FcConfigDlg.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "footctrl/dialogs/ConfigPageChoice.h"
#include "paramctrl/NexoControlManager.h"

namespace footctrl
{
void FcConfigDlg::Open()
{
    JUCE_ASSERT_MESSAGE_THREAD
    CloseDialog();
    CancelPending();
    // Without a device this keeps its default value, and the page and its entries are chosen with
    // that.
    effects::FirmwareVersion firmware;
    if (m_links.device != nullptr)
    {
        const auto& info = m_links.device->GetFirmware();
        firmware = effects::FirmwareVersion::FromDevice(info.major, info.minor);
        GetCodec().model = m_links.device->GetModelId();
    }
    ShowFrame();
    if (m_links.layouts != nullptr && m_links.controls != nullptr)
    {
        const auto* variant = effects::EffectLayoutManager::FindVariant(
            m_links.layouts->FindEffectLayout(kestrel::kBlockTypeFootController), "Config");
        // With no page chosen no control is added, and the frame stays up without any.
        if (const auto* page = ChooseSettingsPage(variant, firmware))
            for (const auto* entry : EntriesShown(*page, firmware))
                AddControl(m_links.controls->CreateParameterCtrl(kestrel::kEffectIdFootController, entry, nullptr, false));
    }
    NumberControls();
}
}
