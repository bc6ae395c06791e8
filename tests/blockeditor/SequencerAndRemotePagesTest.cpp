/*
 * Checks the Global block's MIDI/Remote page from its item table up to the values the device
 * holds, and the page that opens a sequencer dialog instead of showing controls. The RemoteItems
 * tests build the rows from a block list alone, without an editor. The SpecialPages tests drive an
 * editor against an emulated device, so they wait with RefreshUntil wherever a value has to travel
 * between the two. A panel exists only while its page is shown, so pointers to it or its controls
 * must not be used after leaving the page.
 */
#include "EditorRig.h"
#include "blockeditor/EditorSkin.h"
#include "blockeditor/remote/EditorRemotePage.h"
#include "blockeditor/remote/RemoteItems.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"
#include "emulator/EffectCatalogue.h"
#include "emulator/ParamValues.h"
#include "paramctrl/values/ValueTextTables.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "support/EditorSkin.h"
#include <gtest/gtest.h>

namespace remotetest
{
juce::String DisplayName(int id)
{
    juce::String name;
    effects::GetEffectName(static_cast<std::uint32_t>(id), name);
    return name;
}

// An id counts as present when it has a display name, so the list comes from the name table and
// needs no device. The model is passed on because the rows built later depend on it.
std::vector<blockeditor::RemoteBlock> AllBlocks(int model)
{
    return blockeditor::CollectRemoteBlocks(
        model, [](int id) { return DisplayName(id).isNotEmpty(); }, DisplayName);
}

// Returns the first match, or nullptr. The hasParameterId test comes first because label rows such
// as "PC 127" carry no parameter. The result points into the vector passed in, so that vector has
// to outlive it; never pass a temporary.
const blockeditor::RemoteItem* FindItem(const std::vector<blockeditor::RemoteItem>& items, int page, int paramId)
{
    for (const auto& item : items)
        if (item.page == page && item.record->hasParameterId && item.record->parameterId == paramId)
            return &item;
    return nullptr;
}

int CountOn(const std::vector<blockeditor::RemoteItem>& items, int page)
{
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [page](const auto& item) { return item.page == page; }));
}

// Adds to the editor rig the two steps the page tests share: opening the remote panel and reading
// what the device holds for a Global parameter.
class SpecialPages : public blockeditortest::EditorRig
{
protected:
    // Shows the Global block's MIDI/Remote page; its tab comes after the two settings pages.
    blockeditor::MidiRemotePanel* OpenRemotePage()
    {
        // The block has to be selected before its tabs can be asked for. The checks are EXPECT
        // rather than ASSERT because a fatal assertion cannot be used in a function that returns a
        // value; callers check the returned panel for null themselves.
        editor->SelectBlock(1, true);
        auto* tab = editor->GetPageTab(2);
        EXPECT_TRUE(tab->isVisible());
        EXPECT_EQ(tab->getText(), "MIDI/Remote");
        tab->PostChangeOf(Activated, 0, true);
        return editor->GetRemotePage().GetPanel();
    }

    // The fraction of its range the device holds for a Global parameter: its default until one is stored.
    float EmulatorHeld(const emulator::CatalogueParam& param)
    {
        // A negative result marks a parameter without a stored value. Zero is a real stored value
        // and must not be replaced by the default.
        const float stored = EmulatorValue(kestrel::kEffectIdGlobal, param.id, 0);
        return stored < 0.0f ? param.DefaultNormalized() : stored;
    }
};
}

using namespace remotetest;
using blockeditor::RemoteBypass;
using blockeditor::RemoteChannel;
using blockeditor::RemoteExternal;
using blockeditor::RemoteLooper;
using blockeditor::RemoteMapping;
using blockeditor::RemoteOther;

