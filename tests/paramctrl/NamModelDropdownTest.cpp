/*
 * Drives the NAM model drop-down as a user would by dropping a file on it, with scripted prompts
 * in place of dialogs. A test writes a file into a temporary folder, queues the answer to the
 * confirmation and calls LoadModelFile. It then checks three results: the prompt shown, the packed
 * messages held by the control, and the transfer announced to the bound listener. A refused file
 * shows one message and announces nothing. The last tests cover the picker rows and the outline
 * drawn while a file hovers.
 */
#include "app/UiPrompts.h"
#include "nam/NamFixtures.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include "controls/parts/WidgetTransferTarget.h"
#include "paramctrl/nam/NamModelDropdown.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
// The drop-down's bound listener: counts the transfers announced and keeps the last one's size.
struct ChosenCounter : public ParamWidgetListener
{
    void ParamValueChanged(LUMEffectParam&, const ParamWireValue&) override {}
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}
    void ParamTransferReady(LUMEffectParam& widget) override
    {
        ++calls;
        // Reads the bytes inside the callback, so the control must have its transfer ready before
        // it announces it. The cast result is used directly: a widget that announces here has to
        // be a WidgetTransferTarget.
        bytes = widget.As<WidgetTransferTarget>()->TransferBytes().getSize();
    }
    int calls = 0;
    size_t bytes = 0;
};

struct NamDropTest : public ::testing::Test
{
    app::ScriptedUiPrompts prompts;
    testsupport::TempFolder folder;
    ChosenCounter chosen;
    // Declared after prompts, which it is created with, and after the listener it is bound to.
    // Members are destroyed in reverse order, so the control goes first and both outlive it.
    std::unique_ptr<NamModelDropdown> dropDown = CreateNamModelDropdown(DropDownKindProps {}, prompts);

    NamDropTest()
    {
        dropDown->setSize(120, 30);
        dropDown->BindListener(&chosen);
    }

    // Takes the metadata as JSON members without braces. It must hold at least one member and no
    // trailing comma, because more members are joined on after a comma. The write is checked with
    // EXPECT_TRUE, as a gtest ASSERT cannot be used in a function that returns a value.
    juce::File WriteA2(const juce::String& fileName, const juce::String& metadata)
    {
        auto document = namtest::StandardA2();
        document.metadata = metadata + ", \"loudness\": -18.0, \"gain\": 0.5";
        const auto file = folder.child(fileName);
        EXPECT_TRUE(file.replaceWithText(document.ToJson()));
        return file;
    }
    // Needs at least one prompt to have been shown, since back() on an empty list is undefined.
    const app::ScriptedUiPrompts::Shown& LastShown() const { return prompts.shown.back(); }
};
}

// The extension decides, in any case ("a.NAM" passes), and the content plays no part: neither "{}"
// nor "x" is a model. Two files are refused even though each is accepted alone, and so are a
// folder and an empty list.
TEST_F(NamDropTest, AcceptsOneModelFileOnly)
{
    const auto folderPath = folder.get().getFullPathName();
    const auto nam = folder.child("a.NAM");
    const auto syx = folder.child("b.syx");
    ASSERT_TRUE(nam.replaceWithText("{}") && syx.replaceWithText("x"));
    const struct
    {
        juce::StringArray files;
        bool accepted;
    } rows[] = {
        { { nam.getFullPathName() }, true },
        { { syx.getFullPathName() }, true },
        { { nam.getFullPathName(), syx.getFullPathName() }, false },
        { { folderPath }, false },
        { { folder.child("c.wav").getFullPathName() }, false },
        { {}, false },
    };
    for (const auto& row : rows)
        EXPECT_EQ(dropDown->isInterestedInFileDrag(row.files), row.accepted) << row.files.joinIntoString(",");
}

