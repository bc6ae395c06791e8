/*
 * Loads the block files of a library folder into records, gives each an index, and writes changed
 * ones back. A scan lists the files in BeginScan and loads one per LoadNextBlockFile call; a load
 * runs read, type check, compatibility check and, where needed, conversion before the record joins
 * the list. The derived manager replaces the compatibility and conversion steps with rules for the
 * connected device. One lock guards records and marks; a second, taken before it, keeps writing
 * and removing apart, so files can be written while the first is free.
 */
#include "effects/library/BlockLibraryManager.h"
#include "app/SafePaths.h"
#include "app/StringHelpers.h"
#include "effects/EffectTypes.h"
#include "effects/library/BlockConversion.h"
#include "effects/library/BlockFile.h"
#include "effects/library/LibraryFolderNames.h"
#include "effects/library/LibraryFolderScan.h"
#include <algorithm>

namespace effects
{
namespace
{
using Lock = juce::ScopedLock;

constexpr int kMaxUniqueSuffix = 2147483647;
constexpr const char* kLogFileName = "block_library.log";
constexpr const char* kSpinner = "|/-\\";

BlockFirmware FirmwareOf(const BlockDeviceVersion& v)
{
    return { v.deviceModel, v.firmwareMajor, v.firmwareMinor };
}

bool IsLibraryBlockType(juce::uint32 type)
{
    // The bound is tested first, which keeps the cast to int in range; a type without an effect id
    // has no place in the library.
    return type < (juce::uint32) kestrel::kBlockTypeCount && FirstEffectIdOfBlockType((int) type) >= 0;
}

void DefaultDescriber(const BlockFirmware& f, juce::String& name, juce::String& version)
{
    name = "model " + juce::String(f.deviceModel);
    version = juce::String::formatted("%d.%02d", f.major & 0xBF, f.minor);
}

juce::String FileNameWithSuffix(const juce::String& base, int n)
{
    return n == 0 ? base + ".blk" : base + "(" + juce::String(n) + ").blk";
}
}

BlockLibraryManager::BlockLibraryManager() : m_describer(DefaultDescriber) {}

BlockLibraryManager::~BlockLibraryManager() = default;

void BlockLibraryManager::SetLibraryFolder(const juce::File& folder)
{
    const Lock lock(m_lock);
    m_libraryFolder = folder;
}

juce::File BlockLibraryManager::GetLibraryFolder() const
{
    const Lock lock(m_lock);
    return m_libraryFolder;
}

void BlockLibraryManager::SetPrompts(app::UiPrompts* prompts)
{
    const Lock lock(m_lock);
    m_prompts = prompts;
}

void BlockLibraryManager::SetFirmwareDescriber(FirmwareDescriber describer)
{
    const Lock lock(m_lock);
    // An empty describer falls back to the default, so LoadBlockFile can call m_describer without
    // testing it.
    m_describer = describer ? std::move(describer) : FirmwareDescriber(DefaultDescriber);
}

void BlockLibraryManager::SetDeviceVersion(const BlockDeviceVersion& version)
{
    const Lock lock(m_lock);
    m_deviceVersion = version;
}

BlockDeviceVersion BlockLibraryManager::GetDeviceVersion() const
{
    const Lock lock(m_lock);
    return m_deviceVersion;
}

// Appends a copy of the entries without the end marker; a null table adds nothing. Tables added
// earlier win, since the first entry of a model decides.
void BlockLibraryManager::AddModelEntries(const ModelCompatEntry* table)
{
    const Lock lock(m_lock);
    for (auto* e = table; e != nullptr && e->deviceModel != kModelCompatEnd; ++e)
        m_compatTable.push_back(*e);
}

// The lock is taken per step and not for the whole scan, so other threads get a turn between
// files. Stopping keeps the records loaded so far.
void BlockLibraryManager::Scan(const ProgressCallback& progress, const std::function<bool()>& shouldStop)
{
    BeginScan();
    juce::String fileName;
    juce::int32 error = 0;
    for (int step = 0;; ++step)
    {
        if (shouldStop && shouldStop())
            return;
        if (progress)
            progress(juce::String("Reading Library: ") + kSpinner[step % 4]);
        if (!LoadNextBlockFile(fileName, error))
            return;
    }
}

void BlockLibraryManager::BeginScan()
{
    const Lock lock(m_lock);
    // Destroys the records, so pointers handed out earlier are no longer valid. The marks go too,
    // as they hold indices, which start again at 1.
    m_records.clear();
    m_nextIndex = 1;
    m_marks.clear();
    m_errorsLogged = false;
    m_scanStarted = m_libraryFolder != juce::File();
    m_pendingFiles = m_scanStarted ? FindBlockFiles(m_libraryFolder) : std::vector<juce::File>();
    m_nextPending = 0;
}

bool BlockLibraryManager::LoadNextBlockFile(juce::String& fileName, juce::int32& error)
{
    const Lock lock(m_lock);
    if (m_libraryFolder == juce::File() || !m_scanStarted || m_nextPending >= m_pendingFiles.size())
        return false;
    // Advances before loading, so a broken file is passed over and not tried again in this scan.
    // The method still returns true for it.
    const auto file = m_pendingFiles[m_nextPending++];
    juce::String errorText;
    LoadBlockFile(file.getFullPathName(), error, errorText);
    if (error == kBlockLoadOk)
        fileName = file.getFileName();
    return true;
}

bool BlockLibraryManager::ErrorsLogged() const
{
    const Lock lock(m_lock);
    return m_errorsLogged;
}

// Returns the new record's index, or 0 with error and errorText filled. The record is built aside
// and joins m_records at the end, so a failed file leaves nothing half loaded.
juce::uint16 BlockLibraryManager::LoadBlockFile(const juce::String& path, juce::int32& error, juce::String& errorText)
{
    const Lock lock(m_lock);
    error = kBlockLoadCannotOpen;
    errorText.clear();

    // Loading a path again replaces its record. The old one goes before the file is read, so it is
    // gone even if the new load fails, and a reload does not collide with its own name or uuid.
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i]->filePath == path)
        {
            RemoveRecordAt(i);
            break;
        }

    auto record = std::make_unique<BlockRecord>();
    auto code = ReadBlockFile(path, *record);
    if (code == kBlockLoadOk && !IsLibraryBlockType(record->blockType))
        code = kBlockLoadIncompatibleType;

    const auto firmware = FirmwareOf(record->deviceVersion);
    bool needsConversion = false;
    if (code == kBlockLoadOk)
        code = CheckCompatibility(&firmware, record->blockType, needsConversion);
    if (code == kBlockLoadOk && needsConversion)
        code = ConvertRecord(*record);

    juce::uint16 index = 0;
    if (code == kBlockLoadOk)
    {
        index = TakeIndex();
        if (index == 0)
            code = kBlockLoadInvalidFormat;
    }

    if (code != kBlockLoadOk)
    {
        juce::String deviceName, versionText;
        if (code == kBlockLoadFirmwareRejected)
            m_describer(firmware, deviceName, versionText);
        error = code;
        errorText = path + ": " + BlockLoadMessage(code, deviceName, versionText);
        LogLoadError(errorText);
        return 0;
    }

    // A name already used by the same block type gets a suffix: a second "Lead" becomes "Lead(1)".
    // The same name under another type is left alone.
    juce::String unique;
    if (!IsNameAvailable(record->blockType, record->name) && MakeUniqueName(record->blockType, record->name, unique))
        record->name = unique;
    // A copied file carries the uuid of its source. juce::Uuid() makes a new random one, because
    // lookup, write-back and removal go by uuid and would reach the first match.
    if (FindByUuid(record->uuid) != nullptr)
        record->uuid = juce::Uuid();

    record->index = index;
    m_records.push_back(std::move(record));
    error = kBlockLoadOk;
    return index;
}

