#pragma once
#include "emulator/DeviceState.h"
#include "emulator/DumpWriter.h"
#include "emulator/EffectCatalogue.h"

namespace emulator
{
constexpr uint8_t kKestrelModel = 16;

namespace ack
{
constexpr uint8_t kAccepted = 0;
constexpr uint8_t kOutOfSequence = 1;
constexpr uint8_t kRejected = 2;
// A preset image that names itself a stored preset but fails its checksum or does not decode.
constexpr uint8_t kBadImageChecksum = 19;
}

// The device's dumps: requests answered with header, data and footer messages, and uploads of the same kinds
// taken message by message and stored once their footer checks out.
class DumpService
{
public:
    DumpService(DeviceState& state, const EffectCatalogue& catalogue);

    // Frames that answer a dump request; empty when the request names nothing the device holds.
    Frames Dump(const Bytes& request);

    // Takes one upload message; the result code of its acknowledgement.
    uint8_t Receive(const Bytes& message);
    // Forgets the upload under way (one of its messages came damaged).
    void DropUpload();

    static bool IsDumpRequest(uint8_t function);
    static bool IsUploadMessage(uint8_t function);
    // The first message of an upload: its header.
    static bool IsUploadHeader(uint8_t function);

private:
    Frames PresetDump(const Bytes& request);
    Frames CabDump(const Bytes& request);
    Frames FullResIrDump(const Bytes& request);
    Frames NamDump(const Bytes& request);
    Frames BlockDump(const Bytes& request);
    Frames SystemDump();

    uint8_t StoreUpload(const Frames& frames);
    uint8_t StorePreset(const Frames& frames);
    bool StoreCab(const Frames& frames);
    bool StoreFullResIr(const Frames& frames);
    bool StoreNam(const Frames& frames);
    bool StoreBlock(const Frames& frames);
    bool StoreSystem(const Frames& frames);

    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
    Frames m_upload; // messages of the upload in progress, header first
    size_t m_uploadBytes = 0;
};
}
