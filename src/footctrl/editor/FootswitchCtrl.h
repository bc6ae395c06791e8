#pragma once
#include "controls/LUMLabelComponent.h"
#include "footctrl/editor/BlinkPhase.h"
#include "footctrl/editor/FootswitchProps.h"
#include "skin/LUMResizableComponent.h"
#include <memory>

namespace skin
{
class ImageDepot;
}

namespace footctrl
{
// One foot switch of the layout editor: a rounded frame whose border shows its state, the switch's two
// mini-display texts (LCD view) or its functions (function view), its LED ring with the switch number, and an
// override note. It blinks while selected and blinking is on, and can be dragged onto another switch.
class FootswitchCtrl : public juce::Button,
                       private juce::Timer,
                       public juce::DragAndDropTarget,
                       public skin::LUMResizableComponent
{
public:
    static constexpr const char* kDragDescription = "DRAG_STR_FC_SWITCH";

    class DragListener
    {
    public:
        virtual ~DragListener() = default;
        // A drag of source ended on target; source is null when the drag came from another component.
        virtual void SwitchDropped(FootswitchCtrl* source, FootswitchCtrl* target, DropMode mode) = 0;
    };

    explicit FootswitchCtrl(const juce::String& name, const skin::ImageDepot* depot = nullptr);
    ~FootswitchCtrl() override;

    // Takes the skin record and rebuilds the child labels (in the LCD view's visibility).
    void CopyProps(const FootswitchProps& props);
    void SetIndex(int index);
    int GetIndex() const { return m_switchIndex; }
    // true: the LCD view, false: the function view.
    void SetLayoutView(bool lcd);
    bool IsLcdView() const { return m_lcdView; }
    void SetBlinking(bool blinking);
    bool IsBlinking() const { return m_blinking; }
    // One 100 ms blink step, as the timer runs it.
    void BlinkTick();
    bool IsBlinkLit() const { return m_blink.IsLit(); }

    void SetTexts(const juce::String& tap, const juce::String& hold);
    void SetFunctionTexts(const juce::String& tapCategory, const juce::String& tapFunction,
                          const juce::String& holdCategory, const juce::String& holdFunction);
    void SetOverrideText(const juce::String& note);
    // The ring in its colour; transparent draws none.
    void SetRingColour(juce::Colour colour);
    juce::Colour GetRingColour() const { return m_ringColour; }

    juce::String GetTapText() const;
    juce::String GetHoldText() const;
    juce::String GetOverrideText() const;

    void SetDragListener(DragListener* listener) { m_dragListener = listener; }

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;
    void ApplyScale(bool apply) override;

private:
    void timerCallback() override { BlinkTick(); }
    void ReplaceLabel(std::unique_ptr<LUMLabelComponent>& slot, const controls::LabelProps& props, bool visible);
    static DropMode CurrentDropMode();

    const skin::ImageDepot* m_imageDepot;
    DragListener* m_dragListener = nullptr;
    FootswitchProps m_props;
    int m_switchIndex = 0;
    bool m_lcdView = true;
    bool m_blinking = false;
    BlinkPhase m_blink;
    std::unique_ptr<LUMLabelComponent> m_tagTap, m_tagHold, m_labelTapCategory, m_labelTapFunction, m_labelHoldCategory,
        m_labelHoldFunction, m_labelOverride, m_labelTap, m_labelHold, m_labelIndex;
    juce::Colour m_ringColour;
    DropMode m_dragMode = DropMode::Swap;
    bool m_dragCursorSet = false;
};
}