juce::int32 BlockLibraryManager::ConvertRecord(BlockRecord& record)
{
    const auto firmware = FirmwareOf(record.deviceVersion);
    // Works on a copy, so a failed conversion leaves the dumps as they were. Afterwards the record
    // holds this one dump alone.
    auto first = record.blockDumps.empty() ? juce::MemoryBlock() : record.blockDumps.front();
    if (const auto code = ConvertBlockData(firmware, first); code != kBlockLoadOk)
        return code;
    record.blockDumps.assign(1, first);
    for (auto& m : record.modifiers)
        if (const auto code = ConvertBlockData(firmware, m.dump); code != kBlockLoadOk)
            return code;
    return kBlockLoadOk;
}

void BlockLibraryManager::LogLoadError(const juce::String& line)
{
    // The logger is created at the first error. With no folder set and no logger yet, the line is
    // dropped, but the flag below is still raised.
    if (m_logger == nullptr && m_libraryFolder != juce::File())
        m_logger = std::make_unique<juce::FileLogger>(m_libraryFolder.getChildFile(kLogFileName), juce::String());
    if (m_logger != nullptr)
        m_logger->logMessage(line);
    m_errorsLogged = true;
}

juce::uint16 BlockLibraryManager::TakeIndex()
{
    // Index 0 means failure, which leaves 65535 values. Refusing at that many records guarantees a
    // free one, without which the loop below would not end.
    if (m_records.size() >= 0xFFFF)
        return 0;
    for (;;)
    {
        const auto candidate = m_nextIndex++;
        if (m_nextIndex == 0)
            m_nextIndex = 1;
        if (candidate != 0 && FindByIndex(candidate) == nullptr)
            return candidate;
    }
}

