/*
 * Turns files and folders into browser records. ScanPaths walks the given paths and queues files
 * with an OrderedFileReader, which calls ReadScanFile, on worker threads when it has them.
 * ReadScanFile loads the bytes and ReadScanBytes picks a reader by extension; the reader checks
 * the image and passes one record per usable item to the sink. The functions here share no mutable
 * state, everything travels through the arguments, and that lets several files be read at once.
 */
#include "filebrowser/BrowserScan.h"
#include "filebrowser/OrderedFileReader.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/SysExFileClassifier.h"
#include "comm/wire/SysExStreamSplitter.h"
#include "effects/presets/PresetTranslator.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/WavOpening.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include "app/PlainFile.h"
#include <new>

namespace filebrowser
{
namespace browserscan
{
// Function bytes. The Lumen one is compared with byte 5 of a dump, and all four tell the splitter
// which kind of piece to cut from a bank.
constexpr juce::uint8 kLumenCabHeader = 0x5A;
constexpr juce::uint8 kCabHeader = 0x7A;
constexpr juce::uint8 kPresetHeader = 0x77;
constexpr juce::uint8 kNamModelHeader = 0x54;

// The part after the last separator.
juce::String FileNameOf(const juce::String& path)
{
    // Cuts at both kinds of separator in turn, so "a/b\c.syx" gives "c.syx" on every platform.
    // JUCE returns the whole string when the separator is absent, so a bare file name comes back
    // unchanged.
    return path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false);
}

// The sink is optional, and calling an empty std::function throws, so reasons go through this
// check.
void Skip(const SkippedFileSink& skipped, const juce::String& path, const juce::String& reason)
{
    if (skipped)
        skipped(path, reason);
}

// The size test comes first and stops the byte reads on a short image. It asks for six bytes, not
// four, because ModelByte reads byte 4 and IsLumen byte 5 on the strength of this result.
bool HasMakerHeader(const juce::MemoryBlock& image)
{
    const auto* b = static_cast<const juce::uint8*>(image.getData());
    return image.getSize() >= 6 && b[0] == 0xF0 && b[1] == 0x00 && b[2] == 0x6E && b[3] == 0x2B;
}

// Gives 0 for an image without the maker header; callers pass that on as a model number like any
// other.
juce::uint8 ModelByte(const juce::MemoryBlock& image)
{
    return HasMakerHeader(image) ? static_cast<const juce::uint8*>(image.getData())[4] : 0;
}

// A Lumen dump by its function byte; a headerless image (an ".ir" file) by its resolution word.
bool IsLumen(const juce::MemoryBlock& image)
{
    const auto* b = static_cast<const juce::uint8*>(image.getData());
    if (HasMakerHeader(image))
        return b[5] == kLumenCabHeader;
    // The word occupies bytes 64 to 67, so 68 bytes is the least that can be tested; a shorter
    // image counts as not Lumen.
    return image.getSize() >= 68 && juce::ByteOrder::littleEndianInt(b + 64) == 0x10000u;
}

// The record gets its own copy of data, so the caller's image or bank piece may go away
// afterwards. With null the record's data is left as constructed, for WAV files and for models
// filled in later.
std::unique_ptr<BROWSER_DATA> MakeRecord(const juce::String& path, const juce::String& name, juce::uint32 kind,
                                         const juce::MemoryBlock* data, bool nameFromItem = false)
{
    auto record = std::make_unique<BROWSER_DATA>();
    record->path = path;
    record->name = name;
    record->kind = kind;
    record->nameFromItem = nameFromItem;
    if (data != nullptr)
        record->data = *data;
    return record;
}

// The translator is used to prove that the preset loads and to get its name; the record keeps the
// original image, not a translated one. A preset that does not load gives no record and no notice.
void AddPreset(const juce::MemoryBlock& image, const juce::String& path, const juce::String& source, juce::uint8 model,
               const FoundItemSink& sink)
{
    effects::presets::PresetTranslator translator;
    if (!translator.LoadSysEx(image, model))
        return;
    juce::String name;
    translator.ReadPresetName(name);
    sink(MakeRecord(path, name, BrowserKindPresetSyx, &image), source);
}

void AddCab(const juce::MemoryBlock& image, const juce::String& path, const juce::String& source,
            const FoundItemSink& sink)
{
    // An image with the maker header needs the six bytes read by IsLumen, one without it the 68
    // that reach the end of its resolution word.
    if (image.getSize() < 6 || (!HasMakerHeader(image) && image.getSize() < 68))
        return;
    juce::MemoryBlock words;
    // At least sixteen 32-bit words must come out, since the name is taken from a header at their
    // start.
    if (!ir::ParseCabSysex(static_cast<const uint8_t*>(image.getData()), image.getSize(), words)
        || words.getSize() < 4 * 16)
        return;
    const auto* header = static_cast<const uint32_t*>(words.getData());
    juce::String name = "EMPTY";
    // Low 16 bits all set in the first word mark an empty slot: 0x0001FFFF stays "EMPTY", while
    // 0x00010003 has its name read. An empty slot still gives a record.
    if ((header[0] & 0xFFFFu) != 0xFFFFu)
        ir::GetCabIrName(header, name);
    sink(MakeRecord(path, name, IsLumen(image) ? BrowserKindLumenCabSyx : BrowserKindCabSyx, &image), source);
}

// A failed name read drops the item, while an empty name is accepted and replaced by baseName.
// Bank pieces pass nameFromItem as true, a single model file as false.
void AddNamSyx(const juce::MemoryBlock& image, const juce::String& path, const juce::String& baseName,
               bool nameFromItem, const juce::String& source, const FoundItemSink& sink)
{
    juce::String name;
    if (!LUM_NAM::GetNamModelNameFromSyx(image, name))
        return;
    sink(MakeRecord(path, name.isEmpty() ? baseName : name, BrowserKindNamSyx, &image, nameFromItem), source);
}

// The pieces are returned by value; in the range loops of ReadSyx that temporary lives until the
// loop ends, and MakeRecord copies each piece it keeps.
std::vector<juce::MemoryBlock> Split(const juce::MemoryBlock& image, juce::uint8 function, juce::uint8 model)
{
    std::vector<juce::MemoryBlock> pieces;
    comm::SplitSysExStream(static_cast<const uint8_t*>(image.getData()), image.getSize(), function, model, pieces);
    return pieces;
}

// Decides from the whole file's header, before anything is parsed or split, whether this scan
// wants it. A bank is therefore accepted or refused as a unit.
bool SyxAccepted(const juce::MemoryBlock& image, comm::SysExFileKind kind, const BrowserScanOptions& options)
{
    const auto model = ModelByte(image);
    bool conversion = false;
    switch (static_cast<int>(kind))
    {
        case comm::SYX_CAB:
        case comm::SYX_CAB_BANK:
        {
            // The two cabinet scans exclude each other here: a Lumen dump passes only under
            // ScanLumenIrs, any other cabinet dump only under ScanCabs.
            const bool wanted = options.scanType == (IsLumen(image) ? ScanLumenIrs : ScanCabs);
            return wanted && comm::AreModelsCompatible(options.deviceModel, model, conversion);
        }
        case comm::SYX_PRESET:
        case comm::SYX_PRESET_BANK:
            return options.scanType == ScanPresets && PresetModelAccepted(options.deviceModel, model);
        case comm::SYX_NAM_MODEL:
        case comm::SYX_NAM_BANK: return options.scanType == ScanNamModels;
        default: return false;
    }
}

// Refused dumps end silently, as there is no skipped sink here: a folder normally mixes kinds, and
// a preset met during a cabinet scan is no error.
void ReadSyx(const juce::String& path, const juce::MemoryBlock& image, const BrowserScanOptions& options,
             const FoundItemSink& sink)
{
    const auto kind = comm::ClassifySysExFile(static_cast<const uint8_t*>(image.getData()), image.getSize());
    if (!SyxAccepted(image, kind, options))
        return;
    const auto model = ModelByte(image);
    const auto fileName = FileNameOf(path);
    const auto baseName = fileName.upToLastOccurrenceOf(".", false, false);
    // The kinds listed here match those in SyxAccepted; a new kind needs a case in both, or it is
    // refused there or falls through to default here. Banks give nothing when bankFiles is off.
    switch (static_cast<int>(kind))
    {
        case comm::SYX_CAB: AddCab(image, path, {}, sink); break;
        case comm::SYX_CAB_BANK:
            if (options.bankFiles)
                for (const auto& piece : Split(image, IsLumen(image) ? kLumenCabHeader : kCabHeader, model))
                    AddCab(piece, path, fileName, sink);
            break;
        case comm::SYX_PRESET: AddPreset(image, path, {}, model, sink); break;
        case comm::SYX_PRESET_BANK:
            if (options.bankFiles)
                for (const auto& piece : Split(image, kPresetHeader, model))
                    AddPreset(piece, path, fileName, model, sink);
            break;
        case comm::SYX_NAM_MODEL: AddNamSyx(image, path, baseName, false, baseName, sink); break;
        case comm::SYX_NAM_BANK:
            if (options.bankFiles)
                for (const auto& piece : Split(image, kNamModelHeader, model))
                    AddNamSyx(piece, path, baseName, true, baseName, sink);
            break;
        default: break;
    }
}

void ReadIr(const juce::String& path, const juce::MemoryBlock& image, const FoundItemSink& sink,
            const SkippedFileSink& skipped)
{
    juce::String name;
    // The size is checked before the name is read; 68 bytes also covers the word at offset 64 that
    // IsLumen needs for a headerless image.
    if (image.getSize() < 68
        || !ir::CleanIrFileName(static_cast<const uint8_t*>(image.getData()), (uint32_t) image.getSize(), name))
        return Skip(skipped, path, "not a usable impulse-response file");
    name = name.trim();
    if (name.isEmpty())
        name = "EMPTY";
    // Both cabinet scans get here, and the scan type is not consulted: the record's kind alone
    // tells the two sorts apart.
    sink(MakeRecord(path, name, IsLumen(image) ? BrowserKindLumenIr : BrowserKindIr, &image), {});
}

void ReadWav(const juce::String& path, const juce::MemoryBlock& image, const BrowserScanOptions& options,
             const FoundItemSink& sink, const SkippedFileSink& skipped)
{
    // The stream refers to image without copying it, so the reader must not outlive this call;
    // opening is local and ends with it.
    const auto opening = ir::OpenMonoOrStereoWav(std::make_unique<juce::MemoryInputStream>(image, false));
    const auto& reader = opening.reader;
    // The reason depends on what the file claims: six channels give "has 6 channels; ...",
    // anything else that cannot be used "not a readable WAV file".
    if (reader == nullptr || (reader->numChannels != 1 && reader->numChannels != 2))
        return Skip(skipped, path,
                    opening.claimedChannels > 2 ? "has " + juce::String(opening.claimedChannels)
                                                      + " channels; only mono and stereo WAV files are used"
                                                : juce::String("not a readable WAV file"));
    const auto fileName = FileNameOf(path);
    const auto baseName = fileName.upToLastOccurrenceOf(".", false, false);
    if (reader->numChannels == 1)
        sink(MakeRecord(path, baseName, BrowserKindMonoWav, nullptr), fileName);
    else if (reader->numChannels == 2)
    {
        // The two tests are independent, so a stereo file gives one or two records: 1 gives the
        // left, 2 the right, 3 both, left first. The records carry path, name and kind but no
        // samples.
        if (options.wavChannels != 2)
            sink(MakeRecord(path, baseName + " (L)", BrowserKindWavLeft, nullptr), fileName);
        if (options.wavChannels == 2 || options.wavChannels == 3)
            sink(MakeRecord(path, baseName + " (R)", BrowserKindWavRight, nullptr), fileName);
    }
}

void ReadNam(const juce::String& path, const juce::MemoryBlock& image, const FoundItemSink& sink,
             const SkippedFileSink& skipped)
{
    // The model is read straight into the record's data, its one copy; the reader sets every byte of it.
    auto record = MakeRecord(path, {}, BrowserKindNam, nullptr);
    record->data.setSize(sizeof(LUM_NAM::NAM_MODEL));
    // The model is built inside the block's own storage, so writes through this pointer change the
    // record's data. Resizing the block while the pointer is in use would leave it dangling.
    auto* model = new (record->data.getData()) LUM_NAM::NAM_MODEL;
    juce::uint32 code = 0;
    if (!LUM_NAM::ReadNamA2ModelLeavingHash(image, *model, &code, record->namHashLeft))
        return Skip(skipped, path, LUM_NAM::NamRefusalReason(code));
    const auto fileName = FileNameOf(path);
    const auto name = LUM_NAM::NamTextToString(model->metadata.name).trim();
    record->name = name.isNotEmpty() ? name : fileName.upToLastOccurrenceOf(".", false, false);
    // Must come before the move below, after which the record, and the model inside it, belong to
    // the sink.
    NameUnnamedModel(*model, path);
    sink(std::move(record), fileName);
}
}

