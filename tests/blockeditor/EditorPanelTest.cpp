#include "EditorRig.h"
#include "comm/wire/BlockTypeIds.h"
#include "support/TempFolder.h"
#include "app/KvGlobalConfiguration.h"
#include "blockeditor/EditorSkin.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "comm/wire/CommandIds.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/CurveShapes.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "paramctrl/widgets/KvMeterCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "support/t3k/Pump.h"
#include <set>

using blockeditortest::EditorRig;

namespace
{
class EditorPanel : public EditorRig
{
protected:
    // Selects the preset's first block and waits for its knobs to show the device's values.
    bool HasTwoChannels(juce::uint16 block)
    {
        device::BlockStateRecord state;
        return manager->CurrentPreset().GetBlockState(block, state) && state.ChannelCount() >= 2;
    }

    // The knob's parameter at 0.2 on channel A and 0.8 on channel B of the emulated device: true once the knob shows
    // A's value.
    bool SetApartOnChannelsAAndB(juce::uint16 block, LUMRotaryKnob& knob)
    {
        SetEmulatorValue(block, knob.paramId, 0, 0.2f);
        SetEmulatorValue(block, knob.paramId, 1, 0.8f);
        return RefreshUntil([&] { return std::abs(KnobFraction(knob) - 0.2f) < 1e-3f; });
    }

    // Channel B's button clicked: true once the page's knob shows B's value.
    bool SwitchToChannelB()
    {
        editor->GetChannelButton(1)->triggerClick();
        return RefreshUntil([&] {
            auto* current = FindControl<LUMRotaryKnob>();
            return editor->GetChannel() == 1 && current != nullptr && std::abs(KnobFraction(*current) - 0.8f) < 1e-3f;
        });
    }

    juce::uint16 SelectFirstBlock()
    {
        const auto first = blockeditortest::FirstBlockOfPreset(*manager);
        EXPECT_NE(first, 0);
        editor->SelectBlock(first, true);
        EXPECT_TRUE(RefreshUntil([this] {
            auto* knob = FindControl<LUMRotaryKnob>();
            return knob != nullptr && knob->valueText.isNotEmpty();
        }));
        return first;
    }

    float KnobFraction(LUMRotaryKnob& knob) const
    {
        return (knob.GetAngle() - knob.minAngle) / (knob.maxAngle - knob.minAngle);
    }

    static juce::Image Render(juce::Component& c) { return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f); }

    // Opens the block on its page with that page number, as a click on the tab does.
    void OpenOnPage(juce::uint16 effectId, int pageNumber)
    {
        editor->SelectBlock(effectId, true);
        auto* tab = editor->GetPageTab(pageNumber);
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        tab->PostChangeOf(Activated, 0, true);
        ASSERT_NE(editor->GetPage(), nullptr);
        ASSERT_EQ(editor->GetPage()->pageNumber, pageNumber);
    }

    static std::vector<float> FirstCurve(const paramctrl::KvGraphCtrl& graph)
    {
        const auto* display = graph.GetDisplay();
        if (display == nullptr || display->curves.isEmpty())
            return {};
        const auto* curve = display->curves[0];
        return std::vector<float>(curve->values.get(), curve->values.get() + curve->Usable());
    }
};
}

// The header's texts stand out from the dark skin: the block's name in the skin's reading colour, and a Library
// box that shows text even while the block follows no library entry.
TEST_F(EditorPanel, TheHeaderReadsOnTheDarkSkin)
{
    SelectFirstBlock();
    editor->setBounds(0, 0, 1280, 410);
    const auto lightest = [this](juce::Rectangle<int> area) {
        const auto image = editor->createComponentSnapshot(area, true, 1.0f);
        float brightest = 0.0f;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                brightest = juce::jmax(brightest, image.getPixelAt(x, y).getPerceivedBrightness());
        return brightest;
    };
    auto* name = editor->GetBlockNameLabel();
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isVisible());
    EXPECT_GT(lightest(name->getBounds()), 0.8f) << "the block's name";
    // ... on the editor's own dark ground, whatever stands behind the editor.
    const auto ground = editor->createComponentSnapshot(name->getBounds(), true, 1.0f).getPixelAt(0, 0);
    EXPECT_EQ(ground.getAlpha(), 255);
    EXPECT_LT(ground.getPerceivedBrightness(), 0.2f);

    auto* library = editor->GetLibrary()->GetDropDown();
    ASSERT_NE(library, nullptr);
    editor->GetLibrary()->UpdateVisibility(editor->GetEffectId(), true);
    ASSERT_TRUE(library->isVisible());
    ASSERT_EQ(library->GetSelectedIndex(), -1) << "the block follows no library entry";
    auto* value = library->GetValueLabel();
    ASSERT_NE(value, nullptr);
    EXPECT_GT(lightest(value->getBounds() + library->getPosition()), 0.5f) << "the Library box shows text";
}

