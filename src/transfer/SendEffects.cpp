#include "transfer/SendEffects.h"
#include "transfer/pkDevice.h"

namespace transfer
{
SendEffects EffectsOfFinishedSend(int kind)
{
    SendEffects effects;
    if (kind >= pkDevice::FT_PRESET && kind <= pkDevice::FT_FACTORY_PRESET_BANKS)
        effects.presets = true;
    else if (kind >= pkDevice::FT_CAB && kind <= pkDevice::FT_ALL_CAB_BANKS)
        effects.cabs = true;
    else if (kind == pkDevice::FT_FIRMWARE || kind == pkDevice::FT_FIRMWARE_6D
             || (kind >= pkDevice::FT_PIVOTCAB && kind <= pkDevice::FT_RESERVED_16))
        effects.firmware = effects.awaitsReboot = true;
    else if (kind == pkDevice::FT_FOOT_CONTROLLER_FIRMWARE)
        effects.firmware = true;
    else if (kind == pkDevice::FT_PRESET_WITH_CABS)
        effects.presets = effects.cabs = true;
    else if (kind == pkDevice::FT_NAM_MODEL || kind == pkDevice::FT_NAM_BANK)
        effects.namModels = true;
    return effects;
}
}
