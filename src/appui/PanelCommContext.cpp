#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"

namespace appui
{
comm::CommContext CommContextOf(const PanelServices& services)
{
    comm::CommContext context;
    context.engine = services.engine;
    context.device = services.device;
    context.prompts = services.prompts;
    context.clock = services.clock;
    return context;
}
}
