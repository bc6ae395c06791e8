/*
 * Checks when CheckDefinitions accepts a cache for the connected device and what it leaves in the
 * store. Before each test the fixture saves one cache to a temporary folder, and Device builds the
 * device it is held against. HooksStub supplies the answers that do not come from the file. A
 * result of false comes in two forms: if firmware or name block do not fit, the store is emptied
 * and takes the device's stamp, but if a hook speaks against the cache, the loaded definitions
 * stay.
 */
#include <gtest/gtest.h>

#include "effects/DefinitionsCacheFile.h"
#include "effects/DefinitionsCheck.h"
#include "effects/KvEffectManager.h"
#include "support/TempFolder.h"

using namespace effects;

namespace
{
// The defaults are the answers that let a matching cache pass, so a test changes just what it is
// about.
class HooksStub : public DefinitionsCheckHooks
{
public:
    void ClearNamModelList() override { ++namListClears; }
    bool AreCabNamesAvailable() override { return cabNamesAvailable; }
    bool IsEditorVersionCurrent() override { return editorVersionCurrent; }
    bool HaveDefinitionsChangedOnDevice() override { return definitionsChanged; }
    // Reading the request also clears it: after one call that returns true, the next returns
    // false.
    bool TakeNameRefreshRequest() override { return std::exchange(nameRefresh, false); }

    int namListClears = 0;
    bool cabNamesAvailable = true;
    bool editorVersionCurrent = true;
    bool definitionsChanged = false;
    bool nameRefresh = false;
};

ConnectedDevice Device(std::uint32_t major, std::uint32_t minor, char nameFill)
{
    ConnectedDevice device;
    // Appears as the hexadecimal 10 in the cache file names.
    device.model = 16;
    device.firmwareMajor = major;
    device.firmwareMinor = minor;
    device.firmwareName.fill(static_cast<std::uint8_t>(nameFill));
    return device;
}

// A cache written for a device with firmware 20.01 and name block 'K'.
class DefinitionsCheckFixture : public ::testing::Test
{
protected:
    // GoogleTest makes a new fixture object for each test, so store, hooks and folder start
    // afresh. A failed ASSERT here skips the test body.
    void SetUp() override
    {
        folder = temp.child("Effect Definitions").getFullPathName();
        KvEffectManager source;
        FirmwareStamp firmware;
        firmware.major = 20;
        firmware.minor = 1;
        firmware.name.fill('K');
        EffectDefinitionSet set;
        // The set ends up with four definitions, 10, 62, 1 and 206, as 62 gets two parameters. The
        // tests rely on that 4.
        set.FindOrAddParam(10, 0);
        set.AppendValueText(62, 65523, "User Cab");
        set.AppendValueText(1, 65535, "Preset 1");
        set.AppendValueText(62, 65524, "Other Cab");
        set.AppendValueText(206, 0, "Old model");
        source.ReplaceDefinitions(std::move(set), firmware);
        ASSERT_TRUE(SaveDefinitionsCache(source, folder, 16, 20, 1).saved);
    }

    testsupport::TempFolder temp;
    juce::String folder;
    KvEffectManager store;
    HooksStub hooks;
};
}

TEST_F(DefinitionsCheckFixture, MatchingCacheIsTrusted)
{
    EXPECT_TRUE(CheckDefinitions(store, folder, Device(20, 1, 'K'), hooks));
    EXPECT_EQ(store.GetDefinitionCount(), 4);
    EXPECT_EQ(hooks.namListClears, 1);
    // The file holds one text for 206, but the check empties that list, while the one of 62 keeps
    // its text.
    EXPECT_EQ(store.FindParamDef(206, 0)->GetValueTextCount(), 0);
    EXPECT_EQ(store.FindParamDef(62, 65523)->GetValueTextCount(), 1);
}

TEST_F(DefinitionsCheckFixture, TrustNeedsEveryCondition)
{
    // The first row passes, and each of the others turns one answer against the cache.
    const struct
    {
        bool cabNames;
        bool editorCurrent;
        bool changedOnDevice;
        bool trusted;
    } cases[] = {
        { true, true, false, true },
        { false, true, false, false },
        { true, false, false, false },
        { true, true, true, false },
    };
    for (const auto& c : cases)
    {
        KvEffectManager fresh;
        HooksStub stub;
        stub.cabNamesAvailable = c.cabNames;
        stub.editorVersionCurrent = c.editorCurrent;
        stub.definitionsChanged = c.changedOnDevice;
        EXPECT_EQ(CheckDefinitions(fresh, folder, Device(20, 1, 'K'), stub), c.trusted);
        EXPECT_EQ(fresh.GetDefinitionCount(), 4); // distrust does not drop what was loaded
    }
}

