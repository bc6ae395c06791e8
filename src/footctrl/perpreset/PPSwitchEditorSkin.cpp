/*
 * Builds the editor's widgets from the skin section "PPSwitchEditor" and wires them to the editor.
 * InitializeSkinComponents runs the builders in order, then sets the focus order and the starting
 * view. Widgets of the two views are children of m_parentOverrides or m_parentDefinitions, while
 * the page buttons sit on the editor itself. For the override rows and the colour swatches the
 * skin describes one sample, and the others are placed by offset. The columns of m_rowsView hold
 * plain pointers to widgets owned by m_rowLabels and m_rowDropDowns, so those owners must not drop
 * a widget while a column still points to it.
 */
#include "controls/LabelBuilder.h"
#include "app/GuardedXml.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/perpreset/PPSwitchEditor.h"
#include "skin/SkinManager.h"

namespace footctrl
{
namespace
{
// The Overrides view: three columns of three layouts, each a header over its twelve rows.
constexpr int kLayoutsPerColumn = 3;
// Twelve rows of 17 take 204 pixels, which leaves 24 of the 228 in a layout block for its header
// and the gap.
constexpr int kOverrideColumnStep = 420;
constexpr int kOverrideRowStep = 17;
constexpr int kLayoutBlockStep = 228;
// The Definitions view: three rows of eight switches, from 16,30 to 1061,267.
constexpr int kPerPresetSwitchesPerRow = 8;
constexpr juce::Point<int> kFirstSwitch { 16, 30 };
constexpr juce::Point<int> kLastSwitch { 1061, 267 };
constexpr int kSwatchStep = 46;
// Also the last index into kRingColourNames, which has 13 entries, so the swatch loop runs up to
// and including it.
constexpr int kNoRingColour = 12;

const char* const kRingColourNames[] = { "Default", "Red",   "Orange", "Yellow", "Green",        "Blue", "Cyan",
                                         "Purple",  "White", "Pink",   "Teal",   "Yellow-Green", "Off" };

std::unique_ptr<LUMLabelComponent> MakeLabel(const skin::SkinManager* skin, const juce::XmlElement& entry,
                                             juce::Point<int> offset, juce::Component& parent)
{
    controls::LabelProps props;
    controls::ReadLabelProps(skin, &entry, props);
    // The offset is added to the bounds read from the skin, so one entry can serve many rows.
    props.bounds += offset;
    auto label = controls::CreateLabel(props);
    // Clicks pass through a plain label to what lies beneath; the custom label field turns them on
    // again for itself.
    label->setInterceptsMouseClicks(false, false);
    parent.addAndMakeVisible(*label);
    return label;
}

// Spreads the switches evenly between the two corner positions. Switch index 9 is column 1, row 1:
// x is 16 + 1045 * 1 / 7 = 165 and y is 30 + 237 * 1 / 2 = 148. Multiplying before the integer
// division puts the last column exactly on 1061; a step rounded to 149 first would end at 1059.
juce::Point<int> SwitchPosition(int sw)
{
    const int column = sw % kPerPresetSwitchesPerRow;
    const int row = sw / kPerPresetSwitchesPerRow;
    constexpr int kRows = 3;
    return { kFirstSwitch.x + (kLastSwitch.x - kFirstSwitch.x) * column / (kPerPresetSwitchesPerRow - 1),
             kFirstSwitch.y + (kLastSwitch.y - kFirstSwitch.y) * row / (kRows - 1) };
}
}

void PPSwitchEditor::InitializeSkinComponents()
{
    const auto* skin = m_services.skin;
    const auto* section = skin != nullptr ? skin->FindSection("PPSwitchEditor") : nullptr;
    // Without the section no widget is built and no view is chosen, so widget pointers can stay
    // null after this call.
    if (section == nullptr)
        return;
    m_parentOverrides.setBounds(getLocalBounds());
    m_parentDefinitions.setBounds(getLocalBounds());
    for (const auto* entry : app::ChildrenByTag(*section, "Widget-Page", app::TagCase::ignored))
        BuildPageGroup(*entry);
    for (const auto* entry : app::ChildrenByTag(*section, "Widget-Overrides", app::TagCase::ignored))
        BuildOverridesGroup(*entry);
    const auto* header = section->getChildByAttribute("name", "labelHeader");
    const auto* number = section->getChildByAttribute("name", "labelNumber");
    const auto* type = section->getChildByAttribute("name", "labelType");
    const auto* chooser = section->getChildByAttribute("name", "ddOverride");
    const auto* link = section->getChildByAttribute("name", "btnEdit");
    // The five entries are samples for all 108 rows, so a skin that lacks one of them gets no
    // override rows at all.
    if (header != nullptr && number != nullptr && type != nullptr && chooser != nullptr && link != nullptr)
        CreateOverrideRows(*header, *number, *type, *chooser, *link);
    for (const auto* entry : app::ChildrenByTag(*section, "Widget-Switches", app::TagCase::ignored))
        BuildSwitchesGroup(*entry);
    // Must come before the focus loop below, which uses the entries of m_switches without a null
    // check.
    CreateSwitches();
    for (const auto* entry : app::ChildrenByTag(*section, "Widget-Functions", app::TagCase::ignored))
        BuildFunctionsGroup(*entry);
    // Starts at 1 because JUCE reads 0 as no explicit order. The numbering runs on through
    // switches, swatches, the tap column, the hold column and the links button, and has to follow
    // the builders because it reads the widgets they made.
    int order = 1;
    for (auto& button : m_switches)
        button->setExplicitFocusOrder(order++);
    for (auto& swatch : m_swatches)
        swatch->setExplicitFocusOrder(order++);
    for (const bool tap : { true, false })
    {
        for (const char* action : { "Copy", "Paste", "Clear" })
            if (auto* button = GetRowButton(juce::String(tap ? "btnTap" : "btnHold") + action))
                button->setExplicitFocusOrder(order++);
        const auto& column = m_rowsView.Column(tap);
        // The column pointers are null for rows the skin leaves out; those are skipped and use up
        // no number.
        std::vector<juce::Component*> rows = { column.category, column.function };
        rows.insert(rows.end(), column.values.begin(), column.values.end());
        rows.push_back(column.display);
        rows.push_back(column.custom);
        for (auto* row : rows)
            if (row != nullptr)
                row->setExplicitFocusOrder(order++);
    }
    if (m_btnLayoutLinks != nullptr)
        m_btnLayoutLinks->setExplicitFocusOrder(order++);
    // Comes last, when the widgets of both views have been built.
    SetViewMode(View::Definitions);
    SelectSwitch(0);
}

// Makes a button from a skin entry, adds it to the parent and hands ownership to the caller. The
// result is null when no button could be created, so callers test it before wiring a click.
std::unique_ptr<LUMPaintedButton> PPSwitchEditor::MakeButton(const juce::XmlElement& entry, juce::Component& parent)
{
    controls::PaintedButtonProps props;
    controls::ReadPaintedButtonProps(m_services.skin, &entry, props);
    auto button = CreatePaintedButton(props);
    if (button == nullptr)
        return nullptr;
    button->setWantsKeyboardFocus(true);
    button->setComponentID("pp." + entry.getStringAttribute("name"));
    parent.addAndMakeVisible(*button);
    return button;
}

void PPSwitchEditor::BuildPageGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_pageField);
    // Any other name also yields Definitions here; the test that follows turns such entries away
    // before a slot is touched.
    const View view = name == "btnPageOverrides" ? View::Overrides : View::Definitions;
    if (name != "btnPageOverrides" && name != "btnPageDefinitions")
        return;
    // Slot 0 is the Overrides button and slot 1 the Definitions button.
    auto& slot = m_pageButtons[view == View::Overrides ? 0 : 1];
    slot = MakeButton(entry, *this);
    if (slot != nullptr)
        slot->onClick = [this, view] { SetViewMode(view); };
}

