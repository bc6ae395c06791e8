#include "emulator/MeterReadings.h"
#include <cmath>

namespace emulator
{
bool IsMeterParameter(const CatalogueParam& param)
{
    // A gain monitor is named "..._GAINMONITOR", or "..._GAINMON<band>" where a block has one per band.
    const auto afterGainMon = param.name.fromLastOccurrenceOf("_GAINMON", false, false);
    const bool gainMonitor =
        param.name.contains("_GAINMON")
        && (afterGainMon == "ITOR" || (afterGainMon.isNotEmpty() && afterGainMon.containsOnly("0123456789")));
    return gainMonitor || param.name.endsWith("METER") || param.name.startsWith("OUTPUT_VU");
}

float MeterReading(uint32_t readCount, int paramId)
{
    const double phase = 0.45 * static_cast<double>(readCount) + 1.3 * paramId;
    return static_cast<float>(0.5 + 0.35 * std::sin(phase) + 0.1 * std::sin(2.7 * phase));
}
}
