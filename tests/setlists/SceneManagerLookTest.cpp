#include "setlists/scenes/SceneManagerPanel.h"
#include <gtest/gtest.h>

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
}

// The menu arrows stand out on the manager's dark field: the scene rows', the name column's and the four
// block columns'.
TEST(SceneManagerLook, MenuArrowsAreLightOnTheDarkField)
{
    SceneManagerPanel panel { SceneManagerLinks {} };
    std::vector<juce::Component*> arrows { &panel.GetRow(0).GetSceneArrow(), &panel.GetRow(7).GetSceneArrow() };
    for (auto* child : panel.getChildren())
        if (dynamic_cast<MenuArrow*>(child) != nullptr)
            arrows.push_back(child);
    ASSERT_EQ(arrows.size(), 2u + 1u + kSceneColumnCount);
    for (auto* arrow : arrows)
        EXPECT_GT(LightestIn(panel, *arrow), 0.6f) << arrow->getBounds().toString();
}
