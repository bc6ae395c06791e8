#pragma once
#include "skin/SkinManager.h"

namespace skin
{
// The editor's skin manager.
class KvSkinManager : public SkinManager
{
};
}
