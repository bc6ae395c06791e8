/*
 * Checks setting one parameter in many stored presets: the batch run itself, the menu that starts
 * it, and the value captured from each kind of widget. Batch tests go through the real setter and
 * device link to the emulator, with AnsweringPicker in place of the preset dialog, and then read
 * the emulator's presets directly. Menu tests queue the answers to prompts before the call that
 * asks for them. A channel of -1 means all channels throughout.
 */
#include "EditorRig.h"
#include "blockeditor/multiset/BatchLinks.h"
#include "blockeditor/multiset/ControlMenu.h"
#include "controls/LUMLabelComponent.h"
#include "device/undo/ParamBatchSetter.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvPaintedButton.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include <functional>
#include <memory>

using blockeditortest::EditorRig;
using namespace blockeditor::multiset;

namespace multisettest
{
// A picker the test answers: the presets it shows, and the selection it accepts.
class AnsweringPicker : public device::PresetPicker
{
public:
    void Show(juce::ChangeListener* listener, const std::vector<device::PresetPickerItem>& items, int,
              const juce::String&) override
    {
        // Earlier listeners are dropped so that only the latest caller hears the answer, even if
        // the picker is shown more than once.
        removeAllChangeListeners();
        addChangeListener(listener);
        shownCount = static_cast<int>(items.size());
        state = Showing;
    }
    void SetMultipleSelection(bool on) override { multiple = on; }
    void Close() override { closed = true; }
    int GetState() const override { return state; }
    juce::Array<int> GetSelectedItems() const override { return selection; }

    void Accept(const juce::Array<int>& presets)
    {
        // Selection and state must be in place before the message goes out, because the listener
        // is called synchronously and reads them during the call. That is also why RunBatch can
        // check closed right after Accept.
        selection = presets;
        state = Accepted;
        sendSynchronousChangeMessage();
    }

    int shownCount = 0;
    bool multiple = false;
    bool closed = false;
    int state = Showing;
    juce::Array<int> selection;
};

class SetInMultiplePresets : public EditorRig
{
protected:
    // Gives -1 when the preset lacks the block or the channel has no value for the parameter,
    // which no fraction of a range can equal. Preset and channel are indexed directly, so they
    // have to exist. The value is copied out inside WithState and no reference to the state leaves
    // it.
    float PresetValue(int preset, int effectId, int paramId, int channel)
    {
        float value = -1.0f;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& blocks = state.presets[static_cast<size_t>(preset)].blocks;
            const auto block = blocks.find(effectId);
            if (block == blocks.end())
                return;
            const auto& values = block->second.values[static_cast<size_t>(channel)];
            const auto found = values.find(paramId);
            value = found == values.end() ? -1.0f : found->second;
        });
        return value;
    }

    // Runs a batch set through the batch setter and the device link until the device has ended it.
    void RunBatch(const juce::Array<int>& presets, const comm::ParamSetRequest& request, juce::int32 channel)
    {
        // The setter keeps pointers to the link and the picker, so both are declared before it and
        // are destroyed after it. A failed ASSERT in this helper ends only the helper; the calling
        // test goes on.
        DeviceBatchLink link(*manager, prompts, 0);
        AnsweringPicker picker;
        device::ParamBatchSetter setter(&link, &picker);
        setter.Begin(request, channel);
        // Each turn moves the test clock on by 33 and runs the message loop for a moment, so that
        // work waiting on either can proceed.
        ASSERT_TRUE(PumpUntil([&] {
            clock.Advance(33);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            return setter.IsPickerOpen();
        })) << "the picker opens once the preset names are known";
        EXPECT_TRUE(picker.multiple);
        EXPECT_GT(picker.shownCount, 6);
        picker.Accept(presets);
        EXPECT_TRUE(picker.closed);
        // Both conditions are needed: the operation has to be over and the link must have seen the
        // batch end. Returning earlier would destroy the link in the middle of a batch and let the
        // caller read presets not yet written.
        ASSERT_TRUE(PumpUntil([&] {
            clock.Advance(33);
            juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
            return !manager->Operations().IsRunning(device::OP_BATCH_SET_PARAMETER) && !link.IsAwaitingBatchEnd();
        }));
    }
};
}

