/*
 * Runs the flow control of an operation's step list: steps that repeat, loops, and waiting for a
 * worker. The base class does the plain move to the next step.
 */
#include "device/PresetStateMachine.h"
#include "device/DeviceOperation.h"

namespace device
{
void PresetStateMachine::Reset()
{
    app::LumStateMachine::Reset();
    m_busy = false;
    m_fullProgress = true;
    m_loopCount = 0;
    m_loopLimit = 0;
    m_location = 0;
    m_location2 = 0;
    m_effectId = 0;
    m_channel = 0;
    m_cell = 0;
    m_deleteCells.clear();
    m_insertEntries.clear();
    m_channelChanges.clear();
    m_copySource = 0;
    m_copyArg1 = 0;
    m_copyArg2 = 0;
    m_sendData.reset();
    m_transferQueued = false;
    m_swapFlag = 0;
    m_argumentA = 0;
    m_argumentB = 0;
    m_tempo = 0.0f;
    m_text.clear();
    m_pasteEnable = 0;
}

void PresetStateMachine::Advance()
{
    const auto step = CurrentStepId();
    const bool pastEnd = m_stepIndex >= m_stepIds.size();
    // Stays on this step until its list of channel changes has been emptied.
    if (!pastEnd && step == STEP_SET_CHANNEL && !m_channelChanges.isEmpty())
        return;
    if (!pastEnd && step == STEP_LOOP_END && m_loopCount < m_loopLimit && m_stepIndex >= 1)
    {
        for (int i = m_stepIndex - 1; i >= 0; --i)
        {
            if (m_stepIds[i] == STEP_LOOP_START)
            {
                // Lands just after the nearest loop start. With the start at 2 and the end at 5,
                // the next step is 3. The count is not raised here.
                m_stepIndex = i + 1;
                return;
            }
        }
    }
    if (m_busy)
        return;
    app::LumStateMachine::Advance();
}
}
