#pragma once

namespace app
{
// Makes sure the message loop ends once a quit has been posted.
//
// JUCE's Linux message loop leaves its wait only after a round in which it called some descriptor's callback, and
// it judges that by a list of callbacks that a loop nested inside the round empties. When the quit is asked from
// inside a message (a timer, an async call) after a modal box ran its own loop, the quit message is taken in by that
// same round, the round reports that nothing ran, and the loop goes back to its wait for ever: nothing can wake it,
// since every post after the quit is refused. A descriptor of our own, made readable once the quit is posted, gives
// the loop the round it needs. Made and used on the message thread only, while the message loop exists.
class QuitWake
{
public:
    QuitWake();
    ~QuitWake();

    QuitWake(const QuitWake&) = delete;
    QuitWake& operator=(const QuitWake&) = delete;

    // Called right after the quit is posted: the loop takes one more round, sees the quit and ends.
    void Wake();

private:
    int m_readEnd = -1;
    int m_writeEnd = -1;
};
}
