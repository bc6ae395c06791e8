/*
 * Checks the definitions cache from both sides: what a saved store gives back after loading, and
 * which files are refused. Whole stores go through SaveDefinitionsCache and LoadDefinitionsCache
 * in a temporary folder. Bytes built by hand with CacheBytes go straight to ParseDefinitionsCache,
 * or are put on disk under the name the loader looks for. FillStore gives a store known contents
 * and ExpectSameStore compares two stores field by field. A refused file shows up as an empty
 * optional from the parser and as false from the loader, which then has to leave the store as it
 * was.
 */
#include <gtest/gtest.h>
#include <limits>

#include "effects/DefinitionsCacheFile.h"
#include "effects/DefinitionsCacheFormat.h"
#include "effects/KvEffectManager.h"
#include "support/TempFolder.h"

using namespace effects;

namespace
{
// Writes cache files field by field, in any format version, independently of the program's writer.
class CacheBytes
{
public:
    // The writers return the object itself, so a file reads as one chain of calls in byte order.
    // The cast keeps the bit pattern, and JUCE writes the low byte first: 65520 goes out as F0 FF.
    CacheBytes& U16(std::uint16_t v)
    {
        out.writeShort(static_cast<short>(v));
        return *this;
    }
    CacheBytes& U32(std::uint32_t v)
    {
        out.writeInt(static_cast<int>(v));
        return *this;
    }
    CacheBytes& F32(float v)
    {
        out.writeFloat(v);
        return *this;
    }
    CacheBytes& Text(const juce::String& text)
    {
        // The length counts UTF-8 bytes, not characters, and no terminator follows: "Off" takes 4
        // + 3 bytes.
        U32(static_cast<std::uint32_t>(text.getNumBytesAsUTF8()));
        out.write(text.toRawUTF8(), text.getNumBytesAsUTF8());
        return *this;
    }
    // Writes no length in front, so a caller can state one that does not fit the bytes, or store
    // bytes that are not valid text.
    CacheBytes& Raw(const void* data, size_t size)
    {
        out.write(data, size);
        return *this;
    }

    CacheBytes& Header(std::uint16_t version, std::uint32_t major, std::uint32_t minor, std::int32_t count)
    {
        U32(major).U32(minor).U16(version);
        // Before version 4 the count follows the version directly, which makes a header of 14
        // bytes instead of 46. The block runs from 'a' to 'z' and on to 'f', since 31 % 26 is 5.
        if (version >= 4)
            for (int i = 0; i < 32; ++i)
                out.writeByte(static_cast<char>('a' + i % 26));
        return U32(static_cast<std::uint32_t>(count));
    }

    // One parameter with two value texts, value word -3 and one value number, as the version has them.
    CacheBytes& Param(std::uint16_t version, std::uint16_t id)
    {
        // The order is id, type word, minimum, maximum, third, fourth, count of texts, texts. With
        // the fields below, a parameter takes 39 bytes in version 1, 41 in version 2 and 49 from
        // version 3 on.
        U16(id).U32(0x20).F32(0.0f).F32(1.0f).F32(2.5f).F32(-1.0f).U32(2).Text("Off").Text("On");
        // Stored as 0xFFFD, so the reader has to take the 16 bits as signed to get -3 back.
        if (version >= 2)
            U16(static_cast<std::uint16_t>(-3));
        if (version >= 3)
            U32(1).U32(99);
        return *this;
    }

    // A version-4 file of one definition (10) with one parameter, its fixed fields zero up to its count of
    // value texts: what follows is up to the caller.
    CacheBytes& OneParamUpToTexts(std::uint16_t paramId = 0, std::uint32_t typeWord = 0, std::uint16_t version = 4)
    {
        // Still to come are the count of texts and the texts, from version 2 the value word, and
        // from version 3 the count of numbers and the numbers. A caller that stops earlier gets a
        // truncated file.
        return Header(version, 20, 1, 1).U32(10).U32(1).U16(paramId).U32(typeWord).F32(0).F32(0).F32(0).F32(0);
    }

