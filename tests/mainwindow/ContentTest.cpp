/*
 * Exercises the main content as a whole: what it reads from the skin, which panels it builds at
 * once or on first use, how they stack, scale and hide one another. The Content fixture wires up a
 * fresh MainContentComponent for each test, loads the skin settings, builds the components and
 * gives it the base size, in that order. Tests then drive the panels through the content's own
 * getters and read the results from component state. The plain TEST cases need neither the fixture
 * nor a display.
 */
#include <gtest/gtest.h>
#include "support/EditorSkin.h"
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/modifier/ModifierDialog.h"
#include "support/Display.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/graph/LUMProgressBar.h"
#include "footctrl/dialogs/FcDevicesDlg.h"
#include "footctrl/dialogs/FcLayoutLinksDlg.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "footctrl/perpreset/PPSwitchEditor.h"
#include "blockeditor/ampinfo/AmpInfoPopup.h"
#include "setlists/songs/SongSetListDlg.h"
#include "grid/GridUnitContent.h"
#include "mainwindow/ContentSkinSettings.h"
#include "mainwindow/DeviceEnumerator.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "mainwindow/MainContentComponent.h"
#include "mainwindow/PausedCommContent.h"
#include "manager/TulvarManageDialog.h"
#include "panels/preferences/PreferencesDialog.h"
#include "panels/tuner/TunerContent.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "setlists/scenes/SceneManagerPanel.h"
#include "setlists/tools/QuickBuildPanel.h"
#include "setlists/tools/SequencerDialog.h"
#include "skin/KvImageDepot.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"

namespace
{
using mainwindow::MainContentComponent;

// A skin document holding the given sections.
std::unique_ptr<skin::SkinManager> SkinOf(const char* sections)
{
    auto manager = std::make_unique<skin::SkinManager>();
    // The sections go in as raw XML, so an empty string gives a valid document with no section at
    // all, which is how a missing section is tested.
    const auto xml = juce::String("<SKIN skinEngineVersion=\"2.0\" skin=\"resources.zip\">") + sections + "</SKIN>";
    // The block's length leaves out the string's terminating zero, so the parser is handed the XML
    // text alone.
    const juce::MemoryBlock data(xml.toRawUTF8(), xml.getNumBytesAsUTF8());
    // EXPECT and not ASSERT, because gtest's fatal checks return without a value and cannot be
    // used in a function that returns one. A failed load is reported and the manager is still
    // handed back.
    EXPECT_TRUE(manager->LoadSkin(&data).wasOk());
    return manager;
}

// The command target's side of the manager, asking for no re-read.
struct NoRefresh : commands::ManagerListener
{
    bool RequestManagerRefresh(int) override { return false; }
    void OnManageDialogClosed() override {}
};

// A content built from the compiled-in skin, without managers.
class Content : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also skips the test body, so without a display no test gets to touch the
        // null content pointer.
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        // Only these three links are set. The content has to build and answer its getters with the
        // rest left at their defaults.
        mainwindow::ContentLinks links;
        links.skin = &testsupport::EditorSkin();
        links.prompts = &prompts;
        links.imageDepot = &depot;
        content = std::make_unique<MainContentComponent>(links);
        // The settings are read before the components are built from the skin, and the size comes
        // last, so the panels already exist when it is applied and they are laid out at scale 1.
        content->LoadSkinSettings();
        content->InitializeSkinComponents();
        content->setSize(MainContentComponent::kBaseWidth, MainContentComponent::kBaseHeight);
    }

    // The content is given the addresses of prompts and depot. Members are destroyed in reverse
    // order, so content must stay declared after both of them to go first.
    app::ScriptedUiPrompts prompts;
    skin::KvImageDepot depot;
    std::unique_ptr<MainContentComponent> content;
};

