/*
 * Advances the blink by ticks and maps the modifier keys of a drop to its mode.
 */
#include "footctrl/editor/BlinkPhase.h"

namespace footctrl
{
bool BlinkPhase::Tick()
{
    constexpr int kTicksPerPeriod = 5;
    constexpr int kPeriodsPerCycle = 4;
    constexpr int kLitTicks = 3;
    const int previous = m_tick;
    m_tick = previous + 1;
    if (previous >= kTicksPerPeriod - 1)
    {
        m_tick = 0;
        ++m_period;
    }
    bool lit = m_tick < kLitTicks;
    // The last tick of period 3 wraps to period 0, tick 0, so the light holds for 5 + 3 = 8 ticks
    // in a row.
    if (m_period >= kPeriodsPerCycle)
        m_period = 0;
    else if (m_period == kPeriodsPerCycle - 1)
        lit = true;
    if (lit == m_lit)
        return false;
    m_lit = lit;
    return true;
}

DropMode DropModeOf(bool shift, bool command)
{
    if (command && !shift)
        return DropMode::Move;
    if (shift && !command)
        return DropMode::Copy;
    return DropMode::Swap;
}
}