    // Returns a copy of the bytes, so the block outlives a chain that began with a temporary
    // CacheBytes().
    juce::MemoryBlock Block() const { return out.getMemoryBlock(); }

private:
    juce::MemoryOutputStream out;
};

FirmwareStamp Firmware(std::uint32_t major, std::uint32_t minor, char fill)
{
    FirmwareStamp firmware;
    firmware.major = major;
    firmware.minor = minor;
    firmware.name.fill(static_cast<std::uint8_t>(fill));
    return firmware;
}

// A store with ordinary parameters, name lists with numbers and texts beyond ASCII.
void FillStore(EffectManager& store)
{
    // The values all differ, so two fields swapped on their way through the file would show up.
    ParamInfo info;
    info.typeWord = 0x1A5;
    info.minimum = -12.5f;
    info.maximum = 99.0f;
    info.third = 0.25f;
    info.fourth = 7.0f;
    info.valueWord = -2;

    EffectDefinitionSet set;
    set.FindOrAddParam(10, 0)->SetInfo(info);
    set.FindOrAddParam(10, 1)->SetInfo(ParamInfo {});
    // Nothing has added 58 before this: appending a text also creates the definition and the
    // parameter.
    set.AppendValueText(58, 0, "Plexi 100W");
    set.AppendValueText(58, 0, juce::String::fromUTF8(u8"Br\u00fcnhild \u00e9t\u00e9 \u263a \U0001F3B8"));
    set.AppendValueText(58, 0, "");
    // One text against two numbers, because the lists have separate counts in the file and need
    // not be equally long. 0xFFFFFFFF uses all 32 bits, so a number cut to fewer would come back
    // changed.
    set.ReplaceValueLists(62, 65520, juce::StringArray(juce::String::fromUTF8(u8"F\u00fcnf Z\u00f6lle")),
                          { 4096, 0xFFFFFFFFu });
    set.AppendValueText(1, 65535, "Preset 000");
    set.FindOrAddDefinition(7); // a definition without parameters
    // The set is moved from and must not be used afterwards.
    store.ReplaceDefinitions(std::move(set), Firmware(28, 8, 'K'));
}

// Compares by position, so the order of definitions and parameters has to survive too. Changed
// flags are left out, since a loaded store has none while the saved one keeps its own. The ASSERTs
// on the counts leave this function before an index can run past the shorter list, but the calling
// test carries on.
void ExpectSameStore(const EffectManager& a, const EffectManager& b)
{
    const FirmwareStamp fa = a.GetFirmware();
    const FirmwareStamp fb = b.GetFirmware();
    EXPECT_EQ(fa.major, fb.major);
    EXPECT_EQ(fa.minor, fb.minor);
    EXPECT_EQ(fa.name, fb.name);

    const EffectDefinitionSet sa = a.SnapshotDefinitions();
    const EffectDefinitionSet sb = b.SnapshotDefinitions();
    ASSERT_EQ(sa.GetDefinitionCount(), sb.GetDefinitionCount());
    for (int d = 0; d < sa.GetDefinitionCount(); ++d)
    {
        const EffectDefinition& da = sa.GetDefinitions()[static_cast<size_t>(d)];
        const EffectDefinition& db = sb.GetDefinitions()[static_cast<size_t>(d)];
        EXPECT_EQ(da.blockType, db.blockType);
        ASSERT_EQ(da.params.size(), db.params.size());
        for (size_t p = 0; p < da.params.size(); ++p)
        {
            EXPECT_EQ(da.params[p]->GetParamId(), db.params[p]->GetParamId());
            EXPECT_TRUE(da.params[p]->GetInfo() == db.params[p]->GetInfo());
            EXPECT_EQ(da.params[p]->GetValueTexts(), db.params[p]->GetValueTexts());
            EXPECT_EQ(da.params[p]->GetValueNumbers(), db.params[p]->GetValueNumbers());
        }
    }
}

// The path is absolute, as loading and saving both turn down a relative folder.
juce::String FolderSetting(const testsupport::TempFolder& temp)
{
    return temp.child("Effect Definitions").getFullPathName();
}
}