TEST(ContentSkinSettings, BubbleLookFromTheSkin)
{
    mainwindow::BubbleSettings settings;
    mainwindow::ReadBubbleSettings(testsupport::EditorSkin(), settings);
    EXPECT_EQ(settings.fontSize, 20.0f);
    EXPECT_EQ(settings.popTimeMs, 3000);
    // Colours are ARGB with the alpha byte on top, so both of these are opaque greys.
    EXPECT_EQ(settings.textColour, 0xff222222u);
    EXPECT_EQ(settings.backgroundColour, 0xffbbbbbbu);
    EXPECT_FALSE(settings.font.isBold());
}

// Two kinds of absence behave differently. Without the section the settings keep the values they
// had: 12, 2000 and not bold. With the section present, a missing key overwrites its field with
// zero, so a skin giving just fontSize="14" ends with a pop time of 0 and not 2000.
TEST(ContentSkinSettings, MissingSectionKeepsDefaultsAndMissingKeysGiveZero)
{
    struct Case
    {
        const char* xml;
        float fontSize;
        int popTimeMs;
        bool bold;
    };
    const Case cases[] = {
        { "", 12.0f, 2000, false },
        { "<PauseModeBubbleMsgSkin fontSize=\"14\"/>", 14.0f, 0, false },
        { "<PauseModeBubbleMsgSkin fontSize=\"16\" fontBold=\"1\" bubblePopTime=\"50\"/>", 16.0f, 50, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.xml);
        const auto skin = SkinOf(c.xml);
        // A new settings object for each case, since a missing section leaves the fields alone and
        // values of the case before would show through.
        mainwindow::BubbleSettings settings;
        mainwindow::ReadBubbleSettings(*skin, settings);
        EXPECT_EQ(settings.fontSize, c.fontSize);
        EXPECT_EQ(settings.popTimeMs, c.popTimeMs);
        EXPECT_EQ(settings.font.isBold(), c.bold);
    }
}

TEST(ContentSkinSettings, OldFilterColoursMoveToTheirNewColours)
{
    app::ColorAssignments assignments;
    app::ColorSet set;
    set.id = 1;
    // The three groups cover the outcomes: an old colour that the skin maps to a new one, a zero
    // id that must not match a skin entry lacking previousColor, and a user's own colour that the
    // skin does not know.
    set.groups.push_back({ 0xFFFEBCBC, juce::StringArray { "Clean" } });
    set.groups.push_back({ 0x00000000, juce::StringArray { "Plain" } });
    set.groups.push_back({ 0xFF123456, juce::StringArray { "Own" } });
    // push_back stores a copy, so the migrated ids have to be read from assignments; the local set
    // keeps its old ones.
    assignments.sets.push_back(set);

    mainwindow::MigrateFilterColours(testsupport::EditorSkin(), assignments);
    const auto& groups = assignments.sets[0].groups;
    EXPECT_EQ(groups[0].id, 0xFF611215u);
    EXPECT_EQ(groups[1].id, 0x00000000u) << "an entry without previousColor migrates nothing";
    EXPECT_EQ(groups[2].id, 0xFF123456u);
}

TEST_F(Content, LibraryMenuEntryIconsComeFromTheSkin)
{
    ASSERT_NE(depot.m_menuBlock, nullptr);
    ASSERT_NE(depot.m_menuChannel, nullptr);
    EXPECT_FALSE(depot.m_menuBlock->getDrawableBounds().isEmpty());

    // Reading the section again replaces the copies it holds.
    const auto* before = depot.m_menuBlock.get();
    // The fixture has already read this section once while building the content, so this call is
    // the second reading.
    depot.LoadLibraryMenuDrawables(testsupport::EditorSkin(),
                                   *testsupport::EditorSkin().FindSection("BlockLibraryMenu"));
    EXPECT_NE(depot.m_menuBlock.get(), before);
}

