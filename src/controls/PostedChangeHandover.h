#pragma once

namespace juce
{
class Component;
}

namespace controls
{
// A parameter widget posts the player's change (a click, a chosen item, an arrow key) for the message loop to hand
// to its owner, which sends the widget's value then. A device reply the owner takes before that puts the device's
// older value on the widget, and the change sent after it writes that value back: the player's change is lost. An
// owner calls this before it takes the replies: the changes posted by the widgets inside the panel are handed over
// now, so each goes out with the value the player chose. A change handed over may rebuild the panel: a widget it
// deleted is skipped. Message thread only.
void HandOverPostedChanges(juce::Component& panel);
}