TEST(RemoteItems, BypassAndChannelRowsFollowTheBlocksInNameOrder)
{
    const auto blocks = AllBlocks(16);
    const auto items = blockeditor::BuildRemoteItems(blocks);
    std::vector<juce::String> bypassNames;
    for (const auto& item : items)
        if (item.page == RemoteBypass)
            bypassNames.push_back(item.record->name);
    // Has to be fatal, since front() on an empty vector is undefined.
    ASSERT_FALSE(bypassNames.empty());
    EXPECT_EQ(bypassNames.front(), "Amp 1");
    // Natural order compares digits as numbers, so "Amp 2" comes before "Amp 10"; a plain text
    // comparison would turn them round.
    for (size_t i = 1; i < bypassNames.size(); ++i)
        EXPECT_LE(bypassNames[i - 1].compareNatural(bypassNames[i], false), 0) << bypassNames[i];

    // Rows by effect id: which pages have one, and their parameters.
    const struct
    {
        int effectId;
        bool bypass, channel;
    } cases[] = {
        { 58, true, true }, // Amp 1: bypass 192, channel 448
        { 126, false, true }, // Mixer 1: four channels, no bypass
        { 174, false, false }, // Realtime Analyzer 1
        { 182, false, false }, // Feedback Send 1: one channel
        { 190, false, false }, // MIDI Block
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.effectId);
        // Row parameters are a fixed offset from the effect id: for Amp 1, 134 + 58 = 192 for
        // bypass and 390 + 58 = 448 for channel.
        EXPECT_EQ(FindItem(items, RemoteBypass, 134 + c.effectId) != nullptr, c.bypass);
        EXPECT_EQ(FindItem(items, RemoteChannel, 390 + c.effectId) != nullptr, c.channel);
    }
    const auto* amp = FindItem(items, RemoteBypass, 192);
    ASSERT_NE(amp, nullptr);
    EXPECT_EQ(amp->record->effectId, 1) << "every item is a Global parameter";
    EXPECT_EQ(amp->record->kind, 62);

    EXPECT_EQ(CountOn(blockeditor::BuildRemoteItems(AllBlocks(17)), RemoteBypass), 0)
        << "only model 16 has bypass rows";
    // Equal channel counts show that the missing bypass rows come from a rule about bypass and not
    // from model 17 having an empty block list.
    EXPECT_EQ(CountOn(blockeditor::BuildRemoteItems(AllBlocks(17)), RemoteChannel), CountOn(items, RemoteChannel));
}

TEST(RemoteItems, FixedPagesHoldTheirRowsAtTheirPlaces)
{
    // Without blocks there are no bypass or channel rows to build, so what is left are the pages
    // whose rows do not depend on the blocks.
    const auto items = blockeditor::BuildRemoteItems({});
    EXPECT_EQ(CountOn(items, RemoteMapping), 2 + 3 * 128);
    EXPECT_EQ(CountOn(items, RemoteExternal), 34);
    EXPECT_EQ(CountOn(items, RemoteLooper), 7);
    EXPECT_EQ(CountOn(items, RemoteOther), 25);

    // First and last rows pin the spacing between them. On the mapping page 646 sits at y 69 and
    // 773, which is 127 rows further, at 69 + 127 * 28 = 3625; 901 shares that last row in the
    // next column. The other pages step by 26: 1318 at 478 and 1333 at 478 + 15 * 26 = 868.
    const struct
    {
        int page, paramId, kind, x, y;
        bool numeric;
    } cases[] = {
        { RemoteMapping, 97, 62, 10, 10, false },     { RemoteMapping, 646, 63, 70, 69, true },
        { RemoteMapping, 773, 63, 70, 3625, true },   { RemoteMapping, 901, 63, 234, 3625, false },
        { RemoteExternal, 1302, 62, 10, 36, false },  { RemoteExternal, 1318, 16, 10, 478, false },
        { RemoteExternal, 1333, 16, 10, 868, false }, { RemoteLooper, 1292, 62, 10, 166, false },
        { RemoteOther, 14656, 62, 10, 36, false },    { RemoteOther, 117, 62, 10, 192, true },
        { RemoteOther, 118, 62, 10, 218, true },      { RemoteOther, 7114, 62, 10, 634, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.paramId);
        const auto* item = FindItem(items, c.page, c.paramId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->record->kind, c.kind);
        EXPECT_EQ(item->record->exactX, c.x);
        EXPECT_EQ(item->record->exactY, c.y);
        EXPECT_EQ(item->numericEntry, c.numeric);
    }
    // Searched by name because FindItem skips rows without a parameter id.
    const auto last =
        std::find_if(items.rbegin(), items.rend(), [](const auto& item) { return item.record->name == "PC 127"; });
    ASSERT_NE(last, items.rend());
    EXPECT_EQ(last->record->kind, 73);
    EXPECT_FALSE(last->record->hasParameterId);
}