// The menu arrows stand beside what they open a menu of: the block menu's beside the edited block's name, none
// while no block is edited (it stood alone under the grid with the preset's labels); the channel menu's inside the
// channel box after its buttons, the library menu's after the Library caption inside its box (they stood in the
// gaps between the boxes, each nearer the next box than its own).
TEST_F(EditorPanel, TheHeaderMenuArrowsStandWithWhatTheyOpen)
{
    editor->SetOnline(true);
    auto* arrow = editor->GetHeader()->GetBlockArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->isVisible()) << "no block is edited";
    EXPECT_FALSE(editor->GetHeader()->GetChannelArrow()->isVisible());
    SelectFirstBlock();
    EXPECT_TRUE(arrow->isVisible());

    auto* channelArrow = editor->GetHeader()->GetChannelArrow();
    ASSERT_TRUE(channelArrow->isVisible());
    blockeditor::EditorSkinRecords skin;
    blockeditor::ReadEditorSkin(&testsupport::EditorSkin(), skin);
    EXPECT_TRUE(skin.channelField.bounds.toNearestInt().contains(channelArrow->getBounds()))
        << "the channel menu's arrow is the channel box's";
    for (auto* button : editor->getChildren())
        if (button->getComponentID().startsWith("editor.channel.") && button->isVisible())
        {
            EXPECT_GE(channelArrow->getX(), button->getRight()) << button->getComponentID();
        }

    auto* library = editor->GetLibrary();
    editor->GetLibrary()->UpdateVisibility(editor->GetEffectId(), true);
    auto* libraryArrow = library->GetArrow();
    auto* caption = library->GetDropDown()->GetCaptionLabel();
    ASSERT_TRUE(libraryArrow->isVisible());
    ASSERT_NE(caption, nullptr);
    const auto captionText = caption->getBounds() + library->GetDropDown()->getPosition();
    EXPECT_TRUE(library->GetDropDown()->getBounds().contains(libraryArrow->getBounds()))
        << "the library menu's arrow is the Library box's";
    EXPECT_GE(libraryArrow->getX(), captionText.getX() + caption->getFont().getStringWidth(caption->getText()))
        << "after the caption's text";
    EXPECT_LT(libraryArrow->getY(), captionText.getBottom()) << "on the caption's line, above the box's own arrow";

    editor->SelectBlock(0, true);
    EXPECT_FALSE(arrow->isVisible());
}

// The divider before a page's mixer column shows on the pages that have one: on the Cabinet's slots page, which
// has none, it ran through the response graph.
TEST_F(EditorPanel, TheMixerDividerShowsOnPagesWithAMixerColumnOnly)
{
    constexpr juce::uint16 kCab = 62;
    const struct
    {
        int page;
        bool divider;
    } cases[] = { { 0, true }, { 2, false } }; // Main (level and pan), Cabinet (the slots and the graph)
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.page);
        OpenOnPage(kCab, c.page);
        ASSERT_NE(editor->GetPage(), nullptr);
        EXPECT_EQ(editor->GetPage()->mixerControls.empty(), !c.divider);
        EXPECT_EQ(editor->MixerDividerX() >= 0, c.divider);
        if (!c.divider)
            continue;
        for (auto* control : editor->GetParamControls())
        {
            auto* component = ComponentOf(control);
            if (component != nullptr && component->isVisible())
            {
                const auto divider = editor->MixerDividerX();
                EXPECT_FALSE(component->getX() < divider && component->getRight() > divider)
                    << control->paramName << " crosses the divider";
            }
        }
    }
}

TEST_F(EditorPanel, SelectingABlockShowsItsFirstPageWithTheDevicesValues)
{
    const auto first = SelectFirstBlock();
    juce::String name;
    effects::GetEffectName(first, name);
    EXPECT_EQ(editor->GetBlockNameLabel()->getText(), name);
    EXPECT_TRUE(editor->GetBlockNameLabel()->isVisible());

    auto* tab = editor->GetPageTab(0);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_TRUE(tab->selected);
    ASSERT_NE(editor->GetPage(), nullptr);
    EXPECT_EQ(editor->GetPage()->pageNumber, 0);
    ASSERT_FALSE(editor->GetParamControls().isEmpty());
    for (auto* control : editor->GetParamControls())
    {
        auto* component = dynamic_cast<juce::Component*>(control);
        ASSERT_NE(component, nullptr);
        EXPECT_TRUE(component->isVisible());
        EXPECT_TRUE(editor->getLocalBounds().contains(component->getBounds())) << control->paramName;
    }

    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    const float stored = EmulatorValue(first, knob->paramId, editor->GetChannel());
    if (stored >= 0.0f)
    {
        EXPECT_NEAR(KnobFraction(*knob), stored, 1e-3);
    }

    // The page frame is painted and the knob draws over it.
    const auto image = Render(*editor);
    EXPECT_EQ(image.getPixelAt(600, 395), juce::Colour(0xFF1B1D21)) << "the parameter field";
    const auto knobArea = knob->getBounds();
    int drawn = 0;
    for (int y = knobArea.getY(); y < knobArea.getBottom(); y += 2)
        for (int x = knobArea.getX(); x < knobArea.getRight(); x += 2)
            drawn += image.getPixelAt(x, y) != juce::Colour(0xFF1B1D21) ? 1 : 0;
    EXPECT_GT(drawn, 50) << "the knob is drawn";
}

// The page is drawn at the panel's zoom: each control made from the skin takes the editor's scale.
TEST_F(EditorPanel, ThePagesControlsTakeThePanelsZoom)
{
    editor->m_scale = 1.5;
    SelectFirstBlock();
    int zoomed = 0;
    for (auto* control : editor->GetParamControls())
        if (const auto* zoomable = dynamic_cast<const skin::LUMResizableComponent*>(control))
        {
            EXPECT_EQ(zoomable->m_scale, 1.5) << control->paramName;
            ++zoomed;
        }
    EXPECT_GT(zoomed, 0);
}

