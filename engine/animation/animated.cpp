#include "engine/animation/animated.h"

#include "engine/scene/time.h"

namespace engine {

void Animations::Step() {
    // Components that are added meanwhile are appended, and wait for the next frame.
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
        const Entry entry = entries_[i];
        if (!entry.component || !entry.component->IsActiveAndEnabled()) continue;
        Guarded("animation", [&] { entry.animated->Animate(Time::deltaTime); });
    }
    std::erase_if(entries_, [](const Entry& entry) {
        if (!entry.component) return true;
        entry.animated->animating_ = entry.component->IsActiveAndEnabled();
        return !entry.animated->animating_;
    });
}

}  // namespace engine
