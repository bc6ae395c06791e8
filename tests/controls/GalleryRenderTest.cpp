#include "controls/LUMControlField.h"
#include "controls/LUMLine.h"
#include "controls/LUMMeter.h"
#include "controls/LabelBuilder.h"
#include "controls/LedBuilder.h"
#include "controls/TextEditorBuilder.h"
#include "controls/dialog/LUMMultiLineLabelComponent.h"
#include "controls/graph/LUMGraphDisplay.h"
#include "controls/graph/LUMProgressBar.h"
#include "controls/readout/EditFieldProps.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <map>

namespace
{
const char* const kGallery = R"(<Gallery>
  <Widget name="title" bounds="10 10 120 24" text="Gallery" normalTextColor="ff000000" normalBgColor="ffff0000"/>
  <Widget name="field" positionX="10" positionY="50" width="120" height="24" text="" normalBgColor="ff00ff00"/>
  <Widget name="group" bounds="10 90 120 20" text="" textJustify="centred" groupLinesColor="ff0000ff" groupLinesWidth="4"/>
  <Widget name="level" bounds="150 10 10 100" type="gain" fillColorOn="ff00ffff" fillColorOff="ff202020"/>
  <Widget name="rule" bounds="10 120 120 4" color="ffffff00" lineThickness="4" ptStartY="2" ptStopX="120" ptStopY="2"/>
  <Widget name="backdrop" bounds="170 10 60 40" radius="3" fillColor="ff804000"/>
  <Widget name="slot" bounds="170 60 20 20" fillColor="ff008080"/>
  <Widget name="lamp" bounds="200 60 20 20" fillColorOn="ff00ff80" fillColorOff="ff303030"/>
  <Widget name="value" bounds="10 140 120 24" backgroundColor="ff400040" fontColor="white" fontSize="12" textRect="0 0 60 24"/>
  <Widget name="options" bounds="150 130 80 50">
    <Widget name="field_control" bounds="0 0 80 50" fillColor="ff004080"/>
    <Widget name="label" bounds="4 2 70 14" text="Options" fontColor="white"/>
  </Widget>
  <Widget name="search" bounds="240 10 70 24" colorBackground="ff606000" fontSize="12"/>
  <Widget name="response" bounds="240 60 70 40"/>
  <Widget name="progress" bounds="240 110 70 16"/>
  <Widget name="notes" bounds="10 180 120 40"/>
  <Widget name="unknown-kind" bounds="0 0 5 5"/>
</Gallery>)";

// The owner: paints its panel records itself, as windows and dialogs do.
struct Owner : juce::Component
{
    void paint(juce::Graphics& g) override
    {
        controls::PaintSkinPanel(g, panel);
        controls::PaintSkinSlotPanel(g, slot);
    }
    controls::PanelProps panel;
    controls::SlotPanelProps slot;
};

using Builder = std::function<juce::Component*(const juce::XmlElement*)>;

std::map<juce::String, Builder> Builders(skin::SkinManager& skin, Owner& owner, LUMMeter*& meter)
{
    const auto label = [&skin](const juce::XmlElement* w) {
        controls::LabelProps props;
        controls::ReadLabelProps(&skin, w, props);
        return controls::CreateLabel(props).release();
    };
    const auto bounds = [](const juce::XmlElement* w) { return juce::Rectangle<int>::fromString(w->getStringAttribute("bounds")); };
    return {
        { "title", label },
        { "field", label },
        { "group", label },
        { "level", [&meter](const juce::XmlElement* w) {
             controls::MeterProps props;
             controls::ReadMeterProps(w, props);
             meter = controls::CreateMeter(props).release();
             meter->ValueToLevel(0.1f, -40.0f, 0.0f); // -20 dB: half the bar
             return meter;
         } },
        { "rule", [&skin](const juce::XmlElement* w) {
             controls::LineProps props;
             controls::ReadLineProps(&skin, w, props);
             return controls::CreateLine(props).release();
         } },
        { "backdrop", [&owner](const juce::XmlElement* w) {
             controls::ReadPanelProps(w, owner.panel);
             return nullptr;
         } },
        { "slot", [&owner](const juce::XmlElement* w) {
             controls::ReadSlotPanelProps(w, owner.slot);
             return nullptr;
         } },
        { "lamp", [&skin](const juce::XmlElement* w) { return controls::BuildLedFromWidget(&skin, w, "lamp").release(); } },
        { "value", [&skin](const juce::XmlElement* w) {
             controls::EditFieldProps props;
             controls::ReadEditFieldProps(&skin, w, props);
             auto readout = controls::CreateReadout(props);
             controls::ReadTextEditorColours(*readout, w);
             readout->SetText("-6.0");
             return readout.release();
         } },
        { "options", [&skin](const juce::XmlElement* w) {
             controls::ControlFieldProps props;
             controls::ReadControlFieldProps(&skin, w, props);
             auto* field = new LUMControlField();
             field->SetProperties(props);
             return field;
         } },
        { "search", [&skin](const juce::XmlElement* w) { return controls::BuildTextEditorFromWidget(&skin, w, "search").release(); } },
        { "response", [bounds](const juce::XmlElement* w) {
             auto* graph = new LUMGraphDisplay();
             graph->setBounds(bounds(w));
             graph->barMode = 1;
             graph->SetCurveCount(0);
             const float values[] = { 1.0f, 1.0f, 0.5f, 0.5f };
             graph->curves[0]->SetValues(values, 4);
             graph->curves[0]->colour = juce::Colours::red;
             return graph;
         } },
        { "progress", [bounds](const juce::XmlElement* w) {
             auto* bar = new LUMProgressBar();
             bar->setBounds(bounds(w));
             bar->setColour(juce::ProgressBar::backgroundColourId, juce::Colour(0xff123456));
             bar->SetText({});
             return bar;
         } },
        { "notes", [bounds](const juce::XmlElement* w) {
             const auto r = bounds(w);
             auto* notes = new LUMMultiLineLabelComponent(r.getX(), r.getY(), r.getWidth(), r.getHeight());
             notes->setText("v1");
             return notes;
         } },
    };
}
}

