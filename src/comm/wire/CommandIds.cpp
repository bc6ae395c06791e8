/*
 * Selects the stored id by model number, widening it to 32 bits.
 */
#include "comm/wire/CommandIds.h"

namespace comm
{
uint32_t CommandIdByModel::For(uint8_t model) const
{
    switch (model)
    {
        case 16: return model16;
        case 17: return model17;
        case 18: return model18;
        default: return 0;
    }
}
}
