#pragma once
#include "comm/wire/BlockTypeIds.h"
#include <cstdint>

namespace ircapturejobs
{
// The sub-commands of the device's capture function (0x40); 7 and 9 are not used.
enum CaptureSubCommand : uint8_t
{
    kRunTest = 1,
    kRunCapture = 2,
    kStoreCapture = 3,
    kFetchCabDump = 4,
    kFetchCaptureData = 5,
    kCaptureStatus = 6,
    kFetchLumenCaptureData = 8,
    kFetchLumenDump = 10
};

// The message that names the location the next store request writes to.
constexpr uint8_t kCaptureNameFunction = 0x3F;
// The IR Capture block's effect id: the graph id of the capture curves.
constexpr uint16_t kCaptureGraphId = kestrel::kEffectIdIrCapture;
// Curve 0 is the frequency response, curve 1 the time response of the last test or capture.
constexpr int kCaptureCurveCount = 2;
constexpr int kCurveValueCount = 128;

// The capture parameters of the Global block that the editor reads itself.
constexpr uint16_t kGlobalEffectId = kestrel::kEffectIdGlobal;
constexpr uint16_t kIrTypeParam = 37; // 2: a full-resolution capture
constexpr uint16_t kCaptureMethodParam = 38; // 0: Mic Only, else Mic + DI
constexpr int kLumenIrType = 2;

// Words of fetched capture data: 8192 for a standard capture, 65536 for a full-resolution one.
constexpr uint32_t kStandardCaptureWords = 8192;
constexpr uint32_t kLumenCaptureWords = 65536;
}
