/*
 * Switches the object first, then calls the script function, splitting at the last dot: "A.B.C"
 * calls C in A.B.
 */
#include "src/ui/stored_listener.h"

#include "src/core/script_route.h"

namespace GameHost {

void StoredListener::operator()() const {
    if (object) object->SetActive(active);
    if (call.empty()) return;
    const size_t point = call.rfind('.');
    if (point == call.npos) throw engine::Error("\"{}\" is not of the form Module.Function", call);
    Util::CallMethod(call.substr(0, point), call.substr(point + 1));
}

}  // namespace GameHost
