/*
 * Covers the rules for importing and exporting cab files, and the label that accepts dropped files
 * and step keys. The rule tests call free functions with hand-made records and a temporary folder.
 * The label tests pass null for the device side, so they check only what works without one: drag
 * handling, the refusal prompt and posted step codes. Scripted prompts and a post recorder capture
 * the label's output.
 */
#include "app/UiPrompts.h"
#include "paramctrl/widgets/CabImportRules.h"
#include "paramctrl/widgets/CabNameLabel.h"
#include "support/ParamPostRecorder.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
ir::IR_IMPORT CabRecord(juce::int32 source, juce::int32 nativeLength)
{
    ir::IR_IMPORT record;
    record.Source = source;
    record.NativeLength = nativeLength;
    return record;
}

}

TEST(CabImportRules, ResolutionPath)
{
    const auto lumen = CabImportPath::lumen;
    const auto standard = CabImportPath::standard;
    // The source is decided first. For sysex the record's length matters: 65536 takes the lumen
    // path, while 2040 takes the standard one whatever the target. For WAV the target decides:
    // with the first flag set the last number must reach 6, and otherwise the second and third
    // flags must both be set. Any other source stays standard.
    const struct
    {
        ir::IR_IMPORT record;
        CabImportTarget target;
        CabImportPath path;
    } rows[] = {
        { CabRecord(ir::IR_SOURCE_SYSEX, 65536), { false, false, false, 4 }, lumen },
        { CabRecord(ir::IR_SOURCE_SYSEX, 2040), { true, false, false, 6 }, standard },
        { CabRecord(ir::IR_SOURCE_IR_FILE, 65536), {}, lumen },
        { CabRecord(ir::IR_SOURCE_WAV, 65536), { true, false, false, 4 }, standard },
        { CabRecord(ir::IR_SOURCE_WAV, 65536), { true, false, false, 5 }, standard },
        { CabRecord(ir::IR_SOURCE_WAV, 65536), { true, false, false, 6 }, lumen },
        { CabRecord(ir::IR_SOURCE_WAV, 65536), { false, true, true, 7 }, lumen },
        { CabRecord(ir::IR_SOURCE_WAV, 65536), { false, true, false, 7 }, standard },
        { CabRecord(ir::IR_SOURCE_WAV, 65536), { false, false, true, 7 }, standard },
        { CabRecord(ir::IR_SOURCE_OTHER, 65536), { true, false, false, 6 }, standard },
    };
    int index = 0;
    for (const auto& row : rows)
        EXPECT_EQ(ChooseCabImportPath(row.record, row.target) == lumen, row.path == lumen) << "row " << index++;
}

TEST(CabImportRules, ReadingRefusesWhatIsNotACab)
{
    testsupport::TempFolder folder;
    auto importer = std::make_unique<ir::IrResampler>(std::nullopt);

    const auto text = folder.child("notes.txt");
    ASSERT_TRUE(text.replaceWithText("hello"));
    ir::IR_IMPORT record;
    juce::String refusal;
    // A true result does not mean a usable cab: the reason is in the record, with Ok false and a
    // Status. The call returns false only for the oversized file below, where the explanation goes
    // to refusal.
    ASSERT_TRUE(ReadCabImportFile(*importer, text, record, refusal));
    EXPECT_FALSE(record.Ok);
    EXPECT_EQ(record.Status, ir::IR_STATUS_BAD_EXTENSION);
    EXPECT_EQ(record.Name, "notes.txt");

    ASSERT_TRUE(ReadCabImportFile(*importer, folder.child("gone.syx"), record, refusal));
    EXPECT_EQ(record.Status, ir::IR_STATUS_MISSING);

    const auto big = folder.child("big.syx");
    {
        juce::FileOutputStream out(big);
        ASSERT_TRUE(out.openedOk());
        juce::MemoryBlock chunk(1024 * 1024, true);
        // The inclusive bound writes one chunk more than fits: a limit of N whole MiB gives N + 1.
        // The inner scope closes the stream, so the file is complete before it is read.
        for (int i = 0; i <= (int) (kMaxCabFileBytes / (1024 * 1024)); ++i)
            out.write(chunk.getData(), chunk.getSize());
    }
    EXPECT_FALSE(ReadCabImportFile(*importer, big, record, refusal));
    EXPECT_TRUE(refusal.contains("too large"));
    EXPECT_FALSE(record.Ok);
}