// These patterns pair with the extension branches in ReadScanBytes, and ReadScanFile derives its
// skip notices from them; an extension added in one place needs the other.
juce::String ScanWildcard(int scanType)
{
    switch (scanType)
    {
        case ScanCabs:
        case ScanLumenIrs: return "*.syx;*.wav;*.ir";
        case ScanNamModels: return "*.syx;*.nam";
        default: return "*.syx";
    }
}

bool PresetModelAccepted(juce::uint8 deviceModel, juce::uint8 fileModel)
{
    if (deviceModel == fileModel)
        return true;
    const auto pair = [&](juce::uint8 device, std::initializer_list<juce::uint8> files) {
        return deviceModel == device && std::find(files.begin(), files.end(), fileModel) != files.end();
    };
    // The table is read from the device's side and is not symmetric: device 6 takes files of model
    // 3, but device 3 takes only its own.
    return pair(5, { 10 }) || pair(6, { 3, 7 }) || pair(7, { 3, 6 }) || pair(10, { 5 }) || pair(16, { 17, 18 })
           || pair(17, { 16, 18 }) || pair(18, { 16, 17 });
}

void ReadScanBytes(const juce::String& path, const juce::MemoryBlock& bytes, const BrowserScanOptions& options,
                   const FoundItemSink& sink, const SkippedFileSink& skipped)
{
    using namespace browserscan;
    // The folder part is cut off first so that a dot in a folder name is not taken for the
    // extension. Lower case lets "CAB.WAV" match.
    const auto extension = browserscan::FileNameOf(path).fromLastOccurrenceOf(".", true, false).toLowerCase();
    const bool cabScan = options.scanType == ScanCabs || options.scanType == ScanLumenIrs;
    if (extension == ".syx")
        ReadSyx(path, bytes, options, sink);
    else if (extension == ".ir" && cabScan)
        ReadIr(path, bytes, sink, skipped);
    else if (extension == ".wav" && cabScan)
        ReadWav(path, bytes, options, sink, skipped);
    else if (extension == ".nam" && options.scanType == ScanNamModels)
        ReadNam(path, bytes, sink, skipped);
}

