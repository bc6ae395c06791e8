#include "comm/wire/CurrentSysExModel.h"
#include <atomic>

namespace comm
{
namespace
{
std::atomic<uint8_t> currentModel { kInitialSysExModel };
}

uint8_t GetCurrentSysExModel()
{
    return currentModel.load();
}

void SetCurrentSysExModel(uint8_t model)
{
    currentModel.store(model);
}

ScopedSysExModel::ScopedSysExModel(uint8_t model) : m_previous(currentModel.exchange(model))
{
}

ScopedSysExModel::~ScopedSysExModel()
{
    currentModel.store(m_previous);
}
}
