#pragma once
#include "emulator/DeviceFrame.h"

namespace emulator
{
constexpr int kMaxCommandPayload = 1024;

// One command message (function 01) as the device reads and writes it.
struct DeviceCommand
{
    uint32_t commandId = 0;
    uint32_t arg1 = 0;
    uint32_t arg2 = 0;
    uint32_t arg3 = 0;
    uint32_t status = 0;
    Bytes payload;
};

// Reads a validated command frame; false when the body is too short or the payload does not fit.
bool DecodeDeviceCommand(const uint8_t* frame, size_t size, DeviceCommand& out);
Bytes EncodeDeviceCommand(uint8_t model, const DeviceCommand& command);

// The payload packing of command messages: bytes read as one bit stream, cut into 7-bit groups.
Bytes PackPayload(const Bytes& payload);
Bytes UnpackPayload(const uint8_t* groups, size_t groupCount, size_t byteCount);

uint32_t FloatBits(float value);
float BitsToFloat(uint32_t bits);
}
