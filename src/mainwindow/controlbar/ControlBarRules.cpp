/*
 * Holds the bar's decisions as plain functions of their arguments, apart from any widget: what a
 * status code asks for, how typed text becomes a scene or preset, and what texts and lamps show.
 * Bad input is mostly met by a limit, a default or an empty result. Only TapTempo and BeatLamp
 * keep state between calls, and both get the time from their caller, so their results depend on
 * nothing but the calls made.
 */
#include "mainwindow/controlbar/ControlBarRules.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/OperationStatusCodes.h"
#include "comm/wire/SysExFunction.h"
#include <cmath>

namespace mainwindow
{
// Begin codes share Disable. End codes that call for nothing further share Enable, and the others
// have an action of their own. A code without a case gives None.
BarStatusAction StatusActionFor(juce::uint32 code)
{
    switch (code)
    {
        case app::kStatusQueryDeviceVersionBegin:
        case app::kStatusInitializationBegin:
        case app::kStatusLibraryLoadBegin:
        case app::kStatusQueryAllParamDefinitionsBegin:
        case app::kStatusRefreshPresetNamesBegin:
        case app::kStatusRefreshCabNamesBegin:
        case app::kStatusSavePresetBegin:
        case app::kStatusFileSnapshotBegin:
        case app::kStatusFileExportSysexBegin:
        case app::kStatusGetPresetDataBegin:
        case app::kStatusFileExportTemplatesBegin:
        case app::kStatusPastePresetBegin:
        case app::kStatusImportPresetBundleBegin:
        case app::kStatusExportPresetBundleBegin:
        case app::kStatusChangeSceneBegin:
        case app::kStatusSwapScenesBegin:
        case app::kStatusSetChannelBegin:
        case app::kStatusBatchSetParameterBegin: return BarStatusAction::Disable;
        case app::kStatusQueryDeviceVersionEnd: return BarStatusAction::DeviceIdentified;
        case app::kStatusQueryDeviceNameEnd: return BarStatusAction::DeviceNamed;
        case app::kStatusInitializationEnd: return BarStatusAction::InitializationDone;
        case app::kStatusLibraryLoadEnd:
        case app::kStatusRefreshPresetNamesEnd:
        case app::kStatusRefreshCabNamesEnd:
        case app::kStatusGetPresetDataEnd:
        case app::kStatusImportPresetBundleEnd:
        case app::kStatusChangeSceneEnd:
        case app::kStatusSetChannelEnd:
        case app::kStatusBatchSetParameterEnd:
        // A failed or cancelled operation ends with this code instead of its own end code.
        case app::kStatusOperationEnded: return BarStatusAction::Enable;
        case app::kStatusQueryAllParamDefinitionsEnd: return BarStatusAction::DefinitionsRead;
        case app::kStatusSavePresetEnd: return BarStatusAction::PresetSaved;
        case app::kStatusFileSnapshotEnd: return BarStatusAction::SnapshotReady;
        case app::kStatusFileExportSysexEnd: return BarStatusAction::SysexExportReady;
        case app::kStatusFileExportTemplatesEnd: return BarStatusAction::TemplateExportReady;
        case app::kStatusPastePresetEnd:
        case app::kStatusSwapScenesEnd: return BarStatusAction::ScenesRearranged;
        case app::kStatusExportPresetBundleEnd: return BarStatusAction::BundleExportReady;
        default: return BarStatusAction::None;
    }
}

// Everything but digits is dropped before the number is read: "S3" becomes 3 and gives index 2,
// "S08" gives 7, and "S12" gives 11, which is out of range. More than three digits are refused
// before conversion.
std::optional<int> SceneFromEntry(const juce::String& text)
{
    const auto digits = text.trim().retainCharacters("0123456789");
    if (digits.isEmpty() || digits.length() > 3)
        return std::nullopt;
    const int scene = digits.getIntValue() - 1;
    if (scene < 0 || scene > 7)
        return std::nullopt;
    return scene;
}

// With an offset of 1, "12" gives 11. Text without a leading number reads as 0, which becomes -1
// and is raised to 0; without that limit the unsigned cast would wrap to a huge preset number. The
// upper end is not checked here.
juce::uint32 PresetFromEntry(const juce::String& text, int displayOffset)
{
    const int number = text.trim().getIntValue() - displayOffset;
    return static_cast<juce::uint32>(juce::jmax(0, number));
}

int PresetCountFor(const BarDeviceFacts& facts)
{
    if (!facts.identified)
        return 0;
    switch (facts.model)
    {
        case 3: return 384;
        case 5:
        case 10: return 128;
        case 6:
        case 7:
            // The minor number counts only when the major is 15: 15.3 gives 512, while 15.4 and
            // 16.0 give 768.
            return (facts.firmwareMajor > 15 || (facts.firmwareMajor == 15 && facts.firmwareMinor >= 4)) ? 768 : 512;
        case 8:
        case 17:
        case 18: return 512;
        // A reported slot count wins here; 512 stands in while it is 0.
        case 16: return facts.presetSlots != 0 ? facts.presetSlots : 512;
        default: return facts.presetSlots;
    }
}

// All the facts must hold together, so the layout is not wide before the device is identified and
// its info is known.
bool IsWideUnit(const BarDeviceFacts& facts)
{
    return facts.identified && facts.infoKnown && facts.model == comm::MODEL_KESTREL && facts.presetSlots == 1024;
}

// Padding only adds zeros and never cuts: number 7 with offset 1 gives "008", or "0008" when wide,
// and 1023 still gives "1024" in the narrow form.
juce::String PresetNumberText(juce::uint32 number, int displayOffset, bool wide)
{
    const auto shown = static_cast<int>(number) + displayOffset;
    return juce::String(shown).paddedLeft('0', wide ? 4 : 3);
}

juce::String SceneNumberText(int scene)
{
    if (scene < 0)
        return {};
    return "S" + juce::String(scene + 1).paddedLeft('0', 2);
}

// The comparisons also catch a scene of -1, which goes to 0 upwards and to 7 downwards.
int NextScene(int current, bool up)
{
    if (up)
        return current >= 7 ? 0 : current + 1;
    return current <= 0 ? 7 : current - 1;
}

// The limit itself counts as a warning. NaN compares false and so never warns.
bool IsCpuWarningFraction(float fraction)
{
    return fraction >= 0.85f;
}

// The text shows the load unlimited while the meter stops at full: 120 gives "CPU 120.0%" and a
// level of 1. NaN shows as 0.0 with an empty meter. The meter and the warning are never visible
// together.
CpuView CpuViewFor(float percent, bool warnings)
{
    CpuView view;
    const float fraction = percent / 100.0f;
    const bool warning = warnings && IsCpuWarningFraction(fraction);
    view.text = "CPU " + juce::String(std::isnan(percent) ? 0.0f : percent, 1) + "%";
    view.meterVisible = !warning;
    view.warningVisible = warning;
    view.infoVisible = warning;
    view.meterLevel = std::isnan(fraction) ? 0.0f : juce::jlimit(0.0f, 1.0f, fraction);
    return view;
}

juce::String AmpInfoText(int ampNumber, bool present, juce::uint32 channel, const juce::String& type)
{
    juce::String text = "Amp " + juce::String(ampNumber) + ": ";
    if (!present)
        return text + "Not Used";
    // Channels count from 0, so channel 1 gives 'A' + 1, which is "B".
    text << "(" << juce::String::charToString(static_cast<juce::juce_wchar>('A' + channel)) << ") " << type;
    return text;
}

// Over a range of 24 to 250, a value of 0.5 gives 24 + 226 * 0.5 = 137. Values outside 0 to 1
// count as the nearer end, and the result is kept within 0 to 65535. An infinite argument gives
// none, just as NaN does.
std::optional<juce::uint32> TempoOfReplyValue(float value, float minimum, float maximum)
{
    if (!std::isfinite(value) || !std::isfinite(minimum) || !std::isfinite(maximum))
        return std::nullopt;
    const auto tempo = std::lround(static_cast<double>(minimum)
                                   + (static_cast<double>(maximum) - minimum) * juce::jlimit(0.0f, 1.0f, value));
    return static_cast<juce::uint32>(juce::jlimit(0L, 65535L, tempo));
}

// Taps at 1000 and 1500 ms give 60000 / 500 = 120 and end the pair, so a third tap at 2000 returns
// none and starts the next. Accepted intervals give 30 to 60000.
std::optional<int> TapTempo::Tap(double nowMs)
{
    if (m_firstSeen)
    {
        const double interval = nowMs - m_firstMs;
        // The first tap is kept, so a bounce neither ends nor restarts the pair, and the division
        // below never sees an interval near 0.
        if (interval >= 0.0 && interval < 1.0)
            return std::nullopt;
        if (interval >= 1.0 && interval < 2000.0)
        {
            m_firstSeen = false;
            const auto tempo = std::lround(60000.0 / interval);
            return static_cast<int>(juce::jlimit(0L, 65535L, tempo));
        }
    }
    // Reached without a pending tap, after a gap of 2 s or more, or when the time runs backwards:
    // this tap becomes the first of a pair.
    m_firstSeen = true;
    m_firstMs = nowMs;
    return std::nullopt;
}

// With a period of 500, a beat at 1000 lights the lamp, an update at 1100 clears it and one at
// 1500 lights it again. A period of 0 meets the first test on every call, so the lamp stays lit.
bool BeatLamp::Update(juce::uint32 nowMs, juce::uint32 periodMs)
{
    // Unsigned subtraction stays right when the millisecond counter wraps past its 32-bit end.
    const auto elapsed = nowMs - m_lastFlashMs;
    if (elapsed >= periodMs)
    {
        m_lit = true;
        // The next beat counts from this update, not from the ideal beat time, so a late update
        // shifts the ones after it.
        m_lastFlashMs = nowMs;
    }
    else if (elapsed >= 100)
    {
        m_lit = false;
    }
    return m_lit;
}

juce::String ConnectedDeviceText(const juce::String& name, const juce::String& model, const juce::String& firmware)
{
    juce::String text;
    if (name.isEmpty() || name.containsIgnoreCase(model))
        text = name.isEmpty() ? model : name;
    else
        text << name << " (" << model << ")";
    // The dash is not ASCII, so its bytes must go through fromUTF8.
    return text + juce::String::fromUTF8(" \xe2\x80\x94 Firmware ") + firmware;
}

// The order of the tests is the priority: with quickBuild and setlists both set, "btnQuickBuild"
// wins. The editor's effect counts only when no panel flag is set.
juce::String ActiveToolButton(const ToolPanelState& state)
{
    if (state.quickBuild)
        return "btnQuickBuild";
    if (state.perform)
        return "btnPerform";
    if (state.footControl)
        return "btnFootControl";
    if (state.perPresetFc)
        return "btnPerPresetFc";
    if (state.sceneManager)
        return "btnSceneManager";
    if (state.setlists)
        return "btnSetlists";
    switch (state.editorEffectId)
    {
        case kestrel::kEffectIdControllers: return "btnControllers";
        case kestrel::kEffectIdGlobal: return "btnSetup";
        case kestrel::kEffectIdPerformance: return "btnPerform";
        default: return {};
    }
}
}