TEST(DefinitionsCacheFile, Names)
{
    // The model appears in lower-case hexadecimal and the firmware numbers in decimal with a p
    // between them: 16, 28 and 8 give 10_28p8. The firmware part drops out when both numbers are
    // zero, while 0 and 5 still give 0p5.
    const struct
    {
        int model;
        std::uint32_t major;
        std::uint32_t minor;
        const char* name;
    } cases[] = {
        { 16, 28, 8, "effectDefinitions_10_28p8.cache" }, { 16, 0, 0, "effectDefinitions_10.cache" },
        { 16, 0, 5, "effectDefinitions_10_0p5.cache" },   { 17, 3, 0, "effectDefinitions_11_3p0.cache" },
        { 0xAB, 1, 2, "effectDefinitions_ab_1p2.cache" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefinitionsCacheFileName(c.model, c.major, c.minor), c.name);
}

TEST(DefinitionsCacheFile, RoundTripOfAFullStore)
{
    testsupport::TempFolder temp;
    KvEffectManager saved;
    FillStore(saved);

    // Nothing in this test creates the folder beforehand, so saving has to do it.
    const CacheSaveResult result = SaveDefinitionsCache(saved, FolderSetting(temp), 16, 28, 8);
    ASSERT_TRUE(result.saved) << result.errorMessage;
    EXPECT_TRUE(result.errorMessage.isEmpty());
    EXPECT_TRUE(temp.child("Effect Definitions/effectDefinitions_10_28p8.cache").existsAsFile());
    EXPECT_TRUE(saved.HasChangedDefinitions()); // saving leaves the flags

    KvEffectManager loaded;
    // Model and firmware must be the ones used for saving, because the file name is built from
    // them.
    ASSERT_TRUE(LoadDefinitionsCache(loaded, FolderSetting(temp), 16, 28, 8));
    ExpectSameStore(saved, loaded);
    EXPECT_FALSE(loaded.HasChangedDefinitions());

    auto names = loaded.FindParamDef(58, 0)->GetValueTexts();
    // Compared with the literal as well, since two stores holding the same damaged text would pass
    // the comparison above.
    EXPECT_EQ(names[1], juce::String::fromUTF8(u8"Br\u00fcnhild \u00e9t\u00e9 \u263a \U0001F3B8"));

    // Saving again replaces the file whole.
    loaded.AppendValueText(1, 65535, "Preset 001");
    ASSERT_TRUE(SaveDefinitionsCache(loaded, FolderSetting(temp), 16, 28, 8).saved);
    KvEffectManager again;
    ASSERT_TRUE(LoadDefinitionsCache(again, FolderSetting(temp), 16, 28, 8));
    EXPECT_EQ(again.FindParamDef(1, 65535)->GetValueTextCount(), 2);
    // Both saves used the same name, so one visible entry remains. A temporary file left beside it
    // would make two.
    EXPECT_EQ(temp.child("Effect Definitions")
                  .getNumberOfChildFiles(juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles),
              1);
}

TEST(DefinitionsCacheFile, EmptyStoreWritesHeaderOnlyAndLoadsEmpty)
{
    testsupport::TempFolder temp;
    KvEffectManager empty;
    empty.SetFirmware(Firmware(28, 8, 'K'));
    ASSERT_TRUE(SaveDefinitionsCache(empty, FolderSetting(temp), 16, 28, 8).saved);

    KvEffectManager store;
    FillStore(store);
    // An empty cache is not an absent one: the load succeeds, and the five definitions from
    // FillStore give way to none.
    ASSERT_TRUE(LoadDefinitionsCache(store, FolderSetting(temp), 16, 28, 8));
    EXPECT_EQ(store.GetDefinitionCount(), 0);
}

TEST(DefinitionsCacheFile, OlderVersionsLoad)
{
    for (std::uint16_t version = 1; version <= 4; ++version)
    {
        CacheBytes bytes;
        // Parameter 5 comes second and another definition follows it, so a field read with the
        // wrong size for its version shifts the rest and spoils the checks below.
        bytes.Header(version, 20, 1, 2).U32(10).U32(2).Param(version, 0).Param(version, 5).U32(11).U32(0);
        const juce::MemoryBlock block = bytes.Block();
        const std::optional<DefinitionsCache> cache = ParseDefinitionsCache(block.getData(), block.getSize());
        ASSERT_TRUE(cache.has_value()) << version;
        EXPECT_EQ(cache->version, version);
        EXPECT_EQ(cache->firmwareName.has_value(), version == 4);
        ASSERT_EQ(cache->definitions.GetDefinitionCount(), 2);
        auto param = cache->definitions.FindParam(10, 5);
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->GetValueTexts(), juce::StringArray("Off", "On"));
        EXPECT_FLOAT_EQ(param->GetInfo().third, 2.5f);
        // Fields a version lacks get defaults: value word 0 before version 2, and no value numbers
        // before version 3.
        EXPECT_EQ(param->GetInfo().valueWord, version >= 2 ? -3 : 0);
        EXPECT_EQ(param->GetValueNumbers().size(), version >= 3 ? 1u : 0u);
        EXPECT_FALSE(param->IsChanged());
    }
}