using multisettest::SetInMultiplePresets;

TEST_F(SetInMultiplePresets, ChosenPresetsTakeTheValueUntilOneFailsWhichIsReported)
{
    constexpr int kAmp = 58;
    RunBatch({ 1, 2, 3 }, { kAmp, 1, 82, 0.25f }, 0);
    for (const int preset : { 1, 2, 3 })
        EXPECT_FLOAT_EQ(PresetValue(preset, kAmp, 1, 0), 0.25f) << preset;
    EXPECT_TRUE(prompts.shown.empty()) << "nothing to report";

    // A preset number the device does not hold stops the batch there: the presets before it are set, the
    // later ones are left alone, and the failed one is reported.
    RunBatch({ 4, 5000, 5, 6000 }, { kAmp, 1, 82, 0.75f }, -1);
    // This batch used channel -1, so channel 1 of preset 4 has to hold the value as well.
    EXPECT_FLOAT_EQ(PresetValue(4, kAmp, 1, 1), 0.75f);
    EXPECT_NE(PresetValue(5, kAmp, 1, 1), 0.75f);
    const auto outcome = manager->GetBatchSetOutcome();
    ASSERT_NE(outcome, nullptr);
    // Preset 6000 is missing from the failures although it comes later in the same selection,
    // which shows that the batch ended at 5000 instead of skipping it.
    EXPECT_EQ(outcome->GetFailures(), juce::Array<juce::uint32>({ 5000 }));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Unable to set the value in preset 5000.");
}

TEST(ControlMenu, ItemsByChannelsAndModifier)
{
    struct Case
    {
        int channels;
        bool modifiable;
        juce::StringArray top;
        juce::StringArray sub;
    };
    // An empty string stands for a separator, whose item has no text. With one channel the entry
    // acts directly and ends in dots; with more it loses the dots and opens a submenu with one
    // entry per channel, a separator and "All Channels...".
    const Case cases[] = {
        { 1, false, { "Set In Multiple Presets..." }, {} },
        { 1, true, { "Set In Multiple Presets...", "", "Edit Modifier..." }, {} },
        { 4,
          true,
          { "Set In Multiple Presets", "", "Edit Modifier..." },
          { "Channel A...", "Channel B...", "Channel C...", "Channel D...", "", "All Channels..." } },
        { 2, false, { "Set In Multiple Presets" }, { "Channel A...", "Channel B...", "", "All Channels..." } },
    };
    for (const auto& c : cases)
    {
        juce::StringArray top, sub;
        const auto menu = BuildControlMenu(c.channels, c.modifiable);
        // The iterator stays on the top level by default, so submenus are walked separately and
        // the two levels can be compared on their own.
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        {
            const auto& item = it.getItem();
            top.add(item.text);
            if (item.subMenu != nullptr)
                for (juce::PopupMenu::MenuItemIterator inner(*item.subMenu); inner.next();)
                    sub.add(inner.getItem().text);
        }
        EXPECT_EQ(top, c.top) << c.channels;
        EXPECT_EQ(sub, c.sub) << c.channels;
    }
    EXPECT_EQ(ChannelOfMenuItem(kAllChannelsItem, 1), -1);
    EXPECT_EQ(ChannelOfMenuItem(kAllChannelsItem, 4), -1);
    // Channel items count from 1 and channels from 0, so item 3 is channel 2. Item 5 of a
    // four-channel menu and the modifier item name no channel and give no value, which is distinct
    // from -1 for all channels.
    EXPECT_EQ(ChannelOfMenuItem(3, 4), 2);
    EXPECT_FALSE(ChannelOfMenuItem(kEditModifierItem, 4).has_value());
    EXPECT_FALSE(ChannelOfMenuItem(5, 4).has_value());
}

