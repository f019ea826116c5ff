#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"

namespace engine {

class Object;

namespace detail {

/// What handles point at. It outlives its object for as long as any handle is left.
struct Anchor {
    Object* object = nullptr;
    uint32_t holders = 1;  ///< Handles of both kinds, and the object itself.
    uint32_t owners = 0;   ///< `Ref`s.
    bool counted = false;  ///< Made by `New`, and so ended with its last `Ref`.
    /// Where the script layer last put the object's script value, from 1; 0 for nowhere. Only a hint: it is checked.
    uint32_t scriptPlace = 0;
};

void Release(Anchor* anchor, bool owner);
[[noreturn]] void ThrowNull(const std::type_info& type, bool destroyed);
[[noreturn]] void ThrowMissing(std::string_view field, bool destroyed);

}  // namespace detail

/// The base of all that a handle or a script can hold: scene objects, components, assets and records.
///
/// Ending an object has two steps. Its handles read as null at once, but its memory is kept until the frame ends. So a
/// raw pointer or reference is good for the rest of the frame, whatever a callback destroys; to keep an object beyond
/// that, keep a `Handle` or a `Ref`. Handles belong to the main thread: no other may copy, read or drop one.
class Object {
public:
    Object() = default;
    /// A copy is a new object, which the original's handles do not see.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object();

    bool IsAlive() const { return !anchor_ || anchor_->object; }

    /// Scripts can see two objects as one, as they do a transform and its UI rectangle. They hold the face, and reach
    /// the extension through it.
    virtual Object* ScriptFace() { return this; }
    virtual Object* ScriptExtension() { return nullptr; }

    /// Frees the memory of the objects that have ended. The last thing a frame does.
    static void FreeRetired();

protected:
    /// Ends an object that was made with `new` or `New`, however many `Ref`s it has.
    void Retire();

private:
    template <class T, bool owner>
    friend class BasicHandle;
    friend void detail::Release(detail::Anchor*, bool);

    detail::Anchor* GetAnchor() const {
        return anchor_ ? anchor_ : anchor_ = new detail::Anchor{const_cast<Object*>(this)};
    }

    mutable detail::Anchor* anchor_ = nullptr;
};

/// A checked pointer: see `Handle` and `Ref`. `T` derives from `Object`, or is an interface that such a class has.
template <class T, bool owner>
class BasicHandle {
public:
    using Target = T;

    BasicHandle() = default;
    BasicHandle(std::nullptr_t) {}
    BasicHandle(T* object) { Hold(object ? AsObject(object)->GetAnchor() : nullptr); }
    template <class U, bool otherOwner>
    requires std::convertible_to<U*, T*> BasicHandle(const BasicHandle<U, otherOwner>& other) { Hold(other.anchor_); }
    BasicHandle(const BasicHandle& other) { Hold(other.anchor_); }
    BasicHandle(BasicHandle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
    BasicHandle& operator=(BasicHandle other) noexcept {
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~BasicHandle() {
        if (anchor_) detail::Release(anchor_, owner);
    }

    /// Null when it is unset or its object has ended.
    T* Get() const {
        Object* object = anchor_ ? anchor_->object : nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    /// These throw `Error` where `Get` gives null.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) detail::ThrowNull(typeid(T), anchor_);
        return *object;
    }
    explicit operator bool() const { return anchor_ && anchor_->object; }

    /// Whether it was set to an object that has ended since.
    bool Expired() const { return anchor_ && !anchor_->object; }
    /// The same for all handles of one object, also after its end, and never another's while this handle lives.
    const void* Identity() const { return anchor_; }
    /// The object's `Anchor::scriptPlace`; null when the handle is unset.
    uint32_t* ScriptPlace() const { return anchor_ ? &anchor_->scriptPlace : nullptr; }

    friend bool operator==(const BasicHandle& handle, const T* object) { return handle.Get() == object; }
    template <class U, bool otherOwner>
    bool operator==(const BasicHandle<U, otherOwner>& other) const {
        return (*this ? Identity() : nullptr) == (other ? other.Identity() : nullptr);
    }

private:
    template <class U, bool otherOwner>
    friend class BasicHandle;
    template <class U, class... Args>
    friend BasicHandle<U, true> New(Args&&...);

    static const Object* AsObject(const T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }

    void Hold(detail::Anchor* anchor) {
        anchor_ = anchor;
        if (!anchor) return;
        ++anchor->holders;
        if constexpr (owner) ++anchor->owners;
    }

    detail::Anchor* anchor_ = nullptr;
};

/// Weak: how scene objects and components are kept.
template <class T>
using Handle = BasicHandle<T, false>;

/// Like `Handle`, but an object made by `New` also lives as long as it has one: how records and assets are kept. It
/// still reads as null once the object was ended on purpose, as an asset is when its bundle is released.
template <class T>
using Ref = BasicHandle<T, true>;

/// The object of a handle that a component keeps in its field `field`; where there is none, throws `Error` that names
/// the field, which tells a script writer more than the class would.
template <class T, bool owner>
T& Need(const BasicHandle<T, owner>& handle, std::string_view field) {
    if (!handle) detail::ThrowMissing(field, handle.Expired());
    return *handle;
}

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    object.anchor_->counted = true;
    return object;
}

/// `object` as a `T`, which may be its face or its extension; null when it is none.
template <class T>
T* Cast(Object* object) {
    if (!object) return nullptr;
    if (auto* same = dynamic_cast<T*>(object)) return same;
    if (auto* extension = dynamic_cast<T*>(object->ScriptExtension())) return extension;
    return dynamic_cast<T*>(object->ScriptFace());
}

/// A class as a value, for code that looks for objects of a class it does not know.
struct ObjectType {
    const std::type_info& id;
    bool (*matches)(Object*);
    /// Counted from 0 in the order in which the types are first asked for, for tables indexed by type.
    int index;

    template <class T>
    static const ObjectType& Of() {
        static const ObjectType type{typeid(T), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; },
                                     NextIndex()};
        return type;
    }

private:
    static int NextIndex() {
        static std::atomic<int> next{0};
        return next++;
    }
};

}  // namespace engine
