#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A panel the transfer window shows over its content (the backup selection); it tells its listener how it
// was closed.
class pkPanel : public juce::Component
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void panelOkay(pkPanel* panel) = 0;
        virtual void panelCancel(pkPanel* panel) = 0;
    };

    void SetListener(Listener* listener) { m_listener = listener; }

protected:
    Listener* m_listener = nullptr;
};
}
