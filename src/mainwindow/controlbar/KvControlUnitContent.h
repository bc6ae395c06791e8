#pragma once
#include "mainwindow/controlbar/ControlUnitContent.h"
#include <optional>

namespace mainwindow
{
// The control bar of this device: follows the device model's preset status on every heartbeat, polls the
// amp types, the tempo and two global settings, flashes the tempo lamp, warns at 85 percent CPU and takes
// the wide layout with four-digit preset numbers on the unit with 1024 preset slots.
class KvControlUnitContent : public ControlUnitContent
{
public:
    // The settings' refresh period that paces the bar's status poll.
    static constexpr size_t kStatusPollPeriod = 7;

    explicit KvControlUnitContent(const ControlBarLinks& links);

    void Update() override;
    bool IsCpuWarning(float fraction) const override;
    void UpdateDeviceInfo() override;
    void ShowCpuInfo() override;
    void UpdatePresetNumberText() override;

    bool IsWideLayout() const { return m_wideLayout; }
    // True when anything would keep the tool buttons back (an open field editor).
    bool IsAnyFieldEditing() const;

    // Set by the content: whether a dialog of the main window is showing (no status poll meanwhile).
    std::function<bool()> isAnyDialogVisible;

private:
    // Takes the device model's preset status; true when it differs from the one held.
    bool TakePresetStatus();
    // The preset and scene fields show the preset held: they are written again when it, the numbering, the layout
    // or an open field editor changes.
    void ShowPresetFields(bool presetChanged);
    void UpdateTempoLamp();
    void UpdateButtonEnabling();
    void PollStatusValues();

    bool m_wideLayout = false;
    juce::uint32 m_lastPollMs = 0;
    struct FieldLook
    {
        int displayOffset = 0;
        bool wide = false;
        bool editing = false;
        bool operator==(const FieldLook& other) const
        {
            return displayOffset == other.displayOffset && wide == other.wide && editing == other.editing;
        }
    };
    std::optional<FieldLook> m_fieldLook;
};
}