TEST(CabImportRules, ExportFileStaysInItsFolder)
{
    testsupport::TempFolder folder;
    // Separators and colons are removed and leading dots and spaces stripped, so a name cannot
    // lead out of the folder: "../../etc/passwd" becomes "etcpasswd". A name with nothing left
    // falls back to "Cab".
    const struct
    {
        const char* cabName;
        const char* file;
    } rows[] = {
        { "My Cab", "My Cab.syx" }, { "../../etc/passwd", "etcpasswd.syx" }, { "", "Cab.syx" }, { "  ..  ", "Cab.syx" },
        { "a/b\\c:d", "abcd.syx" },
    };
    for (const auto& row : rows)
    {
        const auto proposed = ProposedCabExportFile(folder.get(), row.cabName);
        EXPECT_EQ(proposed.getParentDirectory(), folder.get()) << row.cabName;
        EXPECT_EQ(proposed.getFileName(), row.file) << row.cabName;
    }
    EXPECT_EQ(WithSyxExtension(folder.child("plain")).getFileName(), "plain.syx");
    // An existing extension is recognised in either case and kept as written, not doubled.
    EXPECT_EQ(WithSyxExtension(folder.child("LOUD.SYX")).getFileName(), "LOUD.SYX");

    const auto target = folder.child("out.syx");
    ASSERT_TRUE(target.replaceWithText("old and longer content"));
    const juce::uint8 bytes[] = { 0xF0, 0x00, 0x01, 0xF7 };
    // An empty string means success. The old file is longer than the 4 new bytes, so this also
    // shows that it is replaced, not overwritten from the start with its tail left behind.
    EXPECT_TRUE(WriteCabExport(target, juce::MemoryBlock(bytes, sizeof(bytes))).isEmpty());
    juce::MemoryBlock written;
    ASSERT_TRUE(target.loadFileAsData(written));
    EXPECT_EQ(written, juce::MemoryBlock(bytes, sizeof(bytes))) << "the bytes unchanged";
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFiles), 1) << "no temporary file left";
}

TEST(CabNameLabel, WithoutAUserBankEveryDropIsRefused)
{
    // The label shows its messages through this object after creation, so it must outlive the
    // label.
    app::ScriptedUiPrompts prompts;
    controls::LabelProps record;
    EXPECT_EQ(CreateCabNameLabel(record, nullptr, nullptr, prompts), nullptr) << "a record never loaded";
    record.valid = true;
    record.bounds = { 0, 0, 120, 20 };
    auto label = CreateCabNameLabel(record, nullptr, nullptr, prompts);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->bank, -1);
    EXPECT_TRUE(label->getWantsKeyboardFocus());

    // While dragging only the number of files is judged, not the extension: a single text file is
    // accepted, two WAV files are not.
    EXPECT_TRUE(label->isInterestedInFileDrag({ "a.txt" }));
    EXPECT_FALSE(label->isInterestedInFileDrag({ "a.wav", "b.wav" }));
    label->fileDragEnter({ "a.wav" }, 0, 0);
    EXPECT_TRUE(label->IsDragOver());
    // The drop must clear the highlight even when the import is refused, and shows exactly one
    // prompt.
    label->filesDropped({ "a.wav" }, 0, 0);
    EXPECT_FALSE(label->IsDragOver());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_EQ(prompts.shown[0].message, "To import a Cab IR, please select a User or Scratchpad bank.");

    const auto before = label->getText();
    label->Refresh();
    EXPECT_EQ(label->getText(), before) << "no device: nothing changes";
}

TEST(CabNameLabel, KeysPostSteps)
{
    app::ScriptedUiPrompts prompts;
    controls::LabelProps record;
    record.valid = true;
    auto label = CreateCabNameLabel(record, nullptr, nullptr, prompts);
    testsupport::ParamPostRecorder log(*label);
    // Up and down give the plain steps; right and left with the command modifier give the
    // alternate ones.
    const struct
    {
        juce::KeyPress key;
        uint32_t code;
    } rows[] = {
        { juce::KeyPress(juce::KeyPress::upKey), StepUp },
        { juce::KeyPress(juce::KeyPress::rightKey, juce::ModifierKeys::commandModifier, 0), StepUpAlternate },
        { juce::KeyPress(juce::KeyPress::downKey), StepDown },
        { juce::KeyPress(juce::KeyPress::leftKey, juce::ModifierKeys::commandModifier, 0), StepDownAlternate },
    };
    for (const auto& row : rows)
    {
        log.codes.clear();
        EXPECT_TRUE(label->keyPressed(row.key));
        // Posted codes reach the recorder only once flushed, so the flush must come before the
        // count is read.
        log.Flush();
        ASSERT_EQ(log.codes.size(), 1u);
        EXPECT_EQ(log.codes[0], row.code);
    }
    EXPECT_FALSE(label->keyPressed(juce::KeyPress('x')));
    // A disabled label leaves the key unhandled, just as it does a key that is no step.
    label->setEnabled(false);
    EXPECT_FALSE(label->keyPressed(juce::KeyPress(juce::KeyPress::upKey)));
}
