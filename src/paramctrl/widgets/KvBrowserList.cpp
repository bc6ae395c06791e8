/*
 * Builds the search row and the empty-list message from the skin's "BrowserList" section and keeps
 * them, with the cell list, fitted to the component's width. The constructor first reads the
 * widgets, then measures the gaps between panel, field and clear button. Each later resized()
 * places the row again from those gaps, and paint() draws the panel at the bounds resized() left
 * in searchPanel.
 */
#include "paramctrl/widgets/KvBrowserList.h"
#include "skin/SkinWidgets.h"
#include "controls/LabelProps.h"
#include "controls/WidgetSkinReader.h"
#include "controls/buttons/LUMDrawableButton.h"

namespace paramctrl
{
KvBrowserList::KvBrowserList(const skin::SkinManager* skin) : BrowserListComponent(skin)
{
    ReadWidgets(skin);
    if (sideMargin > 0)
    {
        const auto fieldBounds = searchField != nullptr ? searchField->getBounds() : juce::Rectangle<int>();
        const auto buttonBounds = clearButton != nullptr ? clearButton->getBounds() : juce::Rectangle<int>();
        // Measured here because resized() overwrites the panel's x and width, from which the gaps
        // are taken. A part that does not exist is passed as null.
        gaps = MeasureSearchGaps(searchPanel.bounds, searchField != nullptr ? &fieldBounds : nullptr,
                                 clearButton != nullptr ? &buttonBounds : nullptr);
    }
}

void KvBrowserList::ReadWidgets(const skin::SkinManager* skin)
{
    for (const auto* widget : skin::WidgetsOfSection(skin, "BrowserList"))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "fieldSearch")
        {
            controls::ReadPanelProps(widget, searchPanel);
            sideMargin = widget->getStringAttribute("sideMargin").getIntValue();
        }
        else if (name == "btnSearchClear")
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(skin, widget, props);
            SetClearButton(CreateDrawableButton(props));
            hideClearWhenEmpty = controls::WidgetSkinReader(skin, widget).Bool("hideWhenEmpty");
            UpdateClearButton();
        }
        else if (name == "emptyListText")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(skin, widget, props);
            emptyText = props.text;
            emptyTextFont = props.font;
            emptyTextColour = props.fontColor;
            emptyTextJustification = props.justification;
            emptyTextArea = props.bounds;
            // The members are filled even without a list, and resized() needs emptyTextArea later
            // as the unchanged source of the message's left margin.
            if (list != nullptr)
            {
                list->look.emptyText = emptyText;
                list->look.emptyTextFont = emptyTextFont;
                list->look.emptyTextColour = emptyTextColour;
                list->look.emptyTextJustification = emptyTextJustification;
                list->look.emptyTextArea = emptyTextArea;
            }
        }
    }
}

void KvBrowserList::paint(juce::Graphics& g)
{
    BrowserListComponent::paint(g);
    controls::PaintSkinPanel(g, searchPanel);
}

void KvBrowserList::resized()
{
    if (list != nullptr)
    {
        // The new width goes in at the old height first, so the check below sees just a scroll bar
        // that the height change shows or hides; the cells are then laid out again.
        list->setBounds(list->getX(), list->getY(), getWidth(), list->getHeight());
        const bool scrollBarShown = list->GetViewport().getVerticalScrollBar().isVisible();
        list->setSize(getWidth(), StretchedListHeight(getHeight(), list->getY()));
        if (list->GetViewport().getVerticalScrollBar().isVisible() != scrollBarShown)
            list->UpdateCellBounds();
        // The empty list's message keeps its left margin on the right too, however wide the list is.
        list->look.emptyTextArea =
            emptyTextArea.withWidth(juce::jmax(0, list->getWidth() - 2 * juce::jmax(0, emptyTextArea.getX())));
    }
    if (sideMargin < 1)
        return;
    const auto row = PlaceSearchRow(getWidth(), sideMargin, gaps);
    searchPanel.bounds.setX((float) row.panelX);
    searchPanel.bounds.setWidth((float) row.panelWidth);
    if (searchField != nullptr)
    {
        const int height = searchField->getHeight();
        searchField->setBounds(row.fieldX, searchField->getY(), row.fieldWidth, height);
        // These rectangles are in the field's own coordinates, hence the zero origin.
        searchField->textRect = { 0, 0, row.fieldWidth, height };
        searchField->backgroundRect = searchField->textRect;
        searchField->labelRect = searchField->textRect;
        for (auto* inner : searchField->getChildren())
            inner->setBounds(searchField->labelRect);
        searchField->repaint();
    }
    if (clearButton != nullptr)
        clearButton->setTopLeftPosition(row.clearButtonX, clearButton->getY());
    // The panel is painted by this component and is no child of it, so its move needs a repaint.
    repaint();
}
}
