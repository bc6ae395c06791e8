#pragma once
#include "mainwindow/requests/PollIntervals.h"

namespace comm
{
class MidiProcessing;
}
namespace device
{
class NexoDeviceManager;
}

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

// What one connected tick gives every visit.
struct VisitTick
{
    // Milliseconds from the window's clock, in unsigned 32-bit time, taken once for the tick.
    juce::uint32 nowMs = 0;
    PollIntervals intervals;
    device::NexoDeviceManager* device = nullptr; // may be null
    comm::MidiProcessing* engine = nullptr; // may be null
};

// What a panel does on each heartbeat. The panel registers it with the request processing in its slot when
// it is built and unregisters it before it goes. Message thread only.
class PanelVisit
{
public:
    virtual ~PanelVisit() = default;

    // Connected tick: polls the device values the panel shows by the shared poll rules, then lets the
    // panel's request mix-in process its replies.
    virtual void VisitConnected(const VisitTick& tick) = 0;
    // Tick without the device: only the replies (or their failures) are processed.
    virtual void CollectReplies() = 0;
};
}
