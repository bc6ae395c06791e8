/*
 * Fixes, in one table, which skin names the bar understands and how each is built. BarWidgetSet
 * looks a name up here before it creates anything, so an entry without a row never becomes a
 * widget. The rows are constant and live as long as the program, which lets the look-ups give out
 * plain pointers.
 */
#include "mainwindow/controlbar/ControlBarWidgets.h"

namespace mainwindow
{
namespace
{
using K = BarWidgetKind;

// Each row gives the name, the kind, whether the widget starts hidden, and its command, with 0 for
// none. "btnCpuInfo", for instance, is created but stays invisible until something shows it. Names
// must match the skin letter for letter, odd spellings included, and must be unique, since a
// search stops at the first match.
const BarWidgetDef kBarWidgets[] = {
    { "svgBackground", K::Background, false, 0 },
    { "labelLogo", K::ClickableLabel, false, 2301 },
    { "btnLogo", K::DrawableButton, false, 2301 },
    { "svgConnected", K::Image, true, 0 },
    { "svgDisonnected", K::Image, false, 0 },
    { "svgInfo", K::Image, false, 0 },
    { "svgPause", K::Ignored, false, 0 },
    { "btnTuner", K::PaintedButton, false, 1301 },
    { "btnTap", K::PaintedButton, false, 0 },
    { "btnSnapshot", K::PaintedButton, false, 1000 },
    { "btnSave", K::PaintedButton, false, 1118 },
    { "btnControllers", K::PaintedButton, false, 2404 },
    { "btnQuickBuild", K::PaintedButton, false, 2405 },
    { "btnBlockInfo", K::PaintedButton, false, 2512 },
    { "btnSetup", K::PaintedButton, false, 2403 },
    { "btnPerform", K::PaintedButton, false, 2514 },
    { "btnPerPresetFc", K::PaintedButton, false, 2513 },
    { "btnSetlists", K::PaintedButton, false, 2547 },
    { "btnFcMasking", K::PaintedButton, false, 0 },
    { "btnFootControl", K::PaintedButton, false, 2406 },
    { "btnSceneManager", K::PaintedButton, false, 2407 },
    { "btnCpuInfo", K::PaintedButton, true, 0 },
    { "btnPresetUp", K::DrawableButton, false, 1123 },
    { "btnPresetDown", K::DrawableButton, false, 1124 },
    { "btnSceneUp", K::DrawableButton, false, 0 },
    { "btnSceneDown", K::DrawableButton, false, 0 },
    { "btnPresetPicker", K::DrawableButton, false, 1117 },
    { "btnScenePicker", K::DrawableButton, false, 0 },
    { "snapshotBubble", K::BubbleStyle, false, 0 },
    { "labelCpu", K::Label, false, 0 },
    { "labelCpuWarning", K::Label, true, 0 },
    { "labelCpuOverload", K::Label, true, 0 },
    { "labelConnectedStatus", K::Label, false, 0 },
    { "labelConnectedDevice", K::Label, false, 0 },
    { "labelSceneSelect", K::Label, false, 0 },
    { "labelSnapshotArrow", K::ClickableLabel, false, 0 },
    { "labelEdited", K::Label, true, 0 },
    { "labelInfoAmp1", K::ClickableLabel, false, 0 },
    { "labelInfoAmp2", K::ClickableLabel, false, 0 },
    { "slotSceneButton", K::SlotPanel, false, 0 },
    { "slotSnapshot", K::SlotPanel, false, 0 },
    { "slotSave", K::SlotPanel, false, 0 },
    { "slotDivider", K::SlotPanel, false, 0 },
    { "fieldPreset", K::Panel, false, 0 },
    { "fieldScene", K::Panel, false, 0 },
    { "fieldInfo", K::Panel, false, 0 },
    { "btnScene", K::SceneButtons, false, 0 },
    { "editPresetNumber", K::Readout, false, 0 },
    { "editPresetName", K::Readout, false, 0 },
    { "editSceneNumber", K::Readout, false, 0 },
    { "editSceneName", K::Readout, false, 0 },
    { "editTempo", K::Readout, false, 0 },
    { "fileDropTarget", K::DropColour, false, 0 },
    { "ledSave", K::Led, false, 0 },
    { "ledTempo", K::Led, false, 0 },
    { "meterCpu", K::Meter, false, 0 },
};
}

// A linear search that respects case; null means the name is unknown. The pointer refers to the
// table itself, so callers must not delete it.
const BarWidgetDef* FindBarWidget(const juce::String& name)
{
    for (const auto& def : kBarWidgets)
        if (name == def.name)
            return &def;
    return nullptr;
}

// Builds a new array on each call, in table order; its pointers are the same ones FindBarWidget
// returns.
juce::Array<const BarWidgetDef*> AllBarWidgets()
{
    juce::Array<const BarWidgetDef*> all;
    for (const auto& def : kBarWidgets)
        all.add(&def);
    return all;
}

// Has the shape of BarWidgetSet's NameFilter and expects the name with any prefix taken off.
// "fieldInfo", "editTempo" and the scene buttons' "btnScene" give false.
bool IsFieldWidgetName(const juce::String& name)
{
    return name == "fieldPreset" || name == "fieldScene" || name == "editPresetNumber" || name == "editPresetName"
           || name == "editSceneNumber" || name == "editSceneName";
}
}
