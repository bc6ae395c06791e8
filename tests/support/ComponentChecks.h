#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace testsupport
{
// Where a component shows in the picture of root, in root's coordinates: with its own transform applied, as a
// skin picture placed by a transform (a drawable set to its box) shows there and not at its untransformed bounds.
inline juce::Rectangle<int> AreaIn(const juce::Component& root, const juce::Component& component)
{
    if (&component == &root)
        return root.getLocalBounds();
    return root.getLocalArea(component.getParentComponent(), component.getBoundsInParent());
}

// The class of a component as its source names it ("juce::TextEditor").
inline juce::String ClassOf(const juce::Component& component)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name != nullptr ? juce::String(name.get()) : juce::String(typeid(component).name());
}

// The text a component shows by itself: a label's text, a button's caption, a drop-down's or a text editor's text.
inline juce::String ShownTextOf(const juce::Component& component)
{
    if (const auto* label = dynamic_cast<const juce::Label*>(&component))
        return label->getText().trim();
    if (const auto* button = dynamic_cast<const juce::Button*>(&component))
        return button->getButtonText().trim();
    if (const auto* box = dynamic_cast<const juce::ComboBox*>(&component))
        return box->getText().trim();
    if (const auto* editor = dynamic_cast<const juce::TextEditor*>(&component))
        return editor->getText().trim().upToFirstOccurrenceOf("\n", false, false);
    return {};
}

// How a finding names a component, the same in every run: its name, else its component ID, else the text it
// shows, else its class; with the name of the nearest named component around it, so that a knob's parts are told
// from another knob's.
inline juce::String Named(const juce::Component& component)
{
    const auto own = [](const juce::Component& c) -> juce::String {
        if (c.getName().trim().isNotEmpty())
            return "\"" + c.getName().trim() + "\"";
        if (c.getComponentID().isNotEmpty())
            return "#" + c.getComponentID();
        if (const auto text = ShownTextOf(c); text.isNotEmpty())
            return "\"" + text.substring(0, 40) + "\"";
        return {};
    };
    auto name = own(component);
    if (name.isEmpty())
        name = ClassOf(component);
    for (auto* parent = component.getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
        if (const auto around = own(*parent); around.isNotEmpty())
            return name + " in " + around;
    return name;
}

// Every component under root (itself excluded) that a player sees: visible, with some area, and with every
// component around it visible.
inline void AddSeenComponents(juce::Component& root, std::vector<juce::Component*>& seen)
{
    for (auto* child : root.getChildren())
        if (child->isVisible() && child->getWidth() > 0 && child->getHeight() > 0)
        {
            seen.push_back(child);
            AddSeenComponents(*child, seen);
        }
}

inline std::vector<juce::Component*> SeenComponents(juce::Component& root)
{
    std::vector<juce::Component*> seen;
    AddSeenComponents(root, seen);
    return seen;
}
}

namespace testsupport
{
// Two parts of a screen in conflict: a seen component that covers part of a sibling (neither holds the other:
// a panel's background holding its controls is no conflict), and one that runs past the component around it, which
// cuts it off. Each pair is named once, the earlier sibling first; where is given in root's coordinates.
struct PartConflict
{
    juce::String kind; // "overlap" or "outside"
    juce::Component* first = nullptr;
    juce::Component* second = nullptr; // the covered sibling, or the component around
    juce::Rectangle<int> box;
};

// Vector artwork (an icon, a switch's picture) is one part, placed and scaled by its owner: its own pieces are no
// parts of the screen.
inline bool InArtwork(const juce::Component& component)
{
    for (auto* parent = component.getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
        if (dynamic_cast<const juce::Drawable*>(parent) != nullptr)
            return true;
    return false;
}

// What a scrolling view shows: larger than its view by design.
inline bool ScrollsInAView(const juce::Component& component)
{
    const auto* holder = component.getParentComponent();
    const auto* view = holder != nullptr ? dynamic_cast<const juce::Viewport*>(holder->getParentComponent()) : nullptr;
    return view != nullptr && view->getViewedComponent() == &component;
}

// Where a part draws, in its parent's coordinates: a label's text where it lays its glyphs out (its box is often
// wider than its text), any other part its box.
inline juce::Rectangle<int> DrawnBounds(const juce::Component& component)
{
    const auto* label = dynamic_cast<const juce::Label*>(&component);
    if (label == nullptr || label->getText().trim().isEmpty())
        return component.getBoundsInParent();
    const auto area = label->getBorderSize().subtractedFrom(label->getLocalBounds()).toFloat();
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText(label->getFont(), label->getText(), area.getX(), area.getY(), area.getWidth(),
                         area.getHeight(), label->getJustificationType(),
                         juce::jmax(1, static_cast<int>(area.getHeight() / label->getFont().getHeight())),
                         label->getMinimumHorizontalScale());
    const auto text = glyphs.getBoundingBox(0, -1, true).getSmallestIntegerContainer();
    return text.isEmpty() ? component.getBoundsInParent()
                          : (text.getIntersection(label->getLocalBounds()) + label->getPosition())
                                .transformedBy(label->getTransform());
}

// A row or cell of a list: one of many siblings of its class. Where the list is scrolled decides which row its edge
// cuts, so a cut row is the list's, not the row's.
inline bool IsListRow(const juce::Component& component)
{
    const auto* parent = component.getParentComponent();
    if (parent == nullptr)
        return false;
    const auto& type = typeid(component);
    const auto alike = std::count_if(parent->getChildren().begin(), parent->getChildren().end(),
                                     [&](const juce::Component* sibling) { return typeid(*sibling) == type; });
    return alike >= 3;
}

inline std::vector<PartConflict> PartConflicts(juce::Component& root)
{
    std::vector<PartConflict> conflicts;
    auto seen = SeenComponents(root);
    seen.erase(std::remove_if(seen.begin(), seen.end(), [](juce::Component* c) { return InArtwork(*c); }), seen.end());
    for (auto* component : seen)
    {
        auto* parent = component->getParentComponent();
        if (const auto area = AreaIn(root, *component); !ScrollsInAView(*component) && !IsListRow(*component)
                                                        && dynamic_cast<juce::Drawable*>(component) == nullptr
                                                        && !AreaIn(root, *parent).contains(area))
            conflicts.push_back({ "outside", component, parent, area });
    }
    std::vector<juce::Component*> parents { &root };
    parents.insert(parents.end(), seen.begin(), seen.end());
    for (auto* parent : parents)
    {
        std::vector<juce::Component*> children;
        for (auto* child : parent->getChildren())
            if (child->isVisible() && child->getWidth() > 0 && child->getHeight() > 0 && !InArtwork(*child))
                children.push_back(child);
        for (size_t i = 0; i < children.size(); ++i)
            for (size_t j = i + 1; j < children.size(); ++j)
                if (const auto a = DrawnBounds(*children[i]), b = DrawnBounds(*children[j]);
                    a.intersects(b) && !a.contains(b) && !b.contains(a))
                    conflicts.push_back(
                        { "overlap", children[i], children[j],
                          parent == &root ? a.getIntersection(b) : root.getLocalArea(parent, a.getIntersection(b)) });
    }
    return conflicts;
}
}
