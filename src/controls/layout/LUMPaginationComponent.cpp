/*
 * Builds a page selector from skin XML and turns clicks on its buttons into page changes. A click
 * reaches ButtonActed, which works out the target page, stores it in currentPage and posts it.
 * LayoutButtons then renumbers and selects the page buttons, and Update sizes and places the row
 * from the new captions, so the two run in that order. The builder does neither, so its caller
 * sets pageCount and then calls both.
 */
#include "controls/layout/LUMPaginationComponent.h"
#include "app/GuardedXml.h"
#include "controls/LabelBuilder.h"
#include "controls/WidgetSkinReader.h"
#include "controls/layout/PageWindow.h"

// The caption doubles as the button's page number, so no separate index is kept; text that does
// not start with a number gives 0.
int LUMPaginationComponent::CaptionNumber(LUMPaintedButton& button)
{
    return button.paramName.trimEnd().getIntValue();
}

// Page 7 of 20 gives captions 5 to 9 with the button at index 2 selected.
void LUMPaginationComponent::LayoutButtons()
{
    const auto window = controls::PageWindowFor(currentPage, pageCount, pageButtons.size());
    if (!window.changes)
        return;
    // Captions may run past the last page: with 3 pages the row still reads 1 to 5, and
    // UpdateEnabledStates disables 4 and 5.
    for (int i = 0; i < pageButtons.size(); ++i)
        pageButtons[i]->SetParamName(juce::String(window.firstPage + i));
    if (window.selectedButton >= 0 && window.selectedButton < pageButtons.size())
        SelectPageButton(pageButtons[window.selectedButton]);
}

// Clears the state font on the whole row before setting it on one button, so at most one page
// looks selected. Null clears the selection.
void LUMPaginationComponent::SelectPageButton(LUMPaintedButton* button)
{
    for (auto* pageButton : pageButtons)
        pageButton->SetStateFont(false);
    if (button != nullptr)
        button->SetStateFont(true);
    // Stored before the update below, which compares this pointer with the first and last page
    // buttons.
    selectedPageButton = button;
    UpdateEnabledStates();
}

void LUMPaginationComponent::UpdateEnabledStates()
{
    // With 3 pages the last page is on the button at index 2; with five or more it is on index 4,
    // where PageWindowFor puts it. An index outside the array yields null, which matches no
    // selected button.
    LUMPaintedButton* lastPageButton = pageCount < pageButtons.size() ? pageButtons[pageCount - 1] : pageButtons[4];
    // Without a selection the First, Previous, Next and Last buttons keep the state they had.
    if (selectedPageButton != nullptr)
    {
        const bool atFirst = !pageButtons.isEmpty() && selectedPageButton == pageButtons[0];
        const bool atLast = selectedPageButton == lastPageButton;
        for (auto* b : { firstButton.get(), prevButton.get() })
            if (b != nullptr)
                b->setEnabled(!atFirst);
        for (auto* b : { nextButton.get(), lastButton.get() })
            if (b != nullptr)
                b->setEnabled(!atLast);
    }
    for (auto* pageButton : pageButtons)
        pageButton->setEnabled(CaptionNumber(*pageButton) <= pageCount);
}

// Flows the row from left to right, each button placed from the right edge of the one before, then
// resizes the pager around it. The first page button stays where it is and anchors the rest.
void LUMPaginationComponent::Update()
{
    LUMPaintedButton* previous = nullptr;
    for (int i = 0; i < pageButtons.size(); ++i)
    {
        auto& button = *pageButtons[i];
        const auto caption = button.paramName;
        if (caption.isNotEmpty())
        {
            const auto font = button.captionFont.withHeight(button.captionFontSize);
            // Pads with one space per character, so the margin grows with the number: "12" is
            // measured as "12" plus two spaces.
            const auto padded = caption + juce::String::repeatedString(" ", caption.length());
            button.setSize((int) std::ceil(font.getStringWidthFloat(padded)), button.getHeight());
        }
        if (previous != nullptr)
            button.setTopLeftPosition(previous->getRight() + buttonGap, button.getY());
        // The divider at i + 1 follows button i; the one at index 0 stands before the row and is
        // not moved here.
        if (i + 1 < 6 && dividers[i + 1] != nullptr)
            dividers[i + 1]->setTopLeftPosition(button.getRight() + dividerOffset, dividers[i + 1]->getY());
        previous = &button;
    }
    if (nextButton != nullptr && previous != nullptr)
        nextButton->setTopLeftPosition(previous->getRight() + nextGap, nextButton->getY());
    if (lastButton != nullptr && nextButton != nullptr)
        lastButton->setTopLeftPosition(nextButton->getRight() + lastGap, lastButton->getY());
    if (lastButton == nullptr)
        return;
    const int newWidth = lastButton->getRight();
    // Keeps the right edge fixed while the width changes: x 100 and width 200 with a new width of
    // 180 give x 120. The result stays in rowBounds as the base for the next call, so bounds set
    // on the component alone are overwritten here.
    rowBounds.setX(rowBounds.getX() + rowBounds.getWidth() - newWidth);
    rowBounds.setWidth(newWidth);
    setBounds(rowBounds);
}

