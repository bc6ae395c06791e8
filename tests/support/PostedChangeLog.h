#pragma once
#include "controls/PostedChange.h"
#include <utility>
#include <vector>

namespace testsupport
{
// What the owner of a posting component hears, in order: the log takes the component's one callback while it
// lives.
template <typename Code, typename Detail = int>
class PostedChangeLog
{
public:
    explicit PostedChangeLog(controls::PostedChange<Code, Detail>& source) : m_source(source)
    {
        m_source.OnChange([this](Code code, Detail detail) { heard.emplace_back(code, detail); });
    }
    ~PostedChangeLog() { m_source.OnChange({}); }
    PostedChangeLog(const PostedChangeLog&) = delete;
    PostedChangeLog& operator=(const PostedChangeLog&) = delete;

    // Delivers what is still posted, as the message loop would.
    void Deliver() { m_source.dispatchPendingMessages(); }
    // The codes heard so far.
    std::vector<Code> Codes() const
    {
        std::vector<Code> codes;
        for (const auto& [code, detail] : heard)
            codes.push_back(code);
        return codes;
    }
    // The last change heard once what is still posted is delivered; the empty change before any.
    std::pair<Code, Detail> Last()
    {
        Deliver();
        return heard.empty() ? std::pair<Code, Detail> {} : heard.back();
    }

    std::vector<std::pair<Code, Detail>> heard;

private:
    controls::PostedChange<Code, Detail>& m_source;
};
}
