#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace mainwindow
{
// What the bar does for a status code of the device model.
enum class BarStatusAction
{
    None,
    Disable,
    DeviceIdentified,
    DeviceNamed,
    InitializationDone,
    Enable,
    DefinitionsRead,
    PresetSaved,
    SnapshotReady,
    SysexExportReady,
    TemplateExportReady,
    ScenesRearranged,
    BundleExportReady
};

BarStatusAction StatusActionFor(juce::uint32 code);

// The connected device's line: its name, the model only where the name does not already say it, and the firmware
// ("Virtual Kestrel — Firmware 33.02", "Stage Rig (Kestrel) — Firmware 33.02", "Kestrel — Firmware 33.02").
juce::String ConnectedDeviceText(const juce::String& name, const juce::String& model, const juce::String& firmware);

// The scene index (0 to 7) a typed scene number means ("S3", "s3" and "3" are index 2); none when out of range.
std::optional<int> SceneFromEntry(const juce::String& text);

// The preset a typed number means, the display offset taken off; never below 0.
juce::uint32 PresetFromEntry(const juce::String& text, int displayOffset);

// The identity facts the preset range and layout follow.
struct BarDeviceFacts
{
    bool identified = false;
    bool infoKnown = false;
    int model = 0;
    int firmwareMajor = 0;
    int firmwareMinor = 0;
    int presetSlots = 0;
};

// The number of presets of the device; 0 while it is not identified.
int PresetCountFor(const BarDeviceFacts& facts);
// The unit with 1024 preset slots takes the wide layout and four-digit numbers.
bool IsWideUnit(const BarDeviceFacts& facts);
// "%03d" (or "%04d" on the wide unit) of the number plus the offset.
juce::String PresetNumberText(juce::uint32 number, int displayOffset, bool wide);
// "S01" to "S08"; empty for a negative scene.
juce::String SceneNumberText(int scene);
// The scene after (or before) current, wrapping over eight.
int NextScene(int current, bool up);

// How the CPU display shows a load.
struct CpuView
{
    juce::String text;
    float meterLevel = 0.0f;
    bool meterVisible = true;
    bool warningVisible = false;
    bool overloadVisible = false;
    bool infoVisible = false;
};

// With warnings on, a load of 85 percent or more shows the warning instead of the meter.
CpuView CpuViewFor(float percent, bool warnings);
bool IsCpuWarningFraction(float fraction);

// "Amp 1: (B) Brit 800" or "Amp 1: Not Used".
juce::String AmpInfoText(int ampNumber, bool present, juce::uint32 channel, const juce::String& type);

// The tempo in BPM that a tempo reply's value stands for: the value is a position in the tempo parameter's range
// from minimum to maximum; none for a value that is not a number.
std::optional<juce::uint32> TempoOfReplyValue(float value, float minimum, float maximum);

// Tap tempo: two taps less than 2 s apart give a tempo; the next tap starts a new pair. Taps less than
// 1 ms apart are ignored.
class TapTempo
{
public:
    std::optional<int> Tap(double nowMs);

private:
    bool m_firstSeen = false;
    double m_firstMs = 0.0;
};

// The tempo lamp: lit for at least 100 ms at each beat; always lit while no tempo is known.
class BeatLamp
{
public:
    // Whether the lamp is lit at nowMs for a beat period; changes only on a beat or after 100 ms.
    bool Update(juce::uint32 nowMs, juce::uint32 periodMs);
    bool IsLit() const { return m_lit; }

private:
    juce::uint32 m_lastFlashMs = 0;
    bool m_lit = false;
};

// The tool panels whose visibility picks the one highlighted tool button.
struct ToolPanelState
{
    bool quickBuild = false;
    bool perform = false;
    bool footControl = false;
    bool perPresetFc = false;
    bool sceneManager = false;
    bool setlists = false;
    int editorEffectId = 0;
};

// The skin name of the tool button to highlight; empty for none.
juce::String ActiveToolButton(const ToolPanelState& state);
}