TEST_F(SpecialPages, TheGlobalBlocksRemotePageShowsThePanelAndDropsItWithThePage)
{
    auto* panel = OpenRemotePage();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getParentComponent(), editor.get());
    // The panel fills the page's field: its tabs below the header's divider, its lists inside the frame.
    blockeditor::EditorSkinRecords skin;
    // The expected areas are read from the skin, so the checks follow a changed skin instead of
    // repeating its numbers.
    blockeditor::ReadEditorSkin(&testsupport::EditorSkin(), skin);
    const auto field = skin.paramFieldFill.bounds.toNearestInt();
    EXPECT_TRUE(field.contains(panel->getBounds())) << panel->getBounds().toString() << " outside " << field.toString();
    EXPECT_GT(panel->getWidth(), field.getWidth() * 9 / 10) << "the page is not left empty beside it";
    // The tab bar's position is relative to the panel, so the panel's own y is added to compare it
    // with the skin's bounds, which are in the editor's coordinates.
    EXPECT_GT(panel->getTabbedButtonBar().getY() + panel->getY(), skin.separatorField.bounds.getBottom());
    for (int page = 0; page < panel->getNumTabs(); ++page)
    {
        auto* viewport = dynamic_cast<juce::Viewport*>(panel->getTabContentComponent(page));
        ASSERT_NE(viewport, nullptr);
        // Only the current tab's content is a child of the tabbed component, so each page is
        // brought to the front before its bounds are compared.
        panel->setCurrentTabIndex(page);
        EXPECT_TRUE(panel->getLocalBounds().contains(viewport->getBounds())) << panel->getTabNames()[page];
    }
    panel->setCurrentTabIndex(0);
    // The order matters beyond looks: the tests use the page constants both to select tabs and to
    // index these names, so the two must stay in step.
    EXPECT_EQ(panel->getTabNames(),
              juce::StringArray({ "Bypass", "Channel", "External", "Looper", "Other", "Mapping" }));
    EXPECT_TRUE(editor->GetParamControls().isEmpty()) << "the page itself has no controls";

    // Each page scrolls over all of its rows.
    const auto& mapping = panel->GetControlList(RemoteMapping);
    ASSERT_EQ(mapping.size(), 2 + 3 * 128);
    // The list holds the controls by their parameter interface, so a cast is needed to reach
    // position and parent.
    auto* lastRow = dynamic_cast<juce::Component*>(mapping.getLast());
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(lastRow->getY(), 3625);
    const auto* content = panel->GetPageContent(RemoteMapping);
    EXPECT_EQ(lastRow->getParentComponent(), content);
    EXPECT_TRUE(content->getLocalBounds().contains(lastRow->getPosition())) << "the content grew to the last row";
    auto* toPreset = dynamic_cast<paramctrl::KvDropDownCtrl*>(mapping[3]);
    ASSERT_NE(toPreset, nullptr);
    EXPECT_EQ(toPreset->paramId, 646);
    EXPECT_NE(toPreset->numericMode, 0) << "a preset number is typed";

    // From here on panel, mapping and the controls taken from them are gone with the page and must
    // not be touched.
    editor->GetPageTab(0)->PostChangeOf(Activated, 0, true);
    EXPECT_EQ(editor->GetRemotePage().GetPanel(), nullptr) << "another page drops the panel";
    EXPECT_FALSE(editor->GetParamControls().isEmpty());
}