void BlockLibraryManager::RemoveRecordAt(size_t position)
{
    m_records.erase(m_records.begin() + (std::ptrdiff_t) position);
}

// Picks a free path for a record without a file, or returns an empty file. Called with m_lock
// held, as it reads the folder and the other records.
juce::File BlockLibraryManager::BuildNewTarget(const BlockRecord& record, const juce::String& stamp) const
{
    auto folderPart = record.folderName;
    if (folderPart.isEmpty())
        folderPart = app::GetIdText(LibraryFolderNameTable, record.blockType);
    folderPart = juce::File::createLegalPathName(folderPart);
    auto folder = app::LegalChildFile(m_libraryFolder, folderPart);
    if (folder == juce::File())
        folder = m_libraryFolder.getChildFile("unnamed");

    auto filePart = record.name.trim();
    if (filePart.isEmpty())
        filePart = "unnamed";
    filePart = juce::File::createLegalFileName(filePart);
    if (record.timeStamp)
        filePart += stamp;

    for (int n = 0; n < kMaxUniqueSuffix; ++n)
    {
        const auto candidate = app::LegalChildFile(folder, FileNameWithSuffix(filePart, n));
        if (candidate == juce::File() || !candidate.isAChildOf(m_libraryFolder))
            return {};
        // A place can be claimed by a record whose file is not on disk yet, so the records are
        // searched as well as the disk. If "Lead.blk" is claimed, "Lead(1).blk" is tried next.
        if (!candidate.exists() && !IsPathOfAnotherRecord(candidate, record))
            return candidate;
    }
    return {};
}

bool BlockLibraryManager::IsPathOfAnotherRecord(const juce::File& file, const BlockRecord& record) const
{
    return std::any_of(m_records.begin(), m_records.end(), [&](const auto& r) {
        return r.get() != &record && r->filePath.isNotEmpty() && juce::File(r->filePath) == file;
    });
}

std::vector<LibraryWriteFailure> BlockLibraryManager::WriteModifiedBlocks()
{
    // A record's bytes and place, taken under the lock and written without it.
    struct PendingWrite
    {
        BlockRecord record;
        juce::String previousPath;
        juce::File target;
    };
    // Held for the whole method and taken before m_lock, the order RemoveBlock uses too; the
    // reverse order in one of them could deadlock. It also keeps RemoveBlock from taking a record
    // away while its file is being written.
    const Lock writing(m_writeLock);
    std::vector<LibraryWriteFailure> failures;
    std::vector<PendingWrite> writes;
    {
        const Lock lock(m_lock);
        if (m_libraryFolder == juce::File())
            return failures;
        const auto stamp = juce::Time::getCurrentTime().formatted("_%Y%m%d_%H%M%S");
        for (auto& record : m_records)
        {
            if (!record->modified)
                continue;
            const bool ownFile = record->filePath.isNotEmpty() && juce::File::isAbsolutePath(record->filePath)
                                 && juce::File(record->filePath).existsAsFile();
            const auto target = ownFile ? juce::File(record->filePath) : BuildNewTarget(*record, stamp);
            if (target == juce::File())
            {
                failures.push_back({ "Library Write", "No file name is left for the block \"" + record->name + "\"." });
                continue;
            }
            // The place is taken now, so the next new record does not choose it too.
            writes.push_back({ *record, record->filePath, target });
            record->filePath = target.getFullPathName();
            // Cleared before the write, so a change that sets the flag while the files are written
            // is kept for the next run.
            record->modified = false;
        }
    }
    std::vector<const PendingWrite*> failed;
    for (const auto& write : writes)
    {
        juce::String error;
        app::WriteMemoryBlockToFile(error, write.target.getFullPathName(), SerializeBlockFile(write.record));
        if (error.isEmpty())
            continue;
        failures.push_back({ "Library Write", error });
        failed.push_back(&write);
    }
    const Lock lock(m_lock);
    // Looks the record up again by uuid: with m_lock free during the write, a scan or reload may
    // have destroyed it.
    for (const auto* write : failed)
        if (auto* record = FindByUuid(write->record.uuid))
        {
            // Gives the claimed place back unless the path was changed meanwhile; the record is
            // then marked for another attempt.
            if (record->filePath == write->target.getFullPathName())
                record->filePath = write->previousPath;
            record->modified = true;
        }
    return failures;
}