void PPSwitchEditor::BuildOverridesGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_overridesField);
    else if (name == "btnCopyAll")
    {
        m_btnCopyAll = MakeButton(entry, m_parentOverrides);
        if (m_btnCopyAll != nullptr)
            m_btnCopyAll->onClick = [this] { CopyAllOverrides(); };
    }
    else if (name == "btnPasteAll")
    {
        m_btnPasteAll = MakeButton(entry, m_parentOverrides);
        if (m_btnPasteAll != nullptr)
        {
            m_btnPasteAll->onClick = [this] { PasteAllOverrides(); };
            m_btnPasteAll->setEnabled(false);
        }
    }
    else if (name == "btnClearAll")
    {
        m_btnClearAll = MakeButton(entry, m_parentOverrides);
        if (m_btnClearAll != nullptr)
            m_btnClearAll->onClick = [this] { ClearAllOverrides(); };
    }
}

// The skin gives the header and the first row of layout 1; every other row and header stands at its offset.
void PPSwitchEditor::CreateOverrideRows(const juce::XmlElement& header, const juce::XmlElement& number,
                                        const juce::XmlElement& type, const juce::XmlElement& chooser,
                                        const juce::XmlElement& link)
{
    const auto* skin = m_services.skin;
    controls::LabelProps chooserProps;
    controls::ReadLabelProps(skin, &chooser, chooserProps);
    juce::StringArray choices;
    // Starting at kNoOverride (-1) puts "None" first, so a choice's index is the override value
    // plus one: index 0 is -1 and index 24 is 23, shown as "PP# 24".
    for (int value = ppparam::kNoOverride; value < ppparam::kSwitchCount; ++value)
        choices.add(OverrideChoiceText(value));
    for (int layout = 0; layout < fcparam::kLayoutCount; ++layout)
    {
        // Layouts fill a column downwards before the next begins. Layout index 4 gives column 4 /
        // 3 = 1 and place 4 % 3 = 1, an offset of 420, 228.
        const juce::Point<int> blockOffset { kOverrideColumnStep * (layout / kLayoutsPerColumn),
                                             kLayoutBlockStep * (layout % kLayoutsPerColumn) };
        auto& layoutHeader = m_layoutHeaders[static_cast<size_t>(layout)];
        layoutHeader = MakeLabel(skin, header, blockOffset, m_parentOverrides);
        layoutHeader->setText("LAYOUT " + juce::String(layout + 1) + ": ", juce::dontSendNotification);
        for (int sw = 0; sw < fcparam::kSwitchCount; ++sw)
        {
            // The slot is the shared key of a row: it indexes the widget arrays here, the rows of
            // m_mirror and the override parameters.
            const int slot = fcparam::Slot(layout, sw);
            const auto offset = blockOffset + juce::Point<int>(0, kOverrideRowStep * sw);
            auto& numberLabel = m_rowNumbers[static_cast<size_t>(slot)];
            numberLabel = MakeLabel(skin, number, offset, m_parentOverrides);
            numberLabel->setText(juce::String(sw + 1), juce::dontSendNotification);
            m_rowTypes[static_cast<size_t>(slot)] = MakeLabel(skin, type, offset, m_parentOverrides);

            auto dropDown = std::make_unique<LUMPaintedDropDown>(Prompts());
            auto valueProps = chooserProps;
            // The value label lies inside the drop-down, so its origin is zeroed. The skin
            // position and row offset go to the drop-down itself; left in both, they would shift
            // the label twice.
            valueProps.bounds = valueProps.bounds.withZeroOrigin();
            dropDown->SetValueLabel(valueProps);
            dropDown->setBounds(chooserProps.bounds + offset);
            dropDown->synchronousPost = true;
            dropDown->AddItemList(choices, 0);
            dropDown->setTooltip("Click to show menu.");
            dropDown->setTitle("Override of layout " + juce::String(layout + 1) + " switch " + juce::String(sw + 1));
            dropDown->BindListener(this);
            m_parentOverrides.addAndMakeVisible(*dropDown);
            m_overrideChoosers[static_cast<size_t>(slot)] = std::move(dropDown);

            // MakeButton takes its bounds from the XML, so the row's position is written into a
            // copy and the skin's own entry stays as it is for the next row.
            juce::XmlElement placed(link);
            const auto bounds = juce::Rectangle<int>::fromString(link.getStringAttribute("bounds")) + offset;
            placed.setAttribute("bounds", bounds.toString());
            auto edit = MakeButton(placed, m_parentOverrides);
            // The row keeps its labels and chooser, and its entry in m_overrideLinks stays null.
            if (edit == nullptr)
                continue;
            edit->setTooltip("Edit the per-preset switch of this override.");
            // Replaces the ID from MakeButton, which is built from the entry's name and would be
            // the same for all rows.
            edit->setComponentID("pp.override." + juce::String(slot) + ".edit");
            edit->setVisible(false);
            // The override is read from the mirror at the click, not captured when the row is
            // built, because replies change it later. A value of 5 opens the Definitions view on
            // per-preset switch 6; none (-1) or a value past 23 does nothing.
            edit->onClick = [this, slot] {
                const int value = m_mirror.GetRow(slot).overrideValue.value;
                if (!juce::isPositiveAndBelow(value, ppparam::kSwitchCount))
                    return;
                SetViewMode(View::Definitions);
                SelectSwitch(value);
            };
            m_overrideLinks[static_cast<size_t>(slot)] = std::move(edit);
        }
    }
}

