#pragma once
#include "skin/SkinManager.h"

namespace transfer
{
// Loads the transfer tool's skin archive compiled into the program into the manager.
juce::Result LoadTransferSkin(skin::SkinManager& manager);
// The text of an entry of that archive ("Pakrun-Release-Notes.txt"); empty when it is missing or unreadable.
juce::String ReadTransferSkinText(const juce::String& entryName);
}
