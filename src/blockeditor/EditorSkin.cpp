/*
 * Reads the block editor's look from the skin's XML and paints the frame around its controls.
 * ReadEditorSkin fills one record per named widget, ReadPageLayouts collects the page layouts
 * under numeric ids, and PaintEditorFrame draws from the records. Both readers leave their output
 * as it was when there is no skin or no matching section, so the caller's defaults stay in force.
 */
#include "blockeditor/EditorSkin.h"
#include "app/GuardedXml.h"
#include "controls/WidgetSkinReader.h"

namespace blockeditor
{
namespace
{
// Reads "x,y" with optional spaces: "12, 40" gives (12, 40). Any other number of parts, as in
// "12", "1,2,3" or a missing attribute, gives (0, 0).
juce::Point<int> ReadPoint(const juce::String& text)
{
    const auto parts = juce::StringArray::fromTokens(text, ",", "");
    if (parts.size() != 2)
        return {};
    return { parts[0].trim().getIntValue(), parts[1].trim().getIntValue() };
}
}

void ReadEditorSkin(const skin::SkinManager* skin, EditorSkinRecords& r)
{
    const auto* section = skin != nullptr ? skin->FindSection("EffectEditorSkin") : nullptr;
    if (section == nullptr)
        return;
    // Tags match in any letter case, but the widget names below must match exactly. A name not
    // listed is skipped, and a record whose widget is absent keeps its earlier contents.
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "editorBackground")
            controls::WidgetSkinReader(skin, widget).Colour("fillColor", r.background);
        else if (name == "fieldBlockIcon")
            controls::ReadPanelProps(widget, r.blockIconField);
        else if (name == "blockIcon")
            controls::WidgetSkinReader(skin, widget).Rect("bounds", r.blockIconBounds);
        else if (name == "blockName")
            controls::ReadLabelProps(skin, widget, r.blockName);
        else if (name == "labelInstructions")
            controls::ReadLabelProps(skin, widget, r.instructions);
        else if (name == "labelPresetNumber")
            controls::ReadLabelProps(skin, widget, r.presetNumber);
        else if (name == "labelPresetName")
            controls::ReadLabelProps(skin, widget, r.presetName);
        else if (name == "labelSceneNumber")
            controls::ReadLabelProps(skin, widget, r.sceneNumber);
        else if (name == "labelSceneName")
            controls::ReadLabelProps(skin, widget, r.sceneName);
        else if (name == "fieldChannels")
            controls::ReadPanelProps(widget, r.channelField);
        else if (name == "btnChannel")
            controls::ReadPaintedButtonProps(skin, widget, r.channelButton);
        else if (name == "labelChannel")
            controls::ReadLabelProps(skin, widget, r.channelLabel);
        else if (name == "fieldSeparator")
            controls::ReadPanelProps(widget, r.separatorField);
        else if (name == "param_field_stroke")
            controls::ReadPanelProps(widget, r.paramFieldStroke);
        else if (name == "param_page_stroke")
            controls::ReadPanelProps(widget, r.paramPageStroke);
        else if (name == "param_field_fill")
            controls::ReadPanelProps(widget, r.paramFieldFill);
        else if (name == "param_page_fill")
            controls::ReadPanelProps(widget, r.paramPageFill);
        else if (name == "mixerDivider")
        {
            controls::ReadPanelProps(widget, r.mixerDivider);
            // Tells a divider the skin defined from a record still at its defaults.
            r.hasMixerDivider = true;
        }
    }
}

// The id is the name's place in the table, counted from 1: "LAYOUT_MIXER0" is 1, "LAYOUT_GEQ" is 7
// and "SEQUENCER_DIALOG" is 14. Inserting or reordering names therefore changes the ids, so new
// ones belong at the end. 0 means the name is unknown.
std::uint32_t PageLayoutIdOf(const juce::String& name)
{
    static const char* const kNames[] = { "LAYOUT_MIXER0",      "LAYOUT_MIXER1",     "LAYOUT_MIXER2",
                                          "LAYOUT_MIXER2_XTRA", "LAYOUT_MIXER3",     "LAYOUT_MIXER3_XTRA",
                                          "LAYOUT_GEQ",         "LAYOUT_GEQ_MIXER1", "LAYOUT_AMP_GEQ",
                                          "LAYOUT_AMP_MIXER2",  "LAYOUT_MBC",        "LAYOUT_LOOPER_MIXER1",
                                          "MODIFIER_DIALOG",    "SEQUENCER_DIALOG" };
    for (std::uint32_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i])
            return i + 1;
    return 0;
}

