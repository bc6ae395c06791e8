/*
 * Routes both kinds of value reply through ShowDeviceValue, which turns a controller's status
 * number into text before the frame shows it and passes other values on unchanged.
 */
#include "footctrl/dialogs/FcDevicesDlg.h"
#include "comm/wire/BlockTypeIds.h"
#include "footctrl/dialogs/ControllerStatusText.h"

namespace footctrl
{
FcDevicesDlg::FcDevicesDlg(const panels::FcDialogLinks& links) : panels::FcOverlayDialog(links, "FcDevicesDlg")
{
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& entry) { ShowDeviceValue(entry); });
    m_conversation.Replies().getInteger.Register(
        [this](const comm::ParamValueEntry& entry) { ShowDeviceValue(entry); });
}

// With the first status at 5594, the parameters 5594 to 5597 match, one for each position, and
// 5598 does not.
bool FcDevicesDlg::IsStatus(juce::uint16 effectId, juce::uint16 paramId)
{
    return effectId == kestrel::kEffectIdFootController && paramId >= kFirstStatusParam
           && paramId < kFirstStatusParam + 4;
}

bool FcDevicesDlg::ReadsValueOnly(const LUMEffectParam& control) const
{
    return IsStatus(control.effectId, control.paramId);
}

void FcDevicesDlg::ShowDeviceValue(const comm::ParamValueEntry& entry)
{
    if (!IsStatus(entry.effectId, entry.parameterId))
        return ShowValue(entry);
    // Works on a copy because the reply is const and only its text changes.
    auto status = entry;
    status.text = ControllerStatusText(static_cast<juce::uint32>(entry.integerValue));
    ShowValue(status);
}
}