TEST_F(SpecialPages, ARemoteControlSetsTheGlobalParameterAndATabSwitchFlushesWaitingValues)
{
    auto* panel = OpenRemotePage();
    ASSERT_NE(panel, nullptr);
    panel->setCurrentTabIndex(RemoteLooper);
    auto* record = dynamic_cast<paramctrl::KvDropDownCtrl*>(panel->GetControlList(RemoteLooper)[0]);
    ASSERT_NE(record, nullptr);
    // The rest of the test sends to 1286 by number, so it stops here if the first looper row is
    // some other parameter.
    ASSERT_EQ(record->paramId, 1286);
    juce::Array<LUMEffectParam*> found;
    editor->FindParameterControls(1, 1286, found);
    EXPECT_EQ(found, juce::Array<LUMEffectParam*>({ record })) << "values reach the current tab's controls";

    // The player picks a foot switch for recording; the device holds that source.
    const int footSwitch = paramctrl::ControllerSourceNames().indexOf("FC 1 Sw 1");
    const auto* recordParam = emulator::EffectCatalogue::BuiltIn().FindParam(1, 1286);
    ASSERT_NE(recordParam, nullptr);
    editor->SetParameter({ 1, 1286, 9, static_cast<float>(footSwitch) }, false, nullptr);
    // The emulator keeps a fraction of the range, so it is turned back into an integer before it
    // is compared with the index in the source list. The wait is needed because the value arrives
    // only after messages have been handled.
    ASSERT_TRUE(
        RefreshUntil([&] { return emulator::IntegerValue(*recordParam, EmulatorHeld(*recordParam)) == footSwitch; }));

    // A stream of one parameter: the last value waits for the one in flight, and the tab switch sends it.
    editor->SetParameter({ 1, 1287, 9, 5.0f }, true, nullptr);
    editor->SetParameter({ 1, 1287, 9, 7.0f }, true, nullptr);
    panel->setCurrentTabIndex(RemoteOther);
    found.clear();
    editor->FindParameterControls(1, 1286, found);
    EXPECT_TRUE(found.isEmpty()) << "controls of other tabs are not touched";
    const auto* playParam = emulator::EffectCatalogue::BuiltIn().FindParam(1, 1287);
    ASSERT_NE(playParam, nullptr);
    // Reaching 7 proves the flush. Had the tab switch dropped the waiting value, the device would
    // stay at 5 and the wait would run out.
    ASSERT_TRUE(RefreshUntil([&] { return emulator::IntegerValue(*playParam, EmulatorHeld(*playParam)) == 7; }));
}

