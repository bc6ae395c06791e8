/*
 * Checks the performance panel against the skin alone, with no engine, device or library linked.
 * Two tests build the panel from the editor skin and compare child bounds, button states and
 * painted pixels with fixed numbers; a third builds it with no skin and calls its actions to show
 * that they return quietly. The last builds no panel: it reads the tile properties and the control
 * manager's generic controls from the same skin and compares their rectangles. The expected
 * numbers mirror the skin's layout, so moving something in the skin means changing them here too.
 */
#include "app/UiPrompts.h"
#include "controls/LUMLabelComponent.h"
#include "paramctrl/KvControlManager.h"
#include "setlists/perform/PerformCtrlProps.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

using namespace setlists;

namespace
{
// The links take the address of prompts, so each test declares its prompts before the panel;
// locals are destroyed in reverse order, and the prompts then outlive it. Links not set here keep
// their defaults.
std::unique_ptr<PerformCtrlsPanel> MakePanel(const skin::SkinManager* skin, app::UiPrompts& prompts)
{
    PerformPanelLinks links;
    links.skin = skin;
    links.prompts = &prompts;
    return std::make_unique<PerformCtrlsPanel>(links);
}

// Looks at direct children only and compares the whole text, so a reworded caption counts as
// missing. The label returned still belongs to the panel.
const LUMLabelComponent* FindCaption(const PerformCtrlsPanel& panel, const juce::String& text)
{
    for (auto* child : panel.getChildren())
        if (auto* label = dynamic_cast<const LUMLabelComponent*>(child); label != nullptr && label->getText() == text)
            return label;
    return nullptr;
}
}

// Our skin's "PerformCtrlsPanel" section places the two sets of tiles in their fields (two rows of five, 92 and
// 124 pixels apart), the buttons and the captions, the title lines centred on the panel; the "PerformCtrl"
// section sizes the tiles.
TEST(PerformPanelSkin, TheSkinPlacesTilesButtonsAndCaptions)
{
    app::ScriptedUiPrompts prompts;
    auto panel = MakePanel(&testsupport::EditorSkin(), prompts);
    // One tile from each row of each set pins the grid: per-preset slot 6 is row 1, column 1, so x
    // = 113 + 92 = 205 and y = 112 + 124 = 236. Global slots 4 and 9 share the last column, at x =
    // 1081.
    const struct
    {
        bool global;
        std::uint32_t slot;
        juce::Rectangle<int> bounds;
    } tiles[] = {
        { false, 0, { 113, 112, 85, 112 } },
        { false, 6, { 205, 236, 85, 112 } },
        { true, 4, { 1081, 112, 85, 112 } },
        { true, 9, { 1081, 236, 85, 112 } },
    };
    for (const auto& tile : tiles)
    {
        const auto* ctrl = panel->FindSlot(tile.global, tile.slot);
        // An ASSERT rather than an EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(ctrl, nullptr) << tile.slot;
        EXPECT_EQ(ctrl->getBounds(), tile.bounds) << (tile.global ? "global " : "per-preset ") << tile.slot;
    }

    const struct
    {
        int index;
        const char* text;
        juce::Rectangle<int> bounds;
    } buttons[] = {
        { PerformCtrlsPanel::CopyButton, "Copy", { 8, 112, 92, 26 } },
        { PerformCtrlsPanel::PasteButton, "Paste", { 8, 144, 92, 26 } },
        { PerformCtrlsPanel::CopyToGlobalButton, "Copy >>", { 590, 180, 100, 26 } },
        { PerformCtrlsPanel::CopyToPresetButton, "Copy <<", { 590, 212, 100, 26 } },
        { PerformCtrlsPanel::ClearPresetButton, "Clear Per-Preset", { 443, 76, 124, 24 } },
        { PerformCtrlsPanel::ClearGlobalButton, "Clear Global", { 1043, 76, 124, 24 } },
        { PerformCtrlsPanel::ResetButton, "Reset Label", { 8, 236, 92, 26 } },
        { PerformCtrlsPanel::ResetAllButton, "Reset All Labels", { 8, 268, 92, 40 } },
    };
    for (const auto& expected : buttons)
    {
        auto* button = panel->GetButton(expected.index);
        ASSERT_NE(button, nullptr) << expected.text;
        EXPECT_EQ(button->paramName, expected.text);
        EXPECT_EQ(button->getBounds(), expected.bounds) << expected.text;
        // Reads as "enabled implies focusable": a disabled button passes whatever its focus
        // setting.
        EXPECT_TRUE(!button->isEnabled() || button->getWantsKeyboardFocus()) << expected.text;
    }
    EXPECT_FALSE(panel->GetButton(PerformCtrlsPanel::CopyButton)->isEnabled()) << "nothing selected";
    // Clearing does not depend on a selection, so this button is enabled even though no slot was
    // filled or selected.
    EXPECT_TRUE(panel->GetButton(PerformCtrlsPanel::ClearPresetButton)->isEnabled());

    const struct
    {
        const char* text;
        juce::Rectangle<int> bounds;
    } captions[] = {
        { "Drag a control from the block editor below onto a slot to add it.", { 240, 10, 800, 22 } },
        { "Double-click a caption to edit it.", { 240, 34, 800, 20 } },
        { "Per-Preset Performance Controls", { 108, 70, 335, 30 } },
        { "Global Performance Controls", { 708, 70, 335, 30 } },
    };
    for (const auto& caption : captions)
    {
        const auto* label = FindCaption(*panel, caption.text);
        ASSERT_NE(label, nullptr) << caption.text;
        EXPECT_EQ(label->getBounds(), caption.bounds) << caption.text;
    }
}

