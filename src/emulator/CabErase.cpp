/*
 * Empties one user cab slot by erasing its dump and name, once message length, firmware and
 * location have passed the checks.
 */
#include "emulator/CabErase.h"

namespace emulator
{
namespace
{
constexpr uint8_t kRefused = 2;
constexpr int kFirstEraseFirmware = 17;
constexpr int kBodyBytes = 3;
constexpr int kLumenBank = 6;
constexpr int kLumenBankKey = 16384;

bool IsUserBank(int bank)
{
    return bank == 2 || bank == 3 || bank == kLumenBank;
}
}

uint8_t EraseCab(DeviceState& state, const Bytes& message)
{
    if (message.size() != static_cast<size_t>(kFrameOverhead + kBodyBytes)
        || state.identity.firmwareMajor < kFirstEraseFirmware)
        return kRefused;
    const int bank = message[6];
    const int slot = message[7] | (message[8] << 7);
    if (!IsUserBank(bank) || slot >= CabBankSlotCount(bank))
        return kRefused;
    const int cabNumber = bank * 1024 + slot;
    state.cabDumps.erase(cabNumber);
    state.cabNames.erase(cabNumber);
    // Full-resolution dumps have their own key: bank 6, slot 5 is 98309 here but 6149 in the two
    // cab maps.
    if (bank == kLumenBank)
        state.fullResIrDumps.erase(bank * kLumenBankKey + slot);
    return 0;
}
}
