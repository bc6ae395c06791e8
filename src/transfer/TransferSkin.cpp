/*
 * Reads the skin archive embedded in the program, either whole into a skin manager or one entry at
 * a time as text.
 */
#include "transfer/TransferSkin.h"
#include "TransferSkinData.h"
#include "app/GuardedZip.h"
#include "app/Utf8Text.h"
#include "skin/ArchiveMember.h"
#include "skin/SkinArchive.h"

namespace transfer
{
juce::Result LoadTransferSkin(skin::SkinManager& manager)
{
    return skin::LoadSkinFromArchive(manager, TransferSkinData::pakrun_skin_zip,
                                     static_cast<size_t>(TransferSkinData::pakrun_skin_zipSize));
}

juce::String ReadTransferSkinText(const juce::String& entryName)
{
    // The last argument, false, makes the stream read the embedded bytes in place; they last as
    // long as the program, so no copy is needed.
    juce::MemoryInputStream archive(TransferSkinData::pakrun_skin_zip,
                                    static_cast<size_t>(TransferSkinData::pakrun_skin_zipSize), false);
    const auto zip = app::OpenZip(archive);
    const int index = zip != nullptr ? zip->getIndexOfFileName(entryName) : -1;
    juce::MemoryBlock bytes;
    if (index < 0 || !skin::ReadArchiveMember(*zip, index, bytes))
        return {};
    return app::TextFromUtf8(bytes.getData(), bytes.getSize());
}
}
