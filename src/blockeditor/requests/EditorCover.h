#pragma once
#include <juce_core/juce_core.h>
#include <array>

namespace blockeditor::requests
{
// The content's dialogs in the order the block editor's cover test examines them.
enum class CoverDialog
{
    Picker,
    Preferences,
    Tuner,
    ModifierDialog,
    SequencerDialog,
    Manager,
    BrowserChooser,
    BlockLibrarySaveDlg,
    FcDevicesDlg,
    FcConfigDlg,
    FcCsMidiDlg,
    FcLayoutLinksDlg,
    IrCaptureDlg,
    BundleExportDlg,
    BundleImportDlg,
    DevicePicker,
    SongSetListDlg
};
constexpr int kCoverDialogCount = static_cast<int>(CoverDialog::SongSetListDlg) + 1;

// What the cover test looks at: each dialog's own visible flag, in the order above.
struct EditorCoverState
{
    std::array<bool, kCoverDialogCount> dialogVisible {};
    // The parameter whose value list the editor has open in the shared picker; 0xFFFF when none.
    juce::uint16 pickerParamId = 0xFFFF;
    bool quickBuildVisible = false;
    bool fcSwitchEditorVisible = false;
    bool sceneManagerVisible = false;
};

// The editor is covered, and polls nothing, while a dialog is shown (unless the first shown one is the
// picker open for one of the editor's own drop-downs) or the quick-build panel, the foot-controller layout
// editor or the scene manager is visible.
bool IsEditorCovered(const EditorCoverState& state);
}
