/*
 * Reads a component's state as strings for the driver. ReadProperty() picks a helper or a direct
 * call by property name, and its result tells whether the property applies to that component. The
 * helpers learn what a component is by casting it, type after type, and the first match decides.
 * PixelsOf() works differently: it draws the component and searches the picture for a range of
 * colours.
 */
#include "support/driver/ComponentState.h"
#include "blockeditor/ampinfo/AmpInfoPopup.h"
#include "controls/LUMMeter.h"
#include "controls/ParamBinding.h"
#include "controls/buttons/RectTextButton.h"
#include "controls/knobs/LUMRotaryKnob.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "controls/list/SLCStatusLine.h"
#include "controls/list/ScrollableListCell.h"
#include "controls/slider/LUMSliderBar.h"
#include "footctrl/editor/FootswitchCtrl.h"
#include "footctrl/perpreset/PPFootSwitchCtrl.h"
#include "grid/BlockInformationText.h"
#include "grid/KvBlockComponent.h"
#include "paramctrl/nam/NamMetadataInfo.h"
#include "paramctrl/nam/NamMetadataText.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "t3b/AssetPageModels.h"
#include "t3b/RemoteArt.h"
#include "t3kview/ToneList.h"
#include <optional>

namespace driver
{
namespace
{
juce::String Flag(bool on)
{
    // The form of every yes or no property.
    return on ? "1" : "0";
}

// The metadata panel's rows, "label value" each, column by column; empty while it describes nothing.
juce::String RowsOf(const paramctrl::NamMetadataInfo& panel)
{
    juce::StringArray rows;
    const auto add = [&rows](const juce::StringArray& labels, const juce::StringArray& values) {
        // Stops at the shorter list, so a label without a value, or a value without a label, gives
        // no row.
        for (int k = 0; k < juce::jmin(labels.size(), values.size()); ++k)
            rows.add(labels[k] + " " + values[k]);
    };
    add(panel.column1Labels, panel.column1Values);
    add(panel.column2Labels, panel.column2Values);
    return rows.joinIntoString("; ");
}

// The metadata view's lines, "label value" each; its one line in note-only form.
juce::String RowsOf(const paramctrl::NamMetadataText& view)
{
    const auto labels = juce::StringArray::fromLines(view.GetLabels().getText());
    const auto values = juce::StringArray::fromLines(view.GetValues().getText());
    // Hidden labels mark the note-only form. The values are then the whole text, and pairing them
    // with the label lines could drop some.
    if (!view.GetLabels().isVisible())
        return values.joinIntoString("; ");
    juce::StringArray rows;
    // Pairs the two texts line by line; trim() removes the space left over when one side of a pair
    // is empty.
    for (int k = 0; k < juce::jmin(labels.size(), values.size()); ++k)
        rows.add((labels[k] + " " + values[k]).trim());
    return rows.joinIntoString("; ");
}

// The first curve's values, space-separated; empty while it has none.
juce::String CurveOf(const LUMGraphDisplay& display)
{
    juce::StringArray values;
    // Usable() bounds the loop, and each value gets three decimals: 0.5 and 1 read as "0.500
    // 1.000".
    if (!display.curves.isEmpty())
        for (int i = 0; i < display.curves[0]->Usable(); ++i)
            values.add(juce::String(display.curves[0]->values[i], 3));
    return values.joinIntoString(" ");
}

// The text a user would see on the component. The order of the tests matters: a component that is
// several of these types answers as the earliest, so a special type belongs above the general one
// it builds on. The accessibility handler and the component's name are the last resort.
juce::String TextOf(juce::Component& component)
{
    if (auto* footSwitch = dynamic_cast<footctrl::FootswitchCtrl*>(&component))
        return footSwitch->GetTapText();
    if (auto* perPreset = dynamic_cast<footctrl::PPFootSwitchCtrl*>(&component))
        return perPreset->GetTapCaption();
    if (auto* label = dynamic_cast<juce::Label*>(&component))
        return label->getText();
    if (auto* editor = dynamic_cast<juce::TextEditor*>(&component))
        return editor->getText();
    if (auto* combo = dynamic_cast<juce::ComboBox*>(&component))
        return combo->getText();
    if (auto* cell = dynamic_cast<ScrollableListCell*>(&component))
        return cell->item.name;
    // A message takes the place of the three parts. trim() cleans just the ends: number "12", no
    // name and description "x" give "12  x" with two spaces.
    if (auto* status = dynamic_cast<SLCStatusLine*>(&component))
        return status->message.isNotEmpty()
                   ? status->message
                   : juce::StringArray { status->numberText, status->nameText, status->descriptionText }
                         .joinIntoString(" ")
                         .trim();
    if (auto* panel = dynamic_cast<paramctrl::NamMetadataInfo*>(&component))
        return RowsOf(*panel);
    if (auto* view = dynamic_cast<paramctrl::NamMetadataText*>(&component))
        return RowsOf(*view);
    // A block that paints no information does not stop here; it goes on to the tests below.
    if (auto* block = dynamic_cast<grid::KvBlockComponent*>(&component);
        block != nullptr && block->IsInformationPainted())
    {
        // Built from the block's state by the same type of lines, upper then lower, and trimmed in
        // case one is empty.
        const auto lines = grid::BlockInformationText(block->state);
        return (lines.upper + " " + lines.lower).trim();
    }
    if (auto* chip = dynamic_cast<t3b::AssetPage::TagChip*>(&component))
        return chip->Shown();
    if (auto* description = dynamic_cast<t3b::AssetPage::DescriptionBox*>(&component))
        return description->ShownLines().joinIntoString("; ");
    if (auto* list = dynamic_cast<t3kview::ToneList*>(&component))
        return list->FooterText();
    if (auto* param = dynamic_cast<LUMEffectParam*>(&component))
    {
        // Tries the value field and then the choice. With both empty the parameter control falls
        // through, so it may still answer as a button, a slider or by its name.
        juce::String text;
        param->GetValueFieldText(text);
        if (text.isEmpty())
            param->GetChoiceText(text);
        if (text.isNotEmpty())
            return text;
    }
    if (auto* button = dynamic_cast<RectTextButton*>(&component))
        return button->ShownText();
    if (auto* button = dynamic_cast<juce::Button*>(&component))
        return button->getButtonText();
    // The value as the slider formats it, with its decimals and suffix; ValueOf() gives the bare
    // number.
    if (auto* slider = dynamic_cast<juce::Slider*>(&component))
        return slider->getTextFromValue(slider->getValue());
    if (auto* window = dynamic_cast<juce::TopLevelWindow*>(&component))
        return window->getName();
    if (auto* handler = component.getAccessibilityHandler())
    {
        // A value says more than a title, so the title is used only for a handler without a value
        // interface.
        if (auto* valueInterface = handler->getValueInterface())
            return valueInterface->getCurrentValueAsString();
        return handler->getTitle();
    }
    return component.getName();
}

// The state behind the text: a raw number, a selected ID or a flag. A combo box showing its second
// entry gives that entry's ID here and its words in TextOf(). A component with no value of its own
// falls back to TextOf(), so this gives an answer for every component.
juce::String ValueOf(juce::Component& component)
{
    if (auto* param = dynamic_cast<LUMEffectParam*>(&component))
        return juce::String(param->GetRawValue());
    if (auto* slider = dynamic_cast<juce::Slider*>(&component))
        return juce::String(slider->getValue());
    if (auto* meter = dynamic_cast<LUMMeter*>(&component))
        return juce::String(meter->GetLevel());
    // 0 when no entry is selected.
    if (auto* combo = dynamic_cast<juce::ComboBox*>(&component))
        return juce::String(combo->getSelectedId());
    if (auto* button = dynamic_cast<juce::Button*>(&component))
        return Flag(button->getToggleState());
    if (auto* handler = component.getAccessibilityHandler())
        if (auto* valueInterface = handler->getValueInterface())
            return valueInterface->getCurrentValueAsString();
    return TextOf(component);
}

// The colour the component draws its text in, as AARRGGBB; false for a component that draws none.
bool TextColourOf(juce::Component& component, juce::String& value)
{
    // Stays empty when no type matches, which a plain colour could not tell from a transparent
    // one.
    std::optional<juce::Colour> colour;
    // A knob draws its text through its caption label, so the colour comes from there. A knob
    // without that label goes on to the other tests.
    if (auto* knob = dynamic_cast<LUMRotaryKnob*>(&component); knob != nullptr && knob->captionLabel != nullptr)
        colour = knob->captionLabel->findColour(juce::Label::textColourId);
    else if (dynamic_cast<juce::Label*>(&component) != nullptr)
        colour = component.findColour(juce::Label::textColourId);
    else if (dynamic_cast<juce::TextEditor*>(&component) != nullptr)
        colour = component.findColour(juce::TextEditor::textColourId);
    else if (dynamic_cast<juce::ToggleButton*>(&component) != nullptr)
        colour = component.findColour(juce::ToggleButton::textColourId);
    else if (auto* button = dynamic_cast<juce::TextButton*>(&component))
        colour = component.findColour(button->getToggleState() ? juce::TextButton::textColourOnId
                                                               : juce::TextButton::textColourOffId);
    if (!colour)
        return false;
    // Eight hex digits with alpha first: opaque red reads "FFFF0000".
    value = colour->toDisplayString(true);
    return true;
}

// The colour the component fills its surface with, as AARRGGBB: a window's background, a button's fill, a list
// cell's own background (empty while the cell has none); false for another component.
bool FillOf(juce::Component& component, juce::String& value)
{
    // The colour for the state at this moment: a text button that is toggled on gives its "on"
    // colour, and a pill button under the mouse or held down gives its highlighted fill.
    std::optional<juce::Colour> colour;
    if (auto* cell = dynamic_cast<ScrollableListCell*>(&component))
    {
        // A cell without a background is still a valid answer, so it gives an empty string and
        // true rather than false.
        value = cell->item.hasBackground ? cell->item.backgroundColour.toDisplayString(true) : juce::String();
        return true;
    }
    if (dynamic_cast<juce::AlertWindow*>(&component) != nullptr)
        colour = component.findColour(juce::AlertWindow::backgroundColourId);
    else if (auto* slider = dynamic_cast<LUMSliderComponent*>(&component))
        colour = slider->fillColour;
    else if (auto* button = dynamic_cast<juce::TextButton*>(&component))
        colour = component.findColour(button->getToggleState() ? juce::TextButton::buttonOnColourId
                                                               : juce::TextButton::buttonColourId);
    else if (auto* pill = dynamic_cast<t3b::PillButton*>(&component))
        colour = pill->FillFor(pill->isOver() || pill->isDown());
    if (!colour)
        return false;
    value = colour->toDisplayString(true);
    return true;
}

// Whether the component is a bar pinned to the top of its scroll area while what it heads scrolls under it: the
// TONE3000 list's column header, the tone page's models toolbar. False for another component.
bool PinnedOf(juce::Component& component, juce::String& value)
{
    // The toolbar keeps its own flag, whereas the list header below is known only through the list
    // that holds it.
    if (auto* toolbar = dynamic_cast<t3b::AssetPage::ModelsPanel::Toolbar*>(&component))
    {
        value = Flag(toolbar->stuck);
        return true;
    }
    // A null parent casts to null, so a component without a parent is refused here as well.
    auto* list = dynamic_cast<t3kview::ToneList*>(component.getParentComponent());
    // Compares addresses: other children of the list have the same parent but are not its header.
    if (list == nullptr || &list->GetHeader() != &component)
        return false;
    value = Flag(list->HeaderStuck());
    return true;
}

// The colour a foot switch lights its LED ring in, as AARRGGBB (transparent while it draws none); false for
// another component.
bool RingOf(juce::Component& component, juce::String& value)
{
    // The two foot switch types are tested one by one, each through its own GetRingColour().
    std::optional<juce::Colour> colour;
    if (auto* footSwitch = dynamic_cast<footctrl::FootswitchCtrl*>(&component))
        colour = footSwitch->GetRingColour();
    else if (auto* perPreset = dynamic_cast<footctrl::PPFootSwitchCtrl*>(&component))
        colour = perPreset->GetRingColour();
    if (!colour)
        return false;
    value = colour->toDisplayString(true);
    return true;
}

// The title bars the component's window shows, space-separated: "system" when the window asks the window manager
// for one, "drawn" when it is a document window that draws its own.
juce::String TitleBarsOf(juce::Component& component)
{
    // Gives the component itself when it has no parent, so top is not null. Its peer is null while
    // it is not on the desktop.
    auto* top = component.getTopLevelComponent();
    auto* peer = top->getPeer();
    juce::StringArray bars;
    // The two tests are independent, so a window with both bars reads "system drawn" and one with
    // neither gives an empty string.
    if (peer != nullptr && (peer->getStyleFlags() & juce::ComponentPeer::windowHasTitleBar) != 0)
        bars.add("system");
    auto* window = dynamic_cast<juce::DocumentWindow*>(top);
    // A height of 0 means the window draws no bar even though it does not use the native one.
    if (window != nullptr && !window->isUsingNativeTitleBar() && window->getTitleBarHeight() > 0)
        bars.add("drawn");
    return bars.joinIntoString(" ");
}

// Whether the component's window is the active one and holds the display's keyboard focus: keys typed on the
// display reach it, and a popup menu it opens stays open.
bool ActiveOf(juce::Component& component)
{
    auto* top = component.getTopLevelComponent();
    auto* window = dynamic_cast<juce::TopLevelWindow*>(top);
    auto* peer = top->getPeer();
    // Both are needed: isActiveWindow() is JUCE's own record of the active window, while
    // isFocused() asks the window system.
    return window != nullptr && window->isActiveWindow() && peer != nullptr && peer->isFocused();
}

juce::String SelectedRowsOf(juce::Component& component)
{
    // Row numbers start at 0 and are joined by commas, as in "0,2,5". No selection and a component
    // that is no list both give an empty string.
    juce::StringArray rows;
    if (auto* grid = dynamic_cast<LumScrollableListCtrl*>(&component))
    {
        for (const int index : grid->GetSelectedIndices())
            rows.add(juce::String(index));
        return rows.joinIntoString(",");
    }
    auto* list = dynamic_cast<juce::ListBox*>(&component); // a table too
    if (list == nullptr)
        return {};
    // A set of ranges; indexing it gives the selected rows one by one in ascending order.
    const auto selected = list->getSelectedRows();
    for (int i = 0; i < selected.size(); ++i)
        rows.add(juce::String(selected[i]));
    return rows.joinIntoString(",");
}
}

// True with an empty value means the property applies but has nothing to show; false means an
// unknown name or a component of the wrong type. On false, value keeps what the caller had in it.
bool ReadProperty(juce::Component& component, const juce::String& property, juce::String& value)
{
    // "exists" is a plain "1" because the caller already holds the component. "visible" is the
    // component's own flag, while "showing" also needs its parents visible. "focused" and
    // "pressed" count children too: a panel is focused while a text field inside it has the focus.
    if (property == "exists")
        value = "1";
    else if (property == "visible")
        value = Flag(component.isVisible());
    else if (property == "showing")
        value = Flag(component.isShowing());
    else if (property == "enabled")
        value = Flag(component.isEnabled());
    else if (property == "focused")
        value = Flag(component.hasKeyboardFocus(true));
    else if (property == "pressed")
        value = Flag(component.isMouseButtonDown(true));
    else if (property == "closesonpress")
    {
        auto* popup = dynamic_cast<blockeditor::ampinfo::AmpInfoPopup*>(&component);
        if (popup == nullptr)
            return false;
        value = Flag(popup->ClosesOnOutsidePress());
    }
    else if (property == "bounds")
    {
        // Screen coordinates, so the driver can aim the mouse with them: "100 50 300 20" is 300
        // wide and 20 high, with its top left corner at 100, 50.
        const auto bounds = component.getScreenBounds();
        value = juce::String(bounds.getX()) + " " + juce::String(bounds.getY()) + " " + juce::String(bounds.getWidth())
                + " " + juce::String(bounds.getHeight());
    }
    else if (property == "text")
        value = TextOf(component);
    else if (property == "value")
        value = ValueOf(component);
    else if (property == "modifier" || property == "assignable")
    {
        auto* param = dynamic_cast<LUMEffectParam*>(&component);
        if (param == nullptr)
            return false;
        // Both names need the same control and differ only in the field read; any value but 0
        // counts as on.
        value = Flag((property == "modifier" ? param->modifierEnabled : param->modifierAssignable) != 0);
    }
    else if (property == "curve")
    {
        auto* graph = dynamic_cast<paramctrl::KvGraphCtrl*>(&component);
        auto* display = graph != nullptr ? graph->GetDisplay() : nullptr;
        // A graph without a display gives false; a display without curves gives true and an empty
        // value.
        if (display == nullptr)
            return false;
        value = CurveOf(*display);
    }
    else if (property == "direction")
    {
        auto* bar = dynamic_cast<LUMSliderBar*>(&component);
        if (bar == nullptr)
            return false;
        // Indexed by the number behind GetDirection(), so the names must stay in the order of that
        // enum, and a new direction needs a name here.
        static const char* const directions[] = { "forward", "reverse", "bipolar" };
        value = directions[static_cast<int>(bar->GetDirection())];
    }
    else if (property == "dragging")
    {
        // Asked of the container that runs the drag, not of the component being dragged.
        auto* container = dynamic_cast<juce::DragAndDropContainer*>(&component);
        if (container == nullptr)
            return false;
        value = Flag(container->isDragAndDropActive());
    }
    else if (property == "toggle")
    {
        // Strict where "value" is not: anything but a button gives false instead of falling back
        // to other text.
        auto* button = dynamic_cast<juce::Button*>(&component);
        if (button == nullptr)
            return false;
        value = Flag(button->getToggleState());
    }
    else if (property == "textcolour")
        return TextColourOf(component, value);
    else if (property == "fill")
        return FillOf(component, value);
    else if (property == "pinned")
        return PinnedOf(component, value);
    else if (property == "ring")
        return RingOf(component, value);
    else if (property == "picture")
    {
        auto* art = dynamic_cast<t3b::RemoteArt*>(&component);
        if (art == nullptr)
            return false;
        // "0" while the component holds no valid image, so a test can poll this until a picture
        // has arrived.
        value = Flag(art->GetImage().isValid());
    }
    else if (property == "note")
    {
        auto* footSwitch = dynamic_cast<footctrl::FootswitchCtrl*>(&component);
        if (footSwitch == nullptr)
            return false;
        value = footSwitch->GetOverrideText();
    }
    else if (property == "numbercolour")
    {
        auto* cell = dynamic_cast<ScrollableListCell*>(&component);
        if (cell == nullptr)
            return false;
        // Empty when the cell sets no number colour of its own, as with the fill.
        value = cell->item.hasNumberColour ? cell->item.numberColour.toDisplayString(true) : juce::String();
    }
    else if (property == "selected")
        value = SelectedRowsOf(component);
    else if (property == "rows")
    {
        auto* list = dynamic_cast<juce::ListBox*>(&component);
        if (list == nullptr || list->getModel() == nullptr)
            return false;
        // Counts the model's rows, including those scrolled out of view. Without a model there is
        // nothing to count, hence the false above.
        value = juce::String(list->getModel()->getNumRows());
    }
    else if (property == "title")
        value = component.getTopLevelComponent()->getName();
    else if (property == "titlebars")
        value = TitleBarsOf(component);
    else if (property == "active")
        value = Flag(ActiveOf(component));
    else if (property == "tooltip")
    {
        auto* client = dynamic_cast<juce::TooltipClient*>(&component);
        // A component that cannot have a tooltip reads the same as one whose tooltip is empty.
        value = client != nullptr ? client->getTooltip() : juce::String();
    }
    else
        return false;
    return true;
}

// Gives "count x y width height": how many pixels match and the smallest box around them, in the
// component's own coordinates. Matches at 3, 4 and 6, 4 give "2 3 4 4 1". No match gives five
// zeros, as an empty area does.
juce::String PixelsOf(juce::Component& component, juce::Colour low, juce::Colour high, juce::Rectangle<int> area)
{
    // Clipped first, so that each pixel read below lies inside the picture.
    area = area.getIntersection(component.getLocalBounds());
    if (area.isEmpty())
        return "0 0 0 0 0";
    // The whole component is drawn: a picture of a small part alone can leave out what covers it.
    const auto picture = component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    // The picture was drawn at scale 1, so a pixel's position in it equals its position in the
    // component.
    const juce::Image::BitmapData pixels(picture, juce::Image::BitmapData::readOnly);
    // Both ends count, so equal low and high colours match exactly that colour. Each channel is
    // tested by itself, so low must not be above high in any of them; alpha is not compared.
    const auto within = [](juce::uint8 value, juce::uint8 from, juce::uint8 to) {
        return value >= from && value <= to;
    };
    int count = 0;
    juce::Rectangle<int> found;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto colour = pixels.getPixelColour(x, y);
            if (!within(colour.getRed(), low.getRed(), high.getRed())
                || !within(colour.getGreen(), low.getGreen(), high.getGreen())
                || !within(colour.getBlue(), low.getBlue(), high.getBlue()))
                continue;
            const juce::Rectangle<int> pixel(x, y, 1, 1);
            // The count is still 0 at the first match, which starts the box; each later match
            // widens it just enough to take in its pixel.
            found = count++ == 0 ? pixel : found.getUnion(pixel);
        }
    return juce::String(count) + " " + juce::String(found.getX()) + " " + juce::String(found.getY()) + " "
           + juce::String(found.getWidth()) + " " + juce::String(found.getHeight());
}
}
