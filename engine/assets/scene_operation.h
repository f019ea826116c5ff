#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace engine {

/// A scene being loaded or unloaded over the next frames. It goes on whether or not it is kept.
class SceneOperation final : public Object {
public:
    /// The file is read in the next frame, and the objects are built in the one after. See `LoadScene`.
    static Ref<SceneOperation> Load(std::string name, bool additive);
    /// Null when no such scene is loaded.
    static Ref<SceneOperation> Unload(const std::string& name);

    /// Exactly 1 when it is done.
    float Progress() const { return progress_; }
    /// The reason has been logged.
    bool HasFailed() const { return failed_; }

private:
    Routine RunLoad(std::string name, bool additive);
    Routine RunUnload(std::string name);

    float progress_ = 0;
    bool failed_ = false;
};

}  // namespace engine
