#include "emulator/MeterReadings.h"
#include <cmath>

namespace emulator
{
bool IsMeterParameter(const CatalogueParam& param)
{
    return param.name.endsWith("GAINMONITOR") || param.name.endsWith("METER") || param.name.startsWith("OUTPUT_VU");
}

float MeterReading(uint32_t readCount, int paramId)
{
    const double phase = 0.45 * static_cast<double>(readCount) + 1.3 * paramId;
    return static_cast<float>(0.5 + 0.35 * std::sin(phase) + 0.1 * std::sin(2.7 * phase));
}
}
