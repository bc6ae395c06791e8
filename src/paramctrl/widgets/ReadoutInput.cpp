/*
 * Turns wheel moves into step codes and typed numbers into zero-based values.
 */
#include "paramctrl/widgets/ReadoutInput.h"

#include <cctype>

namespace paramctrl
{
uint32_t ReadoutWheelCode(float deltaY, bool reversed, uint32_t stepMode, bool fineKeysHeld)
{
    const bool positive = (deltaY >= 0.0f) != reversed;
    auto mode = stepMode;
    if (fineKeysHeld && (mode == 1 || mode == 2))
        mode = mode == 1 ? 2u : 1u;
    const uint32_t code = positive ? 8u : 6u;
    // A negative delta, not reversed, in mode 2 with fine keys held becomes mode 1 and gives 6 - 1
    // = 5.
    return mode == 1 ? code - 1 : code;
}

uint16_t OneBasedRaw(const char* text, uint16_t base)
{
    long number = 0;
    // The limit stops reading after six significant digits, so number cannot overflow.
    for (auto* c = text; *c != 0 && std::isdigit((unsigned char) *c) != 0 && number < 100000; ++c)
        number = number * 10 + (*c - '0');
    return (uint16_t) (number - base);
}
}
