#pragma once

namespace footctrl
{
// The selected switch's blink: ticks of 100 ms in periods of five; periods 0 to 2 are lit for three ticks and
// dark for two, period 3 stays lit, so a 2-second cycle reads lit 800 ms, then dark and lit by turns.
class BlinkPhase
{
public:
    // Starts a new cycle; the shown phase stays until the first tick.
    void Restart()
    {
        m_tick = 0;
        m_period = 0;
    }
    // One tick; true when the lit state changed.
    bool Tick();
    bool IsLit() const { return m_lit; }

private:
    int m_tick = 0;
    int m_period = 0;
    bool m_lit = false;
};

// How a dropped switch is applied, from the Shift and Ctrl keys held at the drop.
enum class DropMode
{
    Move = 1, // Ctrl alone
    Copy = 2, // Shift alone
    Swap = 3 // neither or both
};
DropMode DropModeOf(bool shift, bool command);
}
