/*
 * Builds the details pane with a complete set of built-in widgets, then lets a skin replace or
 * move them. The Install methods swap a single widget and carry its state over, so the other
 * methods can rely on each widget being present. The map of skin places decides the mode: while it
 * is empty, resized and paint use the built-in layout, otherwise the skin's places and bands.
 * Clicks leave through the two callbacks; the pane itself neither auditions nor saves anything.
 */
#include "onlineui/exchange/ExchangeDetails.h"
#include "app/GuardedXml.h"
#include "controls/WidgetSkinReader.h"
#include "controls/buttons/PaintedButtonBuilder.h"
#include "controls/buttons/RectTextButtonBuilder.h"
#include "online/exchange/DetailTexts.h"

namespace onlineui::exchange
{
namespace
{
// The skin's name and the built-in caption of each action's button, by action code - 1.
const std::pair<const char*, const char*> kActionButtons[] = {
    { "btnPreviousPreset", "PREV" },         { "btnNextPreset", "NEXT" },
    { "btnAudition", "AUDITION" },           { "btnSaveToDisk", "SAVE TO DISK" },
    { "btnSaveToDevice", "SAVE TO DEVICE" },
};

// The action of the button the skin names, or 0.
int ActionOfButton(const juce::String& name)
{
    // The position in the table gives the code: "btnAudition" at index 2 returns 3, the value of
    // Audition. Reordering the table would therefore rewire the buttons.
    for (size_t i = 0; i < std::size(kActionButtons); ++i)
        if (name == kActionButtons[i].first)
            return static_cast<int>(i) + 1;
    return 0;
}

// The look of the buttons when no skin describes the pane.
std::unique_ptr<LUMPaintedButton> BuiltInButton(const juce::String& caption)
{
    controls::PaintedButtonProps props;
    props.valid = true;
    props.cornerSize = 4.0f;
    props.borderThickness = 1.0f;
    props.borderNormal = props.borderOver = juce::Colour(0xFF5A5A5A);
    props.borderDown = juce::Colours::white;
    props.fillNormal.colour1 = props.fillNormal.colour2 = juce::Colour(0xFF404040);
    props.fillOver.colour1 = props.fillOver.colour2 = juce::Colour(0xFF4C4C4C);
    props.fillDown.colour1 = props.fillDown.colour2 = juce::Colour(0xFF2A2A2A);
    props.hasOverColours = true;
    props.labelNormal = props.labelOver = props.labelDown = juce::Colours::white;
    props.labelText = caption;
    props.labelFontSize = 12.0f;
    props.useAlpha = true;
    props.alphaEnabled = 1.0f;
    props.alphaDisabled = 0.4f;
    props.useFocusRing = true;
    return CreatePaintedButton(props);
}

// The scratchpad chooser when no skin describes the pane: a rounded field with the slot's name and an arrow.
std::unique_ptr<RectTextButton> BuiltInTargetChooser()
{
    auto chooser = std::make_unique<RectTextButton>("ddAuditionTo");
    RectButtonShape field;
    field.bounds = { 0.0f, 0.0f, 126.0f, 24.0f };
    field.colour = juce::Colour(0xFF404040);
    field.radius = 4.0f;
    RectButtonShape arrow;
    arrow.type = RectButtonShape::DownArrow;
    arrow.bounds = { 108.0f, 10.0f, 9.0f, 5.0f };
    arrow.colour = juce::Colours::white;
    // A shape belongs to one state, so the field and arrow are added to each of the three.
    for (int state : { RectTextButton::Normal, RectTextButton::Over, RectTextButton::Down })
    {
        chooser->AddShape(state, field);
        chooser->AddShape(state, arrow);
    }
    RectButtonLabel label;
    label.colour = juce::Colours::white;
    label.justification = juce::Justification::centredLeft;
    label.fontHeight = 14.0f;
    // The label ends at x 104, short of the arrow that starts at 108, so a long name does not run
    // into it.
    label.bounds = { 0.0f, 0.0f, 104.0f, 24.0f };
    chooser->SetMasterLabel(label);
    return chooser;
}
}

ExchangeDetails::ExchangeDetails()
{
    // Every slot is filled here because later methods use the buttons without a null check.
    for (int action = Previous; action <= SaveToDevice; ++action)
        InstallButton(action, BuiltInButton(kActionButtons[action - 1].second));
    for (auto* label : { &m_counter, &m_auditionTo, &m_name, &m_author, &m_lines[0], &m_lines[1], &m_lines[2] })
    {
        label->setColour(juce::Label::textColourId, juce::Colours::white);
        addAndMakeVisible(*label);
    }
    m_name.setFont(juce::Font(18.0f, juce::Font::bold));
    controls::CheckBoxProps box;
    box.text = "Auto";
    box.fontSize = 14;
    box.textColor = box.tickColor = juce::Colours::white;
    box.buttonColor = juce::Colour(0xFF30343B);
    InstallAutoBox(controls::CreateCheckBox(box));
    InstallTargetChooser(BuiltInTargetChooser());
    // Has to follow the chooser's installation, as it uses m_target directly.
    SetAuditionTargetVisible(false);
    m_description.setMultiLine(true, true);
    m_description.setReadOnly(true);
    m_description.setCaretVisible(false);
    addAndMakeVisible(m_description);
}

// Expects an action from 1 to 5 and a button that is not null. The enabled state of the old button
// passes to the new one, so applying a skin does not re-enable an action that was switched off; a
// first button starts enabled.
void ExchangeDetails::InstallButton(int action, std::unique_ptr<LUMPaintedButton> button)
{
    auto& slot = m_buttons[static_cast<size_t>(action - 1)];
    const bool enabled = slot == nullptr || slot->isEnabled();
    if (slot != nullptr)
    {
        // The map is keyed by address, so the entry must go before the old button is destroyed
        // below; resized would otherwise call through a dangling pointer. The new button's own
        // entry has a different key and stays.
        m_skinBounds.erase(slot.get());
        removeChildComponent(slot.get());
    }
    slot = std::move(button);
    // The caption is painted from the parameter name; the button text names it for the keyboard and readers.
    juce::String caption;
    slot->GetParamName(caption);
    slot->setButtonText(caption);
    slot->setWantsKeyboardFocus(true);
    slot->setComponentID(juce::String("exchange.") + kActionButtons[action - 1].first);
    // The callback is looked up at the click, so onAction may be set or changed after the buttons
    // were made.
    slot->onClick = [this, action] {
        if (onAction)
            onAction(action);
    };
    slot->setEnabled(enabled);
    addAndMakeVisible(*slot);
}

// The tick and enabled state survive the swap, and the tick is restored without a notification, so
// listeners do not take it for a click. The first box starts unticked and enabled.
void ExchangeDetails::InstallAutoBox(std::unique_ptr<LUMCheckBox> box)
{
    const bool ticked = m_auto != nullptr && m_auto->getToggleState();
    const bool enabled = m_auto == nullptr || m_auto->isEnabled();
    if (m_auto != nullptr)
    {
        m_skinBounds.erase(m_auto.get());
        removeChildComponent(m_auto.get());
    }
    m_auto = std::move(box);
    m_auto->setToggleState(ticked, juce::dontSendNotification);
    m_auto->setEnabled(enabled);
    addAndMakeVisible(*m_auto);
}

void ExchangeDetails::SetActionsEnabled(bool previous, bool next, bool item)
{
    // Listed in action code order, matching m_buttons. With previous false and the other two true,
    // only PREV is disabled.
    const bool enabled[] = { previous, next, item, item, item };
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setEnabled(enabled[i]);
}

void ExchangeDetails::ShowItem(const online::exchange::TulvarChangeItem& item, online::exchange::ItemKind kind)
{
    // DetailTextsOf decides by kind what the three lines say; the labels here are only filled in
    // order.
    const auto texts = online::exchange::DetailTextsOf(item, kind);
    m_name.setText(texts.name, juce::dontSendNotification);
    m_author.setText(texts.author, juce::dontSendNotification);
    for (int i = 0; i < 3; ++i)
        m_lines[i].setText(texts.lines[i], juce::dontSendNotification);
    m_description.setText(texts.description, false);
}

// Empties the item's texts only: the counter and the buttons' enabled states are left for the
// owner to update.
void ExchangeDetails::ClearItem()
{
    for (auto* label : { &m_name, &m_author, &m_lines[0], &m_lines[1], &m_lines[2] })
        label->setText({}, juce::dontSendNotification);
    m_description.setText({}, false);
}

void ExchangeDetails::InstallTargetChooser(std::unique_ptr<RectTextButton> chooser)
{
    // The first chooser counts as visible; the constructor hides it straight after.
    const bool visible = m_target == nullptr || m_target->isVisible();
    if (m_target != nullptr)
    {
        m_skinBounds.erase(m_target.get());
        removeChildComponent(m_target.get());
    }
    m_target = std::move(chooser);
    m_target->setWantsKeyboardFocus(true);
    m_target->onClick = [this] {
        if (onChooseTarget)
            onChooseTarget();
    };
    // Added without being shown, so that the next line alone decides visibility and a hidden
    // chooser does not reappear on a skin change.
    addChildComponent(*m_target);
    m_target->setVisible(visible);
    // Writes the current scratchpad's name on the new chooser. The field counts from 0 and the
    // method from 1, hence the + 1.
    SetAuditionTarget(m_auditionTarget + 1);
}

void ExchangeDetails::SetScratchpadCount(int count)
{
    // A count of 0 or less is taken as 1. If the count drops from 4 to 2 while slot 4 is chosen,
    // the choice moves to slot 2, stored as 1.
    m_scratchpadCount = juce::jmax(1, count);
    SetAuditionTarget(juce::jmin(m_auditionTarget + 1, m_scratchpadCount));
}

void ExchangeDetails::SetAuditionTarget(int slot)
{
    // Out-of-range slots are clamped: with four scratchpads, 9 becomes slot 4, stored as 3. A JUCE
    // menu reports 0 when dismissed, which would choose slot 1 here, so a caller that wants the
    // old choice kept must not pass it on.
    m_auditionTarget = juce::jlimit(1, m_scratchpadCount, slot) - 1;
    const auto name = "Scratchpad " + juce::String(m_auditionTarget + 1);
    m_target->SetMasterLabelText(name);
    m_target->setButtonText(name);
}

juce::PopupMenu ExchangeDetails::TargetMenu() const
{
    juce::PopupMenu menu;
    // Ids start at 1 because JUCE reserves 0 for "nothing chosen".
    for (int slot = 1; slot <= m_scratchpadCount; ++slot)
        menu.addItem(slot, "Scratchpad " + juce::String(slot), true, slot == m_auditionTarget + 1);
    return menu;
}

void ExchangeDetails::SetAuditionTargetVisible(bool visible)
{
    m_auditionTo.setVisible(visible);
    m_target->setVisible(visible);
}

juce::Component* ExchangeDetails::SkinWidget(const juce::String& name)
{
    // Built anew on each call because the Install methods replace widgets. For the same reason a
    // returned button, box or chooser must not be kept across ApplySkin.
    const std::pair<const char*, juce::Component*> widgets[] = {
        { "btnPreviousPreset", m_buttons[0].get() },
        { "btnNextPreset", m_buttons[1].get() },
        { "ddAuditionTo", m_target.get() },
        { "btnAudition", m_buttons[2].get() },
        { "btnSaveToDisk", m_buttons[3].get() },
        { "btnSaveToDevice", m_buttons[4].get() },
        { "labelSelectedItemIndex", &m_counter },
        { "labelAuditionTo", &m_auditionTo },
        { "autoAuditionCheckbox", m_auto.get() },
        { "labelName", &m_name },
        { "labelAuthor", &m_author },
        { "labelArtist", &m_lines[0] },
        { "labelSong", &m_lines[1] },
        { "labelInstrument", &m_lines[2] },
        { "descriptionText", &m_description },
    };
    for (const auto& [skinName, widget] : widgets)
        if (name == skinName)
            return widget;
    return nullptr;
}

// Without a skin or its section nothing changes, not even a skin applied earlier. Otherwise each
// widget node is matched by name; buttons, chooser and box are rebuilt, labels and the description
// are only placed and restyled.
void ExchangeDetails::ApplySkin(const skin::SkinManager* skin)
{
    const auto* section = skin != nullptr ? skin->FindSection("TulvarChangeDetailsComponent") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const controls::WidgetSkinReader in(skin, widget);
        const auto name = in.Text("name");
        if (name == "detailsTopRect")
        {
            in.Rect("bounds", m_topBand);
            in.Colour("color", m_topColour);
        }
        else if (name == "detailsDividerRect")
        {
            in.Rect("bounds", m_divider);
            in.Colour("color", m_dividerColour);
        }
        else if (name == "detailsBottomRect")
        {
            in.Rect("bounds", m_bottomBand);
            in.Colour("color", m_bottomColour);
            m_bottomCorner = static_cast<float>(in.Decimal("cornerSize"));
            m_bottomOutline = static_cast<float>(in.Decimal("outlineThickness"));
        }
        else if (const int action = ActionOfButton(name); action > 0)
        {
            // If no button can be built from the node, the present one stays in use.
            if (auto button = controls::BuildPaintedButtonFromWidget(skin, widget))
            {
                // Recorded before the move, since button.get() is null afterwards.
                m_skinBounds[button.get()] = in.BoundsOrPosition();
                InstallButton(action, std::move(button));
            }
        }
        else if (name == "ddAuditionTo")
        {
            if (auto chooser = controls::BuildRectTextButtonFromWidget(skin, widget))
            {
                m_skinBounds[chooser.get()] = in.BoundsOrPosition();
                InstallTargetChooser(std::move(chooser));
            }
        }
        else if (name == "autoAuditionCheckbox")
        {
            if (auto box = controls::BuildCheckBoxFromWidget(skin, widget))
            {
                box->props.squareTickBox = in.Bool("squareTickBox");
                m_skinBounds[box.get()] = in.BoundsOrPosition();
                InstallAutoBox(std::move(box));
            }
        }
        else if (auto* placed = SkinWidget(name))
        {
            // Only labels and the description get this far; the names of the rebuilt widgets are
            // caught by the branches above.
            m_skinBounds[placed] = in.BoundsOrPosition();
            if (auto* label = dynamic_cast<juce::Label*>(placed))
            {
                auto font = label->getFont();
                // A separate "fontSize" overrides the height of the font read from "font".
                if (in.Font("font", font) || in.Has("fontSize"))
                    label->setFont(in.Has("fontSize") ? font.withHeight(static_cast<float>(in.Decimal("fontSize")))
                                                      : font);
                juce::Colour colour = label->findColour(juce::Label::textColourId);
                if (in.Colour("fontColor", colour))
                    label->setColour(juce::Label::textColourId, colour);
                if (in.Has("textJustify"))
                    label->setJustificationType(juce::Justification(in.Justification("textJustify")));
                // Without the key the built-in caption stays, such as "Audition To:".
                if (in.Has("text"))
                    label->setText(in.Text("text"), juce::dontSendNotification);
            }
        }
    }
    // Done after the loop because it needs both the band and the description, whatever their order
    // in the skin. A band ending at 300 and a description ending at 290 leave a margin of 10.
    if (const auto description = m_skinBounds.find(&m_description); description != m_skinBounds.end())
        m_bottomMargin = juce::jmax(0, m_bottomBand.getBottom() - description->second.getBottom());
    // New places do not change the pane's size, so JUCE would not lay it out by itself.
    resized();
    repaint();
}

