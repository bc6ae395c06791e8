/*
 * Decides whether an amp or NAM block may be inserted by counting the preset as it would be
 * afterwards.
 */
#include "device/BlockInsertRule.h"

namespace device
{
namespace
{
constexpr juce::uint16 kAmpA = 58, kAmpB = 59, kNamA = 206, kNamB = 207;
}

bool CanInsertBlockWith(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds, bool namSupported)
{
    const bool isAmp = effectId == kAmpA || effectId == kAmpB;
    const bool isNam = effectId == kNamA || effectId == kNamB;
    if ((!isAmp && !isNam) || !namSupported)
        return true;
    // The new block is counted on top of those present: with 58 and 59 in the grid, another amp
    // makes 3 and is refused.
    const int amps = (presentIds.contains(kAmpA) ? 1 : 0) + (presentIds.contains(kAmpB) ? 1 : 0) + (isAmp ? 1 : 0);
    const int nams = (presentIds.contains(kNamA) ? 1 : 0) + (presentIds.contains(kNamB) ? 1 : 0) + (isNam ? 1 : 0);
    if (amps > 2 || nams > 2)
        return false;
    // With 58 and 206 present, adding 59 gives two amps and one NAM and is refused; adding 207
    // gives one amp and two NAMs and is accepted.
    return nams == 0 || amps < 2;
}
}
