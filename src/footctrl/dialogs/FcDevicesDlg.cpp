#include "footctrl/dialogs/FcDevicesDlg.h"
#include "comm/wire/BlockTypeIds.h"
#include "footctrl/dialogs/ControllerStatusText.h"

namespace footctrl
{
bool FcDevicesDlg::IsStatus(juce::uint16 effectId, juce::uint16 paramId)
{
    return effectId == kestrel::kEffectIdFootController && paramId >= kFirstStatusParam
           && paramId < kFirstStatusParam + 4;
}

bool FcDevicesDlg::ReadsValueOnly(const LUMEffectParam& control) const
{
    return IsStatus(control.effectId, control.paramId);
}

void FcDevicesDlg::OnParamValue(const comm::ParamValueEntry& entry)
{
    if (!IsStatus(entry.effectId, entry.parameterId))
        return panels::FcOverlayDialog::OnParamValue(entry);
    auto status = entry;
    status.text = ControllerStatusText(static_cast<juce::uint32>(entry.integerValue));
    panels::FcOverlayDialog::OnParamValue(status);
}
}