TEST_F(Content, BuildsHiddenPanelsWithTheProgressBarOnTop)
{
    ASSERT_NE(content->GetPausedOverlay(), nullptr);
    ASSERT_NE(content->GetDevicePicker(), nullptr);
    EXPECT_FALSE(content->GetPausedOverlay()->isVisible());
    EXPECT_FALSE(content->GetDevicePicker()->isVisible());
    EXPECT_FALSE(content->GetProgressBar()->isVisible());
    ASSERT_NE(content->GetGrid(), nullptr);
    // Child index 0 is the lowest in the stack and the last index the topmost. The progress bar
    // must stay last, or a panel opened during an operation would hide it.
    EXPECT_EQ(content->getChildComponent(0), content->GetGrid()) << "the grid lies below every panel";
    EXPECT_EQ(content->getChildComponent(1), content->GetBubbleMessage());
    EXPECT_EQ(content->getChildComponent(content->getNumChildComponents() - 1), content->GetProgressBar());
    EXPECT_EQ(content->GetProgressBar()->getBounds(), juce::Rectangle<int>(160, 908, 960, 20));
}

// The scale is the content's width over the base width of 1280. The panels keep their unscaled
// layout and get the scale as a transform, whereas the progress bar gets no such check: its bounds
// themselves are scaled. At width 2560 it lies at 320, 1816 with size 1920 by 40.
TEST_F(Content, ZoomScalesEveryPanelByTheContentWidth)
{
    struct Case
    {
        int width;
        double scale;
    };
    for (const auto& c : { Case { 1280, 1.0 }, Case { 2560, 2.0 }, Case { 640, 0.5 } })
    {
        SCOPED_TRACE(c.width);
        // Multiplying first keeps the ratio in whole numbers; dividing the two constants first
        // would give 0.
        content->setSize(c.width, c.width * MainContentComponent::kBaseHeight / MainContentComponent::kBaseWidth);
        EXPECT_EQ(content->GetScale(), c.scale);
        const auto expected = juce::AffineTransform::scale(static_cast<float>(c.scale));
        EXPECT_EQ(content->GetPausedOverlay()->getTransform(), expected);
        EXPECT_EQ(content->GetDevicePicker()->getTransform(), expected);
        EXPECT_EQ(content->GetProgressBar()->getBounds(), juce::Rectangle<double>(160, 908, 960, 20)
                                                              .transformedBy(juce::AffineTransform::scale(c.scale))
                                                              .toNearestInt());
    }
}

TEST_F(Content, BubbleTextGrowsWithTheZoom)
{
    content->setSize(2560, 1864);
    content->ShowBubbleMessage("Communications are paused.", 0);
    // The skin's font height of 20 times the scale of 2. The size is set before the message is
    // shown, so the message is built at the new zoom.
    EXPECT_EQ(content->GetBubbleSettings().font.getHeight(), 40.0f);
    EXPECT_TRUE(content->GetBubbleMessage()->isVisible());
}

TEST_F(Content, DevicePickerIsCentredAndItsWidgetsFollowTheDialog)
{
    auto* picker = content->GetDevicePicker();
    // Centred in the 1280 by 932 base area: 315 + 650 / 2 = 640 and 266 + 400 / 2 = 466.
    EXPECT_EQ(picker->GetDialogBounds(), juce::Rectangle<int>(315, 266, 650, 400));
    ASSERT_NE(picker->GetList(), nullptr);
    // The widgets are placed relative to the dialog's corner: the list is 25 right of it and 65
    // below. Its right edge, 340 + 600 = 940, is also that of the connect button, 860 + 80.
    EXPECT_EQ(picker->GetList()->getBounds(), juce::Rectangle<int>(340, 331, 600, 280));
    ASSERT_NE(picker->GetConnectButton(), nullptr);
    EXPECT_EQ(picker->GetConnectButton()->getBounds(), juce::Rectangle<int>(860, 621, 80, 30));
    EXPECT_TRUE(picker->GetConnectButton()->isVisible());
    EXPECT_FALSE(picker->GetProgressBar()->isVisible());
}