void ReadScanFile(const juce::File& file, const BrowserScanOptions& options, const FoundItemSink& sink,
                  const SkippedFileSink& skipped)
{
    // One status read and one open per file: a folder of small files costs as much in file system calls as
    // in reading. A folder, a pipe or a device is skipped before it is opened.
    if (!app::IsPlainFile(file))
        return;
    const auto path = file.getFullPathName();
    // Removing the asterisks turns "*.syx;*.nam" into ".syx;.nam", a list that hasFileExtension
    // accepts. Files of other kinds then fail without a notice.
    const bool readKind = file.hasFileExtension(ScanWildcard(options.scanType).replace("*", {}));
    const auto skip = [&](const juce::String& reason) {
        if (readKind)
            browserscan::Skip(skipped, path, reason);
    };
    juce::FileInputStream stream(file);
    // A failed open becomes -1, which keeps it apart from an empty file of size 0.
    const auto size = stream.openedOk() ? stream.getTotalLength() : -1;
    if (size < 0)
        return skip("could not be opened");
    // Checked before the buffer is allocated; a file of exactly 64 MB is still read. The cap also
    // keeps the size within int for the read below.
    if (size > kMaxScanFileBytes)
        return skip("larger than " + juce::String(kMaxScanFileBytes / (1024 * 1024)) + " MB, the most a scan reads");
    juce::MemoryBlock bytes(static_cast<size_t>(size));
    // An empty file skips the read and goes on to its reader with no bytes.
    if (size > 0 && stream.read(bytes.getData(), static_cast<int>(size)) != static_cast<int>(size))
        return skip("could not be read to its end");
    ReadScanBytes(path, bytes, options, sink, skipped);
}

