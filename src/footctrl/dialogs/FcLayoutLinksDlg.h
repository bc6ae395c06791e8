#pragma once
#include "panels/overlay/FcOverlayDialog.h"
#include "footctrl/dialogs/LayoutLinkParams.h"
#include <array>

namespace paramctrl
{
class KvDropDownCtrl;
}

namespace footctrl
{
// The layout links of one switch: for each of the four controllers, the layout and (from firmware 12.06) the view
// that the switch's tap and its hold move it to. Each choice is one device parameter, written at once and read
// with command 27 while the dialog shows. Built once from its skin section and only hidden when dismissed.
class FcLayoutLinksDlg : public panels::FcOverlayDialog
{
public:
    explicit FcLayoutLinksDlg(const panels::FcDialogLinks& links);
    ~FcLayoutLinksDlg() override;

    // Shows the links of switch 0 to 11 of layout 0 to 8, or of per-preset switch switchIndex for a negative
    // layout. Firmware without link views leaves the view choices disabled, showing "--".
    void Show(int layout, int switchIndex);

    paramctrl::KvDropDownCtrl* GetLink(LinkKind kind, int controller) const;
    int GetCaptionCount() const { return static_cast<int>(m_captions.size()); }

protected:
    void ReadDueValues(juce::uint32 nowMs) override;

private:
    // A link's pick goes out as its value, a step or reset as the control's request; the dialog's other controls
    // are not links and send nothing here.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void SendLinkChange(LUMEffectParam& widget, ParamChangeCode code, const ParamWireValue& value);
    // A read link's value on its drop-down.
    void ShowLink(const comm::ParamValueEntry& entry);
    void ReadSkinWidgets();
    // The drop-downs in the order tap layouts, hold layouts, tap views, hold views; missing ones left out.
    std::vector<paramctrl::KvDropDownCtrl*> DropDowns() const;

    std::vector<std::unique_ptr<LUMLabelComponent>> m_captions;
    std::array<std::array<std::unique_ptr<paramctrl::KvDropDownCtrl>, kLinkControllers>, kLinkKinds> m_choices;
};
}
