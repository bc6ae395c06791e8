#include "device/undo/ParamBatchSetter.h"
#include <gtest/gtest.h>

namespace
{
using device::BatchSetterDevice;
using device::PresetPicker;

class FakePicker : public PresetPicker
{
public:
    void Show(juce::ChangeListener* listener, const std::vector<device::PresetPickerItem>& shown, int currentRow,
              const juce::String&) override
    {
        // Registering the listener here is what lets Answer reach the setter; an answer given
        // before Show would go nowhere.
        addChangeListener(listener);
        items = shown;
        current = currentRow;
        state = Showing;
        ++shows;
    }
    void SetMultipleSelection(bool multiple) override { multipleSelection = multiple; }
    // Counts the call and leaves state and selected as they are, so closing sends no further
    // message to the setter.
    void Close() override { ++closes; }
    int GetState() const override { return state; }
    juce::Array<int> GetSelectedItems() const override { return selected; }

    void Answer(int newState, juce::Array<int> rows = {})
    {
        // State and rows are stored before the message goes out, because the listener runs inside
        // the send and can learn the answer only through GetState and GetSelectedItems.
        state = newState;
        selected = rows;
        sendSynchronousChangeMessage();
    }

    std::vector<device::PresetPickerItem> items;
    int current = -1;
    int state = Cancelled;
    bool multipleSelection = false;
    int shows = 0;
    int closes = 0;
    juce::Array<int> selected;
};

class FakeDevice : public BatchSetterDevice
{
public:
    juce::ChangeBroadcaster& Changes() override { return changes; }
    juce::StringArray GetPresetNames() const override { return names; }
    int GetPresetCount() const override { return count; }
    bool GetCurrentPresetNumber(juce::uint32& preset) const override
    {
        preset = currentPreset;
        return presetValid;
    }
    juce::uint32 GetOperationStatus() const override { return status; }
    bool IsVersionKnown() const override { return true; }
    bool IsPresetNameRefreshRunning() const override { return false; }
    void StartPresetNameRefresh() override { ++refreshes; }
    bool IsBatchRunning() const override { return batchRunning; }
    void StartBatch(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                    const comm::ParamSetRequest& request) override
    {
        batches.push_back({ presets, channel, request });
    }

    void Announce(juce::uint32 newStatus)
    {
        // The status must be in place before the message, which carries no value of its own: the
        // listener asks GetOperationStatus while the send is still running.
        status = newStatus;
        changes.sendSynchronousChangeMessage();
    }

    struct Batch
    {
        juce::Array<juce::uint32> presets;
        juce::int32 channel;
        comm::ParamSetRequest request;
    };

    juce::ChangeBroadcaster changes;
    juce::StringArray names;
    int count = 512;
    juce::uint32 currentPreset = 7;
    bool presetValid = true;
    juce::uint32 status = 0;
    int refreshes = 0;
    // Set by hand; StartBatch does not raise it, so a recorded batch does not count as a running
    // one.
    bool batchRunning = false;
    std::vector<Batch> batches;
};

class BatchSetter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The spaces round each name let the tests see that names are trimmed: " Preset 3 " must
        // reach the picker as "Preset 3".
        for (int i = 0; i < device.count; ++i)
            device.names.add(" Preset " + juce::String(i) + " ");
    }

    FakeDevice device;
    FakePicker picker;
    const comm::ParamSetRequest request { 46, 3, 82, 0.75f };
};

TEST_F(BatchSetter, OffersEveryPresetNumberedFromTheDisplayOffset)
{
    // The colour rule looks at the last character, so it gives 4 for preset 3 only if it is handed
    // the trimmed name; the padded one ends in a space.
    device::ParamBatchSetter setter(&device, &picker, 1,
                                    [](const juce::String& name) { return name.endsWith("3") ? 4 : 0; });
    setter.Begin(request, 2);
    ASSERT_EQ(picker.shows, 1);
    ASSERT_EQ(picker.items.size(), 512u);
    // The label is the row plus the display offset, padded to three digits: 0 + 1 gives "001 " and
    // 511 + 1 gives "512 ". The offset stays out of the current row, which is still 7 below.
    EXPECT_EQ(picker.items.front().label, "001 ");
    EXPECT_EQ(picker.items.back().label, "512 ");
    EXPECT_EQ(picker.items[3].name, "Preset 3");
    EXPECT_EQ(picker.items[3].colourGroup, 4);
    EXPECT_EQ(picker.items[4].colourGroup, 0);
    EXPECT_TRUE(picker.multipleSelection);
    EXPECT_EQ(picker.current, 7);
    EXPECT_TRUE(setter.IsPickerOpen());
}

