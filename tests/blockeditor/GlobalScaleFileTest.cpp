/*
 * Checks how a list of shifts is written to and read from a small XML document, and how export and
 * import move it between a page's controls and a file. The plain tests call the document functions
 * directly; the fixture's tests run the whole flow in a temporary folder. There, scripted prompts
 * answer the file choosers and a recorder takes the place of the device, so an import ends as a
 * list of parameter ids and values. A flow test makes the page's controls before it builds the
 * links, and queues a file answer before the flow that asks for it.
 */
#include "app/GuardedXml.h"
#include "app/KvGlobalConfiguration.h"
#include "blockeditor/globalscale/ScaleFlow.h"
#include "controls/ParamBinding.h"
#include <gtest/gtest.h>

using namespace blockeditor::globalscale;

namespace scaletest
{
// Signed, unsigned and repeated texts together: a file keeps "+5" as written, while an import
// sends it as 5.
const juce::StringArray kTwelve { "0", "-3", "+5", "12", "-24", "1", "2", "3", "-1", "0", "7", "-7" };

// A control reduced to what the flow needs here, an id and a value text; the empty override leaves
// it without a label to update.
struct ShiftControl : LUMEffectParam_Impl
{
    ShiftControl(juce::uint16 id, const juce::String& text)
    {
        paramId = id;
        valueText = text;
    }
    void UpdateNameLabel() override {}
};

class ScaleFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.createDirectory());
        prompts.shown.clear(); // what the settings said while they were made
    }
    void TearDown() override { folder.deleteRecursively(); }

    // The page's controls: one that is no shift first, then a shift readout per value.
    void MakePage(const juce::StringArray& values)
    {
        // Standing first, this control shows that shifts are chosen by id and not by position:
        // were it taken for one, its "3" would lead the exported file.
        controls.push_back(std::make_unique<ShiftControl>(96, "3"));
        // Twelve values take the ids 902 to 913, in the order of the texts.
        for (int i = 0; i < values.size(); ++i)
            controls.push_back(std::make_unique<ShiftControl>(static_cast<juce::uint16>(902 + i), values[i]));
    }

    // The warnings shown, without the file choosers.
    juce::StringArray Alerts() const
    {
        // The file choosers are recorded in the same list, so the icon tells a warning from a
        // chooser.
        juce::StringArray alerts;
        for (const auto& shown : prompts.shown)
            if (shown.icon == app::UiPrompts::Icon::Warning)
                alerts.add(shown.message);
        return alerts;
    }

    // The links hold plain pointers into the fixture and copy the control list as it stands, so
    // they must be built after MakePage and not outlive the test.
    ScaleFlowLinks Links()
    {
        ScaleFlowLinks links;
        links.prompts = &prompts;
        links.settings = &settings;
        for (auto& control : controls)
            links.controls.add(control.get());
        links.device = { 16, 33, 1 };
        links.send = [this](juce::uint16 paramId, float value) { sent.push_back({ paramId, value }); };
        return links;
    }

    // The random name gives each test its own folder, so runs side by side do not meet each
    // other's files.
    juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                            .getChildFile("corvane-scale-" + juce::String::toHexString(juce::Random().nextInt64()));
    app::ScriptedUiPrompts prompts;
    // Must stay declared after folder and prompts: members are initialised in order of
    // declaration, and this one uses both. Its two locations lie inside the folder, so TearDown
    // removes them too.
    app::KvGlobalConfiguration settings { prompts, app::SettingsLocations { folder.getChildFile("config"),
                                                                            folder.getChildFile("docs") } };
    std::vector<std::unique_ptr<ShiftControl>> controls;
    std::vector<std::pair<juce::uint16, float>> sent;
};
}

using scaletest::ScaleFolder;

TEST(ScaleDocument, MatchesJuceWriterText)
{
    const auto text = WriteScaleDocument({ "-3", "4" }, { 16, 33, 1 });
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                    "<Global-Scale version=\"1\" deviceId=\"16\" deviceMajor=\"33\" deviceMinor=\"1\">\r\n"
                    "  <param value=\"-3\"/>\r\n"
                    "  <param value=\"4\"/>\r\n"
                    "</Global-Scale>\r\n");
    // Without values the root element closes itself instead of becoming an opening and a closing
    // tag.
    EXPECT_EQ(WriteScaleDocument({}, { 16, 33, 1 }),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
              "<Global-Scale version=\"1\" deviceId=\"16\" deviceMajor=\"33\" deviceMinor=\"1\"/>\r\n");
}

