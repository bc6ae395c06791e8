/*
 * Reads the controls, graphs and captions on screen and turns what does not fit into a list of
 * faults, most with the box they concern. PageFindings gathers a block page's faults through
 * helpers that append to one vector, then adds those of PartFindings, which works on one part of a
 * picture and moves its boxes into the picture's coordinates. The other functions write and read
 * back the way to a page, describe curve shapes, list the block's gains and tell why the editor is
 * not yet at rest. Nothing is kept between calls, so each result holds only for the screen and
 * device state at that moment.
 */
#include "PictureFindings.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "support/ControlChecks.h"
#include "support/CurveChecks.h"
#include "support/MarkChecks.h"
#include "emulator/ParamValues.h"

#include <limits>

namespace gallery
{
namespace
{
void Append(std::vector<testsupport::ScreenFault>& to, const std::vector<testsupport::ScreenFault>& found)
{
    to.insert(to.end(), found.begin(), found.end());
}

// Whether the control shows a value a player sets or reads (a knob, a switch, a drop-down, a readout), not a graph,
// a meter or a caption.
bool ShowsAValue(ParamWidgetKind kind)
{
    // A kind missing from this list counts as showing no value, so a new widget kind escapes the
    // placeholder, kind and bounds checks until it is added here.
    for (const auto valueKind :
         { ParamWidgetKind::Knob, ParamWidgetKind::Slider, ParamWidgetKind::Toggle, ParamWidgetKind::PaintedButton,
           ParamWidgetKind::DropDown, ParamWidgetKind::Readout, ParamWidgetKind::CabNumber })
        if (kind == valueKind)
            return true;
    return false;
}

// The page's shown controls bound to a parameter; those that show a value, or all but its captions, graphs and
// meters.
std::vector<LUMEffectParam*> BoundControls(const blockeditor::EffectEditorContent& editor, bool valuesOnly)
{
    std::vector<LUMEffectParam*> controls;
    for (auto* control : editor.GetParamControls())
    {
        // The parameter interface is not itself a component, hence the cross-cast. Controls that
        // fail it are dropped here, which lets callers cast the returned controls to a component
        // reference without a bad_cast.
        auto* component = dynamic_cast<juce::Component*>(control);
        const auto kind = control->WidgetKind();
        if (component == nullptr || !component->isShowing() || control->paramId == effects::kNoParameter)
            continue;
        // The two modes differ in how they treat an unlisted kind: valuesOnly leaves it out, the
        // other mode keeps it.
        if (valuesOnly
                ? ShowsAValue(kind)
                : kind != ParamWidgetKind::Label && kind != ParamWidgetKind::Graph && kind != ParamWidgetKind::Meter)
            controls.push_back(control);
    }
    return controls;
}

// The value as the control shows it: its readout's text, else its choice's, else its value text.
juce::String ShownValueOf(LUMEffectParam& control)
{
    // The first readout found decides, even when its text is empty; the choice and the value text
    // are tried only for a control without a readout.
    if (auto* component = dynamic_cast<juce::Component*>(&control))
        for (auto* part : testsupport::SeenComponents(*component))
            if (auto* readout = dynamic_cast<KestrelReadout*>(part))
                return readout->GetText().trim();
    juce::String text;
    control.GetChoiceText(text);
    return text.trim().isNotEmpty() ? text.trim() : control.valueText.trim();
}

// The display name wins over the parameter name. The result is trimmed, since it serves as a map
// key and is compared with trimmed captions.
juce::String LabelOf(const LUMEffectParam& control)
{
    return (control.displayName.isNotEmpty() ? control.displayName : control.paramName).trim();
}

// Controls whose kind or shown value does not fit their parameter's definition, shown values that are placeholders,
// and a low bound that meets its high bound.
void AddControlKindFindings(blockeditor::EffectEditorContent& editor, std::vector<testsupport::ScreenFault>& faults)
{
    const auto& catalogue = emulator::EffectCatalogue::BuiltIn();
    // Both maps are keyed by label, so of two controls with the same label the later one replaces
    // the value and box of the earlier.
    std::map<juce::String, juce::String> shownByLabel;
    std::map<juce::String, juce::Rectangle<int>> boxByLabel;
    for (auto* control : BoundControls(editor, true))
    {
        auto& component = dynamic_cast<juce::Component&>(*control);
        const auto shown = ShownValueOf(*control);
        // Recorded before the catalogue lookup below, so that a control whose parameter the
        // catalogue does not know still takes part in the bounds check.
        shownByLabel[LabelOf(*control)] = shown;
        boxByLabel[LabelOf(*control)] = testsupport::AreaIn(editor, component);
        const auto subject = "\"" + LabelOf(*control) + "\" " + shown;
        if (testsupport::IsPlaceholderWord(shown))
            faults.push_back({ "placeholder value", subject + " stands for a missing value", subject,
                               testsupport::AreaIn(editor, component) });
        const auto* param = catalogue.FindParam(control->effectId, control->paramId);
        if (param == nullptr)
            continue;
        // The fault's text carries the shown value and the parameter's name, while its subject
        // keeps only the label and the reason, so the subject does not change with the shown value
        // unless the reason does.
        if (const auto why = testsupport::KindMismatch(control->WidgetKind(), LabelOf(*control), shown, *param);
            why.isNotEmpty())
            faults.push_back({ "control kind", subject + ": " + why + " (parameter " + param->name + ")",
                               "\"" + LabelOf(*control) + "\" " + why, testsupport::AreaIn(editor, component) });
    }
    // This needs the whole page, so it runs after the loop. A name such as "Cut" stands for the
    // pair "Low Cut" and "High Cut", and the fault's box spans both controls.
    for (const auto& [name, why] : testsupport::CrossedBounds(shownByLabel))
        faults.push_back({ "crossed bounds", why, "\"Low " + name + "\" and \"High " + name + "\"",
                           boxByLabel["Low " + name].getUnion(boxByLabel["High " + name]) });
}

// The page's value controls' labels, and the block's tabs, that a player cannot read or tell apart.
// The names of the controls the layout gives the variant's pages.
juce::StringArray ControlNamesOf(const effects::EffectVariant& variant)
{
    juce::StringArray names;
    for (const auto* control : effects::EveryControlOf(variant))
        names.add(control->name);
    return names;
}

// Whether the control shows its label, as a caption or as its button's text: a drop-down without a caption or a
// table's readout shows a value only, and its name is not one a player reads.
bool ShowsItsLabel(LUMEffectParam& control)
{
    // The caller has already set aside controls with an empty label; here an empty label would
    // match any caption without text.
    const auto label = LabelOf(control);
    for (auto* part : testsupport::SeenComponents(dynamic_cast<juce::Component&>(control)))
        if (auto* caption = dynamic_cast<juce::Label*>(part); caption != nullptr && caption->getText().trim() == label)
            return true;
        else if (auto* button = dynamic_cast<juce::Button*>(part);
                 button != nullptr && button->getButtonText().trim() == label)
            return true;
    return false;
}

// The heading of the row a control stands in: the nearest caption of the page (a section label, a row's number)
// left of the control and level with it; empty when its row has none.
juce::String RowHeadOf(const blockeditor::EffectEditorContent& editor, juce::Rectangle<int> box)
{
    juce::String head;
    // Starts at the lowest int so that the first caption that qualifies is taken, even one whose
    // right edge lies at a negative position.
    int nearest = std::numeric_limits<int>::min();
    for (auto* control : editor.GetParamControls())
    {
        auto* component = dynamic_cast<juce::Component*>(control);
        if (component == nullptr || !component->isShowing() || control->WidgetKind() != ParamWidgetKind::Label)
            continue;
        const auto area = testsupport::AreaIn(editor, *component);
        // Level means that the vertical spans overlap, not that the tops agree: for a control from
        // y 100 to 120, a caption from 110 to 130 counts and one from 120 to 140 does not. Of two
        // captions with the same right edge the first is kept.
        if (area.getRight() <= box.getX() && area.getY() < box.getBottom() && box.getY() < area.getBottom()
            && area.getRight() > nearest && LabelOf(*control).isNotEmpty())
        {
            nearest = area.getRight();
            head = LabelOf(*control);
        }
    }
    return head;
}

// Collects the labels a player sees on the page, then the shown tabs, and has each list checked as
// a whole, because whether a name can be told apart depends on the others beside it.
void AddNameFindings(blockeditor::EffectEditorContent& editor, const effects::EffectVariant& variant,
                     std::vector<testsupport::ScreenFault>& faults)
{
    const auto& catalogue = emulator::EffectCatalogue::BuiltIn();
    // labels, rowHeads and boxes run in parallel: entry n of each belongs to the same control, so
    // they must be added to together or not at all.
    juce::StringArray labels;
    juce::StringArray rowHeads;
    std::vector<juce::Rectangle<int>> boxes;
    for (auto* control : BoundControls(editor, false))
    {
        const auto* param = catalogue.FindParam(control->effectId, control->paramId);
        const auto box = testsupport::AreaIn(editor, dynamic_cast<juce::Component&>(*control));
        // Tested before ShowsItsLabel, which compares texts and cannot judge an empty label. The
        // control is reported by its parameter's name, or by its number when the catalogue lacks
        // it.
        if (LabelOf(*control).isEmpty())
        {
            faults.push_back({ "unlabelled control", "a control of parameter " + juce::String(control->paramId),
                               "parameter " + (param != nullptr ? param->name : juce::String(control->paramId)), box });
            continue;
        }
        if (!ShowsItsLabel(*control))
            continue;
        labels.add(LabelOf(*control));
        rowHeads.add(RowHeadOf(editor, box));
        boxes.push_back(box);
    }
    // The row heads go along as context for labels that occur in several rows. The box is looked
    // up by name, so the check must return names exactly as they stand in labels, and a repeated
    // label gets the box of its first control.
    for (const auto& [name, why] : testsupport::UnreadableNames(labels, ControlNamesOf(variant), rowHeads))
        faults.push_back({ "unreadable label", "\"" + name + "\": " + why, "\"" + name + "\": " + why,
                           boxes[static_cast<size_t>(labels.indexOf(name))] });
    for (const auto& [name, why] : testsupport::AbbreviatedNames(labels, ControlNamesOf(variant)))
        faults.push_back({ "abbreviation", "\"" + name + "\": " + why, "\"" + name + "\": " + why,
                           boxes[static_cast<size_t>(labels.indexOf(name))] });

    juce::StringArray tabs;
    std::vector<juce::Rectangle<int>> tabBoxes;
    // Tabs that are absent or hidden are skipped, so positions in tabs and tabBoxes are not tab
    // indices; the two lists match only each other.
    for (int index = 0; index < blockeditor::EffectEditorContent::kTabCount; ++index)
        if (auto* tab = editor.GetPageTab(index); tab != nullptr && tab->isShowing())
        {
            tabs.add(tab->getText().trim());
            tabBoxes.push_back(testsupport::AreaIn(editor, *tab));
        }
    for (const auto& [name, why] : testsupport::UnreadableNames(tabs))
        faults.push_back({ "unreadable tab", "\"" + name + "\": " + why, "\"" + name + "\": " + why,
                           tabBoxes[static_cast<size_t>(tabs.indexOf(name))] });
    for (const auto& [name, why] : testsupport::AbbreviatedNames(tabs, ControlNamesOf(variant)))
        faults.push_back({ "abbreviation", "tab \"" + name + "\": " + why, "tab \"" + name + "\": " + why,
                           tabBoxes[static_cast<size_t>(tabs.indexOf(name))] });
}

std::vector<paramctrl::KvGraphCtrl*> ShownGraphs(const blockeditor::EffectEditorContent& editor)
{
    std::vector<paramctrl::KvGraphCtrl*> graphs;
    for (auto* control : editor.GetParamControls())
        if (auto* graph = dynamic_cast<paramctrl::KvGraphCtrl*>(control); graph != nullptr && graph->isShowing())
            graphs.push_back(graph);
    return graphs;
}

// The points of a graph's shown curves, each as the graph draws it.
std::vector<std::pair<int, std::vector<float>>> ShownCurves(const paramctrl::KvGraphCtrl& graph)
{
    std::vector<std::pair<int, std::vector<float>>> curves;
    // A graph without a display has drawn nothing yet and gives an empty list, which callers loop
    // over without a check of their own.
    if (graph.GetDisplay() == nullptr)
        return curves;
    // Each curve keeps its index in the display. If curve 0 is hidden, curve 1 is still returned
    // as 1 and named "curve 2" in the findings. Only the first Usable() values are copied, not the
    // rest of the buffer.
    for (int k = 0; k < graph.GetDisplay()->curves.size(); ++k)
        if (const auto* curve = graph.GetDisplay()->curves[k];
            curve != nullptr && curve->visible && curve->Usable() > 0)
            curves.emplace_back(k, std::vector<float>(curve->values.get(), curve->values.get() + curve->Usable()));
    return curves;
}

// Whether a graph draws a frequency response: its axis, or its cursor's reading, is in Hz.
bool DrawsAResponse(paramctrl::KvGraphCtrl& graph)
{
    // The ending "Hz" also matches "kHz". The cursor's unit is tried first; the labels are
    // searched only when it does not settle the matter.
    if (graph.GetDisplay() != nullptr && graph.GetDisplay()->cursorUnit.endsWith("Hz"))
        return true;
    for (auto* part : testsupport::SeenComponents(graph))
        if (auto* label = dynamic_cast<juce::Label*>(part); label != nullptr && label->getText().endsWith("Hz"))
            return true;
    return false;
}

// Frequency responses that do not follow the block's gains.
void AddCurveFindings(blockeditor::EffectEditorContent& editor, const juce::StringArray& gains,
                      std::vector<testsupport::ScreenFault>& faults)
{
    for (auto* graph : ShownGraphs(editor))
        if (DrawsAResponse(*graph))
            for (const auto& [index, points] : ShownCurves(*graph))
                if (const auto why = testsupport::CurveAgainstGains(points, gains); why.isNotEmpty())
                    faults.push_back({ "curve", why,
                                       "graph \"" + graph->getName() + "\" curve " + juce::String(index + 1),
                                       testsupport::AreaIn(editor, *graph) });
}

// The parts of the screen in conflict, named for the list.
void AddPartConflicts(juce::Component& part, std::vector<testsupport::ScreenFault>& faults)
{
    for (const auto& conflict : testsupport::PartConflicts(part))
    {
        // Any kind other than an overlap is worded as the first part leaving the second.
        const bool overlap = conflict.kind == "overlap";
        const auto subject = testsupport::Named(*conflict.first) + (overlap ? " covers " : " leaves ")
                             + testsupport::Named(*conflict.second);
        faults.push_back({ conflict.kind, subject + " at " + conflict.box.toString(), subject, conflict.box });
    }
}

// The findings of a part moved into the picture's coordinates.
std::vector<testsupport::ScreenFault> MovedInto(juce::Component& picture, juce::Component& part,
                                                std::vector<testsupport::ScreenFault> faults)
{
    // The checks report boxes relative to the part. With the part at (40, 30) in the picture, a
    // box at (5, 5) ends up at (45, 35). Run it once per list, as a second pass would shift the
    // boxes again.
    const auto offset = testsupport::AreaIn(picture, part).getPosition();
    for (auto& fault : faults)
        fault.box += offset;
    return faults;
}
}

namespace
{
// Shared by PageWay, which writes a way, and BlockOfPageWay, which takes it apart, so a change of
// wording reaches both.
const char* const kGridClick = "Grid: click the ";
const char* const kBlockType = " block > type ";
}

// Gives, for a block "Amp" with type "Clean" and page "Tone", "Grid: click the Amp block > type
// Clean > tab Tone". The page's layout, variant and page pointers must all be set.
juce::String PageWay(const testsupport::WalkedPage& page)
{
    return kGridClick + page.layout->name + kBlockType + page.variant->name + " > tab " + page.page->name;
}

// The reverse of PageWay for the block's name; empty for a way that does not lead to a block page.
juce::String BlockOfPageWay(const juce::String& way)
{
    const auto block =
        way.fromFirstOccurrenceOf(kGridClick, false, false).upToFirstOccurrenceOf(kBlockType, false, false);
    // Rebuilding the start of the way proves that both markers were there and in place. For "Grid:
    // click the Amp block" the cut above yields "Amp block", the rebuilt start does not match, and
    // the result is empty.
    return way.startsWith(kGridClick + block + kBlockType) && way.contains(" > tab ") ? block : juce::String();
}

// Expects the editor to show the page already with the device's values read, since it judges the
// screen as it stands.
std::vector<testsupport::ScreenFault> PageFindings(blockeditor::EffectEditorContent& editor,
                                                   const testsupport::WalkedPage& page, const juce::StringArray& gains)
{
    std::vector<testsupport::ScreenFault> faults;
    // Compares the page objects, not their names, so two pages of the same name are still told
    // apart. This fault carries no box, as it concerns the whole page.
    if (editor.GetPage() != page.page)
        faults.push_back({ "tab", "the tab \"" + page.page->name + "\" shows the page \""
                                      + (editor.GetPage() != nullptr ? editor.GetPage()->name : juce::String())
                                      + "\" once the device's values are read" });
    Append(faults, testsupport::LayoutFaults(editor, testsupport::LaysOutADialog(page.layout->blockType)));
    Append(faults, testsupport::ForeignControls(editor, *page.variant, *page.page));
    AddControlKindFindings(editor, faults);
    AddNameFindings(editor, *page.variant, faults);
    AddCurveFindings(editor, gains, faults);
    // The editor is both picture and part here, and the frame check is off, so the last argument
    // has no effect.
    Append(faults, PartFindings(editor, editor, false, false));
    return faults;
}

// The checks shared by pages and other parts of a picture. Set framed for a part with a frame of
// its own; onDesktop matters only then.
std::vector<testsupport::ScreenFault> PartFindings(juce::Component& picture, juce::Component& part, bool framed,
                                                   bool onDesktop)
{
    std::vector<testsupport::ScreenFault> faults;
    if (framed)
        Append(faults, testsupport::FrameFaults(part, onDesktop));
    AddPartConflicts(part, faults);
    testsupport::AddClippedLabels(part, faults);
    Append(faults, testsupport::BlankDropDowns(part));
    Append(faults, testsupport::RepeatedNumberedNames(part));
    Append(faults, testsupport::DotsOverText(part));
    Append(faults, testsupport::LightPatches(part));
    // Moving comes last so that every box gathered above is shifted exactly once; a new check
    // belongs before this line and must report in the part's coordinates.
    return MovedInto(picture, part, std::move(faults));
}

// Pairs each curve's name with its shape. Flat curves are left out, so a page whose curves are all
// flat gives an empty list.
std::vector<std::pair<juce::String, juce::String>> CurveShapes(const blockeditor::EffectEditorContent& editor)
{
    std::vector<std::pair<juce::String, juce::String>> shapes;
    for (auto* graph : ShownGraphs(editor))
        for (const auto& [index, points] : ShownCurves(*graph))
            if (!testsupport::IsFlat(points))
                shapes.emplace_back("graph \"" + graph->getName() + "\" curve " + juce::String(index + 1),
                                    testsupport::CurveShape(points));
    return shapes;
}

// Lists the block's gains as display text, in the order of its parameters; empty when the
// catalogue knows no block for the effect.
juce::StringArray BlockGains(WindowRig& rig, juce::uint16 effectId)
{
    juce::StringArray gains;
    const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockOfEffect(effectId);
    if (block == nullptr)
        return gains;
    // The lambda fills gains by reference and uses pointers into the state, so live must not be
    // kept beyond it.
    rig.rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& state) {
        const auto* live = emulator::FindLiveBlock(state, effectId);
        for (const auto& [id, param] : block->params)
        {
            // Both tests must hold: "Input Gain" in dB counts, while "Gain Mode", or a gain
            // without the dB unit, does not.
            if (param.unit != "dB" || !testsupport::LastWordOf(param.label).equalsIgnoreCase("gain"))
                continue;
            // The default stands in when the block is not live or its first value set holds no
            // entry for the parameter; otherwise the held value replaces it.
            auto value = param.DefaultNormalized();
            if (live != nullptr)
                if (const auto set = live->values[0].find(id); set != live->values[0].end())
                    value = set->second;
            gains.add(emulator::DisplayText(param, value));
        }
    });
    return gains;
}