TEST_F(NamDropTest, ConfirmedDropPacksTheModelForTheSlot)
{
    const auto file = WriteA2("Fixture.nam", "\"name\": \"Tweed\", \"gear_type\": \"amp\"");
    // Slots count from 0 here and from 1 in the prompt, so 4 is shown as "slot 5" and packed as 4.
    dropDown->targetSlot = 4;
    dropDown->modelByte = 16;
    // The answer must be queued before LoadModelFile, which asks for it during the call.
    prompts.okCancelAnswers.push_back(true);
    dropDown->LoadModelFile(file.getFullPathName());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(LastShown().title, "Install NAM Model?");
    EXPECT_EQ(LastShown().message, "Model: Tweed\nInstall to slot 5?");
    EXPECT_EQ(chosen.calls, 1);
    EXPECT_EQ(dropDown->GetPackedMessages().size(), LUM_NAM::kNamMessageCount);

    const auto joined = dropDown->TransferBytes();
    EXPECT_EQ(chosen.bytes, joined.getSize()) << "the listener reads the transfer when it is announced";
    auto parsed = std::make_unique<LUM_NAM::NAM_MODEL>();
    // The 99s are values that the parser must overwrite, so bank 0 and slot 4 below are known to
    // come from the packed bytes.
    juce::uint8 bank = 99;
    juce::uint16 slot = 99;
    ASSERT_TRUE(LUM_NAM::ParseNamModelSyx(joined, *parsed, bank, slot));
    EXPECT_EQ(bank, 0);
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(LUM_NAM::NamDisplayName(parsed->metadata), "Tweed");
}

// The bank alone selects the scratchpad wording. With no name in the metadata, the model takes the
// file's name without its extension, and a "no" leaves nothing packed and nothing announced.
TEST_F(NamDropTest, ScratchPadDropAndCancel)
{
    const auto file = WriteA2("Lead Tone.nam", "\"gear_type\": \"pedal\"");
    dropDown->targetBank = LUM_NAM::kNamScratchPadBank;
    prompts.okCancelAnswers.push_back(false);
    dropDown->LoadModelFile(file.getFullPathName());
    EXPECT_EQ(LastShown().title, "Audition NAM Model?");
    EXPECT_EQ(LastShown().message, "Model: Lead Tone\nSend to the scratchpad (TEMP)?") << "named from the file";
    EXPECT_EQ(chosen.calls, 0);
    EXPECT_TRUE(dropDown->GetPackedMessages().empty());
}

