/*
 * Holds the process-wide model byte in an atomic, so threads need no lock of their own.
 */
#include "comm/wire/CurrentSysExModel.h"
#include <atomic>

namespace comm
{
namespace
{
std::atomic<uint8_t> activeModel { kInitialSysExModel };
}

uint8_t GetCurrentSysExModel()
{
    return activeModel.load();
}

void SetCurrentSysExModel(uint8_t model)
{
    activeModel.store(model);
}
}
