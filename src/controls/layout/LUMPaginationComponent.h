#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/ParamWidgetListener.h"
#include "controls/PostedChange.h"
#include "skin/LUMResizableComponent.h"

// A page selector: First, Previous, five numbered page buttons, Next and Last, with dividers between the numbers.
// Reports the page the user picked with an event code (1 First, 2 Previous, 3 a number, 4 Next or Last) and the
// page as the change's detail. Message thread only.
class LUMPaginationComponent : public juce::Component,
                               public skin::LUMResizableComponent,
                               public ParamWidgetListener,
                               public controls::PostedChange<int>
{
public:
    enum Event
    {
        NoEvent = 0,
        FirstPage = 1,
        PreviousPage = 2,
        NumberedPage = 3,
        NextOrLastPage = 4
    };

    LUMPaginationComponent() = default;

    void LayoutButtons();
    void Update();
    void SelectPageButton(LUMPaintedButton* button);
    void UpdateEnabledStates();
    // What the page buttons tell the pager, on the message thread: a click turns the page.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void paint(juce::Graphics&) override {}

    juce::Rectangle<int> rowBounds;
    int buttonGap = 0, dividerOffset = 0, nextGap = 0, lastGap = 0;
    std::unique_ptr<LUMPaintedButton> firstButton, prevButton, nextButton, lastButton;
    std::unique_ptr<LUMPaintedButton> numberButtons[5];
    std::unique_ptr<LUMLabelComponent> dividers[6];
    int totalItems = 0, itemsPerPage = 0, pageCount = 0, currentPage = 1;
    juce::Array<LUMPaintedButton*> pageButtons;
    LUMPaintedButton* selectedPageButton = nullptr;

private:
    static int CaptionNumber(LUMPaintedButton& button);
    // Redraws the buttons after any of them was acted on; a click on one also turns to its page.
    void ButtonActed(LUMEffectParam& widget, bool clicked);
};

namespace controls
{
// The selector from a PaginationWidget element and its child Widget elements; none without skin or element.
std::unique_ptr<LUMPaginationComponent> BuildPaginationFromWidget(const skin::SkinManager* skin,
                                                                  const juce::XmlElement* element);
}
