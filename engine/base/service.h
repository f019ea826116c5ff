#pragma once

#include "engine/base/error.h"

namespace engine {

/// A system of which there is one at a time. `Runtime` owns it; lower floors reach it as `T::Get()`.
template <class T>
class Service {
public:
    static T& Get() {
        if (!current_) throw Error("{} is not running", TypeName(typeid(T)));
        return *static_cast<T*>(current_);
    }

    /// Null before the system is made and after it has gone, which destructors must reckon with.
    static T* Find() { return static_cast<T*>(current_); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { current_ = this; }
    ~Service() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
