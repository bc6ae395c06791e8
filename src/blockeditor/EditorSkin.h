#pragma once
#include "controls/LabelProps.h"
#include "controls/PanelProps.h"
#include "controls/buttons/PaintedButtonProps.h"
#include "paramctrl/PageLayout.h"
#include "paramctrl/widgets/ParamValueBubble.h"
#include <memory>
#include <vector>

namespace blockeditor
{
// The block editor's widgets as the skin's "EffectEditorSkin" section describes them.
struct EditorSkinRecords
{
    // What the editor paints under everything it shows; none leaves its parent's painting showing.
    juce::Colour background;
    controls::PanelProps blockIconField;
    juce::Rectangle<int> blockIconBounds;
    controls::LabelProps blockName;
    controls::LabelProps instructions;
    controls::LabelProps presetNumber;
    controls::LabelProps presetName;
    controls::LabelProps sceneNumber;
    controls::LabelProps sceneName;
    controls::PanelProps channelField;
    controls::PaintedButtonProps channelButton;
    controls::LabelProps channelLabel;
    controls::PanelProps separatorField;
    controls::PanelProps paramFieldStroke, paramPageStroke, paramFieldFill, paramPageFill;
    controls::PanelProps mixerDivider;
    bool hasMixerDivider = false;
};

// Paints the editor's fields behind an edited block: the block icon's, the page's frame when pageFrame is set
// (with the mixer divider at mixerDividerX when that is not negative), and the channels' when channels is set.
void PaintEditorFrame(juce::Graphics& g, const EditorSkinRecords& skin, bool pageFrame, int mixerDividerX,
                      bool channels);

// Reads "EffectEditorSkin"; a missing skin or section leaves the records at their defaults.
void ReadEditorSkin(const skin::SkinManager* skin, EditorSkinRecords& records);

// The page layout id of a "PageLayout" name; 0 for a name outside the table.
std::uint32_t PageLayoutIdOf(const juce::String& name);

// Reads every "PageLayout" of "PageLayouts"; a layout whose id is already in the list is dropped.
void ReadPageLayouts(const skin::SkinManager* skin, std::vector<std::unique_ptr<paramctrl::KvPageLayout>>& layouts);
}
