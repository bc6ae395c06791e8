#pragma once
#include "emulator/EffectCatalogue.h"

namespace emulator
{
// Whether a parameter is a level the device measures (gain reduction, VU and level meters) rather than a
// setting: reading it gives what the meter shows now.
bool IsMeterParameter(const CatalogueParam& param);

// The meter's reading, as a fraction of its range, at the given read: a level that rises and falls so a
// meter polled by the editor visibly moves; always within 0 to 1.
float MeterReading(uint32_t readCount, int paramId);
}
