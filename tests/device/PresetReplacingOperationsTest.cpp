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

// Hears the device model's status changes and notes the blocks it held when Clear Preset's end was announced.
struct ClearEndWatch : juce::ChangeListener
{
    explicit ClearEndWatch(device::KvDeviceManager& model) : device(model) { device.addChangeListener(this); }
    ~ClearEndWatch() override { device.removeChangeListener(this); }
    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        if (device.Operations().CurrentStatus(nullptr, nullptr) == app::kStatusClearPresetEnd)
            blocksAtEnd = BlocksHeld(device);
    }
    device::KvDeviceManager& device;
    int blocksAtEnd = -2; // the end not heard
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

    ClearEndWatch watch(*manager);
    auto& operations = manager->Operations();
    operations.Start(&operations.Get(device::OP_CLEAR_PRESET));
    ASSERT_TRUE(RunToEnd(device::OP_CLEAR_PRESET));
    manager->Pump(); // the tick after the last step announces the end

    EXPECT_EQ(watch.blocksAtEnd, 0) << "the end of Clear Preset was announced over the grid before it (-2: not heard)";
}
}
