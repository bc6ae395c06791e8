#pragma once
#include "emulator/DeviceCommand.h"

namespace emulator
{
namespace status
{
constexpr uint32_t kOk = 0;
constexpr uint32_t kUnknownCommand = 1;
constexpr uint32_t kBadArgument = 2;
constexpr uint32_t kRefused = 3;
}

// The reply that echoes a request's command id and arguments, with status 0 and no payload.
DeviceCommand ReplyTo(const DeviceCommand& request);
// The same reply with a non-zero status.
DeviceCommand FailureOf(const DeviceCommand& request, uint32_t statusCode);
}
