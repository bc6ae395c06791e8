#pragma once
#include "nam/NamModel.h"
#include <juce_core/juce_core.h>

namespace LUM_NAM
{
// Result codes of a read.
enum NamReadCode : juce::uint32
{
    NAM_READ_OK = 0,
    NAM_READ_UNUSABLE = 1, // not JSON, no architecture, or an A2 container that lacks what the device needs
    NAM_READ_NOT_A2 = 2, // a model of another architecture
    NAM_READ_LEVELS = 3, // a level or amp value that is no finite number a single-precision value holds
};

// Reads one ".nam" document into model (reset first in every case); true with code 0 when read.
bool ReadNamA2Model(const juce::String& text, NAM_MODEL& model, juce::uint32* code);
// The same for the file's bytes, which pass the text door; unreadable bytes read as no JSON.
bool ReadNamA2Model(const juce::MemoryBlock& bytes, NAM_MODEL& model, juce::uint32* code);
// The same, but a document without "weights_hash" keeps a zero hash and hashLeft is set: its content tag, the
// costliest step after the weights, is not worked out. For a listing of many files, of which the few put to use
// are read again whole.
bool ReadNamA2ModelLeavingHash(const juce::MemoryBlock& bytes, NAM_MODEL& model, juce::uint32* code, bool& hashLeft);
// The same for a document already parsed by the program's JSON door.
bool ReadNamA2Document(const juce::var& document, NAM_MODEL& model, juce::uint32* code);
// The same for a file; a missing file or one larger than the JSON the program parses gives code 1.
bool ReadNamA2File(const juce::File& file, NAM_MODEL& model, juce::uint32* code);

// Copies the metadata keys into the record; false when a level or amp value is not a finite number within the
// range of a float (the device would get an infinity).
bool ReadNamFileMetadata(const juce::var& metadata, NAM_MODEL& model);

// The 64 hexadecimal digits after the last ":" (or the whole text); hash changes only on success.
bool ParseNamWeightsHash(const juce::String& text, juce::uint8 hash[kNamHashSize]);

// The recursive A2 structure check; appends the content stream of every leaf to stream as it goes.
bool CheckNamA2Architecture(const juce::var& modelObject, juce::OutputStream& stream);

// The content tag of a whole document: "nam-content-v1:" and the SHA-256 of its content stream in hex.
// Empty when the structure check fails.
juce::String ComputeNamContentTag(const juce::var& document);

// The message for a model of another architecture.
juce::String ReportNotNamA2Model(const juce::File& file);
// The cause of a refused read in a few words ("not a NAM A2 model"), for a list of skipped files.
juce::String NamRefusalReason(juce::uint32 code);
// The message for a model whose levels or amp values are out of range.
juce::String ReportNamLevelsOutOfRange(const juce::File& file);
// The message for a read of file refused with code: the two above for their codes, otherwise the caller's.
juce::String ReportNamRefusal(const juce::File& file, juce::uint32 code, const juce::String& otherwise);
}
