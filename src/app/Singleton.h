#pragma once
#include <juce_core/juce_core.h>
#include <atomic>

namespace app
{
// A process-wide instance of T, created on first use and at most once per run: after deleteInstance, and while
// T's own constructor runs, getInstance returns null. The lock is recursive and exists before main.
template <typename T>
class SingletonHolder
{
public:
    T* getInstance()
    {
        if (auto* existing = m_instance.load(std::memory_order_acquire))
            return existing;

        const juce::ScopedLock lock(m_lock);
        if (auto* existing = m_instance.load(std::memory_order_acquire))
            return existing;
        if (m_createdOnce || m_inside)
            return nullptr;
        m_createdOnce = true;
        m_inside = true;
        auto* created = new T();
        m_instance.exchange(created, std::memory_order_acq_rel);
        m_inside = false;
        return created;
    }

    T* getInstanceWithoutCreating() const { return m_instance.load(std::memory_order_acquire); }

    void deleteInstance()
    {
        const juce::ScopedLock lock(m_lock);
        delete m_instance.exchange(nullptr, std::memory_order_acq_rel);
    }

private:
    std::atomic<T*> m_instance { nullptr };
    juce::CriticalSection m_lock;
    bool m_createdOnce = false;
    bool m_inside = false;
};

// Base of an application-wide manager: class Foo : public Singleton<Foo> gives Foo::getInstance() and
// Foo::deleteInstance(). Foo needs a default constructor reachable by SingletonHolder<Foo>.
template <typename T>
class Singleton
{
public:
    static T* getInstance() { return holder.getInstance(); }
    static T* getInstanceWithoutCreating() { return holder.getInstanceWithoutCreating(); }
    static void deleteInstance() { holder.deleteInstance(); }

protected:
    Singleton() = default;

private:
    inline static SingletonHolder<T> holder;
};
}
