#pragma once
#include "ir/CaptureCipher.h"
#include "ir/IrImport.h"
#include <juce_core/juce_core.h>

namespace ir
{
// Fills the record from a .ir file's bytes (Source stays as the caller set it); false, with Ok false,
// when the file is malformed or there is no key.
bool ImportIrFile(const juce::MemoryBlock& file, IR_IMPORT& record, const CaptureKey& key);
}