TEST(DefinitionsCacheFile, VersionOneKeepsTheStoresNameBlock)
{
    testsupport::TempFolder temp;
    ASSERT_TRUE(temp.child("Effect Definitions").createDirectory());
    CacheBytes bytes;
    bytes.Header(1, 20, 1, 1).U32(10).U32(1).Param(1, 0);
    const juce::MemoryBlock block = bytes.Block();
    ASSERT_TRUE(temp.child("Effect Definitions/effectDefinitions_10_20p1.cache")
                    .replaceWithData(block.getData(), block.getSize()));
    KvEffectManager store;
    // Numbers and name both differ from the file's, so the result shows the source of each: 20.1
    // comes from the header, and the 'Z' block stays because version 1 stores no name.
    store.SetFirmware(Firmware(3, 3, 'Z'));
    ASSERT_TRUE(LoadDefinitionsCache(store, FolderSetting(temp), 16, 20, 1));
    EXPECT_EQ(store.GetFirmware().major, 20u);
    EXPECT_EQ(store.GetFirmware().minor, 1u);
    EXPECT_EQ(store.GetFirmware().name, Firmware(0, 0, 'Z').name);
}

TEST(DefinitionsCacheFile, UnknownVersionsAndForeignBytesAreAbsent)
{
    // With a count of zero these files are complete as Header lays them out, so the version is
    // what gets them refused.
    for (std::uint16_t version : { 0, 5, 0xFFFF })
    {
        CacheBytes bytes;
        bytes.Header(version, 20, 1, 0);
        const juce::MemoryBlock block = bytes.Block();
        EXPECT_FALSE(ParseDefinitionsCache(block.getData(), block.getSize()).has_value()) << version;
    }

    // 0xC3 opens a two-byte sequence and needs a second byte from 0x80 to 0xBF, which 0x28 is not.
    const unsigned char invalidUtf8[] = { 0xC3, 0x28 };
    CacheBytes bytes;
    // The value word and a zero count of numbers complete the file, leaving the text as the one
    // thing wrong with it.
    bytes.OneParamUpToTexts().U32(1).U32(2).Raw(invalidUtf8, 2).U16(0).U32(0);
    const juce::MemoryBlock block = bytes.Block();
    EXPECT_FALSE(ParseDefinitionsCache(block.getData(), block.getSize()).has_value());
    EXPECT_FALSE(ParseDefinitionsCache(nullptr, 0).has_value());
}

TEST(DefinitionsCacheFile, EveryTruncationIsAbsent)
{
    KvEffectManager store;
    FillStore(store);
    const juce::MemoryBlock full = SerializeDefinitionsCache(store.GetFirmware(), store.SnapshotDefinitions());
    // The full block has to parse first, or the failures below would prove nothing about the
    // missing bytes.
    ASSERT_TRUE(ParseDefinitionsCache(full.getData(), full.getSize()).has_value());
    // Runs from no bytes at all to one byte short of the whole. EXPECT lets the loop go on, so all
    // lengths that wrongly parse are listed.
    for (size_t size = 0; size < full.getSize(); ++size)
        EXPECT_FALSE(ParseDefinitionsCache(full.getData(), size).has_value()) << size;
}

