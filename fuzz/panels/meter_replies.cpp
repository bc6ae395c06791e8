// The device's replies to the level meter query, over arbitrary bytes as the body of one SysEx message: a reading that comes out
// names a meter the reply can name and a bar height from 0 to 1, whatever number the reply carries.
#include "panels/meters/MeterWire.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const auto reply = juce::MidiMessage::createSysExMessage(data, static_cast<int>(size));
    const auto reading = panels::meters::ReadMeterReply(reply);
    if (reading
        && (reading->meterIndex < 0 || reading->meterIndex > 0x3FFF || !(reading->level >= 0.0f)
            || !(reading->level <= 1.0f)))
        std::abort();
    return 0;
}
