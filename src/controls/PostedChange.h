#pragma once
#include <juce_events/juce_events.h>

namespace controls
{
// The change a component tells its juce::ChangeListeners about: a code and a detail, kept until the next post
// so that a listener reads them back while it handles the message. Posting and reading happen on the message
// thread only, so nothing is locked. The broadcaster is a virtual base: a class has one, however it is built.
template <typename Code, typename Detail = int>
class PostedChange : public virtual juce::ChangeBroadcaster
{
public:
    Code GetChangeCode() const { return changeCode; }
    Detail GetChangeDetail() const { return changeDetail; }

protected:
    // Keeps code and detail, then tells the listeners: now when synchronous (a pending message is dropped),
    // else from the message loop.
    void PostChangeOf(Code code, Detail detail = {}, bool synchronous = false)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        changeCode = code;
        changeDetail = detail;
        if (synchronous)
            sendSynchronousChangeMessage();
        else
            sendChangeMessage();
    }
    // Forgets the last change, so that a late message reads the empty code.
    void ForgetChange()
    {
        JUCE_ASSERT_MESSAGE_THREAD
        changeCode = {};
    }

private:
    Code changeCode {};
    Detail changeDetail {};
};
}
