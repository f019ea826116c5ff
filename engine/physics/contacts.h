#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"

namespace engine {

/// A touch of two solid colliders, as one of them sees it.
class Collision final : public Object {
public:
    Handle<Collider> collider;  ///< The other one.
    Vec3 point{0};
    Vec3 normal{0};            ///< Away from the other one.
    Vec3 relativeVelocity{0};  ///< Of the other one, before the step.
};

/// For components that hear of their object's contacts, after each fixed step: the first step of a contact is its
/// enter, and each further one a stay. A body's object hears for the colliders below it too. A contact that ends
/// because a collider was destroyed has no exit.
class ContactListener {
public:
    /// How many there are: with none, contacts need not be told.
    static int Count() { return count_; }

    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionStay(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ContactListener() { ++count_; }
    ContactListener(const ContactListener&) { ++count_; }
    ContactListener& operator=(const ContactListener&) = default;
    ~ContactListener() { --count_; }

private:
    static inline int count_ = 0;
};

/// The same for 2D triggers.
class ContactListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ContactListener2D() = default;
};

}  // namespace engine
