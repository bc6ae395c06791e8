#pragma once
#include "filebrowser/BrowserData.h"
#include <functional>
#include <memory>

namespace filebrowser
{
// What a scan looks for: the browser list it fills.
enum BrowserScanType
{
    ScanPresets = 0,
    ScanCabs = 1,
    ScanLumenIrs = 2,
    ScanNamModels = 3
};

// Files larger than this are skipped unread.
constexpr juce::int64 kMaxScanFileBytes = 64 * 1024 * 1024;

struct BrowserScanOptions
{
    int scanType = ScanPresets;
    juce::uint8 deviceModel = 16;
    bool recursive = true;
    bool bankFiles = true;
    // Channels of a stereo WAV file that become records: 2 the right one, 3 both, any other the left one.
    juce::uint32 wavChannels = 3;
};

// The folder wildcard of a scan type.
juce::String ScanWildcard(int scanType);

// Whether a preset made for fileModel is usable on deviceModel.
bool PresetModelAccepted(juce::uint8 deviceModel, juce::uint8 fileModel);

// Receives each record found with the text the scan dialog shows for it.
using FoundItemSink = std::function<void(std::unique_ptr<BROWSER_DATA> record, const juce::String& source)>;

// Receives each file of a kind the scan reads that gives no record, with why in the player's words ("not a
// readable WAV file"): damaged models, WAV files that are not mono or stereo, files over the size cap.
using SkippedFileSink = std::function<void(const juce::String& path, const juce::String& reason)>;

// Reads one file already in memory; its extension (of path) chooses the reader. Unusable files and items give
// no record; an unusable model, WAV or impulse-response file is named to skipped when one is given.
void ReadScanBytes(const juce::String& path, const juce::MemoryBlock& bytes, const BrowserScanOptions& options,
                   const FoundItemSink& sink, const SkippedFileSink& skipped = {});

// Reads one file from disk; a missing, unreadable or too large file gives nothing, and is named to skipped when
// the scan reads files of its kind.
void ReadScanFile(const juce::File& file, const BrowserScanOptions& options, const FoundItemSink& sink,
                  const SkippedFileSink& skipped = {});

// Walks the paths in order: folders by the scan type's wildcard (recursive when asked), files by their
// extension; the records reach the sink in that order, on the calling thread, while the files are read on two
// threads. shouldStop is asked before each path and each file, and while the last files are read; true ends the
// walk, and files not yet read are left unread. Skipped files reach skipped in the same order, on the same
// thread.
void ScanPaths(const juce::StringArray& paths, const BrowserScanOptions& options,
               const std::function<bool()>& shouldStop, const FoundItemSink& sink, const SkippedFileSink& skipped = {});
}
