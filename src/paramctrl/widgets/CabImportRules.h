#pragma once
#include "ir/IrResampler.h"
#include <juce_core/juce_core.h>

namespace paramctrl
{
// Largest files a cab import reads: cab and capture files are well below 1 MB.
constexpr juce::int64 kMaxCabFileBytes = 8 * 1024 * 1024;
// WAV files are read through a stream, but nothing longer than this is taken for an impulse response.
constexpr juce::int64 kMaxCabWavBytes = 64 * 1024 * 1024;

enum class CabImportPath
{
    standard,
    lumen
};

// Where the bank stands for the import decision.
struct CabImportTarget
{
    bool lumenBank = false;
    bool scratchpadBank = false;
    bool firmware17 = false;
    juce::uint16 secondaryParamId = 0xFFFF; // the cab slot's type parameter: 4 to 7 for slots 1 to 4
};

// Cab dumps and capture files go the full-resolution way when they hold 65536 samples; a WAV does when
// the label is cab slot 3 or 4 on the full-resolution user bank, or on the scratchpad with firmware 17.
CabImportPath ChooseCabImportPath(const ir::IR_IMPORT& record, const CabImportTarget& target);

// Reads one file into the record by its extension (".syx", ".ir", ".wav"; anything else: status 2).
// A file larger than its limit is refused: false with the reason in refusal, the record not valid.
bool ReadCabImportFile(ir::IrResampler& importer, const juce::File& file, ir::IR_IMPORT& record, juce::String& refusal);

// The file a user cab is proposed under: a legal name inside folder (".syx" appended).
juce::File ProposedCabExportFile(const juce::File& folder, const juce::String& cabName);

// The chosen file with ".syx" appended unless it already ends so (any case).
juce::File WithSyxExtension(const juce::File& chosen);

// Writes the bytes through a temporary file in the target's folder, then replaces the target.
// Empty on success, else the reason.
juce::String WriteCabExport(const juce::File& target, const juce::MemoryBlock& bytes);
}
