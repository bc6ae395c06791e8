#include "support/driver/DriverRequests.h"
#include "picker/PickerWindow.h"
#include "support/driver/ComponentLookup.h"
#include "support/driver/ComponentState.h"
#include "support/driver/SyntheticInput.h"
#include <algorithm>
#include <cstdlib>

namespace driver
{
namespace
{
// Tabs and line breaks inside a value would split the reply.
juce::String Flatten(const juce::String& text)
{
    return text.replaceCharacters("\t\r\n", "   ");
}

void ItemsOfMenu(juce::Component& menu, juce::StringArray& items)
{
    for (auto* child : menu.getChildren())
    {
        auto* handler = child->getAccessibilityHandler();
        if (handler == nullptr || handler->getRole() != juce::AccessibilityRole::menuItem)
            continue;
        auto entry = Flatten(handler->getTitle());
        const auto& actions = handler->getActions();
        if (!actions.contains(juce::AccessibilityActionType::press))
            entry << "|off";
        if (actions.contains(juce::AccessibilityActionType::showMenu))
            entry << "|sub";
        if (handler->getCurrentState().isChecked())
            entry << "|ticked";
        items.add(entry);
    }
}

Answered Get(const juce::StringArray& words)
{
    if (words.size() != 3)
        return { ErrorReply("get takes a component ID and a property") };
    auto* component = FindById(words[1]);
    if (component == nullptr)
        return { words[2] == "exists" ? OkReply({ "0" }) : ErrorReply("no component " + words[1]) };
    juce::String value;
    if (!ReadProperty(*component, words[2], value))
        return { ErrorReply("no property " + words[2] + " of " + words[1]) };
    return { OkReply({ Flatten(value) }) };
}

// The pixels of a component's picture in a colour or a range of colours, within an area of it or all of it.
Answered Pixels(const juce::StringArray& words)
{
    const auto colours = juce::StringArray::fromTokens(words.size() >= 3 ? words[2] : juce::String(), "-", "");
    if ((words.size() != 3 && words.size() != 7) || colours.isEmpty() || colours.size() > 2)
        return { ErrorReply("pixels takes a component ID, a colour or two and an area of it") };
    auto* component = FindById(words[1]);
    if (component == nullptr)
        return { ErrorReply("no component " + words[1]) };
    const auto low = juce::Colour::fromString("FF" + colours[0]);
    const auto high = juce::Colour::fromString("FF" + colours[colours.size() - 1]);
    const auto area = words.size() == 7 ? juce::Rectangle<int>(words[3].getIntValue(), words[4].getIntValue(),
                                                               words[5].getIntValue(), words[6].getIntValue())
                                        : component->getLocalBounds();
    return { OkReply(juce::StringArray::fromTokens(PixelsOf(*component, low, high, area), " ", "")) };
}

// The component a request acts on: showing and enabled, else the problem, which starts "not ready" while the
// component is missing, hidden or disabled (a client may wait and ask again: no input was given).
juce::Component* Actionable(const juce::String& id, juce::String& problem)
{
    auto* component = FindById(id);
    if (component == nullptr)
        problem = "not ready: no component " + id;
    else if (!component->isShowing())
        problem = "not ready: " + id + " is not showing";
    else if (!component->isEnabled())
        problem = "not ready: " + id + " is disabled";
    else
        return component;
    return nullptr;
}

// The component a click or key acts on: as Actionable, and "not ready" also while it is a picker's list or Save
// button in the moment after the picker shows, when the picker ignores the choice such input would make.
juce::Component* Choosable(const juce::String& id, juce::String& problem)
{
    auto* component = Actionable(id, problem);
    if (component == nullptr)
        return nullptr;
    auto* picker = dynamic_cast<PickerWindow*>(component);
    if (picker == nullptr)
        picker = component->findParentComponentOfClass<PickerWindow>();
    if (picker == nullptr || !picker->IgnoresChoiceFrom(*component))
        return component;
    problem = "not ready: the picker takes no choice from " + id + " yet";
    return nullptr;
}

bool IsWholeNumber(const juce::String& word)
{
    const auto digits = word.trimCharactersAtStart("-");
    return digits.isNotEmpty() && digits.containsOnly("0123456789");
}

// The point of a component that the two words from first name (x, then y, in the component's own pixels), or its
// centre when there are no such words; false when the words are no point.
bool PointOf(const juce::StringArray& words, int first, juce::Component& component, juce::Point<float>& point)
{
    if (words.size() <= first)
    {
        point = component.getLocalBounds().toFloat().getCentre();
        return true;
    }
    if (words.size() != first + 2 || !IsWholeNumber(words[first]) || !IsWholeNumber(words[first + 1]))
        return false;
    point = { (float) words[first].getIntValue(), (float) words[first + 1].getIntValue() };
    return true;
}

Answered Click(const juce::StringArray& words)
{
    ClickKind kind = ClickKind::left;
    const bool named = words.size() == 3 || words.size() == 5;
    if (words.size() < 2 || words.size() > 5 || (named && !ParseClickKind(words[2], kind)))
        return { ErrorReply("click takes a component ID, left, right, double, shift or ctrl, and a point of it") };
    juce::String problem;
    auto* component = Choosable(words[1], problem);
    if (component == nullptr)
        return { ErrorReply(problem) };
    juce::Point<float> at;
    if (!PointOf(words, named ? 3 : 2, *component, at))
        return { ErrorReply("click takes a point as x and y in the component's pixels") };
    juce::Component::SafePointer<juce::Component> target(component);
    return { OkReply(), [target, at, kind] {
                if (target != nullptr)
                    ClickAt(*target, at, kind);
            } };
}

// Answers with the key presses to send after the reply.
Answered Presses(juce::Array<juce::KeyPress> keys)
{
    return { OkReply(), [keys] {
                for (const auto& key : keys)
                    PressKey(key);
            } };
}

Answered DragBy(const juce::StringArray& words)
{
    if (words.size() != 4 || !words[2].trimCharactersAtStart("-").containsOnly("0123456789")
        || !words[3].trimCharactersAtStart("-").containsOnly("0123456789"))
        return { ErrorReply("drag takes a component ID and the distance across and down, or the component dragged from "
                            "and the one dropped on") };
    juce::String problem;
    auto* component = Actionable(words[1], problem);
    if (component == nullptr)
        return { ErrorReply(problem) };
    juce::Component::SafePointer<juce::Component> target(component);
    const juce::Point<int> by(words[2].getIntValue(), words[3].getIntValue());
    return { OkReply(), [target, by] {
                if (target != nullptr)
                    DragFromCentre(*target, by);
            } };
}

// Why the keys given to a text field would go elsewhere: a field takes the keyboard focus only while its window
// holds the display's, and a window that takes the display's focus afterwards gives the keys to itself, leaving
// the field. Empty while the field holds the focus; the keys are then pressed in the same turn of the message loop,
// so no focus change comes between.
juce::String FocusProblem(juce::Component& component, const juce::String& id)
{
    if (dynamic_cast<juce::TextEditor*>(&component) == nullptr || component.hasKeyboardFocus(false))
        return {};
    return "not ready: " + id + " cannot take the keyboard focus (its window does not hold the display's)";
}

// Focuses the component id names ("-" for none) and answers with the key presses to send after the reply; refused,
// "not ready", while a text field it names cannot take the focus.
Answered Keys(const juce::String& id, juce::Array<juce::KeyPress> keys)
{
    if (id != "-")
    {
        juce::String problem;
        auto* component = Choosable(id, problem);
        if (component == nullptr)
            return { ErrorReply(problem) };
        if (!component->hasKeyboardFocus(true))
            component->grabKeyboardFocus();
        if (const auto refusal = FocusProblem(*component, id); refusal.isNotEmpty())
            return { ErrorReply(refusal) };
    }
    return Presses(std::move(keys));
}

juce::Array<juce::KeyPress> KeysForText(const juce::String& text)
{
    juce::Array<juce::KeyPress> keys;
    for (const auto c : text)
        keys.add(KeyForCharacter(c));
    return keys;
}

// Why the application command named by number cannot be carried out now; empty when it can.
juce::String CommandProblem(const juce::String& number, const DriverLinks& links)
{
    if (!number.containsOnly("0123456789") || number.isEmpty())
        return "takes a command number";
    if (links.commands == nullptr)
        return "the editor has no commands";
    const auto id = static_cast<juce::CommandID>(number.getIntValue());
    if (links.commands->getCommandForID(id) == nullptr)
        return "no command " + number;
    juce::ApplicationCommandInfo info(id);
    if (auto* target = links.commands->getTargetForCommand(id, info);
        target == nullptr || (info.flags & juce::ApplicationCommandInfo::isDisabled) != 0)
        return "not ready: command " + number + " is disabled";
    return {};
}

// Why the modal window's button of this text would not take a click now; empty when it would.
juce::String ModalButtonProblem(const juce::String& text)
{
    auto* dialog = FindDialog({});
    if (dialog == nullptr)
        return "not ready: no modal window is showing";
    for (auto* button : ButtonsOf(*dialog))
        if (ButtonText(*button) == text)
            return button->isEnabled() ? juce::String() : "not ready: the button " + text + " is disabled";
    return "not ready: no button " + text;
}

// A key given to a component, or to the focused one. With a command number after it, only while that command can
// be carried out (the editor drops the keys of its disabled commands, which it disables while the device model
// works); with "button:<text>", only while the modal window's button of that text is enabled (the button the key
// stands for). The condition is checked in the same turn of the message loop as the key is given.
Answered Key(const juce::StringArray& words, const DriverLinks& links)
{
    if (words.size() != 3 && words.size() != 4)
        return { ErrorReply("key takes a component ID (or -), a key and what it needs enabled") };
    const auto key = juce::KeyPress::createFromDescription(words[2]);
    if (!key.isValid())
        return { ErrorReply("no key " + words[2]) };
    if (words.size() == 4)
    {
        const auto needed = words[3];
        const auto problem = needed.startsWith("button:")
                                 ? ModalButtonProblem(needed.fromFirstOccurrenceOf(":", false, false))
                                 : CommandProblem(needed, links);
        if (problem.isNotEmpty())
            return { ErrorReply(problem) };
    }
    return Keys(words[1], { key });
}

Answered DragOnto(const juce::StringArray& words)
{
    auto held = ClickKind::left;
    if (words.size() < 3 || words.size() > 4
        || (words.size() == 4
            && (!ParseClickKind(words[3], held) || held == ClickKind::right || held == ClickKind::doubleClick)))
        return { ErrorReply("drag takes the component dragged from, the one dropped on and shift or ctrl held") };
    juce::String problem;
    auto* from = Actionable(words[1], problem);
    if (from == nullptr)
        return { ErrorReply(problem) };
    auto* to = FindById(words[2]);
    if (to == nullptr || !to->isShowing())
        return { ErrorReply("not ready: " + words[2] + " is not showing") };
    const auto keys = held == ClickKind::shift  ? juce::ModifierKeys::shiftModifier
                      : held == ClickKind::ctrl ? juce::ModifierKeys::ctrlModifier
                                                : juce::ModifierKeys::noModifiers;
    juce::Component::SafePointer<juce::Component> source(from), target(to);
    return { OkReply(), [source, target, keys] {
                if (source != nullptr && target != nullptr)
                    DragBetween(*source, *target, juce::ModifierKeys(keys));
            } };
}

// A drag by a distance from a component's centre, or from one component onto another.
Answered Drag(const juce::StringArray& words)
{
    const bool byDistance = words.size() == 4 && words[2].trimCharactersAtStart("-").containsOnly("0123456789");
    return byDistance ? DragBy(words) : DragOnto(words);
}

Answered Hover(const juce::StringArray& words)
{
    if (words.size() != 2 && words.size() != 4)
        return { ErrorReply("hover takes a component ID and a point of it") };
    juce::String problem;
    auto* component = Actionable(words[1], problem);
    if (component == nullptr)
        return { ErrorReply(problem) };
    juce::Point<float> at;
    if (!PointOf(words, 2, *component, at))
        return { ErrorReply("hover takes a point as x and y in the component's pixels") };
    juce::Component::SafePointer<juce::Component> target(component);
    return { OkReply(), [target, at] {
                if (target != nullptr)
                    HoverAt(*target, at);
            } };
}

Answered Wheel(const juce::StringArray& words)
{
    if (words.size() != 3 || !IsWholeNumber(words[2]) || words[2].getIntValue() == 0)
        return { ErrorReply("wheel takes a component ID and the notches to turn, down when positive") };
    juce::String problem;
    auto* component = Actionable(words[1], problem);
    if (component == nullptr)
        return { ErrorReply(problem) };
    juce::Component::SafePointer<juce::Component> target(component);
    const int notches = words[2].getIntValue();
    return { OkReply(), [target, notches] {
                if (target != nullptr)
                    TurnWheel(*target, notches);
            } };
}

Answered Type(const juce::StringArray& words)
{
    if (words.size() != 3)
        return { ErrorReply("type takes a component ID (or -) and text") };
    return Keys(words[1], KeysForText(words[2]));
}

// Types over what the window's first text field holds: the field takes the focus, Ctrl+A selects its text, and
// the text replaces it; refused, "not ready", while the field cannot take the focus.
Answered Fill(const juce::StringArray& words)
{
    if (words.size() < 2 || words.size() > 3)
        return { ErrorReply("fill takes text and a window's name") };
    auto* dialog = FindDialog(words[2]);
    if (dialog == nullptr)
        return { ErrorReply(words[2].isEmpty() ? juce::String("not ready: no modal window is showing")
                                               : "not ready: no window " + words[2]) };
    auto* field = FirstTextField(*dialog);
    if (field == nullptr)
        return { ErrorReply("not ready: no text field to type into") };
    if (!field->hasKeyboardFocus(false))
        field->grabKeyboardFocus();
    if (const auto refusal = FocusProblem(*field, "the text field"); refusal.isNotEmpty())
        return { ErrorReply(refusal) };
    auto keys = KeysForText(words[1]);
    keys.insert(0, juce::KeyPress::createFromDescription("ctrl + A"));
    return Presses(std::move(keys));
}

Answered Command(const juce::StringArray& words, const DriverLinks& links)
{
    if (words.size() != 2)
        return { ErrorReply("command takes a command number") };
    if (const auto problem = CommandProblem(words[1], links); problem.isNotEmpty())
        return { ErrorReply(problem.startsWith("takes") ? "command " + problem : problem) };
    const auto id = static_cast<juce::CommandID>(words[1].getIntValue());
    auto* commands = links.commands;
    return { OkReply(), [commands, id] {
                juce::ApplicationCommandTarget::InvocationInfo invocation(id);
                invocation.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::direct;
                commands->invoke(invocation, false);
            } };
}

Answered CommandEnabled(const juce::StringArray& words, const DriverLinks& links)
{
    if (words.size() != 2 || links.commands == nullptr)
        return { ErrorReply("enabled takes a command number") };
    const auto id = static_cast<juce::CommandID>(words[1].getIntValue());
    juce::ApplicationCommandInfo info(id);
    auto* target = links.commands->getTargetForCommand(id, info);
    return { OkReply(
        { target != nullptr && (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0 ? "1" : "0" }) };
}

Answered Windows()
{
    juce::StringArray names;
    for (auto* window : ShowingWindows())
        names.add(Flatten(IsMenuWindow(*window) ? juce::String("(menu)") : window->getName()));
    return { OkReply(names) };
}

// Raises the named window and gives it the keyboard focus, as a window manager does when the player clicks it.
Answered Front(const juce::StringArray& words)
{
    if (words.size() != 2)
        return { ErrorReply("front takes a window's name") };
    for (auto* window : ShowingWindows())
        if (!IsMenuWindow(*window) && window->getName() == words[1])
        {
            juce::Component::SafePointer<juce::Component> target(window);
            return { OkReply(), [target] {
                        if (target != nullptr)
                            target->toFront(true);
                    } };
        }
    return { ErrorReply("not ready: no window " + words[1]) };
}

Answered Menu()
{
    const auto menus = ShowingMenus();
    if (menus.empty())
        return { ErrorReply("no menu is showing") };
    juce::StringArray items;
    ItemsOfMenu(*menus.back(), items);
    return { OkReply(items) };
}

// The showing menu item with that text, the newest menu first; null when none has it.
juce::Component* MenuItemTitled(const juce::String& text)
{
    const auto menus = ShowingMenus();
    for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu)
        for (auto* child : (*menu)->getChildren())
            if (auto* handler = child->getAccessibilityHandler();
                handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem
                && handler->getTitle() == text)
                return child;
    return nullptr;
}

bool CanPress(juce::Component& item)
{
    auto* handler = item.getAccessibilityHandler();
    return handler != nullptr && handler->getActions().contains(juce::AccessibilityActionType::press);
}

void PressItem(juce::Component& item)
{
    if (auto* handler = item.getAccessibilityHandler())
        handler->getActions().invoke(juce::AccessibilityActionType::press);
}

// Chooses a menu item, or with "Parent|Child" opens the parent's submenu and chooses the child in it at once: an
// open menu follows the display's pointer, and a pointer resting on another of the parent's items closes the
// submenu, which could happen before a later request chose in it.
Answered Choose(const juce::StringArray& words)
{
    if (words.size() != 2)
        return { ErrorReply("choose takes an item's text, or a submenu's and its item's joined by |") };
    const auto parentText = words[1].upToFirstOccurrenceOf("|", false, false);
    const auto childText = words[1].fromFirstOccurrenceOf("|", false, false);
    auto* parent = MenuItemTitled(parentText);
    if (parent == nullptr)
        return { ErrorReply(ShowingMenus().empty() ? juce::String("no menu is showing")
                                                   : "no menu item " + parentText) };
    if (!CanPress(*parent))
        return { ErrorReply("the menu item " + parentText + " is disabled") };
    juce::Component::SafePointer<juce::Component> item(parent);
    return { OkReply(), [item, childText] {
                if (item == nullptr)
                    return;
                PressItem(*item);
                if (childText.isEmpty())
                    return;
                // The submenu the press opened is the newest menu, its items made with it.
                if (auto* child = MenuItemTitled(childText); child != nullptr && CanPress(*child))
                    PressItem(*child);
            } };
}

// Opens the menu of a window's menu bar named by its title, as a click on the title does.
Answered MenuBar(const juce::StringArray& words)
{
    if (words.size() != 2)
        return { ErrorReply("menubar takes a menu's title") };
    for (auto* window : ShowingWindows())
    {
        auto* document = dynamic_cast<juce::DocumentWindow*>(window);
        auto* bar =
            document != nullptr ? dynamic_cast<juce::MenuBarComponent*>(document->getMenuBarComponent()) : nullptr;
        if (bar == nullptr || bar->getModel() == nullptr)
            continue;
        const auto index = bar->getModel()->getMenuBarNames().indexOf(words[1]);
        if (index < 0)
            continue;
        if (!bar->isShowing() || !bar->isEnabled())
            return { ErrorReply("not ready: the menu bar is not showing") };
        juce::Component::SafePointer<juce::MenuBarComponent> target(bar);
        return { OkReply(), [target, index] {
                    if (target == nullptr)
                        return;
                    // An open menu of the bar follows the display's pointer to the title under it, as a player's
                    // hand sliding along the bar: the pointer goes to the screen's corner, away from any title, so
                    // the menu asked for stays open wherever an earlier test left the pointer.
                    juce::Desktop::setMousePosition(
                        juce::Desktop::getInstance().getDisplays().getTotalBounds(true).getBottomRight()
                        - juce::Point<int>(1, 1));
                    target->showMenu(index);
                } };
    }
    return { ErrorReply("no menu bar has a menu " + words[1]) };
}

// The menu bar of the showing window named name, or with no name of the first showing window that has one; null
// when none shows.
juce::MenuBarComponent* ShownMenuBar(const juce::String& name)
{
    for (auto* window : ShowingWindows())
    {
        auto* document = dynamic_cast<juce::DocumentWindow*>(window);
        auto* bar =
            document != nullptr ? dynamic_cast<juce::MenuBarComponent*>(document->getMenuBarComponent()) : nullptr;
        if (bar != nullptr && bar->isShowing() && (name.isEmpty() || document->getName() == name))
            return bar;
    }
    return nullptr;
}

// Whether the showing menu is the one the bar opened for the title: the bar opens a title's menu with the menu's
// top-left corner at the title's bottom-left one (its top-right at the title's top-left where no room is left below).
bool HangsFrom(juce::Component& menu, juce::Component& title)
{
    const auto menuArea = menu.getScreenBounds();
    const auto titleArea = title.getScreenBounds();
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(menuArea.getX(), titleArea.getX())
           && (near(menuArea.getY(), titleArea.getBottom()) || near(menuArea.getBottom(), titleArea.getY()));
}

// The titles of a window's menu bar, left to right, each with its rectangle on the screen and whether its menu
// shows. The bar's titles are its children that speak for them to accessibility clients.
Answered Titles(const juce::StringArray& words)
{
    auto* bar = ShownMenuBar(words[1]);
    if (bar == nullptr)
        return { ErrorReply("not ready: no menu bar is showing") };
    const auto menus = ShowingMenus();
    juce::StringArray titles;
    for (auto* title : bar->getChildren())
    {
        auto* handler = title->getAccessibilityHandler();
        if (handler == nullptr || handler->getRole() != juce::AccessibilityRole::menuItem)
            continue;
        const auto area = title->getScreenBounds();
        auto entry = Flatten(handler->getTitle()) + "|" + juce::String(area.getX()) + " " + juce::String(area.getY())
                     + " " + juce::String(area.getWidth()) + " " + juce::String(area.getHeight());
        if (std::any_of(menus.begin(), menus.end(), [&](juce::Component* menu) { return HangsFrom(*menu, *title); }))
            entry << "|open";
        titles.add(entry);
    }
    return { OkReply(titles) };
}

// The text of the newest shown menu's highlighted item: the item that holds the accessibility focus, which a menu
// gives the item it highlights.
Answered Highlighted()
{
    const auto menus = ShowingMenus();
    if (menus.empty())
        return { ErrorReply("no menu is showing") };
    for (auto* child : menus.back()->getChildren())
        if (auto* handler = child->getAccessibilityHandler();
            handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem && handler->hasFocus(false))
            return { OkReply({ Flatten(handler->getTitle()) }) };
    return { OkReply() };
}

// Where a key typed on the display now goes, and whether the editor has settled since a menu last closed: the name
// of the editor's window that holds the display's keyboard focus ("-" while none does); the component that window
// gives the key to ("menu" for the newest shown popup menu, which takes the keys while it is modal, else the
// component's ID or name); then "settled", or "closing" while a menu that closed has not yet been taken down (its
// taking down hands the keyboard focus back to the window it opened from).
Answered KeyRoute()
{
    juce::Component* focusedWindow = nullptr;
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if (auto* peer = juce::ComponentPeer::getPeer(i); peer != nullptr && peer->isFocused())
            focusedWindow = &peer->getComponent();
    auto& desktop = juce::Desktop::getInstance();
    bool closing = false;
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = desktop.getComponent(i); window != nullptr && !window->isVisible() && IsMenuWindow(*window))
            closing = true;
    const juce::String settling = closing ? "closing" : "settled";
    if (focusedWindow == nullptr)
        return { OkReply({ "-", "-", settling }) };
    // As a window picks the component for a key press: the focused one, blocked by a modal one.
    auto* target = juce::Component::getCurrentlyFocusedComponent();
    if (target == nullptr)
        target = focusedWindow;
    if (target->isCurrentlyBlockedByAnotherModalComponent())
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            target = modal;
    const auto menus = ShowingMenus();
    auto name = !menus.empty() && target == menus.back() ? juce::String("menu")
                : target->getComponentID().isNotEmpty()  ? target->getComponentID()
                                                         : target->getName();
    return { OkReply(
        { Flatten(WindowName(*focusedWindow)), Flatten(name.isEmpty() ? juce::String("?") : name), settling }) };
}

Answered Buttons(const juce::StringArray& words)
{
    auto* dialog = FindDialog(words[1]);
    if (dialog == nullptr)
        return { ErrorReply(words[1].isEmpty() ? juce::String("no modal window is showing")
                                               : "no window " + words[1]) };
    juce::StringArray texts;
    for (auto* button : ButtonsOf(*dialog))
        texts.add(Flatten(ButtonText(*button)));
    return { OkReply(texts) };
}

Answered Press(const juce::StringArray& words)
{
    if (words.size() < 2 || words.size() > 3)
        return { ErrorReply("press takes a button's text and a window's name") };
    auto* dialog = FindDialog(words[2]);
    if (dialog == nullptr)
        return { ErrorReply(words[2].isEmpty() ? juce::String("no modal window is showing")
                                               : "no window " + words[2]) };
    for (auto* button : ButtonsOf(*dialog))
        if (ButtonText(*button) == words[1])
        {
            if (!button->isEnabled())
                return { ErrorReply("not ready: the button " + words[1] + " is disabled") };
            juce::Component::SafePointer<juce::Component> target(button);
            return { OkReply(), [target] {
                        if (target != nullptr)
                            ClickCentre(*target, ClickKind::left);
                    } };
        }
    return { ErrorReply("no button " + words[1]) };
}

juce::FileBrowserComponent* FileBrowserIn(juce::Component& component)
{
    if (auto* browser = dynamic_cast<juce::FileBrowserComponent*>(&component))
        return browser;
    for (auto* child : component.getChildren())
        if (auto* browser = FileBrowserIn(*child))
            return browser;
    return nullptr;
}

// Opens the file's folder in the chooser and puts its name in the chooser's name box, as a player typing the path
// there would; the chooser's button (press) then takes it.
Answered ChooseFile(const juce::StringArray& words)
{
    if (words.size() < 2 || words.size() > 3 || !juce::File::isAbsolutePath(words[1]))
        return { ErrorReply("file takes a full path and a window's name") };
    auto* dialog = FindDialog(words[2]);
    auto* browser = dialog != nullptr ? FileBrowserIn(*dialog) : nullptr;
    if (browser == nullptr || !browser->isShowing())
        return { ErrorReply("not ready: no file chooser is showing") };
    const juce::File file(words[1]);
    juce::Component::SafePointer<juce::FileBrowserComponent> target(browser);
    return { OkReply(), [target, file] {
                if (target == nullptr)
                    return;
                target->setRoot(file.getParentDirectory());
                target->setFileName(file.getFileName());
            } };
}

void CollectTexts(juce::Component& component, juce::StringArray& texts)
{
    if (!component.isVisible())
        return;
    juce::String text;
    if (auto* label = dynamic_cast<juce::Label*>(&component))
        text = label->getText();
    else if (auto* editor = dynamic_cast<juce::TextEditor*>(&component))
        text = editor->getText();
    if (text.isNotEmpty())
        texts.add(Flatten(text));
    for (auto* child : component.getChildren())
        CollectTexts(*child, texts);
}

Answered Message(const juce::StringArray& words)
{
    auto* dialog = FindDialog(words[1]);
    if (dialog == nullptr)
        return { ErrorReply(words[1].isEmpty() ? juce::String("no modal window is showing")
                                               : "no window " + words[1]) };
    juce::StringArray texts { Flatten(dialog->getName()) };
    if (auto* alert = dynamic_cast<juce::AlertWindow*>(dialog))
        texts.add(Flatten(alert->getDescription())); // "title. message"
    CollectTexts(*dialog, texts);
    return { OkReply(texts) };
}
}

