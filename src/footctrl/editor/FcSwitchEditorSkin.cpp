#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "app/NexoGlobalConfiguration.h"
#include "skin/SkinManager.h"

namespace footctrl
{
namespace
{
constexpr int kLayoutButtonStep = 29;
constexpr int kLayoutButtonsPerRow = 4;
constexpr int kSwitchesPerRow = 6;
constexpr int kSwitchRadioGroup = 6;
constexpr juce::Point<int> kLowerRowOffset { 200, 119 };
constexpr int kUpperRowY = 7;
constexpr int kLayoutNumberLength = 3;
constexpr int kSwitchColumnStep = 150;
constexpr juce::uint32 kShowAsHelp = 124;
constexpr juce::uint32 kShowEditsHelp = 125;

// The widgets each group builds; other names are skipped.
const char* const kLayoutButtonNames[] = { "btnEZMode", "btnDevices", "btnCsMidi", "btnFSConfig" };
const char* const kSwitchesButtonNames[] = { "btnFunctionLcd", "btnFunctionFuncs" };
const char* const kLayoutLabelNames[] = { "labelTitle", "labelShowEdits" };
const char* const kSwitchesLabelNames[] = { "labelTitle", "labelShowFunction", "labelShowCount", "labelShowView" };
const char* const kShowEditsButtonNames[] = { "btnShowEdits1", "btnShowEdits2", "btnShowEdits3", "btnShowEdits4" };
const char* const kViewButtonNames[] = { "btnView1", "btnView2", "btnView3", "btnView4" };

// The 95 printable ASCII characters, space to tilde.
juce::String PrintableCharacters()
{
    juce::String characters;
    for (juce::juce_wchar c = ' '; c <= '~'; ++c)
        characters += juce::String::charToString(c);
    return characters;
}

template <size_t N>
bool IsOneOf(const juce::String& name, const char* const (&names)[N])
{
    for (const auto* candidate : names)
        if (name == candidate)
            return true;
    return false;
}
}

void FcSwitchEditor::InitializeSkinComponents()
{
    const auto* skin = m_links.skin;
    const auto* section = skin != nullptr ? skin->FindSection("FcSwitchEditor") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* entry : section->getChildWithTagNameIterator("Widget-Layout"))
        BuildLayoutGroup(*entry);
    for (const auto* entry : section->getChildWithTagNameIterator("Widget-Switches"))
        BuildSwitchesGroup(*entry);
    for (const auto* entry : section->getChildWithTagNameIterator("Widget-Functions"))
        BuildFunctionsGroup(*entry);
    if (const auto* footSwitch = skin->FindSection("FcFootSwitch"))
        CreateSwitches(*footSwitch);
    SetFocusOrder();
    SetSwitchDisplayMode(true);
    if (auto* first = m_switches[0].get())
        first->setToggleState(true, juce::dontSendNotification);
    m_showAs = ShowAsOfSetting(m_links.settings != nullptr ? m_links.settings->m_fcDevice : SwitchCountOf(m_showAs));
    if (m_showAsList != nullptr)
        m_showAsList->SetSelectedId(static_cast<std::uint32_t>(m_showAs), false);
    RefreshViewButtons();
    SelectView(0);
    RefreshLayoutWidgets();
}

LUMPaintedButton* FcSwitchEditor::AddButton(const juce::XmlElement& entry, const juce::String& name)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_links.skin, &entry, props);
    auto button = CreatePaintedButton(props);
    if (button == nullptr)
        return nullptr;
    button->setWantsKeyboardFocus(true);
    button->setHasFocusOutline(true);
    addAndMakeVisible(*button);
    auto* raw = button.get();
    m_buttons.push_back({ name, std::move(button) });
    return raw;
}

// A field the player types into after a double click; the entry is taken when it is committed.
LUMLabelComponent* FcSwitchEditor::AddEntryField(const juce::XmlElement& entry, int maxLength,
                                                 const juce::String& allowed)
{
    auto* field = AddLabel(entry, false, true);
    field->setInterceptsMouseClicks(true, true);
    field->setEditable(false, true, false);
    field->SetInputRestrictions(maxLength, allowed);
    return field;
}

