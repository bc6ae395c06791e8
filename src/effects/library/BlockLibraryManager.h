#pragma once
#include "app/UiPrompts.h"
#include "effects/library/BlockCompatibility.h"
#include "effects/library/BlockRecord.h"
#include <functional>
#include <memory>
#include <vector>

namespace effects
{
// Which library record a block of the current preset (or one of its channels, -1 = whole block) came from.
struct ChannelBlockMark
{
    juce::uint16 blockId = 0;
    juce::int32 channel = -1;
    juce::uint16 libraryIndex = 0;
    juce::uint8 match = 1;
};

// A library file that could not be written, as the alert tells it.
struct LibraryWriteFailure
{
    juce::String title;
    juce::String message;
};

// The user's saved blocks, one ".blk" file each below the library folder, held in memory as records.
// Every operation takes the library's own lock, so the device worker, the manager's worker and the message
// thread may use it; a caller that keeps a record pointer across calls holds GetLock() meanwhile.
class BlockLibraryManager
{
public:
    // Called on the thread that runs Scan.
    using ProgressCallback = std::function<void(const juce::String& text)>;
    // Device name and firmware text of a block's firmware, for the "not compatible" message.
    // Called on the thread that loads the block file (the scanning thread during Scan).
    using FirmwareDescriber =
        std::function<void(const BlockFirmware& firmware, juce::String& deviceName, juce::String& versionText)>;

    BlockLibraryManager();
    virtual ~BlockLibraryManager();

    // The library folder; without one, scanning and saving do nothing.
    void SetLibraryFolder(const juce::File& folder);
    juce::File GetLibraryFolder() const;
    void SetPrompts(app::UiPrompts* prompts);
    void SetFirmwareDescriber(FirmwareDescriber describer);

    void SetDeviceVersion(const BlockDeviceVersion& version);
    BlockDeviceVersion GetDeviceVersion() const;

    // Appends the entries of a table ended by kModelCompatEnd.
    void AddModelEntries(const ModelCompatEntry* table);

    // Rebuilds the list from the library folder. progress gets "Reading Library: " and a spinner character per
    // file; shouldStop (when given) ends the scan early.
    void Scan(const ProgressCallback& progress = {}, const std::function<bool()>& shouldStop = {});
    // Starts a scan without loading: empties the list and collects the folder's ".blk" files.
    void BeginScan();
    // Loads the next collected file; false when none is left. fileName is set when the load succeeded.
    bool LoadNextBlockFile(juce::String& fileName, juce::int32& error);
    // Adds the block stored in one file; its index, or 0 with error and errorText set.
    juce::uint16 LoadBlockFile(const juce::String& path, juce::int32& error, juce::String& errorText);
    bool ErrorsLogged() const;

    // Writes every modified record; a record whose write fails keeps its old file and stays modified. Each file is
    // written aside and then put in place, so a file is never left half-written. The library's lock is held only
    // while the records are read and marked, never while the disk is written, so other threads go on using the
    // library meanwhile; writes take turns, the later one last. Never called with GetLock() held. Any thread: the
    // failures are returned, in the player's words, for the caller to show.
    std::vector<LibraryWriteFailure> WriteModifiedBlocks();
    // WriteModifiedBlocks, each failure shown in an alert (the message thread).
    void SaveModifiedBlocks();

    // Takes the record, stamps it with the device version, marks it modified and lists it. False (record
    // dropped) when null or when no index is left.
    bool AddBlock(std::unique_ptr<BlockRecord> record);
    // Waits for a write in progress, so the deleted file does not come back. Never called with GetLock() held.
    bool RemoveBlock(const juce::Uuid& uuid, bool deleteFile);

    bool IsNameAvailable(juce::uint32 blockType, const juce::String& name) const;
    BlockRecord* FindBlockByName(juce::uint32 blockType, const juce::String& name) const;
    bool MakeUniqueName(juce::uint32 blockType, const juce::String& name, juce::String& result) const;
    // Uuids of one type's records in natural, case-insensitive name order.
    void GetBlocksOfType(juce::uint32 blockType, juce::Array<juce::Uuid>& result) const;

