#pragma once
#include "panels/overlay/FcOverlayDialog.h"

namespace footctrl
{
// The global foot-controller settings: the Global block's parameters that the Foot Controller layout's "Config"
// variant places for the connected firmware, built afresh on each opening.
class FcConfigDlg : public panels::FcOverlayDialog
{
public:
    explicit FcConfigDlg(const panels::FcDialogLinks& links) : panels::FcOverlayDialog(links, "FcConfigDlg") {}

    void Open() { OpenWithVariant("Config"); }
};
}