void PPSwitchEditor::BuildSwitchesGroup(const juce::XmlElement& entry)
{
    if (entry.getStringAttribute("name") == "fieldBackground")
        controls::ReadPanelProps(&entry, m_switchesField);
}

void PPSwitchEditor::CreateSwitches()
{
    for (int sw = 0; sw < ppparam::kSwitchCount; ++sw)
    {
        auto button = std::make_unique<PPFootSwitchCtrl>(sw);
        button->setTopLeftPosition(SwitchPosition(sw));
        button->onClick = [this, sw] { SelectSwitch(sw); };
        button->setComponentID("pp.switch." + juce::String(sw + 1));
        // The editor also receives the switch's own mouse events, beside onClick; false leaves out
        // those of components nested in it.
        button->addMouseListener(this, false);
        m_parentDefinitions.addAndMakeVisible(*button);
        m_switches[static_cast<size_t>(sw)] = std::move(button);
    }
}

// Sorts entries by name. Exact names are tested first, then the prefixes for tap and hold
// drop-downs and buttons; a name that fits no case is ignored.
void PPSwitchEditor::BuildFunctionsGroup(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    if (name == "fieldBackground")
        controls::ReadPanelProps(&entry, m_functionsField);
    else if (name == "labelColor")
        m_colourTitle = MakeLabel(m_services.skin, entry, {}, m_parentDefinitions);
    else if (name == "btnSwatch")
        CreateSwatches(entry);
    else if (name == "labelLayoutLinks")
        m_linksTitle = MakeLabel(m_services.skin, entry, {}, m_parentDefinitions);
    else if (name == "labelTapTitle" || name == "labelHoldTitle")
        m_rowLabels.push_back(MakeLabel(m_services.skin, entry, {}, m_parentDefinitions));
    else if (name.startsWith("ddTap") || name.startsWith("ddHold"))
        BuildFunctionRow(entry);
    else if (name.startsWith("btnTap") || name.startsWith("btnHold"))
    {
        const bool tap = name.startsWith("btnTap");
        // What follows the prefix is the action: "btnHoldPaste" gives tap false and "Paste".
        const auto action = name.fromFirstOccurrenceOf(tap ? "btnTap" : "btnHold", false, false);
        auto button = MakeButton(entry, m_parentDefinitions);
        if (button == nullptr)
            return;
        // GetRowButton looks the button up by this name for the focus order, so it must be the
        // skin's name unchanged.
        button->setName(name);
        button->onClick = [this, tap, action] {
            if (action == "Copy")
                m_functionClipboard = m_rowsView.CopyFunction(tap);
            else if (action == "Paste")
                PasteFunction(tap);
            else if (action == "Clear")
                ResetFunction(tap);
        };
        m_rowButtons.push_back(std::move(button));
    }
    else if (name == "btnLayoutLinks")
    {
        m_btnLayoutLinks = MakeButton(entry, m_parentDefinitions);
        if (m_btnLayoutLinks == nullptr)
            return;
        // The opener may be set before or after the button is built; this line covers the first
        // case and SetLinksOpener the second.
        m_btnLayoutLinks->setEnabled(m_openLinks != nullptr);
        m_btnLayoutLinks->onClick = [this] {
            // m_currentSwitch is read at the click, so the opener gets the switch selected at that
            // moment.
            if (m_openLinks)
                m_openLinks(m_currentSwitch);
        };
    }
}