TEST_F(EditorPanel, KnobKeysAndMouseChangeTheEmulatorsValue)
{
    const auto first = SelectFirstBlock();
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    const int channel = editor->GetChannel();
    SetEmulatorValue(first, knob->paramId, channel, 0.5f);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(KnobFraction(*knob) - 0.5f) < 1e-3f; }));

    // A key step goes to the device, whose answer turns the knob.
    knob->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    ASSERT_TRUE(RefreshUntil([&] { return EmulatorValue(first, knob->paramId, channel) > 0.5f; }));
    ASSERT_TRUE(RefreshUntil([&] { return KnobFraction(*knob) > 0.5f; }));

    // A drag down turns it back past the middle; the value the knob sends is the one the device keeps.
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto centre = knob->getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent down(source, centre, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                knob, knob, now, centre, now, 1, false);
    const juce::MouseEvent drag(source, centre + juce::Point<float>(0.0f, 60.0f),
                                juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, knob, knob, now,
                                centre, now, 1, true);
    knob->mouseDown(down);
    knob->mouseDrag(drag);
    knob->mouseUp(drag);
    const float sent = KnobFraction(*knob);
    EXPECT_LT(sent, 0.5f);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(first, knob->paramId, channel) - sent) < 1e-3f; }));
    EXPECT_TRUE(prompts.shown.empty());
}

namespace
{
// The settings store's refresh hold count, as the device model hands it to the panels.
struct HoldCount : comm::CommSettings
{
    int GetMidiChannel() const override { return 0; }
    int GetRefreshSuspendCount() const override { return count; }
    void SetRefreshSuspendCount(int value) override { count = value; }
    int count = 0;
};

class EditorPanelWithHold : public EditorPanel
{
protected:
    EditorPanelWithHold() { refreshHold = &hold; }
    HoldCount hold;
};
}

// A knob dragged in the block editor holds the polls back while a value waits behind the one the device has not
// yet answered, so that no poll turns the knob back under the mouse; the hold falls once the last value is sent.
TEST_F(EditorPanelWithHold, AKnobDragHoldsThePollsUntilItsValuesAreSent)
{
    const auto first = SelectFirstBlock();
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    SetEmulatorValue(first, knob->paramId, editor->GetChannel(), 0.5f);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(KnobFraction(*knob) - 0.5f) < 1e-3f; }));
    ASSERT_EQ(hold.count, 0);

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto centre = knob->getLocalBounds().getCentre().toFloat();
    const auto now = juce::Time::getCurrentTime();
    const auto at = [&](float dy, bool dragged) {
        return juce::MouseEvent(source, centre + juce::Point<float>(0.0f, dy), juce::ModifierKeys::leftButtonModifier,
                                1.0f, 0.0f, 0.0f, 0.0f, 0.0f, knob, knob, now, centre, now, 1, dragged);
    };
    knob->mouseDown(at(0.0f, false));
    // The knob posts its changes; the panel takes them before its next visit.
    knob->mouseDrag(at(20.0f, true));
    ASSERT_TRUE(t3ktest::pumpPosted());
    knob->mouseDrag(at(40.0f, true));
    ASSERT_TRUE(t3ktest::pumpPosted());
    EXPECT_GT(hold.count, 0) << "a value waits behind the one in flight";
    knob->mouseUp(at(40.0f, true));
    const float sent = KnobFraction(*knob);
    EXPECT_TRUE(RefreshUntil([&] {
        return hold.count == 0 && std::abs(EmulatorValue(first, knob->paramId, editor->GetChannel()) - sent) < 1e-3f;
    }));
}

TEST_F(EditorPanel, ADropDownChoiceReachesTheDevice)
{
    editor->SelectBlock(1, true); // Global: its first page has the delay spillover list
    paramctrl::KvDropDownCtrl* dropDown = nullptr;
    ASSERT_TRUE(RefreshUntil([&] {
        dropDown = FindControl<paramctrl::KvDropDownCtrl>();
        return dropDown != nullptr && dropDown->valueText.isNotEmpty();
    }));
    ASSERT_EQ(dropDown->paramId, 7);
    // A pick of "Scene" (id 2) in the pop-up: the list shows it once the device reports it.
    const auto& items = dropDown->GetItems();
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->id == 2)
            dropDown->SetChosenIndex(i);
    dropDown->PostChangeOf(ValueChanged, 0, true);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(1, 7, 0) - 2.0f / 3.0f) < 1e-3f; }));
    ASSERT_TRUE(RefreshUntil([&] { return dropDown->valueText == "Scene"; }));
    EXPECT_EQ(dropDown->GetRawValue(), 2);
}

// A switch clicked just before the heartbeat takes the device's answer to a read of it: the heartbeat runs before
// the message loop hands the click to the editor, and the answer carries the value from before the click. The click
// still reaches the device.
TEST_F(EditorPanel, ASwitchClickedJustBeforeItsReadIsAnsweredReachesTheDevice)
{
    editor->SelectBlock(1, true); // Global: its first page has the bypass switches
    paramctrl::KvToggleCtrl* toggle = nullptr;
    ASSERT_TRUE(RefreshUntil([&] {
        toggle = FindControl<paramctrl::KvToggleCtrl>();
        return toggle != nullptr && toggle->valueText.isNotEmpty() && editor->Conversation().GetPending().empty();
    }));
    ASSERT_NE(toggle->GetButton(), nullptr);
    const auto paramId = toggle->paramId;
    const bool wasOn = EmulatorValue(1, paramId, 0) > 0.5f;
    ASSERT_EQ(toggle->GetButton()->getToggleState(), wasOn);

    // The heartbeat's read of the switch, answered by the device.
    editor->Conversation().SendCommand26(1, paramId);
    ASSERT_TRUE(PumpUntil([&] {
        testsupport::WaitUntilEngineIdle(*engine);
        for (const auto& transaction : editor->Conversation().GetPending())
            if (transaction->GetState() == comm::SysExTransaction::Pending)
                return false;
        return true;
    }));
    auto& tally = Device().Emulator().Tally();
    tally.Reset();

    toggle->GetButton()->setToggleState(!wasOn, juce::sendNotificationSync);
    VisitEditor(); // takes the answer
    toggle->dispatchPendingMessages(); // the message loop hands the click over
    ASSERT_TRUE(RefreshUntil([&] {
        return tally.CommandCount(comm::CommandIds::kSetValue, 1, paramId)
                   + tally.CommandCount(comm::CommandIds::kSetValueAsPanel, 1, paramId)
               > 0;
    }));
    EXPECT_EQ(EmulatorValue(1, paramId, 0) > 0.5f, !wasOn);
}