void ExchangeDetails::resized()
{
    // One entry is enough to select the skin's layout; the two are never mixed. With a margin of
    // 10 and a pane 250 high, the description ends at 240, and in a very low pane it shrinks to no
    // height rather than ending above its top.
    if (!m_skinBounds.empty())
    {
        // The description keeps its top and the room under it as the pane's height changes.
        for (const auto& [widget, bounds] : m_skinBounds)
            widget->setBounds(widget == &m_description
                                  ? bounds.withBottom(juce::jmax(bounds.getY(), getHeight() - m_bottomMargin))
                                  : bounds);
        return;
    }
    // The row's parts add up to 915 pixels, 931 with the margins. In a narrower pane
    // removeFromLeft gives what is left: at 800 wide, SAVE TO DISK gets 119 of its 125 pixels and
    // SAVE TO DEVICE none.
    auto row = getLocalBounds().reduced(8).removeFromTop(28);
    for (size_t i : { 0u, 1u })
        m_buttons[i]->setBounds(row.removeFromLeft(70).reduced(2, 0));
    m_counter.setBounds(row.removeFromLeft(110));
    m_auditionTo.setBounds(row.removeFromLeft(90));
    m_target->setBounds(row.removeFromLeft(130).reduced(2, 2));
    m_auto->setBounds(row.removeFromLeft(70));
    for (size_t i : { 2u, 3u, 4u })
        m_buttons[i]->setBounds(row.removeFromLeft(125).reduced(2, 0));

    // The 36 pixels are the 28 of the button row and a gap of 8. The name and four lines take 114
    // more, so all of them fit from a pane height of 166.
    auto body = getLocalBounds().reduced(8).withTrimmedTop(36);
    auto left = body.removeFromLeft(body.getWidth() / 2);
    m_name.setBounds(left.removeFromTop(26));
    for (auto* label : { &m_author, &m_lines[0], &m_lines[1], &m_lines[2] })
        label->setBounds(left.removeFromTop(22));
    m_description.setBounds(body.reduced(4, 0));
}

