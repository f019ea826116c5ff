// What physics_test.lua listens with.

#include "bindings/bindings.h"
#include "engine/physics/contacts.h"

using namespace engine;

namespace {

/// Hands its object's contacts to the test script.
class ContactEvents final : public Component, public ContactListener, public ContactListener2D {
public:
    // Handlers get a pointer to the very object the engine passed in, not a copy, so how long it
    // may be kept is up to the engine.
    Event<Collision*> onCollisionEnter, onCollisionStay, onCollisionExit;
    Event<Collider*> onTriggerEnter, onTriggerStay, onTriggerExit;
    // In 2D, triggers are passed on when they begin and end; 2D collisions and staying inside a
    // trigger have no event here.
    Event<Collider2D*> onTriggerEnter2D, onTriggerExit2D;

private:
    // Private is enough, since the calls arrive through the listener base classes.
    void OnCollisionEnter(Collision& collision) override { onCollisionEnter(&collision); }
    void OnCollisionStay(Collision& collision) override { onCollisionStay(&collision); }
    void OnCollisionExit(Collision& collision) override { onCollisionExit(&collision); }
    void OnTriggerEnter(Collider& other) override { onTriggerEnter(&other); }
    void OnTriggerStay(Collider& other) override { onTriggerStay(&other); }
    void OnTriggerExit(Collider& other) override { onTriggerExit(&other); }
    void OnTriggerEnter2D(Collider2D& other) override { onTriggerEnter2D(&other); }
    void OnTriggerExit2D(Collider2D& other) override { onTriggerExit2D(&other); }
};

ENGINE_COMPONENT(ContactEvents);

}  // namespace

BINDINGS(lua) {
    // Naming Component as the base gives scripts its members too. The fields are read-only so that
    // a script can use an event but not replace it. Scripts find them by these strings, so a
    // renamed one fails when the script runs, not when this is compiled.
    lua.Class<ContactEvents, Component>("ContactEvents")
        .ReadOnlyField("onCollisionEnter", &ContactEvents::onCollisionEnter)
        .ReadOnlyField("onCollisionStay", &ContactEvents::onCollisionStay)
        .ReadOnlyField("onCollisionExit", &ContactEvents::onCollisionExit)
        .ReadOnlyField("onTriggerEnter", &ContactEvents::onTriggerEnter)
        .ReadOnlyField("onTriggerStay", &ContactEvents::onTriggerStay)
        .ReadOnlyField("onTriggerExit", &ContactEvents::onTriggerExit)
        .ReadOnlyField("onTriggerEnter2D", &ContactEvents::onTriggerEnter2D)
        .ReadOnlyField("onTriggerExit2D", &ContactEvents::onTriggerExit2D);
}
