/*
 * Passes each status text to JUCE's accessibility announcements and then to the trace, through one
 * shared object that is built on the first call to System.
 */
#include "t3kview/StatusAnnouncer.h"
#include "app/TraceLine.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
namespace
{
class SystemAnnouncer final : public StatusAnnouncer
{
public:
    void Announce(const juce::String& text) override
    {
        juce::AccessibilityHandler::postAnnouncement(text, juce::AccessibilityHandler::AnnouncementPriority::high);
        app::AnnounceTrace("TONE3000", "status " + text);
    }
};
}

StatusAnnouncer& StatusAnnouncer::System()
{
    static SystemAnnouncer announcer;
    return announcer;
}
}
