#pragma once
#include <memory>
#include <utility>

namespace t3k
{
// Wrapped callables do nothing once the scope is gone. Destroy the scope first in the owner's destructor;
// wrapped callables run on the message thread only.
class AsyncScope
{
public:
    template <typename Callable>
    auto wrap(Callable callable) const
    {
        std::weak_ptr<int> alive = m_token;
        return [alive, callable = std::move(callable)](auto&&... args) mutable {
            if (alive.lock())
                callable(std::forward<decltype(args)>(args)...);
        };
    }

    void reset() { m_token.reset(); }

private:
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
};
}