    BlockRecord* FindByIndex(juce::uint16 index) const;
    BlockRecord* FindByUuid(const juce::Uuid& uuid) const;
    int GetNumRecords() const;
    BlockRecord* GetRecord(int position) const;

    void SetChannelBlock(juce::uint16 blockId, juce::int32 channel, juce::uint16 index);
    void ClearChannelBlock(juce::uint16 blockId, juce::int32 channel);
    void ClearChannelBlocks();
    // Removes every mark of a record, last first.
    void RemoveChannelBlocksOf(juce::uint16 index);
    // Sets the matched flag of the first mark of a record.
    void SetChannelBlockMatch(juce::uint16 index, bool match);
    std::vector<ChannelBlockMark> GetChannelMarks() const;

    const juce::CriticalSection& GetLock() const { return m_lock; }

    // Whether a block of that firmware and type may join the library: 0, 7 or 8; null firmware gives 7.
    virtual juce::int32 CheckCompatibility(const BlockFirmware* firmware, juce::uint32 blockType,
                                           bool& needsConversion);
    // Converts one dump into the connected device's format: 0 (dump replaced) or 9.
    virtual juce::int32 ConvertBlockData(const BlockFirmware& firmware, juce::MemoryBlock& dump);

protected:
    juce::int32 CheckTable(const BlockFirmware& firmware, bool& needsConversion) const;

private:
    juce::uint16 TakeIndex();
    void RemoveRecordAt(size_t position);
    juce::int32 ConvertRecord(BlockRecord& record);
    juce::File BuildNewTarget(const BlockRecord& record, const juce::String& stamp) const;
    bool IsPathOfAnotherRecord(const juce::File& file, const BlockRecord& record) const;
    void LogLoadError(const juce::String& line);
    void Alert(const juce::String& title, const juce::String& message);

    juce::CriticalSection m_lock;
    // Held by a write from its first look at the records to its last file, taken before m_lock.
    juce::CriticalSection m_writeLock;
    juce::File m_libraryFolder;
    app::UiPrompts* m_prompts = nullptr;
    FirmwareDescriber m_describer;
    BlockDeviceVersion m_deviceVersion;
    juce::uint16 m_nextIndex = 1;
    std::vector<std::unique_ptr<BlockRecord>> m_records;
    std::vector<ChannelBlockMark> m_marks;
    std::vector<juce::File> m_pendingFiles;
    size_t m_nextPending = 0;
    bool m_scanStarted = false;
    std::unique_ptr<juce::FileLogger> m_logger;
    bool m_errorsLogged = false;
    std::vector<ModelCompatEntry> m_compatTable;
};

class NexoBlockLibraryManager : public BlockLibraryManager
{
};

// The library of this device generation: same-model firmware rules and block conversion.
class KvBlockLibraryManager : public NexoBlockLibraryManager
{
public:
    // Converts one dump saved under firmware into the connected device's format; 0 or 9.
    // Called on the thread that loads the block file (the scanning thread during Scan).
    using BlockConverter = std::function<juce::int32(const BlockFirmware& firmware, const BlockDeviceVersion& device,
                                                     juce::MemoryBlock& dump)>;

    KvBlockLibraryManager();

    // Replaces the converter (ConvertBlockDump by default).
    void SetBlockConverter(BlockConverter converter);

    juce::int32 CheckCompatibility(const BlockFirmware* firmware, juce::uint32 blockType,
                                   bool& needsConversion) override;
    // Without a converter, a block that needs converting is refused (9) rather than loaded unconverted.
    juce::int32 ConvertBlockData(const BlockFirmware& firmware, juce::MemoryBlock& dump) override;

private:
    BlockConverter m_converter;
};
}
