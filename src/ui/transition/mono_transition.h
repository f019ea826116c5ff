#pragma once

#include <string>

#include "src/ui/transition/transition.h"

namespace GameHost {

/// A transition as a component.
class MonoTransition : public engine::Component, public ITransition {
public:
    std::string name;  ///< A label for whoever edits the template.

    void Describe(engine::Fields& fields) override { fields("name", name); }

protected:
    /// `PlayUntilFinish` for those that report their end only through `Finished`.
    engine::Routine IE_PlayAndWait() {
        Play();
        while (!Finished()) co_await engine::NextFrame();
    }
};

}  // namespace GameHost