TEST(DefinitionsCacheFile, CountsBeyondTheBytesPresentAreAbsent)
{
    // The largest signed 32-bit value. At four bytes a number, this count asks for 8589934588
    // bytes, which overflows 32 bits, so a size check must not multiply in that width.
    const std::uint32_t huge = 0x7FFFFFFF;
    // Each file is well formed up to one count that promises more than follows: the text length
    // row announces 2147483647 bytes and holds three. 0xFFFFFFFF is -1 when read as signed, so a
    // check for too large a value alone would miss it.
    const struct
    {
        const char* count;
        juce::MemoryBlock file;
    } cases[] = {
        { "definitions", CacheBytes().Header(4, 20, 1, static_cast<std::int32_t>(huge)).Block() },
        { "parameters", CacheBytes().Header(4, 20, 1, 1).U32(10).U32(huge).Block() },
        { "value texts", CacheBytes().OneParamUpToTexts().U32(huge).Block() },
        { "text length", CacheBytes().OneParamUpToTexts().U32(1).U32(huge).Raw("abc", 3).Block() },
        { "negative text length", CacheBytes().OneParamUpToTexts().U32(1).U32(0xFFFFFFFF).Block() },
        { "value numbers", CacheBytes().OneParamUpToTexts().U32(0).U16(0).U32(huge).U32(1).Block() },
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ParseDefinitionsCache(c.file.getData(), c.file.getSize()).has_value()) << c.count;
}

// A cache file is outside the program as the device is: a parameter whose numbers the device could not have sent
// makes the file absent, and a stored definition is read again from the device.
TEST(DefinitionsCacheFile, NumbersTheDeviceCouldNotSendAreAbsent)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // The extremes themselves pass, and each refused row has a single bad number. NaN compares
    // false with any bound, so a test for "below or above the limits" does not catch it.
    const struct
    {
        const char* label;
        float minimum, maximum, third;
        bool present;
    } cases[] = {
        { "device extremes", -65535.0f, 65535.0f, 1.0f, true },
        { "infinite maximum", 0.0f, infinity, 1.0f, false },
        { "minimum beyond", -1.0e9f, 1.0f, 1.0f, false },
        { "NaN third", 0.0f, 1.0f, std::numeric_limits<float>::quiet_NaN(), false },
    };
    for (const auto& c : cases)
    {
        const auto file = CacheBytes()
                              .Header(4, 20, 1, 1)
                              .U32(10)
                              .U32(1)
                              .U16(1)
                              .U32(0)
                              .F32(c.minimum)
                              .F32(c.maximum)
                              .F32(c.third)
                              .F32(0.0f)
                              .U32(0)
                              .U16(0)
                              .U32(0)
                              .Block();
        EXPECT_EQ(ParseDefinitionsCache(file.getData(), file.getSize()).has_value(), c.present) << c.label;
    }
}

TEST(DefinitionsCacheFile, AbsentFileLeavesTheStoreAlone)
{
    testsupport::TempFolder temp;
    ASSERT_TRUE(temp.child("Effect Definitions").createDirectory());
    KvEffectManager store;
    FillStore(store);

    EXPECT_FALSE(LoadDefinitionsCache(store, FolderSetting(temp), 16, 28, 8)); // no file
    // Has to come after the check without a file, because it takes the same name.
    ASSERT_TRUE(temp.child("Effect Definitions/effectDefinitions_10_28p8.cache").createDirectory());
    EXPECT_FALSE(LoadDefinitionsCache(store, FolderSetting(temp), 16, 28, 8)); // a folder of that name
    // The header promises three definitions, but the bytes end after the block type of the first.
    // Its stamp 1.1 agrees with the file name, so the damage is what gets it refused.
    const juce::MemoryBlock damaged = CacheBytes().Header(4, 1, 1, 3).U32(10).Block();
    ASSERT_TRUE(temp.child("Effect Definitions/effectDefinitions_10_1p1.cache")
                    .replaceWithData(damaged.getData(), damaged.getSize()));
    EXPECT_FALSE(LoadDefinitionsCache(store, FolderSetting(temp), 16, 1, 1)); // truncated
    EXPECT_FALSE(LoadDefinitionsCache(store, "relative/folder", 16, 28, 8));

    // A second store filled the same way stands for the state before the failed loads.
    KvEffectManager reference;
    FillStore(reference);
    ExpectSameStore(store, reference);
}

