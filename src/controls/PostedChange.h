#pragma once
#include <juce_events/juce_events.h>
#include <functional>
#include <utility>

namespace controls
{
// The change a component posts for its one owner: a code and a detail, handed to the owner's callback in the
// broadcaster's own delivery (posts made before a delivery merge into the last one). Posting and delivery happen
// on the message thread only, so nothing is locked. The broadcaster is a virtual base: a class has one, however
// it is built.
template <typename Code, typename Detail = int>
class PostedChange : public virtual juce::ChangeBroadcaster
{
public:
    using Callback = std::function<void(Code, Detail)>;

    PostedChange() = default;
    PostedChange(const PostedChange&) = delete;
    PostedChange& operator=(const PostedChange&) = delete;
    ~PostedChange() override { removeChangeListener(&m_delivery); }

    // The owner's callback, told each delivered change; an empty one stops it. One owner at a time: setting
    // another replaces it. Message thread only.
    void OnChange(Callback callback)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        const bool had = static_cast<bool>(m_delivery.callback);
        m_delivery.callback = std::move(callback);
        if (m_delivery.callback && !had)
            addChangeListener(&m_delivery);
        else if (!m_delivery.callback && had)
            removeChangeListener(&m_delivery);
    }

protected:
    // Keeps code and detail, then delivers them: now when synchronous (a pending delivery is dropped), else from
    // the message loop.
    void PostChangeOf(Code code, Detail detail = {}, bool synchronous = false)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        m_delivery.code = code;
        m_delivery.detail = detail;
        if (synchronous)
            sendSynchronousChangeMessage();
        else
            sendChangeMessage();
    }
    // The code of the last post, which a pending delivery hands over.
    Code PostedCode() const { return m_delivery.code; }

private:
    struct Delivery : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster*) override
        {
            JUCE_ASSERT_MESSAGE_THREAD
            // The owner may replace its callback while it handles the change.
            if (const auto call = callback)
                call(code, detail);
        }
        Callback callback;
        Code code {};
        Detail detail {};
    };
    Delivery m_delivery;
};
}
