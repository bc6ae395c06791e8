#pragma once
#include "blockeditor/requests/EditorPollTable.h"

class LUMEffectParam;
namespace comm
{
class DeviceConversation;
}

namespace blockeditor::requests
{
// The reads that bring one binding's values while currentBlock is shown, each with the command the device answers
// it by: its own value and, for a control that shows a second parameter, that parameter's value (no request when
// it has none). The page's read on opening and the parameter poll ask alike.
struct BindingReads
{
    PolledValue value;
    PolledValue secondary;
    LUMEffectParam* companion = nullptr; // the binding that shows the secondary value
};
BindingReads ReadsOf(LUMEffectParam& binding, juce::uint16 currentBlock);

// Sends the read; nothing for NoRequest.
void SendRead(comm::DeviceConversation& requests, const PolledValue& read);
}
