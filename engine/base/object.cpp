/*
 * Counts the handles on an anchor and ends objects in two steps. Retire cuts the anchor's link to
 * the object and queues the object; FreeRetired later deletes what is queued.
 */
#include "engine/base/object.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: class-wide fields drop their objects while the process ends.
std::vector<Object*>& Retired() {
    static auto* retired = new std::vector<Object*>;
    return *retired;
}

}  // namespace

void detail::Release(Anchor* anchor, bool owner) {
    // The object and this handle both still count as holders, so the anchor outlives Retire and
    // the next line can read it.
    if (owner && --anchor->owners == 0 && anchor->counted && anchor->object) anchor->object->Retire();
    if (--anchor->holders == 0) delete anchor;
}

void detail::ThrowNull(const std::type_info& type, bool destroyed) {
    throw Error("the {} {}", TypeName(type), destroyed ? "was destroyed" : "is not set");
}

void detail::ThrowMissing(std::string_view field, bool destroyed) {
    throw Error("its {} {}", field, destroyed ? "was destroyed" : "is not set");
}

Object::~Object() {
    if (!anchor_) return;
    anchor_->object = nullptr;
    detail::Release(anchor_, false);
}

void Object::Retire() {
    // A second call finds null here, so an object ended twice is queued and deleted once.
    if (std::exchange(GetAnchor()->object, nullptr)) Retired().push_back(this);
}

void Object::FreeRetired() {
    // A destructor can end further objects.
    while (!Retired().empty()) {
        // Taking the list out first keeps the loop's iterators valid when a destructor adds to it.
        for (Object* object : std::exchange(Retired(), {})) delete object;
    }
}

}  // namespace engine
