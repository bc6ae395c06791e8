#include "controls/dropdown/LUMPaintedDropDown.h"
#include "app/StringHelpers.h"
#include "controls/LabelBuilder.h"
#include "controls/dropdown/DropDownKeys.h"
#include "controls/knobs/ParamWidgetInput.h"

LUMPaintedDropDown::LUMPaintedDropDown(app::UiPrompts& prompts) : m_prompts(prompts)
{
    setWantsKeyboardFocus(true);
}

LUMPaintedDropDown::~LUMPaintedDropDown()
{
    stopTimer();
    if (valueLabel != nullptr)
        valueLabel->removeListener(this);
}

std::unique_ptr<LUMLabelComponent> LUMPaintedDropDown::MakeLabel(const controls::LabelProps& props)
{
    auto label = controls::CreateLabel(props);
    label->addMouseListener(this, false);
    addAndMakeVisible(*label);
    return label;
}

// A skin that gives the caption no box (a drop-down without a caption) hides it: the parameter's name would
// otherwise show cut in the few pixels a label without a box is given.
void LUMPaintedDropDown::SetCaptionLabel(const controls::LabelProps& props)
{
    captionLabel.reset();
    captionLabel = MakeLabel(props);
    captionLabel->setVisible(!props.bounds.isEmpty() || props.backgroundImage.isValid());
}

void LUMPaintedDropDown::SetValueLabel(const controls::LabelProps& props)
{
    if (valueLabel != nullptr)
        valueLabel->removeListener(this);
    valueLabel.reset();
    valueLabel = MakeLabel(props);
    valueLabel->addListener(this);
    auto& lf = getLookAndFeel();
    valueLabel->setColour(juce::Label::backgroundWhenEditingColourId,
                          lf.findColour(juce::TextEditor::backgroundColourId));
    valueLabel->setColour(juce::Label::textWhenEditingColourId, lf.findColour(juce::TextEditor::textColourId));
    valueLabel->setColour(juce::Label::outlineWhenEditingColourId,
                          lf.isColourSpecified(juce::TextEditor::highlightColourId)
                              ? lf.findColour(juce::TextEditor::highlightColourId)
                              : juce::Colours::black);
}

void LUMPaintedDropDown::SetItems(const juce::StringArray& shortTexts, const juce::StringArray& texts,
                                  const juce::Array<int>& ids, const juce::Array<bool>& itemFlags, int selectIndex)
{
    ClearItems();
    if (texts.size() != ids.size())
        return;
    for (int i = 0; i < texts.size(); ++i)
    {
        auto* item = items.add(new DropDownItem());
        item->text = texts[i];
        item->id = ids[i];
        item->shortText = shortTexts[i];
        item->flag = i < itemFlags.size() && itemFlags[i];
    }
    if (selectIndex == -1)
        return;
    SetSelectedItemIndex(selectIndex < 0 || selectIndex >= items.size() ? 0 : selectIndex, false);
}

void LUMPaintedDropDown::AddItemList(const juce::StringArray& texts, int selectIndex)
{
    juce::StringArray shortTexts;
    app::FillNumberedList(1, texts.size(), {}, "  ", shortTexts);
    juce::Array<int> ids;
    for (int i = 0; i < texts.size(); ++i)
        ids.add(i);
    SetItems(shortTexts, texts, ids, {}, selectIndex);
}

void LUMPaintedDropDown::AddItemIfAbsent(const juce::String& shortText, const juce::String& text, int id)
{
    for (auto* item : items)
        if (item->shortText == shortText || item->text == text || item->id == id)
            return;
    auto* item = items.add(new DropDownItem());
    item->shortText = shortText;
    item->text = text;
    item->id = id;
}

void LUMPaintedDropDown::ClearItems(juce::OwnedArray<DropDownItem>* list)
{
    (list != nullptr ? *list : items).clear();
}

bool LUMPaintedDropDown::SetSelectedId(uint32_t id, bool notify)
{
    if (numericMode != 0)
    {
        const auto text = juce::String((int) id);
        ShowText(text);
        numericText = text;
        numericValue = text.getIntValue();
        return true;
    }
    for (int i = 0; i < items.size(); ++i)
        if ((uint32_t) items[i]->id == id)
            return SetSelectedItemIndex(i, notify);
    SetSelectedItemIndex(-1, notify);
    return false;
}

bool LUMPaintedDropDown::SetSelectedItemIndex(int index, bool notify)
{
    const bool valid = index >= 0 && index < items.size();
    juce::String text;
    const int previous = selectedIndex;
    selectedIndex = valid ? index : -1;
    if (valid)
    {
        const auto& item = *items[index];
        if (showShortText)
        {
            setTooltip(item.text);
            text = item.shortText;
        }
        else if (prefixShortText)
            text = item.shortText + ": " + item.text;
        else
            text = item.text;
    }
    if (notify)
    {
        chosenIndex = selectedIndex;
        Post(ValueChanged);
    }
    if (selectedIndex != previous)
        OnChoiceChanged();
    ShowText(text);
    return valid;
}

int LUMPaintedDropDown::SetText(const juce::String& text)
{
    if (numericMode == 0)
    {
        int index = -1;
        for (int i = 0; i < items.size() && index < 0; ++i)
            if (items[i]->text == text)
                index = i;
        SetSelectedItemIndex(index, false);
        return index;
    }
    ShowText(text);
    numericText = text;
    numericValue = text.getIntValue();
    return numericValue;
}

