#include "comm/ports/LUMMidiInputCallback.h"
#include "comm/ports/MidiPortManager.h"

namespace comm
{
void LUMMidiInputCallback::HandleIncomingMessage(const juce::MidiMessage& message)
{
    m_owner.AppendReceived(message);
}
}
