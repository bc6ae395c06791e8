#pragma once
#include "ir/IrResampler.h"
#include <juce_core/juce_core.h>

namespace device
{
class KvDeviceManager;

// Reads a WAV, .ir or cab .syx file, converts it to a cab image of the given type and processing mode
// and starts its upload into the user-bank slot. False with a reason in error when the file cannot
// be read or converted, or the upload cannot start.
bool ImportUserCabFromFile(KvDeviceManager& device, ir::IrResampler& resampler, juce::uint32 bank, int slot,
                           const juce::File& file, int mode, int type, juce::String& error);
}
