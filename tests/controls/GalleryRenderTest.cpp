/*
 * Builds a widget for each entry of a builder table from its gallery element, renders them all in
 * one picture and compares single pixels with expected colours. A builder either returns a new
 * component, which the test puts under one owner, or fills a panel record that the owner paints
 * itself. The elements' bounds are collected on the way, so that a last pass can look for paint
 * outside them. The panel records and the page selector must be complete before the snapshot is
 * taken.
 */
#include "GallerySection.h"
#include "controls/LUMControlField.h"
#include "controls/LUMLine.h"
#include "controls/LUMMeter.h"
#include "controls/LabelBuilder.h"
#include "controls/LedBuilder.h"
#include "controls/TextEditorBuilder.h"
#include "controls/dialog/LUMMultiLineLabelComponent.h"
#include "controls/graph/LUMGraphDisplay.h"
#include "controls/graph/LUMProgressBar.h"
#include "controls/layout/LUMPaginationComponent.h"
#include "controls/readout/EditFieldProps.h"
#include "controls/slider/LUMSliderBar.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <map>

using namespace gallerytest;

namespace
{
// Colours that the owners of the code-configured widgets choose.
const juce::Colour kGraphCurve(0xffff0000);
const juce::Colour kProgressTrack(0xff123456);
const juce::Colour kNotesBackground(0xffd3d3d3); // the multi-line label's own background

// The owner: paints its panel records itself, as windows and dialogs do.
struct Owner : juce::Component
{
    // A parent paints before its children, so both panels lie beneath the widgets placed on the
    // owner. The slot panel comes second and covers the first where they overlap.
    void paint(juce::Graphics& g) override
    {
        controls::PaintSkinPanel(g, panel);
        controls::PaintSkinSlotPanel(g, slot);
    }
    controls::PanelProps panel;
    controls::SlotPanelProps slot;
};

// The widgets that the checks drive after building.
struct Built
{
    // Borrowed pointers: the components belong to the test's widget array, and each pointer stays
    // null until its builder has run.
    LUMSliderBar* parameter = nullptr;
    LUMPaginationComponent* pages = nullptr;
};

// Builds the widget of a gallery element: a component, or null for what the owner paints.
using Builder = std::function<juce::Component*(const juce::XmlElement&)>;

// The builders hold skin, owner and built by reference, so all three must outlive the use of the
// returned map. The caller has to delete the component that a builder returns. Being a std::map,
// the table is walked in name order, not in the order written here.
std::map<juce::String, Builder> Builders(skin::SkinManager& skin, Owner& owner, Built& built)
{
    const auto label = [&skin](const juce::XmlElement& w) {
        controls::LabelProps props;
        controls::ReadLabelProps(&skin, &w, props);
        return controls::CreateLabel(props).release();
    };
    return {
        { "title", label },
        { "field", label },
        { "group", label },
        { "level",
          [](const juce::XmlElement& w) {
              controls::MeterProps props;
              controls::ReadMeterProps(&w, props);
              auto* meter = controls::CreateMeter(props).release();
              meter->ValueToLevel(0.1f, -40.0f, 0.0f); // -20 dB: half the bar
              return meter;
          } },
        { "rule",
          [&skin](const juce::XmlElement& w) {
              controls::LineProps props;
              controls::ReadLineProps(&skin, &w, props);
              return controls::CreateLine(props).release();
          } },
        { "backdrop",
          [&owner](const juce::XmlElement& w) {
              controls::ReadPanelProps(&w, owner.panel);
              return nullptr;
          } },
        { "slot",
          [&owner](const juce::XmlElement& w) {
              controls::ReadSlotPanelProps(&w, owner.slot);
              return nullptr;
          } },
        { "lamp",
          [&skin](const juce::XmlElement& w) { return controls::BuildLedFromWidget(&skin, &w, "lamp").release(); } },
        { "value",
          [&skin](const juce::XmlElement& w) {
              controls::EditFieldProps props;
              controls::ReadEditFieldProps(&skin, &w, props);
              auto readout = controls::CreateReadout(props);
              // The colours go onto the finished readout rather than into the props, so this call
              // has to follow CreateReadout.
              controls::ReadTextEditorColours(*readout, &w);
              readout->SetText("-6.0");
              return readout.release();
          } },
        { "options",
          [&skin](const juce::XmlElement& w) {
              controls::ControlFieldProps props;
              controls::ReadControlFieldProps(&skin, &w, props);
              auto* field = new LUMControlField();
              field->SetProperties(props);
              return field;
          } },
        { "search",
          [&skin](const juce::XmlElement& w) {
              return controls::BuildTextEditorFromWidget(&skin, &w, "search").release();
          } },
        { "response",
          [](const juce::XmlElement& w) {
              auto* graph = new LUMGraphDisplay();
              graph->setBounds(BoundsOf(w));
              graph->barMode = 1;
              // The argument is the highest index wanted, not a number of curves: 0 gives one
              // curve, which curves[0] below relies on.
              graph->SetCurveCount(0);
              const float values[] = { 1.0f, 1.0f, 0.5f, 0.5f };
              graph->curves[0]->SetValues(values, 4);
              graph->curves[0]->colour = kGraphCurve;
              return graph;
          } },
        { "progress",
          [](const juce::XmlElement& w) {
              auto* bar = new LUMProgressBar();
              bar->setBounds(BoundsOf(w));
              bar->setColour(juce::ProgressBar::backgroundColourId, kProgressTrack);
              // Setting a text, even an empty one, replaces the percentage that the bar would
              // otherwise draw.
              bar->SetText({});
              return bar;
          } },
        { "notes",
          [](const juce::XmlElement& w) {
              const auto r = BoundsOf(w);
              auto* notes = new LUMMultiLineLabelComponent(r.getX(), r.getY(), r.getWidth(), r.getHeight());
              notes->setText("v1");
              return notes;
          } },
        { "parameter",
          [&skin, &built](const juce::XmlElement& w) {
              controls::SliderProps props;
              controls::ReadSliderProps(&skin, &w, props);
              auto bar = controls::CreateSlider(props);
              bar->modifierAssignable = 1;
              bar->modifierEnabled = 1;
              // A value of one half ends the track at the middle of the slider, between the sample
              // points at 0.2 and 0.8.
              bar->UpdateFromDevice(0.5f, "");
              built.parameter = bar.get();
              return bar.release();
          } },
        { "pages",
          [&skin, &built](const juce::XmlElement& w) {
              auto pager = controls::BuildPaginationFromWidget(&skin, &w);
              built.pages = pager.get();
              return pager.release();
          } },
    };
}
}

