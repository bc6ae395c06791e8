#pragma once
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/DumpCollectors.h"

namespace comm
{
// The request, expected count and replies of a transaction, as the dump collectors take them.
CompletedDump CompletedDumpOf(const SysExTransaction& transaction);
}
