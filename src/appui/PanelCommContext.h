#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/CommContext.h"

namespace appui
{
// The collaborators a panel's device requests work with, taken from its services.
comm::CommContext CommContextOf(const PanelServices& services);
}