TEST_F(DefinitionsCheckFixture, OtherFirmwareHasNoFileAndEmptiesTheStore)
{
    // Fills the store first, so the zero below shows that it was emptied.
    ASSERT_TRUE(CheckDefinitions(store, folder, Device(20, 1, 'K'), hooks));
    EXPECT_FALSE(CheckDefinitions(store, folder, Device(20, 2, 'K'), hooks));
    EXPECT_EQ(store.GetDefinitionCount(), 0);
    // The store takes the device's firmware numbers even though no file was found.
    EXPECT_EQ(store.GetFirmware().minor, 2u);
}

TEST_F(DefinitionsCheckFixture, HeaderFirmwareMustMatchTheDevice)
{
    // The file of firmware 20.1 copied under the name of 20.10 still holds 20.1 in its header.
    const juce::File dir(folder);
    ASSERT_TRUE(dir.getChildFile("effectDefinitions_10_20p1.cache")
                    .copyFileTo(dir.getChildFile("effectDefinitions_10_20p10.cache")));
    // The file is found by its name, but minor 1 in the header does not equal the device's minor
    // 10.
    EXPECT_FALSE(CheckDefinitions(store, folder, Device(20, 10, 'K'), hooks));
    EXPECT_EQ(store.GetDefinitionCount(), 0);
    EXPECT_EQ(store.GetFirmware().minor, 10u);
}

TEST_F(DefinitionsCheckFixture, NameBlockComparedOnlyBeforeTheDeviceReportsChanges)
{
    // Firmware numbers match here, so the name block 'X' against 'K' decides.
    EXPECT_FALSE(CheckDefinitions(store, folder, Device(20, 1, 'X'), hooks));
    EXPECT_EQ(store.GetDefinitionCount(), 0);
    EXPECT_EQ(store.GetFirmware().name, Device(0, 0, 'X').firmwareName);

    KvEffectManager recent;
    ConnectedDevice device = Device(20, 1, 'X');
    // With this set, the differing name block no longer counts, and the hook's answer about
    // changes is used instead.
    device.reportsDefinitionChanges = true;
    EXPECT_TRUE(CheckDefinitions(recent, folder, device, hooks));
    EXPECT_EQ(recent.GetDefinitionCount(), 4);
}

TEST_F(DefinitionsCheckFixture, NameRefreshEmptiesTheNameLists)
{
    hooks.nameRefresh = true;
    CheckDefinitions(store, folder, Device(20, 1, 'K'), hooks);
    EXPECT_FALSE(hooks.nameRefresh);
    // The cache held one text for each of these. The parameters stay in place with empty lists and
    // are marked as changed.
    for (auto [effectId, paramId] : { std::pair<int, int> { 1, 65535 }, { 62, 65523 }, { 62, 65524 } })
    {
        auto param = store.FindParamDef(static_cast<std::uint32_t>(effectId), static_cast<std::uint32_t>(paramId));
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->GetValueTextCount(), 0);
        EXPECT_TRUE(param->IsChanged());
    }
    EXPECT_FALSE(store.FindParamDef(58, 0)->IsChanged());
}

TEST_F(DefinitionsCheckFixture, EmptyCacheLeadsToARead)
{
    KvEffectManager empty;
    FirmwareStamp firmware;
    firmware.major = 20;
    firmware.minor = 1;
    firmware.name.fill('K');
    empty.SetFirmware(firmware);
    // Replaces the fixture's file, because model and firmware give the same name.
    ASSERT_TRUE(SaveDefinitionsCache(empty, folder, 16, 20, 1).saved);
    // Stamp and name block both match, so the lack of definitions is what makes the result false.
    EXPECT_FALSE(CheckDefinitions(store, folder, Device(20, 1, 'K'), hooks));
    EXPECT_EQ(store.GetDefinitionCount(), 0);
}
