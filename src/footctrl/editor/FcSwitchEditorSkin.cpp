/*
 * Builds the editor's widgets from the skin's sections, places the footswitches and sets the
 * keyboard focus order. InitializeSkinComponents drives it: groups first, then the switches, which
 * need the panel bounds read by the switches group, then the focus order, which needs the widgets
 * to exist, and last the starting display mode, Show As and view. Entry names select the builder,
 * and an entry whose name matches none of them is skipped.
 */
#include "controls/buttons/LUMPaintedButton.h"
#include "app/GuardedXml.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "app/NexoGlobalConfiguration.h"
#include "skin/SkinManager.h"

namespace footctrl
{
namespace
{
constexpr int kSwitchesPerRow = 6;
constexpr int kSwitchRadioGroup = 6;
// Offsets from the corner of the switches panel. The first six switches take the lower row, at y
// 119, and the rest the upper row, at y 7; both rows start at x 200.
constexpr juce::Point<int> kLowerRowOffset { 200, 119 };
constexpr int kUpperRowY = 7;
constexpr int kSwitchColumnStep = 150;

// The widgets each group builds; other names are skipped.
const char* const kSwitchesButtonNames[] = { "btnFunctionLcd", "btnFunctionFuncs" };
const char* const kSwitchesLabelNames[] = { "labelTitle", "labelShowFunction", "labelShowCount", "labelShowView" };
const char* const kShowEditsButtonNames[] = { "btnShowEdits1", "btnShowEdits2", "btnShowEdits3", "btnShowEdits4" };
const char* const kViewButtonNames[] = { "btnView1", "btnView2", "btnView3", "btnView4" };

// Taking the array by reference keeps its size, so a name list can grow without a count to update.
template <size_t N>
bool IsOneOf(const juce::String& name, const char* const (&names)[N])
{
    for (const auto* candidate : names)
        if (name == candidate)
            return true;
    return false;
}
}

// Without a skin or its "FcSwitchEditor" section nothing is built, and the editor stays empty.
void FcSwitchEditor::InitializeSkinComponents()
{
    const auto* skin = m_links.skin;
    const auto* section = skin != nullptr ? skin->FindSection("FcSwitchEditor") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* entry : app::ChildrenByTag(*section, "Widget-Layout", app::TagCase::ignored))
        m_layout.Build(*entry);
    for (const auto* entry : app::ChildrenByTag(*section, "Widget-Switches", app::TagCase::ignored))
        BuildSwitchesGroup(*entry);
    for (const auto* entry : app::ChildrenByTag(*section, "Widget-Functions", app::TagCase::ignored))
        BuildFunctionsGroup(*entry);
    if (const auto* footSwitch = skin->FindSection("FcFootSwitch"))
        CreateSwitches(*footSwitch);
    SetFocusOrder();
    SetSwitchDisplayMode(true);
    // Turned on without a notification, so SelectSwitch does not run yet. SelectView(0) below
    // reaches ArrangeSwitches, which looks for the widget that is on and selects its switch; with
    // none on, no switch would be selected.
    if (auto* first = m_switches[0].get())
        first->setToggleState(true, juce::dontSendNotification);
    // The stored setting is a switch count, not a ShowAs value. Without settings the current mode
    // makes the round trip through its count and is kept.
    m_showAs = ShowAsOfSetting(m_links.settings != nullptr ? m_links.settings->m_fcDevice : SwitchCountOf(m_showAs));
    if (m_showAsList != nullptr)
        m_showAsList->SetSelectedId(static_cast<std::uint32_t>(m_showAs), false);
    RefreshViewButtons();
    SelectView(0);
    RefreshLayoutWidgets();
}

// Takes the names it knows and hands the others to BuildViewControls. The bounds stored in
// m_switchesField are what CreateSwitches later measures from.
void FcSwitchEditor::BuildSwitchesGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_switchesField);
    else if (IsOneOf(name, kSwitchesLabelNames))
        m_widgets.AddLabel(entry, true, true);
    else if (name == "btnEditMenu")
    {
        m_switchEditMenu = m_widgets.AddImageButton(entry);
        if (m_switchEditMenu != nullptr)
            m_switchEditMenu->setComponentID("fc.btnSwitchEditMenu"); // the layout area has its own "btnEditMenu"
        EditorWidgets::AttachMenu(m_switchEditMenu, [this](juce::Button* button) { m_menus.ShowSwitchMenu(button); });
    }
    else if (IsOneOf(name, kSwitchesButtonNames))
    {
        auto* button = m_widgets.AddButton(entry, name);
        // One handler serves both buttons: true shows the LCD mode, false the functions mode.
        if (button != nullptr)
            button->onClick = [this, lcd = name == "btnFunctionLcd"] { SetSwitchDisplayMode(lcd); };
    }
    else
        BuildViewControls(entry);
}

