#pragma once
#include "footctrl/dialogs/FcOverlayDialog.h"

namespace footctrl
{
// The global foot-controller settings: the Global block's parameters that the Foot Controller layout's "Config"
// variant places for the connected firmware, built afresh on each opening.
class FcConfigDlg : public FcOverlayDialog
{
public:
    explicit FcConfigDlg(const FcDialogLinks& links) : FcOverlayDialog(links, "FcConfigDlg") {}

    void Open() { OpenWithVariant("Config"); }
};
}
