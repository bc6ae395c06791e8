#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <utility>
#include <vector>

namespace mainwindow
{
// The fixed places of the content's children, lowest first: the order in which the content's construction lays
// them, whether a panel is built at start-up or on its first use.
enum class ContentLayer
{
    Grid,
    BubbleMessage,
    ControlBar,
    PausedOverlay,
    DevicePicker,
    BlockEditor,
    BlockLibrarySaveDlg,
    ModifierDialog,
    AmpInfoPopup,
    SongSetListDlg,
    SceneManager,
    PerformPanel,
    QuickBuild,
    FcSwitchEditor,
    PPSwitchEditor,
    FcDevicesDlg,
    FcConfigDlg,
    FcCsMidiDlg,
    FcLayoutLinksDlg,
    SequencerDialog,
    Manager,
    BrowserChooser,
    Preferences,
    Tuner,
    TunerDisplay,
    IrCaptureDialog,
    BundleExportDlg,
    BundleImportDlg
};

// Keeps the content's children in their layers. A child added without a layer (the progress bar, the shared
// picker) stays above every layered one.
class ContentLayers
{
public:
    explicit ContentLayers(juce::Component& content) : m_content(content) {}

    // Adds child to the content, visible or hidden, above the children of lower layers and below the others, at
    // the content's zoom.
    void Add(juce::Component& child, ContentLayer layer, bool visible);

private:
    juce::Component& m_content;
    std::vector<std::pair<const juce::Component*, ContentLayer>> m_layers;
};
}