// The picker's title bar holds its close box, inside the dialog's title strip; a click on it leaves the picker as
// Cancel does.
TEST_F(Content, DevicePickersCloseBoxLeavesItAsCancelDoes)
{
    auto* picker = content->GetDevicePicker();
    // The lookup goes by component ID. A missing child and a child that is no button both end as
    // null here, which the next check catches.
    auto* close = dynamic_cast<juce::Button*>(picker->findChildWithID("devices.close"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(picker->GetDialogBounds().withHeight(28).contains(close->getBounds())) << close->getBounds().toString();
    EXPECT_EQ(close->getTooltip(), "Close");
    picker->setVisible(true);
    // Calling an empty std::function throws, so the handler is checked before it is run directly
    // in place of a mouse click.
    ASSERT_TRUE(close->onClick != nullptr);
    close->onClick();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->GetState(), mainwindow::DeviceEnumerator::Cancelled);
}

// The first call leaves the picker open and still returns true, so the return value alone does not
// say that every dialog is gone. With both flags set the picker closes as if cancelled. The flags
// are switched together here; their separate effects are not told apart.
TEST_F(Content, CloseAllDialogsClosesThePickerOnlyWhenAsked)
{
    auto* picker = content->GetDevicePicker();
    picker->setVisible(true);
    // Hiding the parent makes the picker not showing while its own visible flag stays set, which
    // separates the two notions for the next check.
    content->setVisible(false);
    EXPECT_TRUE(MainContentComponent::IsAnyDialogVisible(content.get())) << "its own flag counts, not showing";
    EXPECT_TRUE(content->CloseAllDialogs(false, false));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(content->CloseAllDialogs(true, true));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->GetState(), mainwindow::DeviceEnumerator::Cancelled);
    EXPECT_FALSE(MainContentComponent::IsAnyDialogVisible(content.get()));
    EXPECT_FALSE(MainContentComponent::IsAnyDialogVisible(nullptr));
}

TEST_F(Content, PausedOverlayDimsTheContentAndDrawsItsBox)
{
    auto* overlay = content->GetPausedOverlay();
    // This box is centred on the same point as the device picker: 268 + 744 / 2 = 640 and 336 +
    // 260 / 2 = 466.
    EXPECT_EQ(overlay->GetDialogBounds(), juce::Rectangle<int>(268, 336, 744, 260));
    EXPECT_EQ(overlay->GetLargeFontSize(), 48.0f);
    overlay->setVisible(true);
    // The snapshot draws the overlay alone onto a transparent image, so the alpha read from it is
    // the overlay's own and not mixed with the content beneath.
    const auto image = overlay->createComponentSnapshot(overlay->getLocalBounds());
    const auto outside = image.getPixelAt(10, 10);
    // 8 pixels in from the box's corner, enough to be past its edge and still clear of the text in
    // the middle.
    const auto inBox = image.getPixelAt(268 + 8, 336 + 8);
    // About half opaque and nearly black, with a little room for rounding in the renderer. The box
    // must come out both more opaque and brighter than that.
    EXPECT_NEAR(outside.getAlpha(), 0x7F, 2);
    EXPECT_LT(outside.getRed(), 8);
    EXPECT_GT(inBox.getAlpha(), outside.getAlpha());
    EXPECT_GT(inBox.getRed(), 0x30);

    int resumes = 0;
    // The callback holds a reference to a local while the overlay belongs to the fixture, so
    // nothing may resume once this test body has ended.
    overlay->onResume = [&resumes] { ++resumes; };
    EXPECT_TRUE(overlay->keyPressed(juce::KeyPress(juce::KeyPress::spaceKey)));
    // False tells JUCE that the key was not used, so it can go on to other handlers.
    EXPECT_FALSE(overlay->keyPressed(juce::KeyPress('a')));
    overlay->setVisible(false);
    overlay->keyPressed(juce::KeyPress(juce::KeyPress::spaceKey));
    EXPECT_EQ(resumes, 1) << "a hidden overlay resumes nothing";
}

