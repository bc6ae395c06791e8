#pragma once

namespace emulator
{
// The parameters that hold the performance-control records, whatever the catalogue says of them: all 350 of
// the preset's performance block (effect 201) and the global set, 7148 to 7497 of effect 1. They keep the
// numbers and character codes they are sent.
bool IsPerformRecordParameter(int effectId, int paramId);
}