void BlockLibraryManager::SaveModifiedBlocks()
{
    for (const auto& failure : WriteModifiedBlocks())
        Alert(failure.title, failure.message);
}

// Takes ownership, also when it returns false, in which case the record is destroyed. Name and
// uuid are used as given, unlike in LoadBlockFile.
bool BlockLibraryManager::AddBlock(std::unique_ptr<BlockRecord> record)
{
    const Lock lock(m_lock);
    if (record == nullptr)
        return false;
    const auto index = TakeIndex();
    if (index == 0)
        return false;
    record->deviceVersion = m_deviceVersion;
    record->modified = true;
    record->index = index;
    m_records.push_back(std::move(record));
    return true;
}

bool BlockLibraryManager::RemoveBlock(const juce::Uuid& uuid, bool deleteFile)
{
    // Waits for a running write, which could otherwise put the file back after it was deleted.
    const Lock writing(m_writeLock);
    const Lock lock(m_lock);
    const auto it = std::find_if(m_records.begin(), m_records.end(), [&](const auto& r) { return r->uuid == uuid; });
    if (it == m_records.end())
        return false;

    // A reference into the record, so the erase has to stay last.
    const auto& path = (*it)->filePath;
    if (deleteFile && path.isNotEmpty() && juce::File::isAbsolutePath(path))
    {
        const juce::File file(path);
        // A file that cannot be deleted is reported, but the record goes all the same.
        if (file.existsAsFile() && !file.deleteFile())
            Alert("Library", "Failed deleting file:" + path
                                 + juce::String::formatted("\n\nwriteAccess(%d), hidden(%d).",
                                                           file.hasWriteAccess() ? 1 : 0, file.isHidden() ? 1 : 0));
    }
    m_records.erase(it);
    return true;
}

bool BlockLibraryManager::IsNameAvailable(juce::uint32 blockType, const juce::String& name) const
{
    return FindBlockByName(blockType, name) == nullptr;
}

// Names are compared with case. The library keeps ownership, and the pointer is good until that
// record is removed.
BlockRecord* BlockLibraryManager::FindBlockByName(juce::uint32 blockType, const juce::String& name) const
{
    const Lock lock(m_lock);
    for (const auto& r : m_records)
        if (r->blockType == blockType && r->name == name)
            return r.get();
    return nullptr;
}

bool BlockLibraryManager::MakeUniqueName(juce::uint32 blockType, const juce::String& name, juce::String& result) const
{
    const Lock lock(m_lock);
    // Starts at 1 and does not test the bare name, so LoadBlockFile asks IsNameAvailable first. A
    // taken "Lead(1)" becomes "Lead(1)(1)".
    for (int n = 1; n < kMaxUniqueSuffix; ++n)
    {
        const auto candidate = name + "(" + juce::String(n) + ")";
        if (IsNameAvailable(blockType, candidate))
        {
            result = candidate;
            return true;
        }
    }
    return false;
}

void BlockLibraryManager::GetBlocksOfType(juce::uint32 blockType, juce::Array<juce::Uuid>& result) const
{
    const Lock lock(m_lock);
    std::vector<const BlockRecord*> ofType;
    for (const auto& r : m_records)
        if (r->blockType == blockType)
            ofType.push_back(r.get());
    // Natural order without case puts "Amp 2" before "amp 10"; names that compare equal keep their
    // library order. The uuids are appended to result, which is not cleared.
    std::stable_sort(ofType.begin(), ofType.end(), [](const BlockRecord* a, const BlockRecord* b) {
        return a->name.compareNatural(b->name, false) < 0;
    });
    for (auto* r : ofType)
        result.add(r->uuid);
}

BlockRecord* BlockLibraryManager::FindByIndex(juce::uint16 index) const
{
    const Lock lock(m_lock);
    for (const auto& r : m_records)
        if (r->index == index)
            return r.get();
    return nullptr;
}

BlockRecord* BlockLibraryManager::FindByUuid(const juce::Uuid& uuid) const
{
    const Lock lock(m_lock);
    for (const auto& r : m_records)
        if (r->uuid == uuid)
            return r.get();
    return nullptr;
}

int BlockLibraryManager::GetNumRecords() const
{
    const Lock lock(m_lock);
    return (int) m_records.size();
}

BlockRecord* BlockLibraryManager::GetRecord(int position) const
{
    const Lock lock(m_lock);
    return juce::isPositiveAndBelow(position, (int) m_records.size()) ? m_records[(size_t) position].get() : nullptr;
}

