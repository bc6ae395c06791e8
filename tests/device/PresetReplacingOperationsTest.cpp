#include "DeviceTestFixture.h"
#include "app/OperationStatusCodes.h"
#include "device/DeviceOperation.h"

namespace
{
using devicetest::DeviceModelFixture;

// The number of blocks in the grid the device model holds; -1 while it holds no grid.
int BlocksHeld(const device::KvDeviceManager& model)
{
    juce::Array<device::GridCell> cells;
    if (!model.CurrentPreset().GetGridCells(cells))
        return -1;
    int blocks = 0;
    for (const auto& cell : cells)
        blocks += cell.effectId != 0 ? 1 : 0;
    return blocks;
}

// Hears the device model's status changes and notes what it held when an operation's end was announced.
struct EndWatch : juce::ChangeListener
{
    EndWatch(device::KvDeviceManager& model, juce::uint32 endStatus, std::function<int()> read)
        : device(model), status(endStatus), reading(std::move(read))
    {
        device.addChangeListener(this);
    }
    ~EndWatch() override { device.removeChangeListener(this); }
    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        if (device.Operations().CurrentStatus(nullptr, nullptr) == status)
            atEnd = reading();
    }
    device::KvDeviceManager& device;
    const juce::uint32 status;
    const std::function<int()> reading;
    int atEnd = -2; // the end not heard
};

class ClearPresetOnDevice : public DeviceModelFixture
{
};

// Whatever listens to the end of Clear Preset (the grid, the block editor, a Save waiting behind it) sees the
// cleared preset then, not the one before it until a later poll of the device's state. The clock stands still
// here, so no poll falls due by its interval during the test.
TEST_F(ClearPresetOnDevice, TheEndIsAnnouncedWithTheClearedGridHeld)
{
    ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedModel([this] { return BlocksHeld(*manager) > 0; }));

    EndWatch watch(*manager, app::kStatusClearPresetEnd, [this] { return BlocksHeld(*manager); });
    auto& operations = manager->Operations();
    operations.Start(&operations.Get(device::OP_CLEAR_PRESET));
    ASSERT_TRUE(RunToEnd(device::OP_CLEAR_PRESET));
    manager->Pump(); // the tick after the last step announces the end

    EXPECT_EQ(watch.atEnd, 0) << "the end of Clear Preset was announced over the grid before it (-2: not heard)";
}

class ChangePresetOnDevice : public DeviceModelFixture
{
};

// A preset chosen in the list is shown whole as soon as the change ends: the device model then holds the chosen
// preset's state, not the one before it until the state's next poll falls due (the clock stands still here).
TEST_F(ChangePresetOnDevice, TheEndIsAnnouncedWithTheChosenPresetHeld)
{
    ASSERT_NO_FATAL_FAILURE(StartOverIdentifiedModel([this] { return BlocksHeld(*manager) > 0; }));
    const auto before = static_cast<int>(manager->CurrentPreset().PresetNumber());
    const int chosen = before + 1;

    EndWatch watch(*manager, app::kStatusChangePresetEnd,
                   [this] { return static_cast<int>(manager->CurrentPreset().PresetNumber()); });
    manager->RequestPresetChange(static_cast<juce::uint32>(chosen));
    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_PRESET));
    manager->Pump(); // the tick after the last step announces the end

    EXPECT_EQ(watch.atEnd, chosen) << "the end of Change Preset was announced over preset " << before
                                   << " (-2: not heard)";
}
}
