#pragma once
#include "device/jobs/JobLink.h"
#include <functional>

namespace device::jobs
{
// A run of requests where each goes out only while every earlier one succeeded and the worker need not
// exit. A group sends all its requests (only an exit request stops it) and counts by its last one.
class RequestChain
{
public:
    explicit RequestChain(const JobLink& link) : m_link(link) {}

    // Each request runs at once, on the job's (worker) thread.
    RequestChain& Step(const std::function<bool()>& request)
    {
        if (CanGoOn())
            m_ok = request();
        return *this;
    }

    RequestChain& Group(uint32_t count, const std::function<bool(uint32_t)>& request)
    {
        if (!CanGoOn())
            return *this;
        for (uint32_t i = 0; i < count && !m_link.ShouldExit(); ++i)
            m_ok = request(i);
        return *this;
    }

    bool CanGoOn() const { return m_ok && !m_link.ShouldExit(); }
    bool Succeeded() const { return m_ok; }

private:
    const JobLink& m_link;
    bool m_ok = true;
};
}
