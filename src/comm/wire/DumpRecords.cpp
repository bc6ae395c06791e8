/*
 * Provides two shared empty block images, each built on the first call and then returned by
 * reference for the rest of the program.
 */
#include "comm/wire/DumpRecords.h"

namespace comm
{
namespace
{
BlockDumpImage MakeEmptyBlockImage(uint16_t blockId)
{
    BlockDumpImage image;
    image.blockId = blockId;
    return image;
}
}

const BlockDumpImage& EmptyBlockImage58()
{
    static const BlockDumpImage image = MakeEmptyBlockImage(58);
    return image;
}

const BlockDumpImage& EmptyBlockImage59()
{
    static const BlockDumpImage image = MakeEmptyBlockImage(59);
    return image;
}
}
