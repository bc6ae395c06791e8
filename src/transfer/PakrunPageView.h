#pragma once
#include "transfer/DeviceModelEntry.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
class PakrunBackupRun;
class PakrunDialog;
class PakrunSettings;
class PakrunSkinWidgets;
class ToolTrace;
struct PakrunLinks;
struct PakrunState;

// Keeps the transfer window's widgets in step with its state at each tick: the page tabs and texts, the device and
// port dropdowns with their ticks, the connection line, the chosen file or folder, which buttons take a click, the
// progress line and bar, and the activity eyes that blink with the MIDI traffic. Message thread only.
class PakrunPageView
{
public:
    static constexpr juce::uint32 kBlinkMs = 50;

    PakrunPageView(const PakrunDialog& window, const PakrunLinks& links, PakrunState& state, PakrunSkinWidgets& widgets,
                   const PakrunBackupRun& backup, const PakrunSettings& settings, ToolTrace& trace,
                   const juce::Array<DeviceModelEntry>& models);

    void BlinkEyes();
    void RefreshWidgets(bool inputOpen, bool outputOpen);
    // Sets the progress bar's value too.
    void RefreshProgress();
    // The next send's first progress is announced again.
    void AnnounceNextProgress() { m_progressAnnounced = false; }

private:
    void RefreshConnectionLine(bool inputOpen, bool outputOpen);
    juce::uint32 NowMs() const;

    const PakrunDialog& m_window;
    const PakrunLinks& m_links;
    PakrunState& m_state;
    PakrunSkinWidgets& m_widgets;
    const PakrunBackupRun& m_backup;
    const PakrunSettings& m_settings;
    ToolTrace& m_trace;
    const juce::Array<DeviceModelEntry>& m_models;
    juce::uint32 m_eyesShownAt = 0, m_eyesHiddenAt = 0;
    bool m_progressAnnounced = false;
    int m_progressShowsPercent = -1;
};
}