void LUMPaginationComponent::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    // A painted button's value change is its click.
    ButtonActed(widget, true);
}

void LUMPaginationComponent::ParamActed(LUMEffectParam& widget, ParamChangeCode, uint32_t)
{
    ButtonActed(widget, false);
}

// Both listener callbacks end here. While the pager is disabled it neither turns the page nor lays
// out the row.
void LUMPaginationComponent::ButtonActed(LUMEffectParam& widget, bool clicked)
{
    if (!isEnabled())
        return;
    auto* button = dynamic_cast<LUMPaintedButton*>(&widget);
    if (button != nullptr && clicked)
    {
        int event = NoEvent;
        // Previous on page 1 and Next on the last page keep the current page but still post their
        // event.
        int page = currentPage;
        if (button == firstButton.get())
            event = FirstPage, page = 1;
        else if (button == prevButton.get())
            event = PreviousPage, page = currentPage > 1 ? currentPage - 1 : currentPage;
        else if (pageButtons.contains(button))
            event = NumberedPage, page = CaptionNumber(*button);
        else if (button == nextButton.get())
            event = NextOrLastPage, page = currentPage < pageCount ? currentPage + 1 : currentPage;
        else if (button == lastButton.get())
            event = NextOrLastPage, page = pageCount;
        if (event != NoEvent)
        {
            // Set before posting, so a listener that reads currentPage finds the new page.
            currentPage = page;
            PostChangeOf(event, page);
        }
    }
    // Also runs when nothing was clicked. Captions must be settled first, because Update derives
    // the widths from them.
    LayoutButtons();
    Update();
}

namespace controls
{
static std::unique_ptr<LUMPaintedButton> PageButtonFrom(const skin::SkinManager* skin, const juce::XmlElement* widget)
{
    PaintedButtonProps props;
    ReadPaintedButtonProps(skin, widget, props);
    return CreatePaintedButton(props);
}

// The tag matches in any case, but the name must match exactly; the first match wins.
static const juce::XmlElement* ChildWidget(const juce::XmlElement& element, const juce::String& name)
{
    for (auto* child : app::ChildrenByTag(element, "Widget", app::TagCase::ignored))
        if (child->getStringAttribute("name") == name)
            return child;
    return nullptr;
}

std::unique_ptr<LUMPaginationComponent> BuildPaginationFromWidget(const skin::SkinManager* skin,
                                                                  const juce::XmlElement* element)
{
    if (skin == nullptr || element == nullptr)
        return nullptr;
    const WidgetSkinReader in(skin, element);
    auto pager = std::make_unique<LUMPaginationComponent>();
    auto& p = *pager;
    in.Rect("bounds", p.rowBounds);
    p.setBounds(p.rowBounds);
    p.buttonGap = in.Int("pixelBufferBtnBounds");
    p.dividerOffset = in.Int("pixelBufferDivider");
    p.nextGap = in.Int("pixelBufferBtnNext");
    p.lastGap = in.Int("pixelBufferBtnLast");

    // Connects a button to the pager as listener and child; ownership stays with the unique_ptr
    // fields.
    const auto adopt = [&p](LUMPaintedButton* button) {
        if (button == nullptr)
            return;
        button->BindListener(&p);
        p.addAndMakeVisible(*button);
    };
    const std::pair<const char*, std::unique_ptr<LUMPaintedButton>*> ends[] = { { "btnFirst", &p.firstButton },
                                                                                { "btnPrev", &p.prevButton },
                                                                                { "btnNext", &p.nextButton },
                                                                                { "btnLast", &p.lastButton } };
    for (const auto& [name, target] : ends)
    {
        *target = PageButtonFrom(skin, ChildWidget(*element, name));
        adopt(target->get());
    }
    for (int i = 0; i < 5; ++i)
    {
        p.numberButtons[i] = PageButtonFrom(skin, ChildWidget(*element, "btn" + juce::String(i + 1)));
        // This list holds plain pointers into numberButtons, which owns the buttons, and gives the
        // left-to-right order the layout relies on.
        if (p.numberButtons[i] != nullptr)
            p.pageButtons.add(p.numberButtons[i].get());
        adopt(p.numberButtons[i].get());
    }
    // Names count from 1 and the array from 0, so labelDivider1 lands at index 0. A missing
    // divider leaves its slot null, which Update skips.
    for (int i = 0; i < 6; ++i)
        if (const auto* widget = ChildWidget(*element, "labelDivider" + juce::String(i + 1)))
        {
            LabelProps props;
            ReadLabelProps(skin, widget, props);
            p.dividers[i] = CreateLabel(props);
            p.addAndMakeVisible(*p.dividers[i]);
        }
    return pager;
}
}
