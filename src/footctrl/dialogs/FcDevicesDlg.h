#pragma once
#include "panels/overlay/FcOverlayDialog.h"

namespace footctrl
{
// The foot controllers at the device's four positions: each one's current and startup layout and view, the
// controller it mirrors and its status ("(not connected)" or its firmware), from the Foot Controller layout's
// "Devices" variant for the connected firmware; built afresh on each opening.
class FcDevicesDlg : public panels::FcOverlayDialog
{
public:
    static constexpr juce::uint16 kFirstStatusParam = 5594;

    explicit FcDevicesDlg(const panels::FcDialogLinks& links);

    void Open() { OpenWithVariant("Devices"); }

protected:
    bool ReadsValueOnly(const LUMEffectParam& control) const override;

private:
    // A status reply shows as its text; every other reply as the frame shows it.
    void ShowDeviceValue(const comm::ParamValueEntry& entry);
    static bool IsStatus(juce::uint16 effectId, juce::uint16 paramId);
};
}