TEST_F(EditorPanel, AValueChangedOnTheDeviceShowsWithinOnePoll)
{
    const auto first = SelectFirstBlock();
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    // Let the requests of the selection end, so the next poll is the first that can see the change.
    ASSERT_TRUE(RefreshUntil([this] { return editor->Conversation().GetPending().empty(); }));
    SetEmulatorValue(first, knob->paramId, editor->GetChannel(), 0.9f);
    // Counted in the beats the editor polls on: the polls pause while the device model runs an operation (the
    // list of NAM models that the editor has read once the device is initialised may be read then).
    int pollingBeats = 0;
    ASSERT_TRUE(RefreshUntil([&] {
        if (manager->Operations().ActiveCount() == 0)
            ++pollingBeats;
        return std::abs(KnobFraction(*knob) - 0.9f) < 1e-3f;
    }));
    // One parameter poll asks for the block's change counter, the next reads the changed value; each poll
    // runs on the first 33 ms beat past its interval.
    const auto pollPeriod = static_cast<juce::int64>(blockeditortest::HeartbeatIntervals().paramPollMs) + 33;
    EXPECT_LE(pollingBeats * 33, 2 * pollPeriod + 66)
        << "the value showed at the first poll after the counter query that saw the change";
    EXPECT_TRUE(knob->valueText.isNotEmpty());
}

TEST_F(EditorPanel, SwitchingChannelShowsTheOtherChannelsValues)
{
    const auto first = SelectFirstBlock();
    if (!HasTwoChannels(first))
        GTEST_SKIP() << "the first block has one channel";
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    ASSERT_TRUE(SetApartOnChannelsAAndB(first, *knob));
    EXPECT_TRUE(editor->GetChannelButton(0)->getToggleState());

    ASSERT_TRUE(SwitchToChannelB());
    EXPECT_TRUE(editor->GetChannelButton(1)->getToggleState());
    EXPECT_FALSE(editor->GetChannelButton(0)->getToggleState());
}

// An undo sets its parameter on the block's channel of the moment: a step made on channel A, undone once B is
// shown, would overwrite B's value with A's old one. Another channel takes the history with it.
TEST_F(EditorPanel, AnotherChannelTakesTheUndoHistoryOfTheLastOne)
{
    const auto first = SelectFirstBlock();
    if (!HasTwoChannels(first))
        GTEST_SKIP() << "the first block has one channel";
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    ASSERT_TRUE(SetApartOnChannelsAAndB(first, *knob));
    auto& undo = editor->GetUndoManager();
    knob->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    knob->dispatchPendingMessages();
    ASSERT_TRUE(RefreshUntil([&] { return EmulatorValue(first, knob->paramId, 0) > 0.2f + 1e-4f; }));
    ASSERT_TRUE(undo.canUndo()) << "the turn is a step on channel A";

    ASSERT_TRUE(SwitchToChannelB());
    EXPECT_FALSE(undo.canUndo()) << "channel A's step is offered on channel B";
    EXPECT_FALSE(undo.undo());
    EXPECT_NEAR(EmulatorValue(first, knob->paramId, 1), 0.8f, 1e-4f) << "channel B's value was overwritten";
}

TEST_F(EditorPanel, PageTabsSwitchPagesAndTheTabIsRememberedPerBlockType)
{
    editor->SelectBlock(1, true); // Global: five pages
    auto* second = editor->GetPageTab(1);
    ASSERT_TRUE(second->isVisible());
    const auto* firstPage = editor->GetPage();
    second->PostChangeOf(Activated, 0, true);
    ASSERT_NE(editor->GetPage(), firstPage);
    EXPECT_EQ(editor->GetPage()->pageNumber, 1);
    EXPECT_TRUE(second->selected);
    EXPECT_FALSE(editor->GetPageTab(0)->selected);
    EXPECT_EQ(editor->GetRememberedTab(1), 1);

    editor->SelectBlock(blockeditortest::FirstBlockOfPreset(*manager), true);
    editor->SelectBlock(1, true);
    EXPECT_EQ(editor->GetPage()->pageNumber, 1) << "the tab last chosen for the block type";
    for (const int next : { 2, 3, 4 })
    {
        editor->StepPage(true);
        EXPECT_EQ(editor->GetPage()->pageNumber, next);
    }
    editor->StepPage(true);
    EXPECT_EQ(editor->GetPage()->pageNumber, 0) << "stepping past the last tab wraps";
}

// "Amp blocks open on the Ideal page" (DEFAULT_AMP_IDEAL) makes the Amplifier's remembered page its second one
// when the editor is built; every other block type, and the Amplifier without the setting, start on the first.
TEST_F(EditorPanel, TheAmpIdealSettingOpensAmplifiersOnTheirSecondPage)
{
    testsupport::TempFolder folder;
    app::ScriptedUiPrompts quiet;
    app::KvGlobalConfiguration settings(quiet, app::SettingsLocations { folder.child("config"), folder.child("docs") });
    for (const bool ideal : { true, false })
    {
        settings.m_defaultAmpIdeal = ideal;
        auto services = Services();
        services.settings = &settings;
        MakeEditor(services);
        EXPECT_EQ(editor->GetRememberedTab(kestrel::kBlockTypeAmplifier), ideal ? 1 : 0);
        EXPECT_EQ(editor->GetRememberedTab(1), 0);
    }
}