TEST_F(BatchSetter, AcceptingStartsTheBatchForTheChosenPresets)
{
    device::ParamBatchSetter setter(&device, &picker);
    setter.Begin(request, -1);
    picker.Answer(PresetPicker::Accepted, { 4, 9, 300 });
    ASSERT_EQ(device.batches.size(), 1u);
    // Chosen rows are passed on as preset numbers unchanged, which holds because the picker lists
    // the presets in order from 0.
    EXPECT_EQ(device.batches[0].presets, juce::Array<juce::uint32>({ 4, 9, 300 }));
    EXPECT_EQ(device.batches[0].channel, -1);
    EXPECT_TRUE(device.batches[0].request.SameTarget(request));
    EXPECT_EQ(device.batches[0].request.value, 0.75f);
    EXPECT_EQ(picker.closes, 1);
    EXPECT_FALSE(setter.IsPickerOpen());
}

TEST_F(BatchSetter, NothingStartsUnlessAcceptedWhileNoBatchRuns)
{
    struct Case
    {
        int answer;
        bool batchRunning;
        juce::Array<int> rows;
        size_t batches;
    };
    const Case cases[] = { { PresetPicker::Cancelled, false, { 1 }, 0 },
                           { PresetPicker::Accepted, true, { 1 }, 0 },
                           { PresetPicker::Accepted, false, {}, 1 } };
    for (const auto& c : cases)
    {
        // A new model and picker for each case keep the batch and close counts from adding up. The
        // picker closes in all three cases, even where no batch starts.
        FakeDevice model;
        model.names = device.names;
        model.batchRunning = c.batchRunning;
        FakePicker shared;
        device::ParamBatchSetter setter(&model, &shared);
        setter.Begin(request, 0);
        shared.Answer(c.answer, c.rows);
        EXPECT_EQ(model.batches.size(), c.batches);
        EXPECT_EQ(shared.closes, 1);
        if (!model.batches.empty())
        {
            EXPECT_TRUE(model.batches[0].presets.isEmpty()); // accepted with nothing chosen: an empty list
        }
    }
}

TEST_F(BatchSetter, MissingNamesAreRefreshedFirst)
{
    // Leaves 100 names against a preset count of 512, which is what makes Begin ask for a refresh
    // before it shows anything.
    device.names.removeRange(100, 1000);
    device::ParamBatchSetter setter(&device, &picker, 0);
    setter.Begin(request, 1);
    EXPECT_EQ(device.refreshes, 1);
    EXPECT_TRUE(setter.IsWaitingForNames());
    EXPECT_EQ(picker.shows, 0);

    device.Announce(19); // another status: still waiting
    EXPECT_EQ(picker.shows, 0);
    for (int i = 100; i < 512; ++i)
        device.names.add("Late " + juce::String(i));
    device.Announce(BatchSetterDevice::kPresetNamesRefreshedStatus);
    ASSERT_EQ(picker.shows, 1);
    EXPECT_EQ(picker.items.size(), 512u);
    EXPECT_EQ(picker.items[511].name, "Late 511");

    device.Announce(BatchSetterDevice::kPresetNamesRefreshedStatus); // names arriving later open nothing
    EXPECT_EQ(picker.shows, 1);
}

TEST_F(BatchSetter, GoingAwayClosesAnOpenPicker)
{
    {
        // The inner scope ends the setter while the picker is still showing. The device outlives
        // it, so a setter that stayed registered would be called after its destruction by the
        // announcement below.
        device::ParamBatchSetter setter(&device, &picker);
        setter.Begin(request, 0);
    }
    EXPECT_EQ(picker.closes, 1);
    device.Announce(BatchSetterDevice::kPresetNamesRefreshedStatus); // no longer listening
}

TEST_F(BatchSetter, WithoutADeviceModelThePickerIsEmpty)
{
    device::ParamBatchSetter setter(nullptr, &picker);
    setter.Begin(request, 0);
    EXPECT_TRUE(picker.items.empty());
    picker.Answer(PresetPicker::Accepted, { 1 });
    // An empty item list would also be seen if Show had never been called. The close shows that it
    // was, since the answer reaches the setter through the listener that Show registers.
    EXPECT_EQ(picker.closes, 1);
}
}
