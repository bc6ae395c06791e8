#pragma once
#include "skin/ImageDepot.h"

namespace skin
{
// The depot of this device: maps the skin's block type names to the device's effect ids.
class KvImageDepot : public ImageDepot
{
public:
    void AssignEffectIds() override;
};
}
