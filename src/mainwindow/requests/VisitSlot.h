#pragma once
#include <juce_core/juce_core.h>

namespace mainwindow::requests
{
// The panels the request processing visits, in the fixed order of their visits.
enum class VisitSlot
{
    ControlBar,
    Grid,
    BlockEditor,
    Tuner,
    ModifierDialog,
    SequencerDialog,
    QuickBuild,
    AmpInfoPopup,
    FcSwitchEditor,
    FcDevicesDlg,
    FcConfigDlg,
    FcCsMidiDlg,
    FcLayoutLinksDlg,
    PPSwitchEditor,
    PerformPanel,
    SceneManager,
    IrCaptureDlg,
    Manager,
    LevelingWindow,
    MetersWindow,
    BundleImportDlg,
    SongSetListDlg
};
constexpr int kVisitSlotCount = static_cast<int>(VisitSlot::SongSetListDlg) + 1;

// Whether the slot's replies are still collected while the device is not connected; the grid, quick-build,
// leveling, meters and bundle import visits have nothing to collect.
bool IsCollectedOffline(VisitSlot slot);
}
