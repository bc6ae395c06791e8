#include "effects/layouts/PageElements.h"

namespace effects
{
bool EffectPage::IsShownFor(FirmwareVersion firmware, int controllingValue) const
{
    if (!AppliesTo(firmware))
        return false;
    if (controllingParameterId == kNoParameter || values.isEmpty())
        return true;
    return values.contains(static_cast<std::uint16_t>(controllingValue));
}
}
