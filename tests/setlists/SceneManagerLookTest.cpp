#include "setlists/scenes/SceneManagerPanel.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

using namespace setlists;

namespace
{
// The lightest pixel the panel paints inside a child's bounds.
float LightestIn(juce::Component& panel, juce::Component& child)
{
    const auto area = panel.getLocalArea(&child, child.getLocalBounds());
    const auto image = panel.createComponentSnapshot(area, true, 1.0f);
    float lightest = 0.0f;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            lightest = std::max(lightest, image.getPixelAt(x, y).getBrightness());
    return lightest;
}

SceneManagerLinks SkinnedLinks()
{
    SceneManagerLinks links;
    links.skin = &testsupport::EditorSkin();
    return links;
}

juce::Colour SkinColour(const juce::XmlElement& element, const char* attribute)
{
    return juce::Colour(static_cast<juce::uint32>(element.getStringAttribute(attribute).getHexValue32()));
}
}

// The menu arrows stand out on the manager's dark field: the scene rows', the name column's and the four
// block columns'.
TEST(SceneManagerLook, MenuArrowsAreLightOnTheDarkField)
{
    SceneManagerPanel panel { SkinnedLinks() };
    std::vector<juce::Component*> arrows { &panel.GetRow(0).GetSceneArrow(), &panel.GetRow(7).GetSceneArrow() };
    for (auto* child : panel.getChildren())
        if (dynamic_cast<MenuArrow*>(child) != nullptr)
            arrows.push_back(child);
    ASSERT_EQ(arrows.size(), 2u + 1u + kSceneColumnCount);
    for (auto* arrow : arrows)
        EXPECT_GT(LightestIn(panel, *arrow), 0.6f) << arrow->getBounds().toString();
}

// The manager is built from its skin sections: every header widget and row part sits where the skin puts it,
// and the panel, its field and the odd rows are painted in the skin's colours.
TEST(SceneManagerLook, BuiltFromItsSkinSections)
{
    SceneManagerPanel panel { SkinnedLinks() };
    const auto* section = testsupport::EditorSkin().FindSection("SceneManagerPanel");
    ASSERT_NE(section, nullptr);
    const auto* rowSection = section->getChildByName("SceneControl");
    ASSERT_NE(rowSection, nullptr);
    const auto look = ReadSceneManagerSkin(&testsupport::EditorSkin());

    for (const char* name : { "btnTracking", "btnReset", "btnClose" })
    {
        auto* button = dynamic_cast<juce::Button*>(panel.findChildWithID(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->getBounds(), look.Of(name)) << name;
        EXPECT_FALSE(button->getBounds().isEmpty()) << name;
        EXPECT_TRUE(button->getTooltip().isNotEmpty()) << name;
    }
    for (int c = 0; c < kSceneColumnCount; ++c)
        EXPECT_EQ(panel.GetBlockBox(c).getBounds(), look.Of("ddBlock" + juce::String(c + 1))) << c;
    for (int scene = 0; scene < kSceneCount; ++scene)
    {
        auto& row = panel.GetRow(scene);
        EXPECT_EQ(row.getBounds(), juce::Rectangle<int>(33, 60 + 40 * scene, 1212, 37)) << scene;
        EXPECT_EQ(row.GetNameLabel().getBounds(), look.row.Of("labelName")) << scene;
    }

    const auto image = panel.createComponentSnapshot(panel.getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(5, 5), SkinColour(*section, "backgroundColor"));
    const auto oddRow = panel.GetRow(1).getBounds();
    EXPECT_EQ(image.getPixelAt(oddRow.getX() + 300, oddRow.getY() + 2), SkinColour(*rowSection, "oddRowColor"));
    EXPECT_LT(image.getPixelAt(5, 5).getBrightness(), 0.3f) << "a dark panel like the rest of the skin";
}
