#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace GameHost {

/// Keeps released elements for reuse, last in first out. It makes none itself. `T` is a pointer or a handle.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    /// Either may be null.
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll = 0;  ///< The owner keeps it up to date.
    int countInactive() const { return int(m_Stack.size()); }
    int countActive() const { return countAll - countInactive(); }

    /// Throws `Error` when the pool is empty.
    T Get() {
        if (m_Stack.empty()) throw engine::Error("the object pool is empty");
        T element = std::move(m_Stack.back());
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::LogError("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(std::move(element));
    }

private:
    std::vector<T> m_Stack;
    Action m_ActionOnGet, m_ActionOnRelease;
};

}  // namespace GameHost
