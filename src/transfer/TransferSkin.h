#pragma once
#include "skin/SkinManager.h"

namespace transfer
{
// Loads the transfer tool's skin archive compiled into the program into the manager.
juce::Result LoadTransferSkin(skin::SkinManager& manager);
}
