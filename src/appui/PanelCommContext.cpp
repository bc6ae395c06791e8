#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "effects/ReplyValueRules.h"

namespace appui
{
comm::CommContext CommContextOf(const PanelServices& services)
{
    comm::CommContext context;
    context.engine = services.engine;
    context.device = services.device;
    context.prompts = services.prompts;
    context.clock = services.clock;
    context.valueRules = effects::ApplyReplyValueRules;
    // The refresh hold count: a panel's value changes hold the polls back until the device has them.
    context.settings = services.device != nullptr ? services.device->RefreshHold() : nullptr;
    return context;
}
}
