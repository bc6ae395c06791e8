#include "controls/LabelBuilder.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace
{
const char* const kGallery = R"(<Gallery>
  <Widget name="title" bounds="10 10 120 24" text="Gallery" normalTextColor="ff000000" normalBgColor="ffff0000"/>
  <Widget name="field" positionX="10" positionY="50" width="120" height="24" text="" normalBgColor="ff00ff00"/>
  <Widget name="group" bounds="10 90 120 20" text="" textJustify="centred" groupLinesColor="ff0000ff" groupLinesWidth="4"/>
  <Widget name="unknown-kind" bounds="0 0 5 5"/>
</Gallery>)";
}

TEST(GalleryRender, EveryWidgetAtItsSkinBounds)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    skin::SkinManager skin;
    const auto section = juce::parseXML(juce::String(kGallery));
    ASSERT_NE(section, nullptr);

    juce::Component owner;
    owner.setSize(200, 140);
    juce::OwnedArray<LUMLabelComponent> labels;
    juce::Array<juce::Rectangle<int>> expected;
    const juce::StringArray handled { "title", "field", "group" };
    for (auto* widget : section->getChildWithTagNameIterator("Widget"))
    {
        if (!handled.contains(widget->getStringAttribute("name")))
            continue;
        controls::LabelProps props;
        controls::ReadLabelProps(&skin, widget, props);
        auto* label = labels.add(controls::CreateLabel(props).release());
        label->setVisible(true);
        owner.addAndMakeVisible(label);
        expected.add(props.bounds);
    }
    ASSERT_EQ(labels.size(), 3);
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->getBounds(), expected[i]);

    const auto image = owner.createComponentSnapshot(owner.getLocalBounds(), false);
    const auto at = [&image](int x, int y) { return image.getPixelAt(x, y).getARGB(); };
    EXPECT_EQ(at(120, 20), 0xffff0000u) << "title background inside its bounds";
    EXPECT_EQ(at(120, 60), 0xff00ff00u) << "field background inside its bounds";
    EXPECT_EQ(at(15, 100), 0xff0000ffu) << "group line at the label's middle";
    EXPECT_EQ(at(150, 20), 0x00000000u) << "nothing outside the widgets";
}