// Show As, its help and the view buttons.
void FcSwitchEditor::BuildViewControls(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "ddShowAs")
    {
        m_showAsList = m_widgets.AddDropDown(entry, *this);
        // The item ids are the ShowAs values themselves, so SetSelectedId can take m_showAs and
        // OnShowAsChosen can cast the chosen id back.
        m_showAsList->SetItems({ "Treadle-6", "Treadle-12" }, { "Treadle-6", "Treadle-12" },
                               { static_cast<int>(ShowAs::Six), static_cast<int>(ShowAs::Twelve) }, {}, -1);
        m_showAsList->setTooltip("Click to show menu.");
    }
    else if (name == "btnShowAsHelp")
    {
        m_showAsHelp = m_widgets.AddImageButton(entry);
        if (m_showAsHelp != nullptr)
            m_showAsHelp->onClick = [this] { ShowHelp(kShowAsHelp); };
    }
    // Button names count from 1 and views from 0, so "btnView3" opens view 2.
    for (int view = 0; view < kViewCount; ++view)
        if (name == kViewButtonNames[view])
            if (auto* button = m_widgets.AddButton(entry, name))
                button->onClick = [this, view] { ViewButtonClicked(view); };
}

void FcSwitchEditor::BuildFunctionsGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    // Override entries must be picked out before BuildFunctionRow, which would take names such as
    // "ddOverride" for ordinary function rows.
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_functionsField);
    else if (OverrideControls::IsRowEntry(name))
        m_override.Build(entry);
    else
        BuildFunctionRow(entry);
}

void FcSwitchEditor::CreateSwitches(const juce::XmlElement& footSwitchSection)
{
    FootswitchProps props;
    // The skin is read once and the result copied to each switch.
    ReadFootswitchProps(m_links.skin, &footSwitchSection, props);
    const int x = static_cast<int>(m_switchesField.bounds.getX());
    const int y = static_cast<int>(m_switchesField.bounds.getY());
    for (int i = 0; i < fcparam::kSwitchCount; ++i)
    {
        auto footSwitch = std::make_unique<FootswitchCtrl>("footswitch", m_links.imageDepot);
        footSwitch->CopyProps(props);
        footSwitch->SetIndex(i);
        footSwitch->setComponentID("fc.switch." + juce::String(i + 1));
        // Toggling on click together with the shared radio group keeps one switch on at a time;
        // turning one on turns the others off.
        footSwitch->setClickingTogglesState(true);
        footSwitch->setRadioGroupId(kSwitchRadioGroup);
        footSwitch->setTriggeredOnMouseDown(true);
        footSwitch->setHasFocusOutline(true);
        // The index is read at the click and not captured, because ArrangeSwitches renumbers the
        // widgets. The raw pointer cannot outlive its widget, which owns the handler.
        footSwitch->onClick = [this, widget = footSwitch.get()] { SelectSwitch(widget->GetIndex()); };
        footSwitch->SetDragListener(this);
        footSwitch->addMouseListener(this, false);
        const int column = i % kSwitchesPerRow;
        // With i = 7 the column is 1, so the switch lands at x + 350, y + 7; i = 0 lands at x +
        // 200, y + 119.
        const int top = i < kSwitchesPerRow ? y + kLowerRowOffset.y : y + kUpperRowY;
        footSwitch->setBounds(x + kLowerRowOffset.x + kSwitchColumnStep * column, top, props.frame.bounds.getWidth(),
                              props.frame.bounds.getHeight());
        addAndMakeVisible(*footSwitch);
        // The parent component does not own its children, so m_switches keeps them alive.
        m_switches[static_cast<size_t>(i)] = std::move(footSwitch);
    }
}

void FcSwitchEditor::SetFocusOrder()
{
    // Widgets the skin did not provide go in as null and are dropped at the end, so this list can
    // name everything in order.
    std::vector<juce::Component*> order;
    for (int layout = 0; layout < fcparam::kLayoutCount; ++layout)
        order.push_back(m_layout.GetLayoutButton(layout));
    for (const auto* name : kShowEditsButtonNames)
        order.push_back(GetWidgetButton(name));
    for (const auto* name : { "btnEZMode", "btnDevices", "btnCsMidi", "btnFSConfig" })
        order.push_back(GetWidgetButton(name));
    order.push_back(m_showAsList);
    for (const auto* name : { "btnFunctionLcd", "btnFunctionFuncs" })
        order.push_back(GetWidgetButton(name));
    // The upper row, from index 6, comes before the lower one, so focus moves down the screen.
    for (int i = kSwitchesPerRow; i < fcparam::kSwitchCount; ++i)
        order.push_back(m_switches[static_cast<size_t>(i)].get());
    for (int i = 0; i < kSwitchesPerRow; ++i)
        order.push_back(m_switches[static_cast<size_t>(i)].get());
    for (const bool tap : { true, false })
    {
        const auto& column = m_rowsView.Column(tap);
        for (auto* row : { column.category, column.function })
            order.push_back(row);
        for (auto* row : column.values)
            order.push_back(row);
        order.push_back(GetWidgetButton(tap ? "btnTapPPEdit" : "btnHoldPPEdit"));
        order.push_back(column.display);
        order.push_back(column.custom);
        for (const auto* command : { "Copy", "Paste", "Clear" })
            order.push_back(GetWidgetButton(juce::String("btn") + (tap ? "Tap" : "Hold") + command));
    }
    for (auto& swatch : m_swatches.Swatches())
        order.push_back(swatch.get());
    order.push_back(GetWidgetButton("btnLayoutLinks"));
    order.push_back(m_override.GetOverrideList());
    for (const auto* name : { "btnOverrideEdit", "btnOverrideClear" })
        order.push_back(GetWidgetButton(name));
    // Numbering starts at 1 because JUCE reads 0 as no explicit order. It advances only for
    // widgets that exist, which leaves no gaps.
    int next = 1;
    for (auto* component : order)
        if (component != nullptr)
            component->setExplicitFocusOrder(next++);
}
}
