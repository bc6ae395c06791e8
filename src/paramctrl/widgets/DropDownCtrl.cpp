/*
 * Styles drop-downs from a kind record and opens their lists either as a plain menu or in a list
 * picker shared with other controls. The base control keeps a picture label in step with the
 * chosen item's id. For the picker, showPopup turns the items into cells and returns while the
 * picker is still open; the answer arrives later through changeListenerCallback. The pickerOpen
 * flag ties the two together, and whatever replaces the picker through Configure or
 * SetItemsFromList closes the open list first.
 */
#include "paramctrl/widgets/DropDownCtrl.h"

#include "controls/LabelBuilder.h"

namespace paramctrl
{
void StyleDropDown(DropDownCtrl& control, const DropDownKindProps& record)
{
    // The record is stored before the labels are made, because OnChoiceChanged takes its pictures
    // and the image size from props.
    control.props = record;
    control.setBounds(record.bounds);
    control.panel = record.field;
    control.disabledPanel = record.fieldDisabled;
    control.SetCaptionLabel(record.label);
    control.SetValueLabel(record.labelValue);
    control.SelectMatchingItem(record.labelImage);
    control.modifierStyle = record.modifier;
    auto& mark = control.modifierStyle.bounds;
    // A mark at (0, 0) counts as having no position and is centred on the field's bottom edge.
    // With a field at (10, 20) sized 100 by 30 and an 8 by 8 mark, x is 10 + 50 - 4 = 56 and y is
    // 20 + 30 - 4 = 46. The reference points into the control's copy, so the record keeps its
    // zeros.
    if (mark.getX() == 0.0f && mark.getY() == 0.0f)
    {
        const auto field = record.field.bounds;
        mark.setPosition(field.getX() + field.getWidth() / 2.0f - mark.getWidth() / 2.0f,
                         field.getY() + field.getHeight() - mark.getHeight() / 2.0f);
    }
    control.repaint();
}

DropDownCtrl::~DropDownCtrl()
{
    // The listener is removed while the label still exists; the member itself is destroyed only
    // after this body.
    if (imageLabel != nullptr)
        imageLabel->removeMouseListener(this);
}

void DropDownCtrl::paint(juce::Graphics& g)
{
    LUMPaintedDropDown::paint(g);
    if (modifierAssignable)
        controls::PaintOnOffStyle(g, modifierStyle, modifierEnabled != 0);
}

void DropDownCtrl::SelectMatchingItem(const controls::LabelProps& labelProps)
{
    if (imageLabel != nullptr)
    {
        // The old label is detached first, since the assignment below destroys it.
        imageLabel->removeMouseListener(this);
        removeChildComponent(imageLabel.get());
    }
    imageLabel = controls::CreateLabel(labelProps);
    imageLabel->addMouseListener(this, true);
    // The picture lies on top of the control but takes no clicks, so a press on it lands on what
    // is beneath.
    imageLabel->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*imageLabel);
    imageLabel->toFront(false);
}

void DropDownCtrl::OnChoiceChanged()
{
    const int index = GetSelectedIndex();
    // Pictures are looked up by item id, not by position: an item at index 2 with id 5 shows
    // valueImages[5]. With nothing selected id 0 is used, and an id outside the array leaves the
    // present picture in place.
    const int id = index >= 0 && index < GetItems().size() ? GetItems()[index]->id : 0;
    if (imageLabel == nullptr || id < 0 || id >= props.valueImages.size())
        return;
    const auto* picture = props.valueImages[id];
    auto size = props.labelImage.bounds.getSmallestIntegerContainer().withPosition(0, 0);
    // A record that gives the image no width or height falls back to the picture's own size.
    if (picture != nullptr && (size.getWidth() == 0 || size.getHeight() == 0))
        size = picture->getDrawableBounds().getSmallestIntegerContainer().withPosition(0, 0);
    imageLabel->SetIcon(picture, size);
}