// Adds the skin's layouts to those already in the list, which owns them. The first layout with an
// id wins, whether it was there before the call or came earlier in the same section.
void ReadPageLayouts(const skin::SkinManager* skin, std::vector<std::unique_ptr<paramctrl::KvPageLayout>>& layouts)
{
    const auto* section = skin != nullptr ? skin->FindSection("PageLayouts") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* element : app::ChildrenByTag(*section, "PageLayout", app::TagCase::ignored))
    {
        auto layout = std::make_unique<paramctrl::KvPageLayout>();
        layout->layoutId = PageLayoutIdOf(element->getStringAttribute("name"));
        const auto background = element->getStringAttribute("background");
        // Without a background name the layout's image stays unset and the skin is not asked for
        // one.
        if (background.isNotEmpty())
            layout->background = skin->GetImageNamed(background);
        // An absent number reads as 0, so a skin needs to list only the offsets that differ from
        // 0.
        layout->backgroundX = element->getIntAttribute("backgroundX");
        layout->backgroundY = element->getIntAttribute("backgroundY");
        layout->parametersX = element->getIntAttribute("parametersX");
        layout->parametersY = element->getIntAttribute("parametersY");
        layout->parametersSpacingX = element->getIntAttribute("parametersSpacingX");
        layout->parametersSpacingY = element->getIntAttribute("parametersSpacingY");
        layout->mixerX = element->getIntAttribute("mixerX");
        layout->mixerY = element->getIntAttribute("mixerY");
        layout->mixerSpacingX = element->getIntAttribute("mixerSpacingX");
        layout->mixerSpacingY = element->getIntAttribute("mixerSpacingY");
        layout->bypassButtonPosition = ReadPoint(element->getStringAttribute("btnBypassPosition"));
        layout->ignoreSceneButtonPosition = ReadPoint(element->getStringAttribute("btnIgnoreScenePosition"));
        layout->killDryButtonPosition = ReadPoint(element->getStringAttribute("btnKillDryPosition"));
        const auto id = layout->layoutId;
        // Unknown names share the id 0, so at most one of them is kept.
        const bool known = std::any_of(layouts.begin(), layouts.end(),
                                       [id](const auto& existing) { return existing->layoutId == id; });
        if (!known)
            layouts.push_back(std::move(layout));
    }
}

// Paints back to front, so the order of the calls matters: where panels overlap, the later one
// covers the earlier. The fills come after both strokes, and the page fill after the field fill.
void PaintEditorFrame(juce::Graphics& g, const EditorSkinRecords& skin, bool pageFrame, int mixerDividerX,
                      bool channels)
{
    controls::PaintSkinPanel(g, skin.blockIconField);
    if (pageFrame)
    {
        controls::PaintSkinPanel(g, skin.separatorField);
        controls::PaintSkinPanel(g, skin.paramFieldStroke);
        controls::PaintSkinPanel(g, skin.paramPageStroke);
        controls::PaintSkinPanel(g, skin.paramFieldFill);
        controls::PaintSkinPanel(g, skin.paramPageFill);
        // A negative position means the page has no mixer divider.
        if (mixerDividerX >= 0)
        {
            // The skin's record is shared and constant, so a copy is moved: its x becomes the
            // page's position, while y, size and look stay as the skin gave them.
            auto divider = skin.mixerDivider;
            divider.bounds.setX(static_cast<float>(mixerDividerX));
            controls::PaintSkinPanel(g, divider);
        }
    }
    // Independent of pageFrame: the channel field can be shown without the parameter frame.
    if (channels)
        controls::PaintSkinPanel(g, skin.channelField);
}
}