// A row of the tap or hold column: a drop-down bound to the current switch's parameter, or the custom label's
// field. Value rows show only while the function labels them.
void PPSwitchEditor::BuildFunctionRow(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    const bool tap = name.startsWith("ddTap");
    auto& column = m_rowsView.Column(tap);
    const auto part = name.fromFirstOccurrenceOf(tap ? "ddTap" : "ddHold", false, false);
    if (part == "Custom")
    {
        // One skin entry yields two labels, the caption and the editable value, both owned by
        // m_rowLabels.
        m_rowLabels.push_back(MakeLabel(m_services.skin, CaptionPartOf(entry), {}, m_parentDefinitions));
        auto field = MakeLabel(m_services.skin, ValuePartOf(entry), {}, m_parentDefinitions);
        field->setInterceptsMouseClicks(true, true);
        // Editing starts on a double click, not a single one, and losing the focus keeps the typed
        // text.
        field->setEditable(false, true, false);
        field->SetInputRestrictions(fcparam::kCustomLabelLength, {});
        field->setTitle(entry.getStringAttribute("text"));
        field->setComponentID("pp." + name);
        field->onTextChange = [this, tap] { SendCustomLabel(tap, m_rowsView.Column(tap).custom->getText()); };
        // The column takes the plain pointer before ownership moves to m_rowLabels; the move
        // leaves the label at the same address.
        column.custom = field.get();
        m_rowLabels.push_back(std::move(field));
        return;
    }
    // The part after the prefix decides which column pointer refers to the drop-down. Ownership
    // goes to m_rowDropDowns at the end in each case.
    auto dropDown = MakeRowDropDown(m_services.skin, Prompts(), entry);
    dropDown->setComponentID("pp." + name);
    dropDown->BindListener(this);
    m_parentDefinitions.addAndMakeVisible(*dropDown);
    if (part == "Category")
        column.category = dropDown.get();
    else if (part == "Function")
        column.function = dropDown.get();
    else if (part == "Display")
        column.display = dropDown.get();
    // Skin names count from 1 and the array from 0: "ddTapValue1" becomes values[0].
    for (int k = 0; k < fcparam::kValueCount; ++k)
        if (part == "Value" + juce::String(k + 1))
        {
            column.values[static_cast<size_t>(k)] = dropDown.get();
            dropDown->setVisible(false);
        }
    m_rowDropDowns.push_back(std::move(dropDown));
}