juce::String OkReply(const juce::StringArray& values)
{
    return values.isEmpty() ? juce::String("ok") : "ok\t" + values.joinIntoString("\t");
}

juce::String ErrorReply(const juce::String& problem)
{
    return "error\t" + Flatten(problem);
}

Answered Answer(const juce::String& request, const DriverLinks& links)
{
    auto words = juce::StringArray::fromTokens(request, "\t", "");
    const auto verb = words[0];
    // The optional last word of the window requests.
    if ((verb == "buttons" || verb == "message" || verb == "titles") && words.size() < 2)
        words.add({});
    if ((verb == "press" || verb == "fill" || verb == "file") && words.size() == 2)
        words.add({});
    if (verb == "get")
        return Get(words);
    if (verb == "click")
        return Click(words);
    if (verb == "drag")
        return Drag(words);
    if (verb == "hover")
        return Hover(words);
    if (verb == "wheel")
        return Wheel(words);
    if (verb == "key")
        return Key(words, links);
    if (verb == "type")
        return Type(words);
    if (verb == "command")
        return Command(words, links);
    if (verb == "enabled")
        return CommandEnabled(words, links);
    if (verb == "windows")
        return Windows();
    if (verb == "front")
        return Front(words);
    if (verb == "menu")
        return Menu();
    if (verb == "choose")
        return Choose(words);
    if (verb == "menubar")
        return MenuBar(words);
    if (verb == "titles")
        return Titles(words);
    if (verb == "highlighted")
        return Highlighted();
    if (verb == "keyroute")
        return KeyRoute();
    if (verb == "buttons")
        return Buttons(words);
    if (verb == "press")
        return Press(words);
    if (verb == "message")
        return Message(words);
    if (verb == "fill")
        return Fill(words);
    if (verb == "file")
        return ChooseFile(words);
    if (verb == "pixels")
        return Pixels(words);
    if (verb == "ids")
        return { OkReply(ShowingIds(words[1])) };
    if (verb == "device")
    {
        words.remove(0);
        return { links.device ? links.device(words) : ErrorReply("the editor has no device") };
    }
    return { ErrorReply("no request " + verb) };
}
}
