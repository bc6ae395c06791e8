#include "DrivenEditor.h"
#include "bundle/BundleReader.h"
#include "bundle/BundleWriter.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The player exports the emulated Kestrel's current preset with Preset > Export Preset Bundle..., saves the bundle
// under the name the chooser offers, and imports that file with Preset > Import Preset...: Auto Pick gives the
// preset the first empty location and Import writes it there; the names read back from the device list it there.
TEST_F(DrivenRun, BundleExportedFromTheDeviceImportsIntoAnEmptyLocation)
{
    constexpr auto kImportPreset = "1001";
    constexpr auto kExportPresetBundle = "1005";
    const auto folder = ConfigHome().getSiblingFile("bundles");
    ASSERT_TRUE(folder.createDirectory());
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    const auto presetName = Device({ "name" }).trim();
    ASSERT_TRUE(presetName.isNotEmpty()) << "the device model holds no preset";
    const auto windowShown = [&](const juce::String& title) {
        return driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(title); }, kStartLimitMs);
    };

    // Export: the dialog shows what the bundle will hold; Export asks for a file, offering the preset's name in
    // the last folder, and Save takes it.
    ActWhenReady({ "command", kExportPresetBundle }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return LastAnnounced("Bundle: export shows ").isNotEmpty(); }, kStartLimitMs))
        << "Export Preset Bundle... never showed the export dialog\n"
        << EditorLog();
    EXPECT_TRUE(LastAnnounced("Bundle: export shows ").startsWith("To Export: Preset with ")) << EditorLog();
    ActWhenReady({ "click", "bundle.export" }, kStartLimitMs);
    const juce::String saverTitle = "Export Preset Bundle";
    ASSERT_TRUE(windowShown(saverTitle)) << "Export never asked for a file\n" << EditorLog();
    const auto offeredName = juce::File::createLegalFileName(presetName) + bundle::kBundleExtension;
    const auto offered = driver.Ask({ "message", saverTitle }).values;
    EXPECT_TRUE(offered.contains(offeredName)) << offered.joinIntoString(" | ");
    EXPECT_TRUE(offered.contains(folder.getFullPathName())) << offered.joinIntoString(" | ");
    ActWhenReady({ "press", "Save", saverTitle }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return LastAnnounced("Bundle: export wrote ").isNotEmpty(); }, kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(LastAnnounced("Bundle: export wrote "), offeredName);
    const auto written = folder.getChildFile(LastAnnounced("Bundle: export wrote "));
    bundle::BUNDLE_DATA exported;
    ASSERT_EQ(bundle::ReadBundleFile(written, exported), "") << written.getFullPathName();
    EXPECT_FALSE(exported.data.isEmpty()) << "the preset's dump";
    EXPECT_EQ(exported.name.trim(), presetName);

    // Import: the chooser ("Import Preset") takes a copy of the bundle and Open opens it in the import dialog.
    const auto shared = folder.getChildFile("shared.lumbundle");
    ASSERT_TRUE(written.copyFileTo(shared));
    ActWhenReady({ "command", kImportPreset }, kStartLimitMs);
    const juce::String openerTitle = "Import Preset";
    ASSERT_TRUE(windowShown(openerTitle)) << "Import Preset... never opened the chooser\n" << EditorLog();
    ActWhenReady({ "file", shared.getFullPathName(), openerTitle }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll(
        [&] {
            return driver.Ask({ "message", openerTitle }).values.contains(shared.getFileName());
        },
        kStartLimitMs))
        << "the chooser's name box takes the copy's name";
    ActWhenReady({ "press", "Open", openerTitle }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return LastAnnounced("Bundle: import shows ").isNotEmpty(); }, kStartLimitMs))
        << "the import dialog never opened\n"
        << EditorLog();
    EXPECT_TRUE(LastAnnounced("Bundle: import shows ").startsWith("ITEMS: ")) << EditorLog();

    // Auto Pick gives every item an empty place, which lets Import take a click; the dialog closes and the names
    // read again list the preset at its new place.
    ActWhenReady({ "click", "bundle.autopick" }, kStartLimitMs);
    ASSERT_TRUE(
        editortest::PollFor([&] { return LastAnnounced("Bundle: import auto picked ").isNotEmpty(); }, kStartLimitMs))
        << "Auto Pick never picked\n"
        << EditorLog();
    const auto picked = LastAnnounced("Bundle: import auto picked ");
    ASSERT_EQ(picked.upToFirstOccurrenceOf(" of ", false, false), picked.fromFirstOccurrenceOf(" of ", false, false))
        << "every item has an empty place";
    ASSERT_TRUE(driver.WaitForValue("bundle.import", "enabled", "1", kStartLimitMs))
        << "Import never took a click after Auto Pick";
    Act({ "click", "bundle.import" });
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Bundle: import finished"); }, kStartLimitMs))
        << "Import never finished\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("bundle.import", "showing"), "0") << "the import dialog stays";
    ASSERT_TRUE(editortest::PollFor([&] { return LastAnnounced("Bundle: preset ").isNotEmpty(); }, kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(LastAnnounced("Bundle: preset "), "128 reads " + presetName) << EditorLog();

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
