/*
 * Loads the built-in editor skin once for the suite and checks that what it refers to can be
 * found: the sections by name, the attribute values that look like image or font files, and the
 * bundled fonts with their family names. The tests share one manager and the stored load result.
 * Each asserts that result first, so a failed load is reported with its own cause instead of as a
 * run of missing items.
 */
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace skin;

namespace
{
class EditorSkin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_skin = new SkinManager();
        s_result = LoadEditorSkin(*s_skin);
    }
    static void TearDownTestSuite()
    {
        delete s_skin;
        s_skin = nullptr;
    }

    static SkinManager* s_skin;
    static juce::Result s_result;
};

SkinManager* EditorSkin::s_skin = nullptr;
juce::Result EditorSkin::s_result = juce::Result::ok();

bool IsResourceAttribute(const juce::String& value)
{
    return value.endsWithIgnoreCase(".png") || value.endsWithIgnoreCase(".svg") || value.endsWithIgnoreCase(".ttf");
}
}

TEST_F(EditorSkin, LoadsWithTheSectionsTheLookAndFeelReads)
{
    ASSERT_TRUE(s_result.wasOk()) << s_result.getErrorMessage();
    EXPECT_EQ(s_skin->GetArchiveName(), "resources.zip");
    for (const char* section : { "TitlebarSkin", "MenuBarSkin", "TM-MenuBarSkin", "PopupMenuSkin", "AlertWindowSkin",
                                 "TooltipSkin", "ScrollbarSkin", "TableHeaderSkin", "GenericDialog", "GridUnitSkin" })
        EXPECT_NE(s_skin->FindSection(section), nullptr) << section;
}

TEST_F(EditorSkin, EveryNamedResourceIsInTheArchive)
{
    ASSERT_TRUE(s_result.wasOk());
    // juce::Image compares by shared pixel data, not by colour, so the inequality below asks
    // whether a lookup fell back on this very image. An attribute naming the placeholder file
    // itself would fail too.
    const auto placeholder = s_skin->GetImageNamed("missing_image_release.png");
    ASSERT_TRUE(placeholder.isValid());

    int checked = 0;
    // A std::function captured by reference lets the visitor call itself for child elements.
    std::function<void(const juce::XmlElement&)> visit = [&](const juce::XmlElement& element) {
        for (int i = 0; i < element.getNumAttributes(); ++i)
        {
            const auto value = element.getAttributeValue(i);
            if (!IsResourceAttribute(value))
                continue;
            ++checked;
            // For an SVG, the cast turns both a missing drawable and one of another type into
            // null, so one check covers the two.
            if (value.endsWithIgnoreCase(".png"))
                EXPECT_NE(s_skin->GetImageNamed(value), placeholder) << value;
            else if (value.endsWithIgnoreCase(".svg"))
                EXPECT_NE(dynamic_cast<juce::DrawableComposite*>(s_skin->GetDrawable(value, false)), nullptr) << value;
            else
                EXPECT_NE(s_skin->GetTypeface(value), nullptr) << value;
        }
        for (auto* child : element.getChildIterator())
            visit(*child);
    };
    visit(*s_skin->GetRoot());
    // Without a lower bound, a walk that met no file names would pass with nothing checked.
    EXPECT_GT(checked, 150);
}

TEST_F(EditorSkin, CarriesTheFreeFonts)
{
    ASSERT_TRUE(s_result.wasOk());
    const struct
    {
        const char* entry;
        const char* family;
    } fonts[] = { { "Fonts/LiberationSans-Regular.ttf", "Liberation Sans" },
                  { "Fonts/Roboto-Regular.ttf", "Roboto" },
                  { "Fonts/DejaVuSans.ttf", "DejaVu Sans" } };
    for (const auto& font : fonts)
    {
        auto typeface = s_skin->GetTypeface(font.entry);
        ASSERT_NE(typeface, nullptr) << font.entry;
        // The family comes from the loaded font, so a wrong font stored under the right entry name
        // is caught.
        EXPECT_EQ(typeface->getName(), font.family);
    }
}