LUMLabelComponent* FcSwitchEditor::AddLabel(const juce::XmlElement& entry, bool fitted, bool visible)
{
    controls::LabelProps props;
    controls::ReadLabelProps(m_links.skin, &entry, props);
    auto label = controls::CreateLabel(props);
    if (fitted)
        label->ResizeToFitText();
    label->setInterceptsMouseClicks(false, false);
    addChildComponent(*label);
    label->setVisible(visible);
    m_labels.push_back(std::move(label));
    return m_labels.back().get();
}

void FcSwitchEditor::BuildLayoutGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_layoutField);
    else if (name == "fieldLayoutName")
        controls::ReadPanelProps(&entry, m_layoutNameField);
    else if (IsOneOf(name, kLayoutLabelNames))
        AddLabel(entry, name == "labelTitle", true);
    else if (name == "editLayoutNumber")
    {
        m_layoutNumber = AddEntryField(entry, kLayoutNumberLength, "123456789");
        m_layoutNumber->onTextChange = [this] { ChangeLayout(m_layoutNumber->getText().getIntValue() - 1); };
    }
    else if (name == "editLayoutName")
    {
        m_layoutName = AddEntryField(entry, fcparam::kLayoutNameLength - 1, PrintableCharacters());
        m_layoutName->onTextChange = [this] { SendLayoutName(m_layoutName->getText()); };
    }
    else if (name == "labelEzMode")
        m_ezModeLabel = AddLabel(entry, false, false);
    else if (name == "labelEzModeHelp")
        m_ezModeHelp = AddLabel(entry, false, false);
    else if (IsOneOf(name, kShowEditsButtonNames))
    {
        if (auto* button = AddButton(entry, name))
        {
            button->setClickingTogglesState(true);
            button->onClick = [this] { ToggleShowEdits(); };
        }
    }
    else if (name == "btnShowEditsHelp")
    {
        m_showEditsHelp = AddImageButton(entry);
        if (m_showEditsHelp != nullptr)
            m_showEditsHelp->onClick = [this] { ShowHelp(kShowEditsHelp); };
    }
    else if (IsOneOf(name, kLayoutButtonNames))
    {
        auto* button = AddButton(entry, name);
        if (button != nullptr && name == "btnEZMode")
            button->onClick = [this] { ToggleEzMode(); };
    }
    else if (name == "btnLayout")
        CreateLayoutButtons(entry);
    else if (name == "btnEditMenu")
    {
        m_layoutEditMenu = AddImageButton(entry);
        AttachMenu(m_layoutEditMenu, [this](juce::Button* button) { ShowLayoutMenu(button); });
    }
    else if (name == "btnLayoutUp" || name == "btnLayoutDown")
    {
        const int step = name == "btnLayoutUp" ? 1 : -1;
        auto* button = AddImageButton(entry);
        if (button != nullptr)
            button->onClick = [this, step] { ChangeLayout(m_mirror.GetLayout() + step); };
        (step > 0 ? m_nextLayout : m_previousLayout) = button;
    }
    else if (name == "btnLayoutMenu")
    {
        m_layoutChooser = AddImageButton(entry);
        AttachMenu(m_layoutChooser, [this](juce::Button* button) { ShowLayoutChooser(button); });
    }
    else if (name == "btnLayoutMaster")
    {
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(m_links.skin, &entry, props);
        if (auto button = CreatePaintedButton(props))
        {
            button->setWantsKeyboardFocus(true);
            button->setHasFocusOutline(true);
            button->onClick = [this] { ChangeLayout(fcparam::kLayoutCount - 1); };
            addAndMakeVisible(*button);
            m_layoutButtons[fcparam::kLayoutCount - 1] = std::move(button);
        }
    }
}

void FcSwitchEditor::CreateLayoutButtons(const juce::XmlElement& entry)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_links.skin, &entry, props);
    if (!props.valid)
        return;
    for (int i = 0; i < fcparam::kLayoutCount - 1; ++i)
    {
        auto button = CreatePaintedButton(props);
        const int row = i / kLayoutButtonsPerRow;
        const int column = i % kLayoutButtonsPerRow;
        button->setTopLeftPosition(props.bounds.getX() + kLayoutButtonStep * column,
                                   props.bounds.getY() + kLayoutButtonStep * row);
        button->setButtonText(juce::String(i + 1));
        button->SetParamName(juce::String(i + 1));
        button->setWantsKeyboardFocus(true);
        button->setHasFocusOutline(true);
        button->onClick = [this, i] { ChangeLayout(i); };
        addAndMakeVisible(*button);
        m_layoutButtons[static_cast<size_t>(i)] = std::move(button);
    }
}