TEST(DevicePickerRows, NameModelFirmwareAndPorts)
{
    comm::DiscoveredDevice device;
    device.version.model = 16;
    device.version.major = 3;
    device.version.minor = 2;
    device.version.version = 3.02f;
    device.inputPortName = "Kestrel Virtual 2";
    device.outputPortName = "Kestrel Virtual 2";
    // With no name set, the row starts at the model. The text inside the brackets is left
    // unchecked; just the start and the ports at the end are fixed.
    const auto bare = mainwindow::DeviceEnumerator::FormatDeviceRow(device);
    EXPECT_TRUE(bare.startsWith("Kestrel (")) << bare;
    EXPECT_TRUE(bare.endsWith(") Ports[ Kestrel Virtual 2, Kestrel Virtual 2 ]")) << bare;
    // A name goes in front of the model, joined by a dash, and replaces nothing.
    device.name = "Stage rig";
    EXPECT_TRUE(mainwindow::DeviceEnumerator::FormatDeviceRow(device).startsWith("Stage rig - Kestrel ("));
}
}

// The block editor stops polling while a dialog or a panel drawn over it shows; the performance panel sits
// beside it and does not cover it.
TEST_F(Content, DialogsAndPanelsOverTheEditorCoverIt)
{
    // The scene manager and the foot-controller editor do not exist before their first opening, so
    // both are opened here to get pointers for the table below, then hidden again to start with
    // nothing over the editor.
    content->Setlists().ShowSceneManager();
    content->FootController().ShowFcSwitchEditor();
    content->HidePopups(true);
    const std::pair<const char*, juce::Component*> rows[] = {
        { "sequencer dialog", content->Setlists().GetSequencerDialog() },
        { "modifier dialog", content->GetModifierDialog() },
        { "tuner", content->GetTuner() },
        { "preferences", content->GetPreferences() },
        { "quick build", content->Setlists().GetQuickBuild() },
        { "scene manager", content->Setlists().GetSceneManager() },
        { "foot-controller layout editor", content->FootController().GetFcSwitchEditor() },
    };
    EXPECT_FALSE(content->IsBlockEditorCovered());
    for (const auto& [name, panel] : rows)
    {
        ASSERT_NE(panel, nullptr) << name;
        panel->setVisible(true);
        EXPECT_TRUE(content->IsBlockEditorCovered()) << name;
        // Each panel is hidden again before the next one, so a result can come from that panel
        // alone.
        panel->setVisible(false);
        EXPECT_FALSE(content->IsBlockEditorCovered()) << name;
    }
    auto* perform = content->Setlists().GetPerformPanel();
    ASSERT_NE(perform, nullptr);
    perform->setVisible(true);
    EXPECT_FALSE(content->IsBlockEditorCovered()) << "performance panel";
    perform->setVisible(false);
}