TEST_F(EditorPanel, EveryCatalogueBlockTypeOpensItsPagesWithoutAWarning)
{
    int opened = 0;
    for (const auto& layout : layouts.Layouts())
    {
        const int effectId = effects::FirstEffectIdOfBlockType(layout->blockType);
        if (effectId < 0)
            continue;
        editor->SelectBlock(static_cast<juce::uint16>(effectId), false);
        ASSERT_NE(editor->GetPage(), nullptr) << layout->name;
        EXPECT_TRUE(editor->GetPageTab(0)->isVisible()) << layout->name;
        // Scene MIDI rows are built by their own page, which comes with its subsystem.
        if (layout->blockType != 53)
        {
            EXPECT_FALSE(editor->GetParamControls().isEmpty()) << layout->name;
        }
        ++opened;
    }
    EXPECT_GT(opened, 40);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(EditorPanel, HeaderShowsThePresetAndScenesOrClearsThem)
{
    editor->SelectBlock(0, false);
    editor->SetOnline(true);
    editor->GetPresetHeader().SetPresetInfo(true, 5, "My Sound", { "Intro", "", "Lead ", "", "", "", "", "" });
    editor->UpdateBlockHeader();
    EXPECT_EQ(editor->GetPresetHeader().Label(1)->getText(), "Preset 005:");
    EXPECT_EQ(editor->GetPresetHeader().Label(2)->getText(), "My Sound");
    EXPECT_EQ(editor->GetPresetHeader().Label(3)->getText(), "Scene 1:");
    EXPECT_EQ(editor->GetPresetHeader().Label(11)->getText(), "Intro");
    EXPECT_EQ(editor->GetPresetHeader().Label(13)->getText(), "Lead");
    EXPECT_TRUE(editor->GetPresetHeader().Label(2)->isVisible()) << "shown while no block is edited";

    editor->GetPresetHeader().SetPresetInfo(false, 0, {}, {});
    editor->UpdateBlockHeader();
    EXPECT_EQ(editor->GetPresetHeader().Label(1)->getText(), "");
    EXPECT_EQ(editor->GetPresetHeader().Label(2)->getText(), "");
    EXPECT_EQ(editor->GetPresetHeader().Label(11)->getText(), " ");
}

TEST_F(EditorPanel, ChannelTypeNamesComeFromTheBlockDump)
{
    const auto first = SelectFirstBlock();
    juce::String text;
    editor->GetChannelTypeName(first, -1, text);
    EXPECT_TRUE(text.isEmpty());
    editor->GetChannelTypeName(static_cast<juce::uint16>(first + 1), 0, text);
    EXPECT_TRUE(text.isEmpty()) << "another block";
}

// Live controls: a meter polled with the heartbeat moves, and a curve follows the parameters that shape it.
TEST_F(EditorPanel, TheCompressorsMeterMovesFromPollToPoll)
{
    constexpr juce::uint16 compressor = 46; // in the emulated preset
    OpenOnPage(compressor, 2); // its "Meter" page
    std::set<float> levels;
    paramctrl::KvMeterCtrl* meter = nullptr;
    EXPECT_TRUE(RefreshUntil([&] {
        meter = FindControl<paramctrl::KvMeterCtrl>();
        if (meter != nullptr && meter->GetMeter() != nullptr)
            levels.insert(meter->GetMeter()->GetLevel());
        return levels.size() >= 2;
    })) << "levels seen: "
        << levels.size();
    ASSERT_NE(meter, nullptr) << "the compressor's page shows its gain-reduction meter";
    EXPECT_TRUE(meter->isVisible());
}

TEST_F(EditorPanel, TheParametricEqCurveFollowsABandsGain)
{
    constexpr juce::uint16 eq = 54; // placed in an empty cell of the emulated preset
    constexpr int gain1 = 10; // PEQ_GAIN1
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.working.grid[static_cast<size_t>(2 + emulator::kGridRows * 8)].effectId = eq;
        state.working.blocks[eq] = emulator::BlockState {};
    });
    OpenOnPage(eq, 2); // its "Graph" page
    paramctrl::KvGraphCtrl* graph = nullptr;
    std::vector<float> flat;
    ASSERT_TRUE(RefreshUntil([&] {
        graph = FindControl<paramctrl::KvGraphCtrl>();
        flat = graph != nullptr ? FirstCurve(*graph) : std::vector<float>();
        return flat.size() == static_cast<size_t>(emulator::kCurvePoints);
    })) << "the whole curve arrives, every point of it";

    SetEmulatorValue(eq, gain1, 0, 1.0f);
    std::vector<float> boosted;
    EXPECT_TRUE(RefreshUntil([&] {
        boosted = FirstCurve(*graph);
        return boosted.size() == flat.size() && boosted != flat;
    })) << "the curve follows the band's gain on a later poll";
    ASSERT_EQ(boosted.size(), flat.size());
    EXPECT_GT(*std::max_element(boosted.begin(), boosted.end()), *std::max_element(flat.begin(), flat.end()))
        << "a full first-band boost raises the curve";
}

