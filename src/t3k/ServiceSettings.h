#pragma once
#include "app/GlobalConfiguration.h"
#include "t3k/Client.h"

namespace t3k
{
// The service address and client id from the settings, with the token item's fixed identity.
ServiceConfig serviceConfigFrom(const app::GlobalConfiguration& settings);
}
