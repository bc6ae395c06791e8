// Feeds arbitrary bytes to the emulated device as received messages, one after the other, so that
// uploads in progress and the device state carry over between messages of one input.
#include "emulator/DumpWriter.h"
#include "emulator/KestrelEmulator.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static emulator::KestrelEmulator device;
    const emulator::Bytes stream(data, data + size);
    for (const auto& message : emulator::SplitFrames(stream))
        for (const auto& reply : device.Respond(message))
            if (reply.size() < 8 || reply.front() != 0xF0 || reply.back() != 0xF7)
                __builtin_trap();
    return 0;
}