// The Controllers' graphs each draw their own curve from the block's values: the LFOs' waves and the ADSRs'
// envelopes, every point of them, and no graph another's curve. The device refuses the first request for each
// curve's points: a curve whose points never came is asked for again.
TEST_F(EditorPanel, EachControllersGraphDrawsItsOwnCurve)
{
    auto& faults = Device().Faults();
    auto& tally = Device().Emulator().Tally();
    faults.refusedCommand = static_cast<int>(comm::CommandIds::kCurveData);
    tally.Reset();
    OpenOnPage(kestrel::kEffectIdControllers, 7); // its "Graphs" page
    ASSERT_TRUE(RefreshUntil([&] {
        return tally.CommandCount(comm::CommandIds::kCurveData) >= paramctrl::KvGraphCtrl::kChannelCount;
    })) << "each curve's points are asked for";
    faults.refusedCommand = -1;
    std::vector<paramctrl::KvGraphCtrl*> graphs;
    for (auto* control : editor->GetParamControls())
        if (auto* graph = dynamic_cast<paramctrl::KvGraphCtrl*>(control))
            graphs.push_back(graph);
    ASSERT_EQ(graphs.size(), 4u) << "two LFOs and two ADSRs";
    for (auto* graph : graphs)
    {
        SCOPED_TRACE(graph->getName());
        const auto curveOf = [graph](int k) {
            const auto* display = graph->GetDisplay();
            if (display == nullptr || k >= display->curves.size())
                return std::vector<float>();
            const auto* curve = display->curves[k];
            return std::vector<float>(curve->values.get(), curve->values.get() + curve->Usable());
        };
        int own = -1;
        for (int k = 0; k < paramctrl::KvGraphCtrl::kChannelCount; ++k)
            if (graph->channels[static_cast<size_t>(k)].enabled)
                own = k;
        ASSERT_GE(own, 0) << "the graph shows a curve of the block";
        std::vector<float> points;
        EXPECT_TRUE(RefreshUntil([&] {
            points = curveOf(own);
            return points.size() == static_cast<size_t>(emulator::kCurvePoints);
        })) << "the whole curve arrives";
        EXPECT_GT(*std::max_element(points.begin(), points.end()), *std::min_element(points.begin(), points.end()))
            << "the curve has a shape";
        for (int k = 0; k < paramctrl::KvGraphCtrl::kChannelCount; ++k)
            if (k != own)
            {
                EXPECT_TRUE(curveOf(k).empty()) << "curve " << k << " is another graph's";
            }
    }
}

// A page chosen by a parameter's value: the Global block's "Output 1 EQ" tab shows the page of its EQ type, and
// another type polled from the device brings that type's page.
TEST_F(EditorPanel, TheGlobalOutput1EqPageFollowsTheEqType)
{
    constexpr juce::uint16 global = 1;
    constexpr int eq1Type = 8370; // GLOBAL_EQ1_TYPE: None, Graphic, Parametric
    OpenOnPage(global, 4);
    const auto* nonePage = editor->GetPage();
    ASSERT_EQ(nonePage->name, "Output 1 EQ");
    EXPECT_TRUE(nonePage->values.contains(0));

    SetEmulatorValue(global, eq1Type, 0, 0.5f);
    EXPECT_TRUE(RefreshUntil([&] { return editor->GetPage() != nonePage; })) << "the page follows the type";
    ASSERT_NE(editor->GetPage(), nullptr);
    EXPECT_EQ(editor->GetPage()->pageNumber, 4) << "on the same tab";
    EXPECT_TRUE(editor->GetPage()->values.contains(1)) << "the Graphic type's page";
}

// The block's type chooses its variant: a type with parameters of its own brings the variant that adds a page for
// them, and another type polled from the device brings its own variant and page.
TEST_F(EditorPanel, TheBlocksTypeChoosesItsVariantWithThatTypesPage)
{
    struct Case
    {
        int blockType;
        int typeParam;
        int typeCount;
        int typeIndex;
        const char* variant;
        int pageNumber;
        const char* page;
    };
    const Case cases[] = {
        { 12, 0, 10, 6, "Spring", 3, "Spring" }, // Reverb: Deep Spring shares Spring's variant
        { 12, 0, 10, 4, "Plate", 3, "Plate" },
        { 13, 0, 8, 4, "Tape", 3, "Tape" }, // Delay: its model chooses
        { 25, 0, 10, 3, "Germanium Fuzz", 2, "Fuzz" }, // Drive
        { 25, 0, 10, 9, "Warm Overdrive", 2, "Tone Stack" },
    };
    int cell = 0;
    for (const auto& c : cases)
    {
        const auto effectId = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(c.blockType));
        SCOPED_TRACE(juce::String(effectId) + " type " + juce::String(c.typeIndex));
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (emulator::FindLiveBlock(state, effectId) != nullptr)
                return;
            state.working.grid[static_cast<size_t>(3 + emulator::kGridRows * (9 + cell))].effectId = effectId;
            state.working.blocks[effectId] = emulator::BlockState {};
        });
        ++cell;
        editor->SelectBlock(effectId, true);
        SetEmulatorValue(effectId, c.typeParam, 0,
                         static_cast<float>(c.typeIndex) / static_cast<float>(c.typeCount - 1));
        EXPECT_TRUE(RefreshUntil([&] {
            return editor->GetVariant() != nullptr && editor->GetVariant()->name == c.variant;
        })) << "the variant of the type polled from the device";
        ASSERT_NE(editor->GetVariant(), nullptr);
        EXPECT_EQ(editor->GetVariant()->name, c.variant);
        auto* tab = editor->GetPageTab(c.pageNumber);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->isVisible());
        EXPECT_EQ(tab->getText(), c.page);
        tab->PostChangeOf(Activated, 0, true);
        ASSERT_NE(editor->GetPage(), nullptr);
        EXPECT_EQ(editor->GetPage()->name, c.page);
        EXPECT_FALSE(editor->GetParamControls().isEmpty()) << "the type's own controls";
    }
}

