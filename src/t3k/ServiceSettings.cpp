/*
 * Copies the API address and client id into a ServiceConfig whose other fields keep their
 * defaults.
 */
#include "t3k/ServiceSettings.h"

namespace t3k
{
ServiceConfig serviceConfigFrom(const app::GlobalConfiguration& settings)
{
    ServiceConfig config;
    config.baseUrl = settings.m_tone3000ApiBase;
    config.clientId = settings.m_tone3000ClientId;
    return config;
}
}
