/*
 * Tells by effect and parameter id alone whether a parameter holds a record; both id ranges
 * exclude their upper end.
 */
#include "emulator/PerformRecords.h"

namespace emulator
{
bool IsPerformRecordParameter(int effectId, int paramId)
{
    constexpr int kRecordParameters = 350;
    constexpr int kFirstGlobalRecordParameter = 7148;
    if (effectId == 201)
        return paramId >= 0 && paramId < kRecordParameters;
    return effectId == 1 && paramId >= kFirstGlobalRecordParameter
           && paramId < kFirstGlobalRecordParameter + kRecordParameters;
}
}
