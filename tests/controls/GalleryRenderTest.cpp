#include "controls/LUMLine.h"
#include "controls/LUMMeter.h"
#include "controls/LabelBuilder.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace
{
const char* const kGallery = R"(<Gallery>
  <Widget name="title" bounds="10 10 120 24" text="Gallery" normalTextColor="ff000000" normalBgColor="ffff0000"/>
  <Widget name="field" positionX="10" positionY="50" width="120" height="24" text="" normalBgColor="ff00ff00"/>
  <Widget name="group" bounds="10 90 120 20" text="" textJustify="centred" groupLinesColor="ff0000ff" groupLinesWidth="4"/>
  <Widget name="level" bounds="150 10 10 100" type="gain" fillColorOn="ff00ffff" fillColorOff="ff202020"/>
  <Widget name="rule" bounds="10 120 120 4" color="ffffff00" lineThickness="4" ptStartY="2" ptStopX="120" ptStopY="2"/>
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
    juce::OwnedArray<juce::Component> widgets;
    juce::Array<juce::Rectangle<int>> expected;
    LUMMeter* meter = nullptr;
    const juce::StringArray labelNames { "title", "field", "group" };
    for (auto* widget : section->getChildWithTagNameIterator("Widget"))
    {
        const auto name = widget->getStringAttribute("name");
        juce::Component* built = nullptr;
        if (labelNames.contains(name))
        {
            controls::LabelProps props;
            controls::ReadLabelProps(&skin, widget, props);
            built = widgets.add(controls::CreateLabel(props).release());
        }
        else if (name == "level")
        {
            controls::MeterProps props;
            controls::ReadMeterProps(widget, props);
            built = meter = static_cast<LUMMeter*>(widgets.add(controls::CreateMeter(props).release()));
        }
        else if (name == "rule")
        {
            controls::LineProps props;
            controls::ReadLineProps(&skin, widget, props);
            built = widgets.add(controls::CreateLine(props).release());
        }
        if (built == nullptr)
            continue;
        owner.addAndMakeVisible(built);
        auto bounds = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"));
        if (bounds.isEmpty())
            bounds = { widget->getIntAttribute("positionX"), widget->getIntAttribute("positionY"),
                       widget->getIntAttribute("width"), widget->getIntAttribute("height") };
        expected.add(bounds);
    }
    ASSERT_EQ(widgets.size(), 5);
    for (int i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->getBounds(), expected[i]);
    ASSERT_NE(meter, nullptr);
    meter->ValueToLevel(0.1f, -40.0f, 0.0f); // -20 dB: half the bar

    const auto image = owner.createComponentSnapshot(owner.getLocalBounds(), false);
    const auto at = [&image](int x, int y) { return image.getPixelAt(x, y).getARGB(); };
    EXPECT_EQ(at(120, 20), 0xffff0000u) << "title background inside its bounds";
    EXPECT_EQ(at(120, 60), 0xff00ff00u) << "field background inside its bounds";
    EXPECT_EQ(at(15, 100), 0xff0000ffu) << "group line at the label's middle";
    EXPECT_EQ(at(155, 80), 0xff00ffffu) << "meter lit below its level";
    EXPECT_EQ(at(155, 30), 0xff202020u) << "meter dark above its level";
    EXPECT_EQ(at(60, 122), 0xffffff00u) << "rule across its bounds";
    EXPECT_EQ(at(180, 20), 0x00000000u) << "nothing outside the widgets";
}