KvDropDownCtrl::~KvDropDownCtrl()
{
    CloseList();
}

void KvDropDownCtrl::visibilityChanged()
{
    // Runs on showing as well as hiding; CloseList does nothing unless a picker is open.
    CloseList();
}

// Typed numbers replace the list: an open editor closes once when the drop-down turns numeric.
void KvDropDownCtrl::TakeDigitsOnly(int maxDigits)
{
    auto* field = GetValueLabel();
    // Only the first call switches the mode and closes the editor, dropping what was typed. Later
    // calls just change the digit limit.
    if (numericMode == 0)
    {
        numericMode = 1;
        if (field != nullptr)
            field->hideEditor(true);
    }
    if (field != nullptr)
        field->SetInputRestrictions(maxDigits, "0123456789");
}

void KvDropDownCtrl::PreparePickerItem(const DropDownItem&, SLC_ITEM&) {}

bool KvDropDownCtrl::GetNamPickerSortFilter(PICKER_SORT_FILTER&)
{
    return false;
}

void KvDropDownCtrl::showPopup()
{
    // The listener is told before the list is read, so it can still refill the items for this
    // opening.
    if (listener != nullptr)
        listener->DropDownOpening(this);
    const auto& entries = GetItems();
    if (!ListsInThePicker(juce::ModifierKeys::getCurrentModifiers().isShiftDown()))
    {
        LUMPaintedDropDown::showPopup();
        return;
    }
    // This array owns the cells and frees them when the method returns, although the picker stays
    // open. Cell pointers must not be used beyond that.
    juce::OwnedArray<SLC_ITEM> cells;
    juce::Array<SLC_ITEM*> cellList;
    for (int i = 0; i < entries.size(); ++i)
    {
        const auto& item = *entries[i];
        auto* cell = cells.add(new SLC_ITEM());
        cell->numberText = item.shortText;
        cell->numberJustification = juce::Justification::centred;
        cell->name = item.text.trim();
        cell->nameJustification = juce::Justification::centredLeft;
        cell->number = i;
        cell->userFlag = item.flag;
        cell->userValue = (juce::uint32) item.extraNumber;
        cell->italic = item.extraFlag;
        if (item.icon != nullptr)
        {
            cell->image = item.icon->createCopy();
            cell->showImage = true;
        }
        // The hook runs after the standard fields are filled, so a subclass can override any of
        // them.
        PreparePickerItem(item, *cell);
        cellList.add(cell);
    }
    // The picker says what it picks: the control's name, as the page and its tooltip call it.
    auto options = pickerOptions;
    options.title = (displayName.isNotEmpty() ? displayName : paramName).replaceCharacters("\r\n", "  ").trim();
    picker->Show(this, cellList, GetSelectedIndex(), options);
    PICKER_SORT_FILTER sortFilter;
    if (GetNamPickerSortFilter(sortFilter))
        picker->SetSortFilter(sortFilter);
    pickerOpen = true;
}

void KvDropDownCtrl::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The picker is shared, so messages from any other source are ignored.
    if (picker == nullptr || source != picker->Source())
        return;
    int row = -1;
    switch (picker->GetResult(row))
    {
        case PickerCancelled:
            CloseList();
            PostChangeOf(Activated);
            break;
        case PickerAccepted:
            // The choice is stored before the change is posted, so a receiver that calls
            // GetWireValue gets the new item's id. A pinned picker stays open for further choices.
            SetChosenIndex(row);
            PostChangeOf(ValueChanged, 0, synchronousPost);
            if (!picker->IsPinned())
                CloseList();
            break;
        case PickerManage:
            CloseList();
            PostChangeOf(PickerAction, 1);
            break;
        case PickerUndecided:
        case PickerRefresh:
        default: break;
    }
}