// A page the device's value chooses afresh while the editor polls: the Delay's model changes on the device to Tape
// together with a value of the new page. The model's reply comes first and rebuilds the page, which drops the reads
// still on their way; the new page asks for its values again and shows the device's, not those of before.
TEST_F(EditorPanel, APageTheDeviceChoosesAfreshShowsTheDevicesValues)
{
    const auto delay = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(13));
    constexpr int model = 0; // Digital Mono, Digital Stereo, Analog Mono, Analog Stereo, Tape, ...
    constexpr int tempo = 9; // None, 1/4, 1/8, ...
    Device().Emulator().WithState([&](emulator::DeviceState& state) {
        if (emulator::FindLiveBlock(state, delay) == nullptr)
        {
            state.working.grid[static_cast<size_t>(3 + emulator::kGridRows * 9)].effectId = delay;
            state.working.blocks[delay] = emulator::BlockState {};
        }
    });
    OpenOnPage(delay, 1);
    ASSERT_EQ(editor->GetVariant()->name, "Delay");
    ASSERT_TRUE(RefreshUntil([&] {
        auto* shown = editor->FindParamControl(delay, tempo);
        return shown != nullptr && shown->valueText == "None" && editor->Conversation().GetPending().empty();
    }));

    Device().Emulator().WithState([&](emulator::DeviceState& state) {
        auto* block = emulator::FindLiveBlock(state, delay);
        block->values[0][model] = 4.0f / 7.0f;
        block->values[0][tempo] = 2.0f / 5.0f;
        emulator::NoteBlockChanged(state, *block);
    });
    // Each reply takes three heartbeats: the page is rebuilt while the reads behind the model's wait.
    Device().Faults().replyDelayMs = 100;
    ASSERT_TRUE(PumpUntil([&] {
        clock.Advance(33);
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
        VisitEditor();
        return editor->GetVariant() != nullptr && editor->GetVariant()->name == "Tape";
    }));
    Device().Faults().replyDelayMs = 0;
    ASSERT_NE(editor->GetPage(), nullptr);
    EXPECT_EQ(editor->GetPage()->name, "Settings");
    ASSERT_TRUE(RefreshUntil([&] { return editor->Conversation().GetPending().empty(); }));
    auto* shown = editor->FindParamControl(delay, tempo);
    ASSERT_NE(shown, nullptr);
    juce::String text;
    shown->GetChoiceText(text);
    EXPECT_EQ(text, "1/8") << "the value the device holds";
}

// The Foot Controller's settings are drop-downs of the functions its switches start with. Read as the polls read
// them (as list items), they show the device's functions once the page has opened.
TEST_F(EditorPanel, TheFootControllersDropDownsShowTheDevicesFunctions)
{
    constexpr juce::uint16 footController = 199;
    editor->SelectBlock(footController, true);
    auto& tally = Device().Emulator().Tally();
    tally.Reset();
    // Opened, and the two parameter polls after the opening have run.
    ASSERT_TRUE(RefreshUntil([&] {
        return tally.CommandCount(comm::CommandIds::kQueryBlockValues, footController, 0) >= 3
               && editor->Conversation().GetPending().empty();
    }));
    int dropDowns = 0;
    for (auto* control : editor->GetParamControls())
        if (dynamic_cast<paramctrl::KvDropDownCtrl*>(control) != nullptr)
        {
            ++dropDowns;
            juce::String text;
            control->GetChoiceText(text);
            EXPECT_TRUE(text.isNotEmpty()) << "parameter " << control->paramId;
        }
    EXPECT_EQ(dropDowns, 10);
    auto* tapStart = editor->FindParamControl(footController, 0);
    ASSERT_NE(tapStart, nullptr);
    juce::String text;
    tapStart->GetChoiceText(text);
    EXPECT_EQ(text, "Scene") << "switch 1 of the factory layout taps through the scenes";
}

// A tab past a page number the block leaves out keeps its page when the device's replies refresh the tabs: the
// Cabinet's "Filters" (page 9; it has no page 6) shows its own controls, not the first page's.
TEST_F(EditorPanel, TheCabinetsFiltersTabKeepsItsPage)
{
    constexpr juce::uint16 kCab = 62;
    constexpr juce::uint16 kLowCut1 = 62;
    OpenOnPage(kCab, 9);
    ASSERT_TRUE(RefreshUntil([&] {
        auto* lowCut = editor->FindParamControl(kCab, kLowCut1);
        return lowCut != nullptr && lowCut->valueText.isNotEmpty();
    }));
    ASSERT_NE(editor->GetPage(), nullptr);
    EXPECT_EQ(editor->GetPage()->name, "Filters");
}

// A knob dragged slowly is one undo step however long the drag takes; undone, the device has the value from before;
// redone, exactly the value the drag left.
TEST_F(EditorPanel, AKnobDragIsOneUndoStepAndRedoRestoresItsValue)
{
    const auto first = SelectFirstBlock();
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    const int channel = editor->GetChannel();
    SetEmulatorValue(first, knob->paramId, channel, 0.5f);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(KnobFraction(*knob) - 0.5f) < 1e-3f; }));
    auto& undo = editor->GetUndoManager();
    undo.clearUndoHistory();

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto centre = knob->getLocalBounds().getCentre().toFloat();
    const auto at = [&](float down, bool dragged) {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent(source, centre + juce::Point<float>(0.0f, down), juce::ModifierKeys::leftButtonModifier,
                                1.0f, 0.0f, 0.0f, 0.0f, 0.0f, knob, knob, now, centre, now, 1, dragged);
    };
    knob->mouseDown(at(0.0f, false));
    for (int move = 1; move <= 4; ++move)
    {
        clock.Advance(300); // a slow drag: each move well apart from the last
        knob->mouseDrag(at(15.0f * static_cast<float>(move), true));
        knob->dispatchPendingMessages();
    }
    knob->mouseUp(at(60.0f, true));
    const float dragged = KnobFraction(*knob);
    ASSERT_LT(dragged, 0.45f);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(first, knob->paramId, channel) - dragged) < 1e-4f; }));

    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(undo.canUndo()) << "the drag was one step";
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(first, knob->paramId, channel) - 0.5f) < 1e-4f; }));
    ASSERT_TRUE(undo.redo());
    EXPECT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(first, knob->paramId, channel) - dragged) < 1e-4f; }));
}

