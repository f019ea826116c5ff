#pragma once

#include "engine/runtime/runtime.h"
#include "src/core/game_settings.h"

namespace app {

/// The engine with the host's classes on it and the first scene loaded, ready for its first frame. Class-wide fields
/// outlive it, so a process makes only one.
class Host : public engine::Runtime {
public:
    /// Throws `Error` when the game folder's settings or first scene are unusable.
    Host(const engine::RuntimeOptions& options, GameHost::E_DebugMode mode);
};

}  // namespace app