TEST(GalleryRender, EveryWidgetAtItsSkinBounds)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";

    GallerySection gallery;
    ASSERT_NE(gallery.section, nullptr);
    auto& skin = gallery.skin;

    // The declaration order matters: locals are destroyed in reverse, so the widgets go before the
    // owner they are children of, and the owner before the skin.
    Owner owner;
    // The area starts at 0,0, so gallery coordinates, owner coordinates and pixels of the snapshot
    // are the same.
    owner.setBounds(gallery.Area());
    juce::OwnedArray<juce::Component> widgets;
    juce::Array<juce::Rectangle<int>> placed;
    Built built;
    const auto builders = Builders(skin, owner, built);
    for (const auto& [name, build] : builders)
    {
        const auto& widget = gallery.Widget(name);
        const auto bounds = BoundsOf(widget);
        // Recorded before the null check, so that the two panels count as allowed areas too,
        // although they yield no component.
        placed.add(bounds);
        auto* component = build(widget);
        if (component == nullptr)
            continue;
        widgets.add(component);
        owner.addAndMakeVisible(component);
        EXPECT_EQ(component->getBounds(), bounds) << name;
    }
    // Sixteen entries less "backdrop" and "slot" leave fourteen; another builder that returns null
    // has to change the 2.
    ASSERT_EQ(widgets.size(), (int) builders.size() - 2) << "every widget but the two panels is a component";
    ASSERT_NE(built.parameter, nullptr);
    ASSERT_NE(built.pages, nullptr);
    ASSERT_NE(built.pages->firstButton, nullptr);

    // The selector sizes itself to its buttons and keeps its right edge.
    const auto& pages = gallery.Widget("pages");
    // Page 3 of 12 is at neither end, and the first-page button is expected in its normal fill.
    built.pages->currentPage = 3;
    built.pages->pageCount = 12;
    built.pages->UpdateEnabledStates();
    built.pages->LayoutButtons();
    built.pages->Update();
    EXPECT_EQ(built.pages->getRight(), BoundsOf(pages).getRight());
    EXPECT_EQ(built.pages->getY(), BoundsOf(pages).getY());
    // The last check uses the bounds from the skin, so a selector that grew beyond them would
    // count as stray paint.
    EXPECT_TRUE(BoundsOf(pages).contains(built.pages->getBounds()));
    // Worked out after LayoutButtons, since the layout can move both selector and button;
    // getLocalArea turns the button's own rectangle into owner coordinates.
    const auto firstPage =
        owner.getLocalArea(built.pages->firstButton.get(), built.pages->firstButton->getLocalBounds());

    const auto w = [&gallery](const char* name) -> const juce::XmlElement& { return gallery.Widget(name); };
    const auto b = [&w](const char* name) { return BoundsOf(w(name)); };
    const auto& parameter = w("parameter");
    // Child bounds are relative to the slider bar's element, so its position is added: a child at
    // 10,5 in an element at 100,200 lies at 110,205.
    const auto inParameter = [&](const char* child) {
        return BoundsOf(ChildWidget(parameter, child)) + BoundsOf(parameter).getPosition();
    };
    // The owner isn't opaque, so what nobody paints stays fully transparent in the snapshot. The
    // 0u sample and the last check rely on that.
    const auto image = owner.createComponentSnapshot(owner.getLocalBounds(), false);
    // The fractions follow the values set by the builders. The meter is lit up to half, so 0.7
    // from the top is lit and 0.2 is dark. The graph's four bars take about a quarter of the width
    // each: 0.14 falls in the first, full bar and 0.79 in the last, half-high one, where 0.125
    // from the top is empty and 0.875 is filled.
    ExpectSamples(
        image,
        {
            { PointIn(b("title"), 0.9f, 0.5f), ColourOf(w("title"), "normalBgColor"),
              "title background inside its bounds" },
            { PointIn(b("field"), 0.9f, 0.5f), ColourOf(w("field"), "normalBgColor"),
              "field background inside its bounds" },
            { PointIn(b("group"), 0.04f, 0.5f), ColourOf(w("group"), "groupLinesColor"),
              "group line at the label's middle" },
            { PointIn(b("level"), 0.5f, 0.7f), ColourOf(w("level"), "fillColorOn"), "meter lit below its level" },
            { PointIn(b("level"), 0.5f, 0.2f), ColourOf(w("level"), "fillColorOff"), "meter dark above its level" },
            { PointIn(b("rule"), 0.5f, 0.5f), ColourOf(w("rule"), "color"), "rule across its bounds" },
            { PointIn(b("backdrop"), 0.5f, 0.5f), ColourOf(w("backdrop"), "fillColor"), "panel painted by its owner" },
            { PointIn(b("slot"), 0.5f, 0.5f), ColourOf(w("slot"), "fillColor"), "slot panel painted by its owner" },
            { PointIn(b("lamp"), 0.5f, 0.5f), ColourOf(w("lamp"), "fillColorOn"), "lamp lit while enabled" },
            { PointIn(b("value"), 0.9f, 0.5f), ColourOf(w("value"), "backgroundColor"),
              "readout background, text kept in its text rectangle" },
            { PointIn(b("options"), 0.875f, 0.8f), ColourOf(ChildWidget(w("options"), "field_control"), "fillColor"),
              "control field panel" },
            { PointIn(b("search"), 0.85f, 0.5f), ColourOf(w("search"), "colorBackground"), "text editor background" },
            { PointIn(b("response"), 0.14f, 0.125f), kGraphCurve.getARGB(), "full graph bar" },
            { PointIn(b("response"), 0.79f, 0.125f), 0u, "above a half graph bar" },
            { PointIn(b("response"), 0.79f, 0.875f), kGraphCurve.getARGB(), "half graph bar" },
            { PointIn(b("progress"), 0.14f, 0.5f), kProgressTrack.getARGB(), "progress bar track" },
            { PointIn(b("notes"), 0.9f, 0.875f), kNotesBackground.getARGB(), "multi-line label background" },
            { inParameter("modifier").getCentre(), ColourOf(ChildWidget(parameter, "modifier"), "onColor"),
              "slider bar's modifier dot, on" },
            { PointIn(inParameter("slider"), 0.2f, 0.5f), ColourOf(ChildWidget(parameter, "slider"), "trackColour"),
              "slider bar's track up to the value" },
            { PointIn(inParameter("slider"), 0.8f, 0.5f),
              ColourOf(ChildWidget(parameter, "slider"), "backgroundColour"),
              "slider bar's background beyond the value" },
            { firstPage.getTopLeft() + juce::Point<int>(1, 1),
              ColourOf(ChildWidget(pages, "btnFirst"), "fillNormalColor1"), "page selector's first-page button" },
        });
    ExpectNothingOutside(image, placed);
}
