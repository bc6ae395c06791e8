/*
 * Keeps the followed controllers on the editor's layout and view. Bind fixes which parameters take
 * part, Push lists the writes and arms the echo counters, and OnReply uses up those counters
 * before it reports a change.
 */
#include "footctrl/editor/ShowEditsFollow.h"

namespace footctrl
{
void ShowEditsFollow::Bind(const std::array<bool, kControllerCount>& followed, int viewBase)
{
    // Fresh targets also drop leftover echo counts; an id still at -1 is skipped by Push and
    // OnReply.
    m_layouts = {};
    m_views = {};
    m_active = false;
    for (size_t n = 0; n < followed.size(); ++n)
    {
        if (!followed[n])
            continue;
        m_active = true;
        m_layouts[n].parameterId = kFirstLayoutParameter + static_cast<int>(n);
        if (viewBase > 0)
            m_views[n].parameterId = viewBase + static_cast<int>(n);
    }
}

std::vector<ShowEditsFollow::Send> ShowEditsFollow::Push(int layout, int view)
{
    std::vector<Send> sends;
    if (!m_active)
        return sends;
    for (size_t n = 0; n < m_layouts.size(); ++n)
        for (auto* target : { &m_layouts[n], &m_views[n] })
            if (target->parameterId >= 0)
            {
                // The parameters count from 1, so layout 0 is sent as 1 and OnReply subtracts it
                // again.
                sends.push_back({ target->parameterId, (target == &m_layouts[n] ? layout : view) + 1 });
                // Set, not added: two quick pushes leave two echoes, not four.
                target->echoes = kEchoAllowance;
            }
    return sends;
}

ShowEditsFollow::Follow ShowEditsFollow::OnReply(int parameterId, int value)
{
    if (!m_active)
        return {};
    for (size_t n = 0; n < m_layouts.size(); ++n)
        for (auto* target : { &m_layouts[n], &m_views[n] })
        {
            if (target->parameterId < 0 || target->parameterId != parameterId)
                continue;
            if (target->echoes > 0)
            {
                --target->echoes;
                return {};
            }
            return { target == &m_layouts[n] ? Follow::What::Layout : Follow::What::View, value - 1 };
        }
    return {};
}
}
