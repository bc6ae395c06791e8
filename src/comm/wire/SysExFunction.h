#pragma once
#include <cstdint>

namespace comm
{
// The maker's manufacturer id, bytes 1-3 of every message.
constexpr uint8_t kManufacturerId[3] = { 0x00, 0x6E, 0x2B };

// Model bytes.
constexpr uint8_t MODEL_KESTREL = 16;
constexpr uint8_t MODEL_ANY = 0x7F; // addresses any model; used only by the device probe
constexpr uint8_t MODEL_SCAN_MAKER = 254; // scanner wildcard: any model of this maker
constexpr uint8_t MODEL_SCAN_ANY = 255; // scanner wildcard: any SysEx message
constexpr uint8_t kFirstCurrentModel = 16; // models below this use the older layouts

inline bool IsCurrentModel(uint8_t model)
{
    return model >= kFirstCurrentModel;
}

// The function byte (byte 5) of every message.
enum SysExFunction : uint8_t
{
    FN_PROBE = 0x00,
    FN_COMMAND = 0x01,
    FN_PRESET_REQUEST = 0x03,
    FN_FIRMWARE_VERSION = 0x08,
    FN_TUNER_STATE = 0x12,
    FN_CAB_REQUEST = 0x19,
    FN_LUMEN_IR_REQUEST = 0x1A,
    FN_NAM_REQUEST = 0x1C,
    FN_BLOCK_REQUEST = 0x1F,
    FN_IR_CAPTURE_REQUEST = 0x40,
    FN_SYSTEM_REQUEST = 0x43,
    FN_CAB_ALT_REQUEST = 0x44,
    FN_PRESET_PREFIX = 0x46,
    FN_INFO = 0x47,
    FN_SYSTEM_HEADER = 0x51,
    FN_SYSTEM_DATA = 0x52,
    FN_SYSTEM_FOOTER = 0x53,
    FN_NAM_HEADER = 0x54,
    FN_NAM_DATA = 0x55,
    FN_NAM_FOOTER = 0x56,
    FN_LUMEN_IR_HEADER = 0x5A,
    FN_LUMEN_IR_DATA = 0x5B,
    FN_LUMEN_IR_FOOTER = 0x5C,
    FN_OLD_SYSTEM_HEADER = 0x61,
    FN_OLD_SYSTEM_DATA = 0x62,
    FN_OLD_SYSTEM_FOOTER = 0x63,
    FN_STATUS = 0x64,
    FN_IR_CAPTURE_HEADER = 0x67,
    FN_IR_CAPTURE_DATA = 0x68,
    FN_IR_CAPTURE_FOOTER = 0x69,
    FN_BLOCK_HEADER = 0x74,
    FN_BLOCK_DATA = 0x75,
    FN_BLOCK_FOOTER = 0x76,
    FN_PRESET_HEADER = 0x77,
    FN_PRESET_DATA = 0x78,
    FN_PRESET_FOOTER = 0x79,
    FN_CAB_HEADER = 0x7A,
    FN_CAB_DATA = 0x7B,
    FN_CAB_FOOTER = 0x7C,
    FN_FIRMWARE_HEADER = 0x7D,
    FN_FIRMWARE_FOOTER = 0x7F,
};

// Functions 1 to this one can answer a request; a higher function never does.
constexpr uint8_t kLastReplyFunction = FN_CAB_FOOTER;
}