void BlockLibraryManager::SetChannelBlock(juce::uint16 blockId, juce::int32 channel, juce::uint16 index)
{
    const Lock lock(m_lock);
    // Channel -1 covers the block as a whole: setting it removes all marks of the block, while
    // setting channel 2 removes a mark for 2 or for -1 but leaves one for channel 1.
    m_marks.erase(std::remove_if(m_marks.begin(), m_marks.end(),
                                 [&](const ChannelBlockMark& m) {
                                     return m.blockId == blockId
                                            && (channel < 0 || m.channel == channel || m.channel == -1);
                                 }),
                  m_marks.end());
    m_marks.push_back({ blockId, channel, index, 1 });
}

void BlockLibraryManager::ClearChannelBlock(juce::uint16 blockId, juce::int32 channel)
{
    const Lock lock(m_lock);
    // Needs the exact channel: clearing channel 2 leaves a mark for -1 in place.
    const auto it = std::find_if(m_marks.begin(), m_marks.end(), [&](const ChannelBlockMark& m) {
        return m.blockId == blockId && m.channel == channel;
    });
    if (it != m_marks.end())
        m_marks.erase(it);
}

void BlockLibraryManager::ClearChannelBlocks()
{
    const Lock lock(m_lock);
    m_marks.clear();
}

void BlockLibraryManager::RemoveChannelBlocksOf(juce::uint16 index)
{
    const Lock lock(m_lock);
    // Goes backwards, so an erase does not shift the marks still to be visited.
    for (auto i = m_marks.size(); i-- > 0;)
        if (m_marks[i].libraryIndex == index)
            m_marks.erase(m_marks.begin() + static_cast<std::ptrdiff_t>(i));
}

void BlockLibraryManager::SetChannelBlockMatch(juce::uint16 index, bool match)
{
    const Lock lock(m_lock);
    const auto it = std::find_if(m_marks.begin(), m_marks.end(),
                                 [index](const ChannelBlockMark& m) { return m.libraryIndex == index; });
    if (it != m_marks.end())
        it->match = match ? 1 : 0;
}

std::vector<ChannelBlockMark> BlockLibraryManager::GetChannelMarks() const
{
    const Lock lock(m_lock);
    return m_marks;
}

juce::int32 BlockLibraryManager::CheckTable(const BlockFirmware& firmware, bool& needsConversion) const
{
    return CheckTableCompatibility(m_compatTable, firmware, needsConversion);
}

juce::int32 BlockLibraryManager::CheckCompatibility(const BlockFirmware* firmware, juce::uint32, bool& needsConversion)
{
    const Lock lock(m_lock);
    return firmware == nullptr ? kBlockLoadModelRejected : CheckTable(*firmware, needsConversion);
}

juce::int32 BlockLibraryManager::ConvertBlockData(const BlockFirmware&, juce::MemoryBlock&)
{
    return kBlockLoadOk;
}

void BlockLibraryManager::Alert(const juce::String& title, const juce::String& message)
{
    if (m_prompts != nullptr)
        m_prompts->ShowMessage(app::UiPrompts::Icon::Warning, title, message);
}

KvBlockLibraryManager::KvBlockLibraryManager() : m_converter(ConvertBlockDump) {}

void KvBlockLibraryManager::SetBlockConverter(BlockConverter converter)
{
    const juce::ScopedLock lock(GetLock());
    // An empty converter is accepted and makes ConvertBlockData refuse the blocks that need it.
    m_converter = std::move(converter);
}

juce::int32 KvBlockLibraryManager::CheckCompatibility(const BlockFirmware* firmware, juce::uint32 blockType,
                                                      bool& needsConversion)
{
    const juce::ScopedLock lock(GetLock());
    if (firmware == nullptr)
        return kBlockLoadModelRejected;
    // GetDeviceVersion takes the same lock again, which works because a juce::CriticalSection can
    // be re-entered by the thread that holds it.
    const auto device = FirmwareOf(GetDeviceVersion());
    if (firmware->deviceModel != device.deviceModel)
        return CheckTable(*firmware, needsConversion);
    return CheckSameModelCompatibility(device, *firmware, blockType, needsConversion);
}

juce::int32 KvBlockLibraryManager::ConvertBlockData(const BlockFirmware& firmware, juce::MemoryBlock& dump)
{
    const juce::ScopedLock lock(GetLock());
    if (!m_converter)
        return kBlockLoadIncompatibleType;
    // The converter works on a copy, so the caller's dump changes only on success, whichever
    // converter is installed.
    juce::MemoryBlock converted(dump);
    const auto code = m_converter(firmware, GetDeviceVersion(), converted);
    if (code == kBlockLoadOk)
        dump = converted;
    return code;
}
}