// Each row that picks a controller shows the one the device holds for that function, by its name, and follows the
// device when a player assigns the function elsewhere (on the unit itself).
TEST_F(SpecialPages, EachRemoteRowShowsTheControllerTheDeviceHoldsForItsFunction)
{
    auto* panel = OpenRemotePage();
    ASSERT_NE(panel, nullptr);
    const auto sources = paramctrl::ControllerSourceNames();
    const auto& catalogue = emulator::EffectCatalogue::BuiltIn();
    // The name the device gives the value it holds: a numbered list names controller sources.
    const auto heldName = [&](const emulator::CatalogueParam& param) {
        // The held fraction becomes a list index. A parameter that describes its values supplies
        // its own names; for the others the same index is looked up in the controller source
        // names.
        const int held = emulator::IntegerValue(param, EmulatorHeld(param));
        return param.describesValues ? param.values[held] : sources[held];
    };
    int rows = 0;
    for (const int page : { RemoteBypass, RemoteChannel, RemoteExternal, RemoteLooper, RemoteOther })
    {
        panel->setCurrentTabIndex(page);
        for (auto* control : panel->GetControlList(page))
        {
            auto* list = dynamic_cast<paramctrl::KvDropDownCtrl*>(control);
            const auto* param = catalogue.FindParam(kestrel::kEffectIdGlobal, control->paramId);
            // Rows that are not drop-downs, or whose number is typed, have no source name to
            // compare. The check comes before the assertion on param, so a skipped row may lack a
            // catalogue entry.
            if (list == nullptr || list->numericMode != 0)
                continue;
            const auto row = panel->getTabNames()[page] + " " + juce::String(control->paramId);
            SCOPED_TRACE(row);
            ASSERT_NE(param, nullptr) << "the device defines the row's parameter";
            const auto held = heldName(*param);
            juce::String shown;
            // The text is read again on each try, and shown keeps the last one for the failure
            // message.
            EXPECT_TRUE(RefreshUntil([&] {
                list->GetChoiceText(shown);
                return shown == held;
            })) << "shows \""
                << shown << "\", the device holds \"" << held << "\"";
            ++rows;
        }
    }
    // Guards against an empty pass: if the lists were empty or all rows skipped, the loop above
    // would check nothing and still succeed.
    EXPECT_GT(rows, 100);

    panel->setCurrentTabIndex(RemoteChannel);
    auto* amp = dynamic_cast<paramctrl::KvDropDownCtrl*>(panel->GetControlList(RemoteChannel)[0]);
    ASSERT_NE(amp, nullptr);
    const auto* param = catalogue.FindParam(kestrel::kEffectIdGlobal, amp->paramId);
    ASSERT_NE(param, nullptr);
    const int footSwitch = sources.indexOf("FC 2 Sw 3");
    // Written straight into the emulator, not through the editor, to act as a change made on the
    // unit. The index has to be converted first because the emulator stores fractions.
    SetEmulatorValue(kestrel::kEffectIdGlobal, amp->paramId, 0,
                     emulator::NormalizedFromDisplay(*param, static_cast<float>(footSwitch)));
    juce::String shown;
    EXPECT_TRUE(RefreshUntil([&] {
        amp->GetChoiceText(shown);
        return shown == "FC 2 Sw 3";
    })) << "shows \""
        << shown << "\"";
}

TEST_F(SpecialPages, TheControllersSequencerPageOpensTheSequencerDialogInsteadOfControls)
{
    const auto* layout = layouts.FindEffectLayout(effects::EffectIdToBlockType(2));
    ASSERT_NE(layout, nullptr);
    auto& page = *layout->variants.front()->pages.front();
    // Without controls in the layout, the later check that none are shown would prove nothing.
    ASSERT_FALSE(page.parameterControls.empty());
    // The name alone turns this page into the sequencer page. It is changed in the layout the
    // editor reads, and before the block is selected, because the choice between dialog and
    // controls is made when the page is shown.
    page.name = "Sequencer";
    std::vector<const effects::EffectPage*> opened;
    // Set before the block is selected, or the opening would be missed. It stands in for the
    // dialog and records each page, so the comparison below also catches a second opening.
    editor->GetRemotePage().SetSequencerOpener(
        [&](const effects::EffectPage& shown, const paramctrl::KvPageLayout&) { opened.push_back(&shown); });
    editor->SelectBlock(2, true);
    ASSERT_EQ(editor->GetPage(), &page);
    EXPECT_TRUE(editor->GetRemotePage().IsSequencerPage());
    EXPECT_TRUE(editor->GetParamControls().isEmpty()) << "its controls belong to the sequencer dialog";
    EXPECT_EQ(opened, std::vector<const effects::EffectPage*>({ &page })) << "showing the page opens the dialog";

    page.name = "Main";
    // Going by way of block 1 makes block 2 be shown afresh, now under the ordinary name, and its
    // controls come back.
    editor->SelectBlock(1, true);
    editor->SelectBlock(2, true);
    EXPECT_FALSE(editor->GetParamControls().isEmpty());
}
