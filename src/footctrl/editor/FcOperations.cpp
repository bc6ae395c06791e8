/*
 * Carries out the editor's layout and switch operations on the device model, and packs their
 * arguments into 32-bit words. The lists live in the device's clipboards, not here: a paste takes
 * the list set beforehand, and a copy leaves its result there to be fetched. Only a reference to
 * the device is held, so the device must outlive the object.
 */
#include "footctrl/editor/FcOperations.h"
#include "app/TraceLine.h"
#include "device/NexoDeviceManager.h"
#include "footctrl/editor/LayoutAddresses.h"

namespace footctrl
{
namespace
{
class DeviceOperations final : public FcOperations
{
public:
    explicit DeviceOperations(device::NexoDeviceManager& device) : m_device(device) {}

    bool IsRunning(int operation) const override { return m_device.Operations().IsRunning(operation); }

    bool Start(int operation, juce::uint32 argument) override
    {
        // Returning here also protects the argument of the running operation, which would
        // otherwise be overwritten below.
        if (m_device.Operations().IsRunning(operation))
        {
            app::AnnounceTrace("FC", "operation " + juce::String(operation) + " still runs: not started again");
            return false;
        }
        app::AnnounceTrace("FC", "operation " + juce::String(operation) + " started with " + juce::String(argument));
        // A reference, so that the argument written below reaches the device's own operation.
        auto& op = m_device.Operations().Get(operation);
        m_device.Operations().Start(&op);
        // The steps read it when the heartbeat runs them.
        op.m_argumentA = argument;
        return true;
    }

    void SetLayouts(const device::FcLayoutList& layouts) override { m_device.Clipboards().SetLayoutsToPaste(layouts); }
    void SetSwitches(const device::FcSwitchList& switches) override
    {
        m_device.Clipboards().SetSwitchesToPaste(switches);
    }
    device::FcLayoutList GetLayouts() const override { return m_device.Clipboards().Layouts(); }
    device::FcPasteOutcome GetPasteOutcome() const override { return m_device.Clipboards().PasteOutcome(); }
    device::FcSwitchList GetSwitches() const override { return m_device.Clipboards().Switches(); }

private:
    device::NexoDeviceManager& m_device;
};

juce::uint32 Byte(int value)
{
    // Keeps the low eight bits, so that a value cannot spill into the neighbouring field: 300
    // becomes 44 and -1 becomes 255.
    return static_cast<juce::uint32>(value) & 0xFFu;
}
}

std::unique_ptr<FcOperations> MakeDeviceOperations(device::NexoDeviceManager& device)
{
    return std::make_unique<DeviceOperations>(device);
}

juce::uint32 SwitchArgument(int layout, int sw)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    // Layout 2, switch 5 gives 2 × 65536 + 5 = 131077.
    return (static_cast<juce::uint32>(layout) << 16) | (static_cast<juce::uint32>(sw) & 0xFFFFu);
}

juce::uint32 SwapArgument(DropMode mode, int target, int source, int layout)
{
    jassert(juce::isPositiveAndBelow(target, fcparam::kSwitchCount)
            && juce::isPositiveAndBelow(source, fcparam::kSwitchCount)
            && juce::isPositiveAndBelow(layout, fcparam::kLayoutCount));
    // Swap (3) onto target 4 from source 7 in layout 2 gives 0x02070403.
    return Byte(static_cast<int>(mode)) | (Byte(target) << 8) | (Byte(source) << 16) | (Byte(layout) << 24);
}
}