TEST(ScaleDocument, ReadsVersionOneOnlyWhateverTheRoot)
{
    struct Case
    {
        const char* xml;
        ScaleReadError error;
        int values;
    };
    // The version counts by its leading whole number, so "1.7abc" passes as 1, while a missing or
    // empty one is refused like 2. In the first row the root's name is ignored and two of the
    // three children give a value.
    const Case cases[] = {
        { "<Other version=\"1\"><param value=\"2\"/><x value=\"9\"/><param/></Other>", ScaleReadError::None, 2 },
        { "<Global-Scale version=\"1.7abc\"><param value=\"2\"/></Global-Scale>", ScaleReadError::None, 1 },
        { "<Global-Scale version=\"2\"><param value=\"2\"/></Global-Scale>", ScaleReadError::BadVersion, 0 },
        { "<Global-Scale><param value=\"2\"/></Global-Scale>", ScaleReadError::BadVersion, 0 },
        { "<Global-Scale version=\"\"/>", ScaleReadError::BadVersion, 0 },
    };
    for (const auto& c : cases)
    {
        juce::StringArray values;
        const auto root = app::ParseXml(juce::String(c.xml));
        EXPECT_EQ(ReadScaleDocument(root.get(), values), c.error) << c.xml;
        EXPECT_EQ(values.size(), c.values) << c.xml;
    }
    // A null root stands for a file that could not be opened or parsed, so the reader has to
    // accept it.
    juce::StringArray values;
    EXPECT_EQ(ReadScaleDocument(nullptr, values), ScaleReadError::CannotOpen);
    EXPECT_EQ(ScaleReadErrorText(ScaleReadError::BadVersion), "Bad file version.");
    EXPECT_EQ(ScaleReadErrorText(ScaleReadError::CannotOpen), "Unable to open file.");
}

TEST(ScaleDocument, ValueTextsReadAsCIntegers)
{
    // Leading blanks are skipped, but a blank after the sign ends the number, so "- 4" gives 0.
    // Numbers too large stop at the limits of int; the lowest is written as a subtraction because
    // 2147483648 itself does not fit an int.
    const std::pair<const char*, int> cases[] = { { "+5", 5 },
                                                  { "7 cents", 7 },
                                                  { "-12", -12 },
                                                  { "abc", 0 },
                                                  { "", 0 },
                                                  { "  3", 3 },
                                                  { "- 4", 0 },
                                                  { "99999999999", 2147483647 },
                                                  { "-99999999999", -2147483647 - 1 } };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(LeadingInteger(text), number) << text;
}

TEST(ScaleDocument, NamesAndExtension)
{
    // The index counts from 0 and the name from 1, padded to two digits: 11 becomes "12".
    EXPECT_EQ(DefaultScaleFileName(0), "global-scale-01");
    EXPECT_EQ(DefaultScaleFileName(11), "global-scale-12");
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory);
    EXPECT_EQ(WithScaleExtension(folder.getChildFile("mine")).getFileName(), "mine.glblscale");
    EXPECT_EQ(WithScaleExtension(folder.getChildFile("mine.glblscale")).getFileName(), "mine.glblscale");
    // A foreign extension is kept and the scale's own is added behind it.
    EXPECT_EQ(WithScaleExtension(folder.getChildFile("mine.txt")).getFileName(), "mine.txt.glblscale");
}

TEST_F(ScaleFolder, ExportThenImportSendsTheSameTwelveShifts)
{
    MakePage(scaletest::kTwelve);
    auto links = Links();
    links.scaleIndex = 2;
    settings.m_mruDirectory = folder.getFullPathName();
    // The answer has no extension; the flow adds it, hence the file looked for below.
    prompts.fileAnswers.push_back(folder.getChildFile("lead"));
    ExportGlobalScale(links);
    const auto written = folder.getChildFile("lead.glblscale");
    ASSERT_TRUE(written.existsAsFile());
    EXPECT_TRUE(Alerts().isEmpty());
    EXPECT_EQ(prompts.shown.front().title, "Export Global Scale");
    // Equal texts also prove that the control with id 96 was left out.
    EXPECT_EQ(written.loadFileAsString(), WriteScaleDocument(scaletest::kTwelve, links.device));

    prompts.fileAnswers.push_back(written);
    ImportGlobalScale(links);
    ASSERT_EQ(sent.size(), 12u);
    for (size_t i = 0; i < sent.size(); ++i)
    {
        // Values go out in page order: the third, "+5", reaches parameter 904 as 5.
        EXPECT_EQ(sent[i].first, 902 + i);
        EXPECT_EQ(sent[i].second, static_cast<float>(LeadingInteger(scaletest::kTwelve[static_cast<int>(i)])));
    }
    EXPECT_EQ(settings.m_mruDirImport, folder.getFullPathName());
}