// Returns the first reason found for the screen still changing, or an empty string when it is at
// rest. It only looks and does not wait, so a caller has to ask again while the editor runs.
juce::String Restless(WindowRig& rig)
{
    if (rig.rig.device->Operations().ActiveCount() != 0)
        return "a device operation runs";
    if (juce::Desktop::getInstance().getAnimator().isAnimating())
        return "an animation runs";
    // Without a visible block editor there are no values or curves to wait for, and the checks
    // above are enough.
    auto* editor = rig.content->GetBlockEditor();
    if (editor == nullptr || !editor->isShowing())
        return {};
    for (auto* control : editor->GetParamControls())
    {
        auto* component = dynamic_cast<juce::Component*>(control);
        // A meter reads its level on and on: it is never done.
        if (component == nullptr || !component->isShowing() || control->WidgetKind() == ParamWidgetKind::Meter)
            continue;
        // Either request counts, because the value's answer and the range's answer are tracked
        // separately; both are reported with the same text.
        if (control->valueRequest.pending || control->rangeRequest.pending)
            return "the value of \"" + control->paramName + "\" is asked for";
        auto* graph = dynamic_cast<paramctrl::KvGraphCtrl*>(control);
        if (graph == nullptr || graph->GetDisplay() == nullptr)
            continue;
        for (int k = 0; k < controls::CurveGraph::kChannelCount; ++k)
        {
            const auto& channel = graph->channels[static_cast<size_t>(k)];
            const auto* curve = graph->GetDisplay()->curves[k];
            // A negative point count keeps an enabled channel waiting whatever the curve holds. A
            // count of 0 means no curve to wait for, and a count of 64 waits until a curve with at
            // least one usable point is there.
            if (channel.enabled
                && (channel.pointCount < 0 || (channel.pointCount > 0 && (curve == nullptr || curve->Usable() == 0))))
                return "the curve " + juce::String(k + 1) + " of graph \"" + component->getName()
                       + "\" has not arrived";
        }
    }
    return {};
}
}