TEST_F(SetInMultiplePresets, ShiftMenuWarnsBeforeAnythingIsReadAndCapturesByKind)
{
    int setterCalls = 0;
    int modifierEdits = 0;
    ControlMenuLinks links;
    links.prompts = &prompts;
    links.device = manager.get();
    links.effects = &effects;
    links.effectId = 58;
    links.editModifier = [&](LUMEffectParam*) { ++modifierEdits; };
    // Counting calls shows how far the menu got, and returning null ends it there, so no picker or
    // batch is needed.
    links.batchSetter = [&]() -> device::ParamBatchSetter* {
        ++setterCalls;
        return nullptr;
    };
    paramctrl::KvToggleCtrl toggle;
    toggle.paramId = 3;
    toggle.modifierAssignable = 1;

    ShowControlMenu(links, &toggle, false);
    EXPECT_EQ(modifierEdits, 1) << "without Shift the modifier dialog opens, no menu";
    EXPECT_TRUE(prompts.menuAnswers.empty());

    links.presetEdited = true;
    // Both answers have to be queued before the call, which takes them as it asks. The empty queue
    // checked afterwards proves that the warning was really put to the user.
    prompts.menuAnswers.push_back(kAllChannelsItem);
    prompts.okCancelAnswers.push_back(false);
    ShowControlMenu(links, &toggle, true);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, kUnsavedChangesWarning);
    EXPECT_EQ(setterCalls, 0) << "Cancel in the warning leaves the batch setter alone";
    EXPECT_TRUE(prompts.okCancelAnswers.empty());
    prompts.menuAnswers.push_back(kAllChannelsItem);
    prompts.okCancelAnswers.push_back(true);
    ShowControlMenu(links, &toggle, true);
    EXPECT_EQ(setterCalls, 1) << "OK goes on to the batch setter";

    // A toggle sends its button's state, a drop-down its integer value, any other kind the normalized one.
    ChannelEntry entry { true, 0.4f, 3 };
    // The entry holds 0.4 as its normalized value and 3 as its integer one, so the captured number
    // tells which source was used. The toggle's 0 comes from neither.
    const auto fromToggle = CaptureValue(toggle, 58, entry);
    EXPECT_EQ(fromToggle.commandId, 82u);
    EXPECT_EQ(fromToggle.value, 0.0f) << "a toggle without its button on is off, whatever the device model holds";
    paramctrl::KvDropDownCtrl dropDown(prompts);
    dropDown.paramId = 7;
    const auto fromDropDown = CaptureValue(dropDown, 58, entry);
    EXPECT_EQ(fromDropDown.commandId, 9u);
    EXPECT_EQ(fromDropDown.value, 3.0f);
}

// Each kind of widget the page makes captures the value its kind sends: knobs and sliders the normalized one by
// the normalized command, cab numbers the integer one, and the rest the normalized one by the plain command.
TEST_F(SetInMultiplePresets, EachWidgetKindCapturesItsOwnValue)
{
    struct Case
    {
        const char* widget;
        // Each widget is built when its row runs, through the base type that CaptureValue works
        // on.
        std::function<std::unique_ptr<LUMEffectParam>()> make;
        juce::uint32 commandId;
        float value;
    };
    const Case cases[] = {
        { "knob", [] { return std::make_unique<paramctrl::KvRotaryKnob>(); }, 82u, 0.4f },
        { "slider", [] { return std::make_unique<paramctrl::KvSliderComponent>(); }, 82u, 0.4f },
        { "cab number", [] { return std::make_unique<paramctrl::CabNumReadout>(); }, 9u, 3.0f },
        { "label", [] { return std::make_unique<LUMLabelComponent>(); }, 9u, 0.4f },
        { "painted button", [] { return std::make_unique<paramctrl::KvPaintedButton>(); }, 9u, 0.4f },
    };
    // The two numbers differ so that a mix-up shows: cab number, label and painted button all use
    // command 9, but only the cab number sends 3.
    const ChannelEntry entry { true, 0.4f, 3 };
    for (const auto& c : cases)
    {
        const auto widget = c.make();
        widget->paramId = 7;
        const auto request = CaptureValue(*widget, 58, entry);
        EXPECT_EQ(request.commandId, c.commandId) << c.widget;
        // Exact comparison works because the value is passed on without arithmetic.
        EXPECT_EQ(request.value, c.value) << c.widget;
    }
}
