/*
 * Turns files into browser records and records back into models. A record carries its model as a
 * raw byte copy of NAM_MODEL: ReadNamFileRecord writes it, and ReadRecordModel and GetItemData
 * copy it out after checking the block's size. ReadRecordModel goes back to disk when namHashLeft
 * is set, while GetItemData works from the bytes in memory and caches its findings in the record.
 */
#include "filebrowser/BrowserData.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include <cstring>

namespace filebrowser
{
bool ReadNamFileRecord(const juce::File& file, BROWSER_DATA& record, juce::String& error)
{
    if (!file.existsAsFile())
    {
        error = "File not found: " + file.getFullPathName();
        return false;
    }
    // The limit itself passes: a file of exactly 16777216 bytes is read, one byte more is refused.
    if (file.getSize() > kMaxNamFileBytes)
    {
        error = "File too large for a NAM model: " + file.getFileName();
        return false;
    }
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    juce::uint32 code = 0;
    if (!LUM_NAM::ReadNamA2File(file, *model, &code))
    {
        error = LUM_NAM::ReportNamRefusal(file, code, "Not a usable NAM model: " + file.getFileName());
        return false;
    }
    // Filled only once the read has succeeded, so a refused file leaves the caller's record as it
    // was. Resetting itemDataLoaded makes GetItemData parse the new bytes instead of returning an
    // earlier result.
    record.path = file.getFullPathName();
    record.name = file.getFileNameWithoutExtension();
    record.kind = BrowserKindNam;
    record.date = file.getLastModificationTime();
    record.data.replaceAll(model.get(), sizeof(LUM_NAM::NAM_MODEL));
    record.itemDataLoaded = false;
    record.hasModel = false;
    record.gearType.clear();
    return true;
}

void NameUnnamedModel(LUM_NAM::NAM_MODEL& model, const juce::String& path)
{
    if (LUM_NAM::NamTextToString(model.metadata.name).trim().isEmpty())
    {
        // Only the last dot ends the name: "amps/lead.v2.nam" gives "lead.v2".
        const auto fileName = path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false);
        LUM_NAM::SetNamText(model.metadata.name, fileName.upToLastOccurrenceOf(".", false, false));
    }
}

bool ReadRecordModel(const BROWSER_DATA& record, LUM_NAM::NAM_MODEL& model)
{
    if (record.kind != BrowserKindNam || record.data.getSize() < sizeof(LUM_NAM::NAM_MODEL))
        return false;
    if (!record.namHashLeft)
    {
        std::memcpy(&model, record.data.getData(), sizeof(LUM_NAM::NAM_MODEL));
        return true;
    }
    const auto file = juce::File::createFileWithoutCheckingPath(record.path);
    juce::uint32 code = 0;
    if (!juce::File::isAbsolutePath(record.path) || file.getSize() > kMaxNamFileBytes
        || !LUM_NAM::ReadNamA2File(file, model, &code))
        return false;
    // The second read starts from the file's own metadata, so a missing name has to be filled in
    // again here.
    NameUnnamedModel(model, record.path);
    return true;
}

const juce::String& GetItemData(BROWSER_DATA& record, bool* hasModel)
{
    if (!record.itemDataLoaded && (record.kind == BrowserKindNam || record.kind == BrowserKindNamSyx))
    {
        // Set before parsing, so a record that can't be read isn't tried again on each call;
        // RefreshList clears the flag to allow another try.
        record.itemDataLoaded = true;
        record.hasModel = false;
        record.gearType.clear();
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        bool read = false;
        if (record.kind == BrowserKindNam)
        {
            read = record.data.getSize() >= sizeof(LUM_NAM::NAM_MODEL);
            if (read)
                std::memcpy(model.get(), record.data.getData(), sizeof(LUM_NAM::NAM_MODEL));
        }
        else
        {
            juce::uint8 bank = 0;
            juce::uint16 slot = 0;
            read = LUM_NAM::ParseNamModelSyx(record.data, *model, bank, slot) && model->valid != 0;
        }
        if (read)
        {
            record.gearType = LUM_NAM::NamTextToString(model->metadata.gearType);
            record.hasModel = true;
        }
    }
    if (hasModel != nullptr)
        *hasModel = record.hasModel;
    return record.gearType;
}
}