TEST_F(ScaleFolder, ExportRefusesShiftsTheDeviceHasNotReported)
{
    auto values = scaletest::kTwelve;
    // An empty text marks a shift whose value has not arrived yet; one among twelve is enough to
    // refuse the export.
    values.set(4, {});
    MakePage(values);
    prompts.fileAnswers.push_back(folder.getChildFile("early"));
    ExportGlobalScale(Links());
    EXPECT_FALSE(folder.getChildFile("early.glblscale").exists());
    EXPECT_EQ(Alerts().size(), 1);
    EXPECT_EQ(prompts.shown.size(), 1u) << "refused before the file chooser";
    // The writer refuses such values by itself too, not just the flow in front of it.
    EXPECT_EQ(WriteScaleFile(folder.getChildFile("x.glblscale"), values, {}), ScaleWriteResult::ValuesUnknown);
}

TEST_F(ScaleFolder, FailedWriteKeepsTheOldFileAndSaysSo)
{
    MakePage(scaletest::kTwelve);
    // A folder stands where the file would go: the replacement cannot be written.
    const auto blocked = folder.getChildFile("taken.glblscale");
    ASSERT_TRUE(blocked.createDirectory());
    // The file inside shows afterwards whether the failed write left the folder as it was.
    ASSERT_TRUE(blocked.getChildFile("keep").replaceWithText("old"));
    prompts.fileAnswers.push_back(blocked);
    ExportGlobalScale(Links());
    EXPECT_EQ(Alerts(), juce::StringArray("Unable to create file."));
    EXPECT_EQ(blocked.getChildFile("keep").loadFileAsString(), "old");
}

TEST_F(ScaleFolder, ImportErrorsSendNothingAndExtraValuesAreIgnored)
{
    MakePage(scaletest::kTwelve);
    const auto v2 = folder.getChildFile("v2.glblscale");
    v2.replaceWithText("<Global-Scale version=\"2\"><param value=\"1\"/></Global-Scale>");
    const auto broken = folder.getChildFile("broken.glblscale");
    broken.replaceWithText("<Global-Scale version=\"1\"><param");
    // Four imports, each with its own queued answer: a wrong version, XML cut short, a file that
    // does not exist and a folder. The warnings add up in this order.
    for (const auto& file : { v2, broken, folder.getChildFile("missing.glblscale"), folder })
    {
        prompts.fileAnswers.push_back(file);
        ImportGlobalScale(Links());
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Alerts(), juce::StringArray({ "Bad file version.", "Unable to open file.", "Unable to open file.",
                                            "Unable to open file." }));

    juce::String thirteen = "<Global-Scale version=\"1\">";
    // The values 0 to 12 meet twelve shift controls, so the last one finds no parameter.
    for (int i = 0; i < 13; ++i)
        thirteen << "<param value=\"" << i << "\"/>";
    const auto many = folder.getChildFile("many.glblscale");
    many.replaceWithText(thirteen + "</Global-Scale>");
    prompts.fileAnswers.push_back(many);
    ImportGlobalScale(Links());
    EXPECT_EQ(sent.size(), 12u);

    // The recorder still holds the twelve values of the import before.
    sent.clear();
    const auto few = folder.getChildFile("few.glblscale");
    few.replaceWithText("<G version=\"1\"><param value=\"4\"/><param value=\"5\"/></G>");
    prompts.fileAnswers.push_back(few);
    ImportGlobalScale(Links());
    ASSERT_EQ(sent.size(), 2u);
    // A short file fills the first shifts, here 902 and 903, and sends nothing for the other ten.
    EXPECT_EQ(sent[1], std::make_pair(juce::uint16(903), 5.0f));
}