void FcSwitchEditor::BuildSwitchesGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_switchesField);
    else if (IsOneOf(name, kSwitchesLabelNames))
        AddLabel(entry, true, true);
    else if (name == "btnEditMenu")
    {
        m_switchEditMenu = AddImageButton(entry);
        AttachMenu(m_switchEditMenu, [this](juce::Button* button) { ShowSwitchMenu(button); });
    }
    else if (IsOneOf(name, kSwitchesButtonNames))
    {
        auto* button = AddButton(entry, name);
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
        m_showAsList = AddRowDropDown(entry);
        m_showAsList->SetItems({ "Treadle-6", "Treadle-12" }, { "Treadle-6", "Treadle-12" },
                               { static_cast<int>(ShowAs::Six), static_cast<int>(ShowAs::Twelve) }, {}, -1);
        m_showAsList->setTooltip("Click to show menu.");
    }
    else if (name == "btnShowAsHelp")
    {
        m_showAsHelp = AddImageButton(entry);
        if (m_showAsHelp != nullptr)
            m_showAsHelp->onClick = [this] { ShowHelp(kShowAsHelp); };
    }
    for (int view = 0; view < kViewCount; ++view)
        if (name == kViewButtonNames[view])
            if (auto* button = AddButton(entry, name))
                button->onClick = [this, view] { ViewButtonClicked(view); };
}

void FcSwitchEditor::BuildFunctionsGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_functionsField);
    else if (IsOverrideRowEntry(name))
        BuildOverrideRow(entry);
    else
        BuildFunctionRow(entry);
}

void FcSwitchEditor::CreateSwitches(const juce::XmlElement& footSwitchSection)
{
    FootswitchProps props;
    ReadFootswitchProps(m_links.skin, &footSwitchSection, props);
    const int x = static_cast<int>(m_switchesField.bounds.getX());
    const int y = static_cast<int>(m_switchesField.bounds.getY());
    for (int i = 0; i < fcparam::kSwitchCount; ++i)
    {
        auto footSwitch = std::make_unique<FootswitchCtrl>("footswitch", m_links.imageDepot);
        footSwitch->CopyProps(props);
        footSwitch->SetIndex(i);
        footSwitch->setClickingTogglesState(true);
        footSwitch->setRadioGroupId(kSwitchRadioGroup);
        footSwitch->setTriggeredOnMouseDown(true);
        footSwitch->setHasFocusOutline(true);
        footSwitch->onClick = [this, widget = footSwitch.get()] { SelectSwitch(widget->GetIndex()); };
        footSwitch->SetDragListener(this);
        footSwitch->addMouseListener(this, false);
        const int column = i % kSwitchesPerRow;
        const int top = i < kSwitchesPerRow ? y + kLowerRowOffset.y : y + kUpperRowY;
        footSwitch->setBounds(x + kLowerRowOffset.x + kSwitchColumnStep * column, top, props.frame.bounds.getWidth(),
                              props.frame.bounds.getHeight());
        addAndMakeVisible(*footSwitch);
        m_switches[static_cast<size_t>(i)] = std::move(footSwitch);
    }
}

void FcSwitchEditor::SetFocusOrder()
{
    std::vector<juce::Component*> order;
    for (auto& button : m_layoutButtons)
        order.push_back(button.get());
    for (const auto* name : kShowEditsButtonNames)
        order.push_back(GetWidgetButton(name));
    for (const auto* name : { "btnEZMode", "btnDevices", "btnCsMidi", "btnFSConfig" })
        order.push_back(GetWidgetButton(name));
    order.push_back(m_showAsList);
    for (const auto* name : { "btnFunctionLcd", "btnFunctionFuncs" })
        order.push_back(GetWidgetButton(name));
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
    for (auto& swatch : m_swatches)
        order.push_back(swatch.get());
    order.push_back(GetWidgetButton("btnLayoutLinks"));
    order.push_back(m_overrideList);
    for (const auto* name : { "btnOverrideEdit", "btnOverrideClear" })
        order.push_back(GetWidgetButton(name));
    int next = 1;
    for (auto* component : order)
        if (component != nullptr)
            component->setExplicitFocusOrder(next++);
}
}
