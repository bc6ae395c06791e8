#pragma once
#include <cstdint>

namespace comm
{
// The process-wide model byte that request and dump builders write into their messages.
// It holds 3 until a device has been probed or identified. Readable and writable from any thread.
constexpr uint8_t kInitialSysExModel = 3;

uint8_t GetCurrentSysExModel();
void SetCurrentSysExModel(uint8_t model);

// Sets the current model for its lifetime (an export for another model) and restores it after.
class ScopedSysExModel
{
public:
    explicit ScopedSysExModel(uint8_t model);
    ~ScopedSysExModel();
    ScopedSysExModel(const ScopedSysExModel&) = delete;
    ScopedSysExModel& operator=(const ScopedSysExModel&) = delete;

private:
    uint8_t m_previous;
};
}
