#pragma once
#include "app/IdTextTable.h"

namespace panels::preferences
{
// The menus of the General page: "KNOB_TRACKING", "KNOB_CONTRAST", "MOUSE_SCROLLING", "GLOBAL_REFRESH_RATE".
extern const app::IdTextEntry kKnobModeChoices[];
extern const app::IdTextEntry kRingBrightnessChoices[];
extern const app::IdTextEntry kMouseWheelChoices[];
extern const app::IdTextEntry kRefreshRateChoices[];

// The menus of the Cabinet Import page: "IR_PROCESSING_MODE", "IR_OUTPUT_FORMAT", "WAV_IMPORT_FORMAT".
extern const app::IdTextEntry kIrProcessingChoices[];
extern const app::IdTextEntry kIrOutputChoices[];
extern const app::IdTextEntry kWavImportChoices[];
}