TEST(DefinitionsCacheFile, SaveFailuresAreReportedAndKeepWhatWasThere)
{
    testsupport::TempFolder temp;
    KvEffectManager store;
    FillStore(store);

    // A plain file in the place of a parent folder makes creating the directory fail without
    // relying on access rights.
    ASSERT_TRUE(temp.child("plain file").replaceWithText("x"));
    const juce::String blocked = temp.child("plain file/Effect Definitions").getFullPathName();
    CacheSaveResult result = SaveDefinitionsCache(store, blocked, 16, 28, 8);
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.errorMessage.startsWith("Unable to create default directory: " + blocked + "\n"));

    EXPECT_FALSE(SaveDefinitionsCache(store, "relative", 16, 28, 8).saved);

    // The target name is taken by a folder: the write fails and the folder is left alone.
    const juce::File target = temp.child("Effect Definitions/effectDefinitions_10_28p8.cache");
    ASSERT_TRUE(target.createDirectory());
    // The child shows afterwards that the folder was neither deleted nor replaced.
    ASSERT_TRUE(target.getChildFile("keep").replaceWithText("keep"));
    result = SaveDefinitionsCache(store, FolderSetting(temp), 16, 28, 8);
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(result.errorMessage.isEmpty());
    EXPECT_TRUE(target.getChildFile("keep").existsAsFile());
    // Hidden files count here, unlike in the round trip test, so a temporary file left by the
    // failed write would be found too.
    EXPECT_EQ(temp.child("Effect Definitions").getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
}

TEST(DefinitionsCacheFile, LooseUtf8ReadsBackTheSame)
{
    // C0 A9 spells U+0029, a closing bracket, in two bytes where strict UTF-8 allows one. C3 A9 is
    // an ordinary two-byte character.
    const unsigned char overlong[] = { 'C', 0xC0, 0xA9, 't', 0xC3, 0xA9 };
    // In version 1 a parameter ends with its texts, so no value word or numbers follow.
    const juce::MemoryBlock file = CacheBytes()
                                       .OneParamUpToTexts(65520, 0x10, 1)
                                       .U32(1)
                                       .U32(sizeof(overlong))
                                       .Raw(overlong, sizeof(overlong))
                                       .Block();
    const std::optional<DefinitionsCache> cache = ParseDefinitionsCache(file.getData(), file.getSize());
    ASSERT_TRUE(cache.has_value());
    // The length written must fit the text as it is now held, even where that takes other than the
    // six bytes read. Otherwise the second parse would fail or give a different text.
    const juce::MemoryBlock again = SerializeDefinitionsCache(FirmwareStamp {}, cache->definitions);
    const std::optional<DefinitionsCache> reread = ParseDefinitionsCache(again.getData(), again.getSize());
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->definitions.FindParam(10, 65520)->GetValueTexts(),
              cache->definitions.FindParam(10, 65520)->GetValueTexts());
}

TEST(DefinitionsCacheFile, OversizedFileIsAbsent)
{
    testsupport::TempFolder temp;
    const juce::File file = temp.child("Effect Definitions/effectDefinitions_10_28p8.cache");
    ASSERT_TRUE(file.create().wasOk());
    {
        // A valid header at the start of a (sparse) file far larger than any store.
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        const juce::MemoryBlock header = CacheBytes().Header(4, 28, 8, 0).Block();
        out.write(header.getData(), header.getSize());
        // One byte written at 65 MiB makes a file of 68157441 bytes.
        ASSERT_TRUE(out.setPosition(65 * 1024 * 1024));
        out.writeByte(0);
    }
    // The stream was flushed and closed at the end of the block above, before the load opens the
    // file.
    KvEffectManager store;
    store.AppendValueText(1, 65535, "kept");
    EXPECT_FALSE(LoadDefinitionsCache(store, FolderSetting(temp), 16, 28, 8));
    EXPECT_EQ(store.GetDefinitionCount(), 1);
}
