#pragma once
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/DumpRecords.h"

namespace comm
{
// Assembles the replies of a completed block request (header, data messages, footer) into an image.
// All or nothing: false, with the image untouched, unless every reply parses and the values add up
// to the header's count.
bool CollectBlockDump(const SysExTransaction& transaction, BlockDumpImage& image);
}
