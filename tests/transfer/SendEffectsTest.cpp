/*
 * Runs a table of file kinds through EffectsOfFinishedSend and compares the complete result, so a
 * flag set by mistake fails a row just as a missing one does.
 */
#include "transfer/SendEffects.h"
#include "transfer/pkDevice.h"
#include <gtest/gtest.h>

using namespace transfer;

// Each kind of file the device took whole tells the host what to reload; firmware the device programs and
// restarts with is waited for, foot-controller firmware is not.
TEST(SendEffects, TellsWhatEachKindOfSendChanged)
{
    struct Case
    {
        // A plain int, so that the table can also hold FT_NAM_BANK + 1, a kind that must report no
        // effects.
        int kind;
        SendEffects effects;
    };
    // The rows rely on a default SendEffects having no flag set; each one below names only what
    // differs from that.
    SendEffects none, presets, cabs, both, nam, firmware, rebooting;
    presets.presets = true;
    cabs.cabs = true;
    both.presets = both.cabs = true;
    nam.namModels = true;
    firmware.firmware = true;
    rebooting.firmware = rebooting.awaitsReboot = true;
    const Case cases[] = {
        { pkDevice::FT_NONE, none },
        { pkDevice::FT_REFUSED, none },
        { pkDevice::FT_OTHER_MODEL, none },
        { pkDevice::FT_PRESET, presets },
        { pkDevice::FT_PRESET_BANK, presets },
        { pkDevice::FT_ALL_PRESET_BANKS, presets },
        { pkDevice::FT_FACTORY_PRESET_BANKS, presets },
        { pkDevice::FT_CAB, cabs },
        { pkDevice::FT_CAB_BANK, cabs },
        { pkDevice::FT_ALL_CAB_BANKS, cabs },
        { pkDevice::FT_SYSTEM, none },
        { pkDevice::FT_FIRMWARE, rebooting },
        { pkDevice::FT_FIRMWARE_6D, rebooting },
        { pkDevice::FT_FOOT_CONTROLLER_FIRMWARE, firmware },
        { pkDevice::FT_PIVOTCAB, rebooting },
        { pkDevice::FT_RESERVED_15, rebooting },
        { pkDevice::FT_RESERVED_16, rebooting },
        { pkDevice::FT_PRESET_WITH_CABS, both },
        { pkDevice::FT_NAM_MODEL, nam },
        { pkDevice::FT_NAM_BANK, nam },
        { pkDevice::FT_NAM_BANK + 1, none },
    };
    // A failing row does not stop the loop, and the kind in the message tells which row it was.
    for (const auto& c : cases)
        EXPECT_TRUE(EffectsOfFinishedSend(c.kind) == c.effects) << "kind " << c.kind;
}