// Three quick key steps are one undo step; redone, they set the value they had reached, not three new steps.
TEST_F(EditorPanel, QuickKeyStepsUndoneAndRedoneEndAtTheValueTheyReached)
{
    const auto first = SelectFirstBlock();
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    const int channel = editor->GetChannel();
    SetEmulatorValue(first, knob->paramId, channel, 0.5f);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(KnobFraction(*knob) - 0.5f) < 1e-3f; }));
    auto& undo = editor->GetUndoManager();
    undo.clearUndoHistory();

    // Each step reaches the device before the next key, all within the editor's 100 ms.
    for (int step = 0; step < 3; ++step)
    {
        const float before = EmulatorValue(first, knob->paramId, channel);
        knob->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
        knob->dispatchPendingMessages();
        ASSERT_TRUE(PumpUntil([&] {
            editor->Conversation().PollTransactions();
            return EmulatorValue(first, knob->paramId, channel) > before + 1e-4f
                   && editor->Conversation().GetPending().empty();
        }));
    }
    const float reached = EmulatorValue(first, knob->paramId, channel);
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(KnobFraction(*knob) - reached) < 1e-3f; }));

    ASSERT_TRUE(undo.undo());
    EXPECT_FALSE(undo.canUndo()) << "the quick steps were one step";
    ASSERT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(first, knob->paramId, channel) - 0.5f) < 1e-4f; }));
    ASSERT_TRUE(undo.redo());
    EXPECT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(first, knob->paramId, channel) - reached) < 1e-4f; }))
        << EmulatorValue(first, knob->paramId, channel) << " instead of " << reached;
}

// A knob turned while the page still waits for the device's values is undone to the value the device held, never to
// one the editor had not read yet.
TEST_F(EditorPanel, AKnobTurnedBeforeThePageHasItsValueIsUndoneToTheDevicesValue)
{
    const auto first = blockeditortest::FirstBlockOfPreset(*manager);
    ASSERT_NE(first, 0);
    auto& faults = Device().Faults();
    faults.holdReplies = true;
    editor->SelectBlock(first, true);
    auto* knob = FindControl<LUMRotaryKnob>();
    ASSERT_NE(knob, nullptr);
    const int channel = editor->GetChannel();
    // The device takes its requests one at a time and holds its answer to the first, the block's change counter:
    // the page's reads, still waiting, find this value.
    constexpr float held = 0.5f;
    SetEmulatorValue(first, knob->paramId, channel, held);
    auto& undo = editor->GetUndoManager();
    undo.clearUndoHistory();
    effects::ChannelParamValue unread;
    ASSERT_FALSE(effects.GetChannelValue(first, knob->paramId, static_cast<std::uint32_t>(channel), unread))
        << "the editor has the value already";

    knob->keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    knob->dispatchPendingMessages();
    editor->Conversation().PollTransactions();
    ASSERT_TRUE(undo.canUndo()) << "the turn is a step before the device has answered anything";
    faults.holdReplies = false;
    ASSERT_TRUE(RefreshUntil([&] {
        return EmulatorValue(first, knob->paramId, channel) > held + 1e-4f
               && editor->Conversation().GetPending().empty();
    }));

    ASSERT_TRUE(undo.undo());
    EXPECT_TRUE(RefreshUntil([&] { return std::abs(EmulatorValue(first, knob->paramId, channel) - held) < 1e-4f; }))
        << EmulatorValue(first, knob->paramId, channel) << " instead of " << held;
}

// The Settings page's Bypass button lies inside the page's field, clear of every other control of the page, and
// bypasses the block: the device bypasses it in the current scene, and the button shows it bypassed.
TEST_F(EditorPanel, TheSettingsPagesBypassButtonSitsInThePageAndBypassesTheBlock)
{
    constexpr juce::uint16 kDelay = 70;
    constexpr juce::uint16 kDelayBypass = 22;
    OpenOnPage(kDelay, 1);
    LUMEffectParam* bypass = nullptr;
    ASSERT_TRUE(RefreshUntil([&] {
        bypass = editor->FindParamControl(kDelay, kDelayBypass);
        return bypass != nullptr && bypass->valueText.isNotEmpty();
    }));
    auto* button = dynamic_cast<juce::Button*>(ComponentOf(bypass));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getToggleState());

    blockeditor::EditorSkinRecords skin;
    blockeditor::ReadEditorSkin(&testsupport::EditorSkin(), skin);
    const auto field = skin.paramFieldStroke.bounds.toNearestInt();
    EXPECT_TRUE(field.contains(button->getBounds()))
        << button->getBounds().toString() << " outside " << field.toString();
    for (auto* control : editor->GetParamControls())
    {
        auto* other = ComponentOf(control);
        const bool elsewhere = other == nullptr || other == button || !other->isVisible()
                               || !other->getBounds().intersects(button->getBounds());
        EXPECT_TRUE(elsewhere) << control->paramName;
    }

    const auto bypassed = [&] {
        bool on = false;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            if (const auto* block = emulator::FindLiveBlock(state, kDelay))
                on = block->bypass[static_cast<size_t>(state.currentScene)] != 0;
        });
        return on;
    };
    button->triggerClick();
    EXPECT_TRUE(RefreshUntil([&] { return bypassed() && button->getToggleState(); }))
        << "bypassed on the device: " << bypassed();
}