void ExchangeDetails::paint(juce::Graphics& g)
{
    if (!m_skinBounds.empty())
    {
        g.setColour(m_topColour);
        g.fillRect(m_topBand);
        // The bottom band reaches the pane's bottom, however high the splitter leaves it.
        const auto bottom = m_bottomBand.withHeight(juce::jmax(0, getHeight() - m_bottomBand.getY())).toFloat();
        // The bottom band goes under the divider, which is drawn last. A band starting at 40 in a
        // pane 250 high is painted 210 high, whatever height the skin gave it.
        g.setColour(m_bottomColour);
        g.fillRoundedRectangle(bottom, m_bottomCorner);
        // The stroke is centred on its path, so the path is moved in by half the thickness to keep
        // the outline inside the band: 1 pixel for a thickness of 2.
        if (m_bottomOutline > 0.0f)
            g.drawRoundedRectangle(bottom.reduced(m_bottomOutline / 2.0f), m_bottomCorner, m_bottomOutline);
        g.setColour(m_dividerColour);
        g.fillRect(m_divider);
        return;
    }
    g.fillAll(juce::Colour(0xFF2A2D31));
    g.setColour(juce::Colours::grey);
    // A one-pixel line along the top edge sets the pane off from what lies above it.
    g.fillRect(getLocalBounds().removeFromTop(1));
}
}