TEST_F(NamDropTest, LongFileNameIsCutTo31Characters)
{
    // The name has 26 letters and 10 digits, 36 characters in all; the 31 kept are the letters and
    // "01234".
    const auto file = WriteA2("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.nam", "\"gear_type\": \"amp\"");
    dropDown->LoadModelFile(file.getFullPathName());
    EXPECT_EQ(LUM_NAM::NamTextToString(dropDown->GetModel().metadata.name), "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
}

TEST_F(NamDropTest, RefusalsNameTheReason)
{
    const juce::String invalid = "The file does not contain a valid NAM A2 model.";
    auto notJson = folder.child("broken.nam");
    ASSERT_TRUE(notJson.replaceWithText("not json"));
    auto leaf = folder.child("leaf.nam");
    namtest::NamDocument leafDocument;
    leafDocument.root = namtest::LeafNode(100, 1);
    ASSERT_TRUE(leaf.replaceWithText(leafDocument.ToJson()));

    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::MemoryBlock two;
    // Packs the same model for slots 0 and 1 into one block, which makes a file with two models in
    // it. Such a file gets a message of its own and not the general one.
    LUM_NAM::PackNamModelBlock(*model, 0, 0, 16, two);
    LUM_NAM::PackNamModelBlock(*model, 0, 1, 16, two);
    auto bank = folder.child("bank.syx");
    ASSERT_TRUE(bank.replaceWithData(two.getData(), two.getSize()));
    auto junk = folder.child("junk.syx");
    ASSERT_TRUE(junk.replaceWithText("F0 nothing"));

    // The files must exist before this table is built, as the leaf row works out its expected
    // message from the file right here. The missing file is the exception: it gets the same
    // message as unreadable content.
    const struct
    {
        juce::File file;
        juce::String message;
    } rows[] = {
        { notJson, invalid },
        { leaf, LUM_NAM::ReportNotNamA2Model(leaf) },
        { bank, "This file contains more than one NAM model. Please use Manage NAM to import NAM bank files." },
        { junk, invalid },
        { folder.child("missing.nam"), invalid },
    };
    for (const auto& row : rows)
    {
        // Emptied for each row, so a size of 1 means exactly one prompt for this file.
        prompts.shown.clear();
        dropDown->LoadModelFile(row.file.getFullPathName());
        ASSERT_EQ(prompts.shown.size(), 1u) << row.file.getFileName();
        EXPECT_EQ(LastShown().title, "Corvane");
        EXPECT_EQ(LastShown().message, row.message) << row.file.getFileName();
    }
    EXPECT_EQ(chosen.calls, 0);
}

TEST_F(NamDropTest, OversizedFileIsRefusedUnread)
{
    auto big = folder.child("big.syx");
    {
        // The inner scope closes the stream, so the whole file is on disk before it is loaded.
        juce::FileOutputStream out(big);
        ASSERT_TRUE(out.openedOk());
        juce::MemoryBlock chunk(1024 * 1024, true);
        // The <= writes one chunk more than the whole MiB in the limit, so the file is too large
        // even if the limit is not a multiple of 1 MiB.
        for (int i = 0; i <= (int) (NamModelDropdown::kMaxSyxFileBytes / (1024 * 1024)); ++i)
            out.write(chunk.getData(), chunk.getSize());
    }
    // A "yes" is waiting, so a file that got as far as the confirmation would not be stopped
    // there.
    prompts.okCancelAnswers.push_back(true);
    dropDown->LoadModelFile(big.getFullPathName());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(LastShown().title, "Corvane");
    EXPECT_EQ(chosen.calls, 0);
}

TEST_F(NamDropTest, PickerRowsGetGearCellsFromTheMetadataSource)
{
    // Stands in for the device's slot data, asked by the row's id. Returning false means that
    // nothing is known about the slot, and that row then gets no gear cells at all. An "<EMPTY>"
    // slot keeps its two cells but has no type text, though its gear type is set, and its name is
    // coloured.
    NamModelDropdown::MetadataSource source = [](int slot, LUM_NAM::NAM_METADATA& metadata) {
        if (slot == 2)
            return false;
        std::memset(&metadata, 0, sizeof(metadata));
        LUM_NAM::SetNamText(metadata.name, slot == 1 ? "<EMPTY>" : "Plexi");
        LUM_NAM::SetNamText(metadata.gearType, "amp");
        return true;
    };
    dropDown->SetMetadataSource(source);
    dropDown->SetTypeIcons(juce::Image(juce::Image::ARGB, 8, 8, true), {}, {}, {}, 22, 3);
    const struct
    {
        int id;
        const char* name;
        size_t columns;
        const char* typeText;
        bool grey;
    } rows[] = {
        { 0, "Plexi", 2, "Amp Head", false },
        { 1, "<EMPTY>", 2, "", true },
        { 2, "Unknown", 0, "", false },
    };
    for (const auto& row : rows)
    {
        DropDownItem item;
        item.id = row.id;
        SLC_ITEM cell;
        cell.name = row.name;
        dropDown->PreparePickerItem(item, cell);
        // Has to be an ASSERT, because the first column is read below.
        ASSERT_EQ(cell.columns.size(), row.columns) << row.name;
        EXPECT_EQ(cell.hasNameColour, row.grey) << row.name;
        if (row.columns > 0)
        {
            EXPECT_EQ(cell.columns[0].text, row.typeText) << row.name;
        }
    }
    PICKER_SORT_FILTER config;
    EXPECT_TRUE(dropDown->GetNamPickerSortFilter(config));
    EXPECT_EQ(config.sortNames.size(), 3);
}

TEST_F(NamDropTest, DragHoverDrawsTheDashedOutline)
{
    const auto render = [this] { return dropDown->createComponentSnapshot(dropDown->getLocalBounds(), true, 1.0f); };
    const auto before = render();
    dropDown->fileDragEnter({ "x.nam" }, 1, 1);
    EXPECT_TRUE(dropDown->IsDragHovering());
    const auto during = render();
    // Counts the changed pixels along row 1. The outline is dashed, so some stay as they were and
    // the test asks for more than none.
    int changed = 0;
    for (int x = 0; x < dropDown->getWidth(); ++x)
        changed += during.getPixelAt(x, 1) != before.getPixelAt(x, 1) ? 1 : 0;
    EXPECT_GT(changed, 0) << "the outline's top edge";
    dropDown->fileDragExit({ "x.nam" });
    EXPECT_FALSE(dropDown->IsDragHovering());
}
