#pragma once
#include <juce_core/juce_core.h>

namespace LUM_NAM
{
struct NAM_MODEL;
}

// Kinds of the files a browser list holds.
enum BrowserFileKind : juce::uint32
{
    BrowserKindNone = 0,
    BrowserKindPresetSyx = 1,
    BrowserKindCabSyx = 2,
    BrowserKindLumenCabSyx = 3,
    BrowserKindIr = 4,
    BrowserKindLumenIr = 5,
    BrowserKindMonoWav = 6,
    BrowserKindWavLeft = 7,
    BrowserKindWavRight = 8,
    BrowserKindNam = 9, // data: the parsed LUM_NAM::NAM_MODEL
    BrowserKindNamSyx = 10 // data: the file's SysEx messages of one model
};

// One file of a browser list.
struct BROWSER_DATA
{
    juce::String path;
    juce::String name;
    juce::MemoryBlock data;
    juce::uint32 kind = BrowserKindNone;
    juce::uint32 entryId = 0;
    // The scan's running count when the record was found: unique over every scan of one program run.
    juce::uint32 foundIndex = 0;
    // A model split out of a NAM bank file is known by its name; other NAM records by their file's name.
    bool nameFromItem = false;
    bool favourite = false;
    juce::Time date;
    // A ".nam" record the scan read without working out the model's hash (its file has no "weights_hash"): the
    // model goes to the device or into a bank only as ReadRecordModel reads it again.
    bool namHashLeft = false;

    // What GetItemData found, cached on first use.
    bool itemDataLoaded = false;
    bool hasModel = false;
    juce::String gearType;
};

namespace filebrowser
{
// Largest ".nam" file read into a record.
constexpr juce::int64 kMaxNamFileBytes = 16 * 1024 * 1024;

// A kind-9 record of a ".nam" file: its model parsed by the NAM reader. False, with error set and the record
// untouched, when the file is missing, too large or not a usable model.
bool ReadNamFileRecord(const juce::File& file, BROWSER_DATA& record, juce::String& error);

// Names a model its file left unnamed after the file (its name without the extension).
void NameUnnamedModel(LUM_NAM::NAM_MODEL& model, const juce::String& path);

// The model of a kind-9 record as it goes to the device or into a bank: the record's own, or, when the scan left
// its hash, the file read again whole (its content hash worked out). False for another kind, a short record, or a
// file that no longer reads as a model.
bool ReadRecordModel(const BROWSER_DATA& record, LUM_NAM::NAM_MODEL& model);

// The record's gear type text and whether it holds a model (kinds 9 and 10), read on first use and cached.
// Other kinds give their cached (empty) text.
const juce::String& GetItemData(BROWSER_DATA& record, bool* hasModel);
}
