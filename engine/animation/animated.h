#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A second base for a component that moves in the frame's animation step, between the tweens and `LateUpdate`:
///
///     void OnEnable() override { Animations::Get().Add(*this); }
///     void Animate(float deltaTime) override;
class Animated {
protected:
    ~Animated() = default;

private:
    friend class Animations;

    /// What it throws is logged, and the frame goes on.
    virtual void Animate(float deltaTime) = 0;

    bool animating_ = false;
};

/// Steps the `Animated` components, in the order they were added.
class Animations : public Service<Animations> {
public:
    Animations() = default;

    /// Until it is next found disabled, inactive or destroyed. Adding it again does no harm.
    template <class T>
    void Add(T& component) {
        Animated& animated = component;
        if (!std::exchange(animated.animating_, true)) entries_.push_back({&component, &animated});
    }

    void Step();

private:
    struct Entry {
        Handle<Component> component;
        Animated* animated;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