void ScanPaths(const juce::StringArray& paths, const BrowserScanOptions& options,
               const std::function<bool()>& shouldStop, const FoundItemSink& sink, const SkippedFileSink& skipped)
{
    const auto wildcard = ScanWildcard(options.scanType);
    OrderedFileReader reader(options, sink, skipped);
    for (const auto& path : paths)
    {
        if (shouldStop())
        {
            // Stop is needed before leaving: the reader's destructor alone would let its threads
            // work through every queued file first. It also hands on the records already finished
            // in order.
            reader.Stop();
            return;
        }
        // juce::File expects an absolute path, so others are passed over before one is built.
        if (path.isEmpty() || !juce::File::isAbsolutePath(path))
            continue;
        const juce::File item(path);
        if (item.isDirectory())
        {
            for (const auto& entry :
                 juce::RangedDirectoryIterator(item, options.recursive, wildcard, juce::File::findFiles))
            {
                if (shouldStop())
                {
                    reader.Stop();
                    return;
                }
                // Add also hands finished records to the sink, so results arrive during the walk
                // and on this thread.
                reader.Add(entry.getFile());
            }
        }
        else if (item.existsAsFile())
            reader.Add(item);
    }
    // Files may still be queued or half read when the walk ends; this waits for them and keeps
    // asking shouldStop.
    reader.Finish(shouldStop);
}
}
