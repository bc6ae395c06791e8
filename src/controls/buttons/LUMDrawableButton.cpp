/*
 * Runs an image button whose presses, drags and releases pass through Accepts before JUCE's own
 * handling sees them. An accepted release can lead to clicked, which may open the menu and then
 * starts a 100 ms timer. That timer waits for a blocking modal component to close, then has JUCE
 * work out the button's state again. State changes end in buttonStateChanged, which sets the
 * opacity of the image now shown. The caption colour follows the mouse separately, even when the
 * mouse button is refused.
 */
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/ComponentAlpha.h"
#include "controls/menus/BuildMenuFromTable.h"

LUMDrawableButton::LUMDrawableButton(const juce::String& name, juce::DrawableButton::ButtonStyle buttonStyle)
    : juce::DrawableButton(name, buttonStyle)
{
}

LUMDrawableButton::~LUMDrawableButton()
{
    stopTimer();
}

void LUMDrawableButton::SetMenu(std::unique_ptr<controls::MenuItemDef[]> table, app::UiPrompts& prompts)
{
    m_menuTable = std::move(table);
    m_prompts = &prompts;
}

// With both flags on, any mouse button passes, the middle one included. With only one flag on,
// just that button passes, so right-only refuses a plain left press.
bool LUMDrawableButton::Accepts(const juce::ModifierKeys& mods) const
{
    if (!editable)
        return false;
    if (leftClickEnabled && mods.isLeftButtonDown())
        return true;
    return rightClickEnabled && (leftClickEnabled || mods.isRightButtonDown());
}

uint16_t LUMDrawableButton::GetRawValue()
{
    return getState() == buttonNormal ? 0 : 1;
}

void LUMDrawableButton::SetValue(uint16_t value, uint16_t, const juce::String&)
{
    setState(value != 0 ? buttonDown : buttonNormal);
}

void LUMDrawableButton::UpdateNameLabel()
{
    if (captionLabel != nullptr)
        captionLabel->setText(paramName, juce::dontSendNotification);
}

void LUMDrawableButton::SetCaptionColour(juce::Colour colour)
{
    if (captionLabel != nullptr)
        captionLabel->setColour(juce::Label::textColourId, colour);
}

void LUMDrawableButton::mouseEnter(const juce::MouseEvent& e)
{
    SetCaptionColour(captionOver);
    juce::DrawableButton::mouseEnter(e);
}

void LUMDrawableButton::mouseExit(const juce::MouseEvent& e)
{
    SetCaptionColour(captionNormal);
    juce::DrawableButton::mouseExit(e);
}

void LUMDrawableButton::mouseDown(const juce::MouseEvent& e)
{
    SetCaptionColour(captionDown);
    if (Accepts(e.mods))
        juce::DrawableButton::mouseDown(e);
}

void LUMDrawableButton::mouseDrag(const juce::MouseEvent& e)
{
    if (Accepts(e.mods))
        juce::DrawableButton::mouseDrag(e);
}

void LUMDrawableButton::mouseUp(const juce::MouseEvent& e)
{
    if (!Accepts(e.mods))
        return;
    // Posted ahead of the base call, so this change goes out before the clicked that the base call
    // may trigger.
    if (postOnRelease)
        PostChangeOf(ButtonClicked);
    juce::DrawableButton::mouseUp(e);
}

void LUMDrawableButton::focusGained(FocusChangeType cause)
{
    // A focus change carries no mouse event, so the buttons held are read live. Focus from a
    // refused click gets only the over state.
    const auto mods = juce::ModifierKeys::getCurrentModifiersRealtime();
    if (cause != focusChangedByMouseClick || Accepts(mods))
        juce::DrawableButton::focusGained(cause);
    else
        setState(buttonOver);
    repaint();
}

void LUMDrawableButton::clicked(const juce::ModifierKeys& mods)
{
    // SetMenu stores the table and the prompts together, so a non-null table also means ShowMenu
    // has its prompts.
    if (mods.isPopupMenu() && m_menuTable != nullptr)
        ShowMenu();
    // Each click restarts the watch from zero, even if an earlier one is still running.
    modalSeen = false;
    watchTicks = 0;
    startTimer(100);
    juce::DrawableButton::clicked(mods);
}

void LUMDrawableButton::ShowMenu()
{
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_menuTable.get(), commandManager, {});
    m_prompts->ShowMenu(menu, nullptr); // a command item runs its command through the manager
}

void LUMDrawableButton::timerCallback()
{
    // Only a modal component that keeps input from this button counts; one that contains it or
    // lets its events through does not.
    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        if (modal != this && !modal->isParentOf(this) && !modal->canModalEventBeSentToComponent(this))
        {
            modalSeen = true;
            return;
        }
    // With no modal seen, ticks 0 to 8 return and the tenth goes on, about one second after the
    // click. Once one was seen, the first tick after it closes goes on at once.
    if (!modalSeen && watchTicks++ < 9)
        return;
    stopTimer();
    enablementChanged();
}

void LUMDrawableButton::buttonStateChanged()
{
    juce::DrawableButton::buttonStateChanged();
    // Fetched after the base call, which may have switched to another image for the new state.
    auto* shown = getCurrentImage();
    if (!isEnabled() || !useOpacity || shown == nullptr)
        return;
    const auto state = getState();
    controls::ApplyComponentAlpha(*shown, state == buttonDown   ? opacityDown
                                          : state == buttonOver ? opacityOver
                                                                : opacityNormal);
}

std::unique_ptr<LUMDrawableButton> CreateDrawableButton(const controls::DrawableButtonProps& p)
{
    auto button = std::make_unique<LUMDrawableButton>(juce::String(), (juce::DrawableButton::ButtonStyle) p.style);
    button->setBounds(p.bounds);
    // The normal images also fill the disabled slots, so a disabled button keeps its normal
    // picture.
    button->setImages(p.imageNormal.get(), p.imageOver.get(), p.imageDown.get(), p.imageNormal.get(),
                      p.imageNormalOn.get(), p.imageOverOn.get(), p.imageDownOn.get(), p.imageNormalOn.get());
    button->setTooltip(p.tooltip);
    if (p.accessibilityLabel != button->displayName)
    {
        button->displayName = p.accessibilityLabel;
        button->LUMEffectParam::UpdateTooltip();
    }
    button->useOpacity = p.useOpacity;
    button->opacityNormal = juce::jlimit(0.0f, 1.0f, p.opacityNormal);
    button->opacityDown = juce::jlimit(0.0f, 1.0f, p.opacityDown);
    button->opacityOver = juce::jlimit(0.0f, 1.0f, p.opacityOver);
    // The images were set before the opacities were known, so the state is applied once more.
    button->buttonStateChanged();
    return button;
}