// The first screen builds only what it shows and what its commands need at once; the songs and setlists dialog,
// the scene manager, the foot-controller editors and the preset, cab and NAM manager are built on their first
// opening, each in its place among the children and in its turn among the dialogs and pop-ups, at the content's
// zoom.
TEST_F(Content, PanelsOpenedLaterAreBuiltOnFirstUseInTheirPlaces)
{
    EXPECT_EQ(content->Setlists().GetSongSetListDlg(), nullptr);
    EXPECT_EQ(content->Setlists().GetSceneManager(), nullptr);
    EXPECT_EQ(content->FootController().GetFcSwitchEditor(), nullptr);
    EXPECT_EQ(content->FootController().GetPPSwitchEditor(), nullptr);
    EXPECT_EQ(content->FootController().GetFcLayoutLinksDlg(), nullptr);
    // Counted before the first opening; the panels built later are measured against it.
    const auto childrenAtStart = content->getNumChildComponents();
    // The zoom changes while the late panels do not exist yet. Their transform, checked below,
    // shows that they take the current zoom when built and do not wait for the next resize.
    content->setSize(2 * MainContentComponent::kBaseWidth, 2 * MainContentComponent::kBaseHeight);

    content->Setlists().ShowSceneManager();
    content->FootController().ShowPPSwitchEditor();
    content->Setlists().ShowSongsAndSetlists();
    auto* scenes = content->Setlists().GetSceneManager();
    auto* songs = content->Setlists().GetSongSetListDlg();
    auto* perPreset = content->FootController().GetPPSwitchEditor();
    ASSERT_TRUE(scenes != nullptr && songs != nullptr && perPreset != nullptr);
    EXPECT_NE(content->FootController().GetFcSwitchEditor(), nullptr) << "the foot-controller panels come together";
    // Three openings add eight children, because opening one panel can build others that belong
    // with it.
    EXPECT_EQ(content->getNumChildComponents(), childrenAtStart + 8);

    // A shown panel comes to the front; the ones built with it stay in the order of construction, lowest first:
    // quick build, the layout editor, its dialogs, the sequencer; the progress bar stays above them.
    const auto index = [this](const juce::Component* child) { return content->getIndexOfChildComponent(child); };
    auto& foot = content->FootController();
    EXPECT_LT(index(content->Setlists().GetQuickBuild()), index(foot.GetFcSwitchEditor()));
    EXPECT_LT(index(foot.GetFcSwitchEditor()), index(foot.GetFcDevicesDlg()));
    EXPECT_LT(index(foot.GetFcDevicesDlg()), index(foot.GetFcLayoutLinksDlg()));
    EXPECT_LT(index(foot.GetFcLayoutLinksDlg()), index(content->Setlists().GetSequencerDialog()));
    EXPECT_LT(index(foot.GetFcLayoutLinksDlg()), index(content->GetProgressBar()));
    EXPECT_EQ(scenes->getTransform(), juce::AffineTransform::scale(2.0f)) << "the zoom of the other panels";

    // They join the dialog operations: the songs dialog is a dialog, which hides the pop-ups when it shows, the
    // editors and the scene manager pop-ups, which close the dialogs when they show.
    EXPECT_TRUE(songs->isVisible());
    // The songs dialog was opened last and has hidden the editor shown just before it.
    EXPECT_FALSE(perPreset->isVisible());
    EXPECT_TRUE(MainContentComponent::IsAnyDialogVisible(content.get()));
    EXPECT_TRUE(content->CloseAllDialogs(true, true));
    EXPECT_FALSE(songs->isVisible());
    // Now the other way round: opening the editor closes the songs dialog.
    content->Setlists().ShowSongsAndSetlists();
    content->FootController().ShowPPSwitchEditor();
    EXPECT_FALSE(songs->isVisible());
    EXPECT_TRUE(perPreset->isVisible());
    content->HidePopups(false);
    EXPECT_FALSE(perPreset->isVisible());

    // The manager and its scan dialog come when a command first needs them; until then the command target's
    // questions get the answers of a manager never shown.
    EXPECT_EQ(content->GetManager(), nullptr);
    EXPECT_EQ(content->GetBrowserScan(), nullptr);
    auto* panel = content->GetManagerPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsShown());
    // A copy of the answers given while there is no manager. It is compared field by field with a
    // real manager's snapshot, so defaults that drift apart are caught here.
    const auto unbuilt = panel->GetSnapshot();
    EXPECT_EQ(content->GetManager(), nullptr) << "a question builds nothing";
    NoRefresh listener;
    // This is the first call that needs the real manager, and it builds both the manager and its
    // scan dialog.
    panel->ShowTab(&listener, 0);
    auto* manager = content->GetManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(content->GetBrowserScan(), nullptr);
    EXPECT_TRUE(panel->IsShown());
    const auto built = manager->GetSnapshot();
    EXPECT_EQ(unbuilt.scratchpadIndex, built.scratchpadIndex);
    EXPECT_EQ(unbuilt.autoAuditionEnabled, built.autoAuditionEnabled);
    EXPECT_EQ(unbuilt.browserItemCount, built.browserItemCount);
    EXPECT_EQ(unbuilt.hasPendingChanges, built.hasPendingChanges);
    // Although built last, the scan dialog is inserted between the sequencer and the preferences
    // and not simply added on top.
    EXPECT_LT(index(content->Setlists().GetSequencerDialog()), index(content->GetBrowserScan()));
    EXPECT_LT(index(content->GetBrowserScan()), index(content->GetPreferences()));
    EXPECT_EQ(manager->getTransform(), juce::AffineTransform::scale(2.0f));
    EXPECT_TRUE(MainContentComponent::IsAnyDialogVisible(content.get()));
    EXPECT_TRUE(content->CloseAllDialogs(true, true)) << "nothing pending: the manager closes with the dialogs";
    EXPECT_FALSE(manager->isVisible());
    // Closing merely hides the manager: showing another tab brings back the same object.
    panel->ShowTab(&listener, 3);
    EXPECT_EQ(content->GetManager(), manager) << "built once";
    EXPECT_EQ(panel->GetCurrentTab(), 3);
}