void PPSwitchEditor::SetLinksOpener(std::function<void(int switchIndex)> open)
{
    // Passing an empty function disables the button again, and a click tests the opener once more.
    m_openLinks = std::move(open);
    if (m_btnLayoutLinks != nullptr)
        m_btnLayoutLinks->setEnabled(m_openLinks != nullptr);
}

// The swatches in the order a player reads them: Default, the eleven colours, Off.
void PPSwitchEditor::CreateSwatches(const juce::XmlElement& entry)
{
    const auto first = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    for (int colour = 0; colour <= kNoRingColour; ++colour)
    {
        auto swatch = std::make_unique<RingSwatch>(colour, kRingColourNames[colour]);
        // Default and Off are two places wide because they show their names instead of a colour.
        const int wide = colour == 0 || colour == kNoRingColour ? 2 : 1;
        // With a step of 46, Default starts at 0, Red (1) at slot 2 or 92 pixels, and Off (12) at
        // slot 13 or 598 pixels.
        const int slot = colour == 0 ? 0 : colour + 1; // Default takes two places
        const int x = first.getX() + kSwatchStep * slot;
        // A double swatch also covers the gap between its two places, which makes it one step plus
        // one swatch width wide.
        swatch->setBounds(x, first.getY(), first.getWidth() * wide + (wide - 1) * (kSwatchStep - first.getWidth()),
                          first.getHeight());
        swatch->onClick = [this, colour] { SendRingColour(colour); };
        swatch->setComponentID("pp.swatch." + juce::String(colour));
        m_parentDefinitions.addAndMakeVisible(*swatch);
        m_swatches.push_back(std::move(swatch));
    }
}
}
