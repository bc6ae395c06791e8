/*
 * Holds the id and text pairs for the preference choices. Ids count up from 1 in each table, and
 * an entry with the end marker closes it, since the arrays carry no length of their own.
 */
#include "panels/preferences/ChoiceTables.h"

namespace panels::preferences
{
// New choices belong before the marker, as a walk that stops there would not reach them.
const app::IdTextEntry kKnobModeChoices[] = {
    { 1, "Linear Knob Mode" },
    { 2, "Circular Knob Mode" },
    { app::kIdTextEndMarker, "" },
};

const app::IdTextEntry kRingBrightnessChoices[] = {
    { 1, "Low" },
    { 2, "Medium" },
    { 3, "High" },
    { app::kIdTextEndMarker, "" },
};

const app::IdTextEntry kMouseWheelChoices[] = {
    { 1, "Default mouse wheel/scroll action " },
    { 2, "Reverse mouse wheel/scroll action" },
    { 3, "Disable mouse wheel/scroll action" },
    { app::kIdTextEndMarker, "" },
};

const app::IdTextEntry kRefreshRateChoices[] = {
    { 1, "Fast (Default)" },
    { 2, "Medium" },
    { 3, "Slow" },
    { app::kIdTextEndMarker, "" },
};

const app::IdTextEntry kIrProcessingChoices[] = {
    { 1, "None" },
    { 2, "Auto Trim" },
    { 3, "Min Phase" },
    { app::kIdTextEndMarker, "" },
};

const app::IdTextEntry kIrOutputChoices[] = {
    { 1, "Normal" },
    { 2, "Velvet" },
    { app::kIdTextEndMarker, "" },
};

// The choice labelled as default is the last one here, id 3, not the first.
const app::IdTextEntry kWavImportChoices[] = {
    { 1, "Left Only" },
    { 2, "Right Only" },
    { 3, "Both Left and Right (default)" },
    { app::kIdTextEndMarker, "" },
};
}
