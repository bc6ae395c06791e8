#include "transfer/TransferSkin.h"
#include "TransferSkinData.h"
#include "skin/SkinArchive.h"

namespace transfer
{
juce::Result LoadTransferSkin(skin::SkinManager& manager)
{
    return skin::LoadSkinFromArchive(manager, TransferSkinData::pakrun_skin_zip,
                                     static_cast<size_t>(TransferSkinData::pakrun_skin_zipSize));
}
}