void LUMPaintedDropDown::ShowText(const juce::String& text)
{
    if (!showTextEnabled)
        return;
    const auto shown = (!isEnabled() && disabledText.isNotEmpty()) ? disabledText : text;
    if (valueLabel != nullptr && !valueLabel->isBeingEdited())
        valueLabel->setText(shown, juce::dontSendNotification);
    if (shown != valueText)
    {
        valueText = shown;
        LUMEffectParam::UpdateTooltip();
    }
}

int LUMPaintedDropDown::GetChosenId() const
{
    if (numericMode != 0)
        return numericValue;
    return chosenIndex >= 0 && chosenIndex < items.size() ? items[chosenIndex]->id : 0;
}

void LUMPaintedDropDown::showPopup()
{
    juce::PopupMenu menu;
    for (int i = 0; i < items.size(); ++i)
    {
        juce::PopupMenu::Item entry(items[i]->text);
        entry.itemID = i + 1;
        entry.isTicked = i == selectedIndex;
        if (items[i]->icon != nullptr)
            entry.image = items[i]->icon->createCopy();
        menu.addItem(std::move(entry));
    }
    const int result = m_prompts.ShowMenu(menu, valueLabel.get());
    if (result <= 0)
        return;
    chosenIndex = result - 1;
    Post(ValueChanged);
}

void LUMPaintedDropDown::setTooltip(const juce::String& text)
{
    juce::SettableTooltipClient::setTooltip(text);
    if (valueLabel != nullptr)
        valueLabel->setTooltip(text);
}

uint16_t LUMPaintedDropDown::GetRawValue()
{
    return selectedIndex >= 0 && selectedIndex < items.size() ? (uint16_t) items[selectedIndex]->id : 0;
}

float LUMPaintedDropDown::GetNumericValue()
{
    return numericMode != 0 ? (float) numericValue : (float) GetChosenId();
}

void LUMPaintedDropDown::SetValue(uint16_t value, uint16_t, const juce::String&)
{
    SetSelectedId(value, false);
}

void LUMPaintedDropDown::GetChoiceText(juce::String& out)
{
    if (selectedIndex >= 0 && selectedIndex < items.size())
        out = items[selectedIndex]->text;
}

void LUMPaintedDropDown::UpdateNameLabel()
{
    if (captionLabel != nullptr)
        captionLabel->setText(paramName, juce::dontSendNotification);
}

void LUMPaintedDropDown::labelTextChanged(juce::Label* label)
{
    if (label != valueLabel.get())
        return;
    numericText = label->getText();
    numericValue = numericText.getIntValue();
    Post(ValueChanged);
}

void LUMPaintedDropDown::OpenChoice()
{
    if (numericMode == 0)
        showPopup();
    else if (valueLabel != nullptr)
        valueLabel->showEditor();
}

void LUMPaintedDropDown::timerCallback()
{
    stopTimer();
    if (isEnabled() && editable)
        OpenChoice();
}

void LUMPaintedDropDown::ApplyScale(bool apply)
{
    skin::LUMResizableComponent::ApplyScale(apply);
    for (auto* label : { captionLabel.get(), valueLabel.get() })
        if (label != nullptr)
        {
            label->m_scale = m_scale;
            label->ApplyScale(apply);
        }
}

void LUMPaintedDropDown::mouseDown(const juce::MouseEvent& e)
{
    if (!isEnabled())
        return;
    if (e.mods.isPopupMenu())
        Post(ContextClickCode());
    else if (valueLabel != nullptr && e.eventComponent == valueLabel.get())
        startTimer(1);
    else if (captionLabel != nullptr && e.eventComponent == captionLabel.get())
        Post(e.getNumberOfClicks() > 1 ? DoubleClick : Activated);
}

void LUMPaintedDropDown::enablementChanged()
{
    if (disabledText.isNotEmpty())
        SetSelectedId(GetRawValue(), false);
    if (disabledPanel.bounds.getWidth() > 0 && disabledPanel.bounds.getHeight() > 0)
        repaint();
}

void LUMPaintedDropDown::paint(juce::Graphics& g)
{
    const bool useDisabled =
        !isEnabled() && disabledPanel.bounds.getWidth() > 0 && disabledPanel.bounds.getHeight() > 0;
    controls::PaintSkinPanel(g, useDisabled ? disabledPanel : panel);
}

bool LUMPaintedDropDown::keyPressed(const juce::KeyPress& key)
{
    if (!isEnabled())
        return false;
    if (controls::IsModifierKey(key))
    {
        if (!modifierAssignable)
            return false;
        Post(ModifierRequested);
        return true;
    }
    const auto code = key.getKeyCode();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        const bool up = code == juce::KeyPress::upKey;
        if (numericMode != 0)
            Post(stepping.StepCode(up, key.getModifiers()));
        else
        {
            chosenIndex = up ? controls::ChosenIndexAbove(selectedIndex, items.size())
                             : controls::ChosenIndexBelow(selectedIndex, items.size());
            Post(ValueChanged);
        }
        return true;
    }
    if (code == juce::KeyPress::returnKey && editable)
        OpenChoice();
    return false;
}

void LUMPaintedDropDown::focusGained(FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        Post(Activated);
}

std::unique_ptr<juce::AccessibilityHandler> LUMPaintedDropDown::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::comboBox);
}
