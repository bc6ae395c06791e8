// Feeds arbitrary blocks to the Kestrel's file classifier and, for a kind it sends, to the send plan, with every
// confirmation accepted on its first choice. The first byte picks the connected Kestrel. A refusal must come
// with its text and nothing else may; a plan that is not to be sent must hold nothing.
#include "transfer/KestrelDevice.h"
#include "transfer/SheetContext.h"
#include "transfer/pkSheet.h"
#include <cstdlib>

namespace
{
// The sheets are components: the GUI runtime stays up to the end of the process, never torn down.
juce::ScopedJuceInitialiser_GUI* sendFileRuntime = nullptr;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (sendFileRuntime == nullptr)
        sendFileRuntime = new juce::ScopedJuceInitialiser_GUI();
    // Every confirmation is accepted on its first choice.
    static transfer::SheetContext sheets = [] {
        transfer::SheetContext context;
        context.script = [](transfer::pkSheet& sheet) {
            for (auto* child : sheet.getChildren())
                if (auto* box = dynamic_cast<juce::ComboBox*>(child); box != nullptr && box->getNumItems() > 0)
                    box->setSelectedItemIndex(0, juce::sendNotificationSync);
            return 1;
        };
        return context;
    }();
    if (size < 1)
        return 0;
    static const int firmware[] = { 16, 17, 22, 32, 33 };
    comm::FirmwareVersionInfo version;
    version.model = 16;
    version.major = static_cast<uint32_t>(firmware[(data[0] & 0x7F) % 5]);
    comm::DeviceInfoRecord info;
    info.values[4] = (data[0] & 0x80) != 0 ? 1024 : 512;
    transfer::KestrelDevice device;
    device.SetDeviceInfo(16, version, info);

    const juce::MemoryBlock block(data + 1, size - 1);
    juce::String text;
    const int kind = device.ClassifyFile(block, text);
    const bool refused = kind == transfer::pkDevice::FT_REFUSED || kind == transfer::pkDevice::FT_OTHER_MODEL;
    if (refused == text.isEmpty())
        std::abort();
    if (kind < transfer::pkDevice::FT_PRESET)
        return 0;
    transfer::TransferPlan plan;
    if (!device.SendFile("fuzz.syx", block, plan, sheets) && !plan.data.isEmpty())
        std::abort();
    return 0;
}
