/*
 * Finds components by walking every window on the desktop, a parent before its children.
 * FindById() tries the exact ID first and then the special forms, for which it uses FindDialog(),
 * FirstTextField(), ButtonsOf() and itself. The pointers returned are not owned and last only as
 * long as the component does.
 */
#include "support/driver/ComponentLookup.h"
#include <functional>

namespace driver
{
namespace
{
// The visitor must not add or remove children, as the loop runs over the component's live list of
// them.
void Visit(juce::Component& component, const std::function<void(juce::Component&)>& visit)
{
    visit(component);
    for (auto* child : component.getChildren())
        Visit(*child, visit);
}

void VisitDesktop(const std::function<void(juce::Component&)>& visit)
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = desktop.getComponent(i))
            Visit(*window, visit);
}
}

juce::String WindowName(juce::Component& window)
{
    if (IsMenuWindow(window))
        return "(menu)";
    if (auto* top = dynamic_cast<juce::TopLevelWindow*>(&window))
        return top->getName();
    return window.getName();
}

juce::Component* FindById(const juce::String& id)
{
    // The walk cannot stop early, so both finds are kept: a hidden component is returned only when
    // no showing one has the ID.
    juce::Component* showing = nullptr;
    juce::Component* any = nullptr;
    VisitDesktop([&](juce::Component& component) {
        if (component.getComponentID() != id)
            return;
        if (showing == nullptr && component.isShowing())
            showing = &component;
        if (any == nullptr)
            any = &component;
    });
    // A real component with the ID wins over the special meanings below, even when it is hidden.
    if (showing != nullptr || any != nullptr)
        return showing != nullptr ? showing : any;
    // "modal", "modal.field" and "modal.<button text>": the front modal window (a question, an alert), its first
    // text field (a file chooser's name box) and a button of it.
    if (id == "modal" || id.startsWith("modal."))
    {
        auto* modal = FindDialog({});
        if (modal == nullptr || id == "modal")
            return modal;
        if (id == "modal.field")
            return FirstTextField(*modal);
        // "modal.OK" compares "OK" with what ButtonText() gives, so a button without text can be
        // named by its tooltip.
        for (auto* button : ButtonsOf(*modal))
            if (ButtonText(*button) == id.fromFirstOccurrenceOf("modal.", false, false))
                return button;
        return nullptr;
    }
    // "<list ID>.row.<n>": a row of a list in view.
    const auto listId = id.upToLastOccurrenceOf(".row.", false, false);
    // "songs.row.3" splits into the list "songs" and the row "3". The last ".row." counts, so a
    // list's own ID may contain one.
    const auto row = id.fromLastOccurrenceOf(".row.", false, false);
    // Without ".row." the whole ID comes back as listId. Refusing that also ends the recursion
    // below, which is then always given a shorter ID.
    if (listId.isEmpty() || listId == id || !row.containsOnly("0123456789"))
        return nullptr;
    auto* list = dynamic_cast<juce::ListBox*>(FindById(listId));
    // The list has components just for the rows in view, so a row scrolled away gives null.
    return list != nullptr ? list->getComponentForRowNumber(row.getIntValue()) : nullptr;
}

juce::StringArray ShowingIds(const juce::String& prefix)
{
    juce::StringArray ids;
    VisitDesktop([&](juce::Component& component) {
        const auto id = component.getComponentID();
        // An ID that several showing components share is listed once for each of them.
        if (id.isNotEmpty() && id.startsWith(prefix) && component.isShowing())
            ids.add(id);
    });
    return ids;
}

std::vector<juce::Component*> ShowingWindows()
{
    std::vector<juce::Component*> windows;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = desktop.getComponent(i); window != nullptr && window->isShowing())
            windows.push_back(window);
    return windows;
}

bool IsMenuWindow(juce::Component& component)
{
    // Goes by the accessibility role because JUCE's menu window class is not public. A component
    // without a handler counts as no menu.
    auto* handler = component.getAccessibilityHandler();
    return handler != nullptr && handler->getRole() == juce::AccessibilityRole::popupMenu;
}

std::vector<juce::Component*> ShowingMenus()
{
    std::vector<juce::Component*> menus;
    for (auto* window : ShowingWindows())
        if (IsMenuWindow(*window))
            menus.push_back(window);
    // A menu shown inside a component of a window (the TONE3000 browser's) is no window of its own; it is modal
    // while it shows, the newest first among the modal components.
    auto* modals = juce::ModalComponentManager::getInstance();
    // Index 0 is the front modal component, so counting down gives the oldest first. Menus on the
    // desktop are skipped here, as the loop above has them already.
    for (int i = modals->getNumModalComponents(); --i >= 0;)
        if (auto* modal = modals->getModalComponent(i);
            modal != nullptr && !modal->isOnDesktop() && modal->isShowing() && IsMenuWindow(*modal))
            menus.push_back(modal);
    return menus;
}

juce::Component* FindDialog(const juce::String& name)
{
    if (name.isEmpty())
    {
        auto* modals = juce::ModalComponentManager::getInstance();
        // Starts at the front, and passes over menus so that one opened from a dialog does not
        // hide the dialog.
        for (int i = 0; i < modals->getNumModalComponents(); ++i)
            if (auto* modal = modals->getModalComponent(i); modal != nullptr && !IsMenuWindow(*modal))
                return modal;
        return nullptr;
    }
    for (auto* window : ShowingWindows())
        if (WindowName(*window) == name)
            return window;
    // No window of that name, so look for one nested inside another component, such as a dialog
    // added as a child.
    juce::Component* found = nullptr;
    VisitDesktop([&](juce::Component& component) {
        if (found == nullptr && component.isShowing() && dynamic_cast<juce::TopLevelWindow*>(&component) != nullptr
            && component.getName() == name)
            found = &component;
    });
    return found;
}

std::vector<juce::Button*> ButtonsOf(juce::Component& window)
{
    std::vector<juce::Button*> buttons;
    // The walk starts with window itself, so a window that is a button is included.
    Visit(window, [&](juce::Component& component) {
        if (auto* button = dynamic_cast<juce::Button*>(&component); button != nullptr && button->isShowing())
            buttons.push_back(button);
    });
    return buttons;
}

juce::TextEditor* FirstTextField(juce::Component& window)
{
    juce::TextEditor* found = nullptr;
    Visit(window, [&](juce::Component& component) {
        // The check on found keeps the first match, since the walk goes on to the end.
        if (auto* field = dynamic_cast<juce::TextEditor*>(&component);
            found == nullptr && field != nullptr && field->isShowing() && !field->isReadOnly())
            found = field;
    });
    return found;
}

juce::String ButtonText(juce::Button& button)
{
    if (button.getButtonText().isNotEmpty())
        return button.getButtonText();
    if (button.getTooltip().isNotEmpty())
        return button.getTooltip();
    return button.getComponentID();
}
}