void KvDropDownCtrl::CloseList()
{
    if (!pickerOpen)
        return;
    // The flag is cleared before Close, so a nested call made from there ends at the test above.
    pickerOpen = false;
    if (picker != nullptr)
        picker->Close();
    // Focus returns to the drop-down only while it is on screen, as JUCE cannot focus a hidden
    // component.
    if (isShowing())
        grabKeyboardFocus();
}

void KvDropDownCtrl::Configure(ListPicker* newPicker, const juce::StringArray& labels, const juce::StringArray& texts,
                               const juce::Array<int>& values, const juce::Array<bool>& itemFlags, int selectIndex)
{
    // Closing has to come before the assignment, or the old picker would stay open with nothing
    // left pointing to it.
    CloseList();
    picker = newPicker;
    SetItems(labels, texts, values, itemFlags, -1);
    SetSelectedItemIndex(selectIndex, false);
}

void KvDropDownCtrl::RefillItems(const juce::StringArray& labels, const juce::StringArray& texts,
                                 const juce::Array<int>& values, const juce::Array<bool>& itemFlags)
{
    const auto& shown = GetItems();
    const int selected = GetSelectedIndex();
    const bool hadValue = juce::isPositiveAndBelow(selected, shown.size()) && shown[selected] != nullptr;
    // The id is copied out because Configure replaces the items that shown refers to. If id 7
    // moves from row 2 to row 4, the selection follows it to row 4.
    const int kept = hadValue ? shown[selected]->id : 0;
    // Configure closes an open picker before the list changes.
    Configure(picker, labels, texts, values, itemFlags, -1);
    if (hadValue)
        SetSelectedId(static_cast<std::uint32_t>(kept), false); // none selected when absent
}

void KvDropDownCtrl::SetItemsFromList(ListPicker* newPicker, const juce::Array<const DropDownItem*>& list,
                                      int selectIndex)
{
    CloseList();
    picker = newPicker;
    juce::StringArray shortTexts, texts;
    juce::Array<int> ids;
    juce::Array<bool> itemFlags;
    // Null entries are dropped, and kept holds the rest in the same order as the new items. From
    // A, null, B the items are A at 0 and B at 1, so selectIndex counts positions without the
    // nulls.
    juce::Array<const DropDownItem*> kept;
    for (const auto* item : list)
        if (item != nullptr)
        {
            shortTexts.add(item->shortText);
            texts.add(item->text);
            ids.add(item->id);
            itemFlags.add(item->flag);
            kept.add(item);
        }
    SetItems(shortTexts, texts, ids, itemFlags, -1);
    const auto& entries = GetItems();
    // SetItems takes only texts, ids and flags, so the extra values follow in a second pass. Each
    // icon is copied, leaving the source list its own.
    for (int i = 0; i < entries.size() && i < kept.size(); ++i)
    {
        entries[i]->extraFlag = kept[i]->extraFlag;
        entries[i]->extraNumber = kept[i]->extraNumber;
        if (kept[i]->icon != nullptr)
            entries[i]->icon = kept[i]->icon->createCopy();
    }
    // Only -1 means no selection. Any other index out of range picks the first item: with two
    // items, 5 and -3 both become 0.
    if (selectIndex == -1)
        SetSelectedItemIndex(-1, false);
    else
        SetSelectedItemIndex(selectIndex >= 0 && selectIndex < entries.size() ? selectIndex : 0, false);
}

std::unique_ptr<DropDownCtrl> CreatePlainDropDownCtrl(const DropDownKindProps& record, app::UiPrompts& prompts)
{
    auto control = std::make_unique<DropDownCtrl>(prompts);
    StyleDropDown(*control, record);
    if (record.accessibilityLabel != control->displayName)
        control->SetDisplayName(record.accessibilityLabel);
    return control;
}

std::unique_ptr<KvDropDownCtrl> CreateDropDownCtrl(const DropDownKindProps& record, app::UiPrompts& prompts)
{
    auto control = std::make_unique<KvDropDownCtrl>(prompts);
    StyleDropDown(*control, record);
    return control;
}
}