TEST(GalleryRender, EveryWidgetAtItsSkinBounds)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    skin::SkinManager skin;
    const auto section = juce::parseXML(juce::String(kGallery));
    ASSERT_NE(section, nullptr);

    Owner owner;
    owner.setSize(320, 240);
    juce::OwnedArray<juce::Component> widgets;
    juce::Array<juce::Rectangle<int>> expected;
    LUMMeter* meter = nullptr;
    const auto builders = Builders(skin, owner, meter);
    for (auto* widget : section->getChildWithTagNameIterator("Widget"))
    {
        const auto found = builders.find(widget->getStringAttribute("name"));
        if (found == builders.end())
            continue;
        auto* built = found->second(widget);
        if (built == nullptr)
            continue;
        widgets.add(built);
        owner.addAndMakeVisible(built);
        auto bounds = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"));
        if (bounds.isEmpty())
            bounds = { widget->getIntAttribute("positionX"), widget->getIntAttribute("positionY"),
                       widget->getIntAttribute("width"), widget->getIntAttribute("height") };
        expected.add(bounds);
    }
    ASSERT_EQ(widgets.size(), 12);
    for (int i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->getBounds(), expected[i]) << widgets[i]->getName();
    ASSERT_NE(meter, nullptr);

    const auto image = owner.createComponentSnapshot(owner.getLocalBounds(), false);
    struct Sample
    {
        int x, y;
        juce::uint32 argb;
        const char* what;
    };
    const Sample samples[] = {
        { 120, 20, 0xffff0000u, "title background inside its bounds" },
        { 120, 60, 0xff00ff00u, "field background inside its bounds" },
        { 15, 100, 0xff0000ffu, "group line at the label's middle" },
        { 155, 80, 0xff00ffffu, "meter lit below its level" },
        { 155, 30, 0xff202020u, "meter dark above its level" },
        { 60, 122, 0xffffff00u, "rule across its bounds" },
        { 200, 30, 0xff804000u, "panel painted by its owner" },
        { 180, 70, 0xff008080u, "slot panel painted by its owner" },
        { 210, 70, 0xff00ff80u, "lamp lit while enabled" },
        { 120, 150, 0xff400040u, "readout background, text kept in its text rectangle" },
        { 220, 170, 0xff004080u, "control field panel" },
        { 300, 22, 0xff606000u, "text editor background" },
        { 250, 65, 0xffff0000u, "full graph bar" },
        { 295, 65, 0x00000000u, "above a half graph bar" },
        { 295, 95, 0xffff0000u, "half graph bar" },
        { 250, 118, 0xff123456u, "progress bar track" },
        { 120, 215, 0xffd3d3d3u, "multi-line label background" },
        { 316, 200, 0x00000000u, "nothing outside the widgets" },
    };
    for (const auto& s : samples)
        EXPECT_EQ(image.getPixelAt(s.x, s.y).getARGB(), s.argb) << s.what << " at " << s.x << "," << s.y;
}