// The bar's "Block Information" button is lit exactly while the grid shows block information.
TEST_F(Content, BlockInformationLightsTheBarsButton)
{
    auto* bar = content->GetControlBar();
    auto* grid = content->GetGrid();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(grid, nullptr);
    auto* button = dynamic_cast<juce::Button*>(bar->FindWidget("btnBlockInfo"));
    ASSERT_NE(button, nullptr);
    for (const bool shown : { true, false })
    {
        // The toggle returns the new state, and the grid starts without block information, so the
        // first call gives true and the second false.
        EXPECT_EQ(grid->ToggleBlockInformation(), shown);
        // The toggle goes to the grid and not through the button, so the bar has to read the
        // grid's state in Update before the button can be compared.
        bar->Update();
        EXPECT_EQ(button->getToggleState(), shown);
    }
}

// The bar's FC masking button (the "10") says what it does and dims the names in the block editor's header too,
// and only the names.
TEST_F(Content, FcMaskingReachesTheBlockEditorsPresetAndSceneNames)
{
    auto* bar = content->GetControlBar();
    auto* editor = content->GetBlockEditor();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(editor, nullptr);
    auto* button = dynamic_cast<LUMPaintedButton*>(bar->FindWidget("btnFcMasking"));
    ASSERT_NE(button, nullptr);
    // The button reads only "10": its tooltip says what it dims and why, so the dimmed 11th letter is not taken for
    // a drawing fault.
    EXPECT_TRUE(button->getTooltip().contains("past the 10th")) << button->getTooltip();
    EXPECT_TRUE(button->getTooltip().contains("scribble strips")) << button->getTooltip();
    // Indices into the header's labels. Eight scene numbers fill 3 to 10, so the scene names begin
    // at 11 and end at 18.
    constexpr int kPresetName = 2, kFirstSceneNumber = 3, kFirstSceneName = 11;
    for (const bool mask : { true, false })
    {
        // Together these two lines stand for a click: the state is set silently, then the change
        // is posted once with the matching value. Both passes are needed to see the mask removed
        // as well as applied.
        button->setToggleState(mask, juce::dontSendNotification);
        button->PostChangeOf(ButtonClicked, mask ? 1u : 0u, true);
        ASSERT_NE(editor->GetPresetHeader().Label(kPresetName), nullptr);
        EXPECT_EQ(editor->GetPresetHeader().Label(kPresetName)->useCharMask, mask);
        for (int k = 0; k < 8; ++k)
        {
            EXPECT_EQ(editor->GetPresetHeader().Label(kFirstSceneName + k)->useCharMask, mask) << k;
            // The numbers must stay unmasked in both passes, including the one that masks the
            // names.
            EXPECT_FALSE(editor->GetPresetHeader().Label(kFirstSceneNumber + k)->useCharMask) << k;
        }
    }
}
