#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

class LUMEffectParam;

namespace controls
{
// A parameter widget posts the player's change (a click, a chosen item, an arrow key) for the message loop to hand
// to its owner, which sends the widget's value then. A device reply the owner takes before that puts the device's
// older value on the widget, and the change sent after it writes that value back: the player's change is lost. A
// panel that takes device replies keeps one of these and calls HandOver first: the changes posted by the widgets
// inside the panel are handed over now, so each goes out with the value the player chose.
//
// The owner calls it on every heartbeat, so the widgets are not searched for each time: the list is kept and found
// again only after a component of the panel's tree gained a child or moved (a child taken away unseen, as the
// framework does not always tell, is left out because it is no longer inside the panel). Message thread only.
class PostedChangeHandover : private juce::ComponentListener
{
public:
    explicit PostedChangeHandover(juce::Component& panel);
    ~PostedChangeHandover() override;
    PostedChangeHandover(const PostedChangeHandover&) = delete;
    PostedChangeHandover& operator=(const PostedChangeHandover&) = delete;

    // Hands over what every widget inside the panel still has posted. A change handed over may rebuild the panel: a
    // widget it deleted is skipped.
    void HandOver();

private:
    struct Widget
    {
        juce::Component::SafePointer<juce::Component> component;
        LUMEffectParam* binding = nullptr;
    };

    void FindWidgets();
    void StopWatching();
    void componentChildrenChanged(juce::Component&) override { m_stale = true; }
    void componentParentHierarchyChanged(juce::Component&) override { m_stale = true; }

    juce::Component& m_panel;
    // Every component of the panel's tree, each told of changes to its children.
    std::vector<juce::Component::SafePointer<juce::Component>> m_watched;
    std::vector<Widget> m_widgets;
    bool m_stale = true;
};
}