// The panel's grey, the fields' darker fill, a tile's fill and its outline in the normal and the selected state,
// all as the skin gives them.
TEST(PerformPanelSkin, ThePanelPaintsTheSkinsColours)
{
    app::ScriptedUiPrompts prompts;
    auto panel = MakePanel(&testsupport::EditorSkin(), prompts);
    auto& tile = *panel->FindSlot(false, 0);
    // Selects slot 0 without notifying listeners; slot 1 stays unselected and supplies the
    // normal-state pixels.
    tile.setToggleState(true, juce::dontSendNotification);
    // At scale 1.0 one image pixel is one panel unit, so component positions can be used directly
    // as pixel coordinates.
    const auto picture = panel->createComponentSnapshot(panel->getLocalBounds(), true, 1.0f);
    const auto at = [&](int x, int y) { return picture.getPixelAt(x, y).getARGB(); };
    const auto& other = *panel->FindSlot(false, 1);
    // Half of the 112 pixel tile height is 56, which puts the point on the left edge well away
    // from the corners: slot 1 at (205, 112) is probed at (205, 168).
    const auto middleLeft = [](const juce::Component& c) { return c.getPosition() + juce::Point<int>(0, 56); };
    const struct
    {
        const char* what;
        juce::Point<int> at;
        juce::uint32 colour;
    } pixels[] = {
        { "panel", { 640, 300 }, 0xFF2A2A2A },
        { "per-preset field", { 570, 355 }, 0xFF1E1E1E },
        { "global field", { 712, 355 }, 0xFF1E1E1E },
        { "the buttons' field", { 50, 315 }, 0xFF1E1E1E },
        { "a tile's fill", other.getPosition() + juce::Point<int>(42, 40), 0xFF141414 },
        { "a tile's outline", middleLeft(other), 0xFF444444 },
        { "the selected tile's outline", middleLeft(tile), 0xFFFFBC00 },
        { "the selected tile's outline, 2 pixels wide", middleLeft(tile) + juce::Point<int>(1, 0), 0xFFFFBC00 },
    };
    // The colour is repeated in hex because a failed comparison prints the integers in decimal.
    for (const auto& pixel : pixels)
        EXPECT_EQ(at(pixel.at.x, pixel.at.y), pixel.colour) << pixel.what << " at " << pixel.at.toString() << ": "
                                                            << juce::String::toHexString(at(pixel.at.x, pixel.at.y));
}

// Without the skin's sections the panel has no tiles or buttons, and what would act on them does nothing.
TEST(PerformPanelSkin, WithoutTheSectionsNothingIsBuiltAndNothingBreaks)
{
    app::ScriptedUiPrompts prompts;
    // Queues an OK so that a confirmation, if ClearSet asks for one, does not end the call at the
    // question.
    prompts.okCancelAnswers.push_back(true);
    auto panel = MakePanel(nullptr, prompts);
    EXPECT_EQ(panel->FindSlot(false, 0), nullptr);
    EXPECT_EQ(panel->GetButton(PerformCtrlsPanel::CopyButton), nullptr);
    EXPECT_EQ(panel->FindCtrl(), nullptr);
    // From here on the calls are themselves the check: with no tiles, engine or clock behind the
    // panel, each has to return without touching a missing object.
    panel->CopySet(true);
    panel->ClearSet(false);
    panel->ResetAllLabels();
    panel->Open();
    panel->RefreshFromDevice(5000, 100, true);
    EXPECT_FALSE(panel->IsClipboardValid());
}

// Each kind of widget a tile hosts, at its placement, lies inside the tile and above its captions.
TEST(PerformPanelSkin, EachHostedWidgetFitsItsTileAboveTheCaptions)
{
    const auto& skin = testsupport::EditorSkin();
    PerformCtrlProps props;
    ReadPerformCtrlProps(&skin, skin.FindSection("PerformCtrl"), props);
    paramctrl::KvControlManager controls { paramctrl::ControlManagerServices {} };
    // Loading comes before the table below, which reads the bounds through the pointers the
    // lookups return.
    controls.LoadGenericControls(&skin);
    namespace K = effects::ControlKind;

    // Widget placements count from the tile's own corner, so the frame's position is dropped and
    // only its size kept.
    const auto tile = props.frame.bounds.withZeroOrigin();
    // Cuts the tile off at the top of the first caption; if that caption began at y = 80, a widget
    // could use rows 0 to 79.
    const auto inside = tile.withBottom(props.label1.bounds.getY());
    const struct
    {
        const char* kind;
        juce::Point<int> placement;
        juce::Rectangle<int> size;
    } hosted[] = {
        { "knob", props.knobPlacement, controls.Knob(K::kKnobPerform)->bounds },
        { "toggle", props.togglePlacement, controls.Toggle(K::kTogglePerform)->bounds },
        { "drop-down", props.dropDownPlacement, controls.DropDown(K::kDropdownPerform)->bounds },
    };
    // With no room above the captions every widget would fail below, so the test stops here with a
    // single cause.
    ASSERT_FALSE(inside.isEmpty());
    for (const auto& widget : hosted)
    {
        const auto placed = widget.size.withPosition(widget.placement);
        // Checked separately because a rectangle of zero size can still count as contained, which
        // would let a control without bounds pass.
        EXPECT_FALSE(placed.isEmpty()) << widget.kind;
        EXPECT_TRUE(inside.contains(placed))
            << widget.kind << " at " << placed.toString() << " in " << inside.toString();
    }
}
