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
class FcLayoutLinksDlg : public panels::FcOverlayDialog, public juce::ChangeListener
{
public:
    explicit FcLayoutLinksDlg(const panels::FcDialogLinks& links);
    ~FcLayoutLinksDlg() override;

    // Shows the links of switch 0 to 11 of layout 0 to 8, or of per-preset switch switchIndex for a negative
    // layout. Firmware without link views leaves the view choices disabled, showing "--".
    void Show(int layout, int switchIndex);

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    paramctrl::KvDropDownCtrl* GetLink(LinkKind kind, int controller) const;
    int GetCaptionCount() const { return static_cast<int>(m_captions.size()); }

protected:
    void ReadDueValues(juce::uint32 nowMs) override;

private:
    // A read link's value on its drop-down.
    void ShowLink(const comm::ParamValueEntry& entry);
    void ReadSkinWidgets();
    // The drop-downs in the order tap layouts, hold layouts, tap views, hold views; missing ones left out.
    std::vector<paramctrl::KvDropDownCtrl*> DropDowns() const;

    std::vector<std::unique_ptr<LUMLabelComponent>> m_captions;
    std::array<std::array<std::unique_ptr<paramctrl::KvDropDownCtrl>, kLinkControllers>, kLinkKinds> m_choices;
};
}
