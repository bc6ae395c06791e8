/*
 * Turns a parameter's float limits into an inclusive pair of indices, refusing a span of 65536 or
 * more.
 */
#include "device/worker/ValueStringRange.h"
#include "effects/DefinitionReply.h"

namespace device
{
namespace
{
constexpr float kMostStrings = 65536.0f;
}

bool ValueStringRange(const effects::ParamInfo& info, int& first, int& last)
{
    // Written so that NaN fails every test.
    if (!(info.minimum <= info.maximum && info.minimum >= -effects::kLargestDefinitionValue
          && info.maximum <= effects::kLargestDefinitionValue && info.maximum - info.minimum < kMostStrings))
        return false;
    // The casts cut toward zero: limits 0.5 and 3.9 give 0 and 3.
    first = (int) info.minimum;
    last = (int) info.maximum;
    return true;
}
}
