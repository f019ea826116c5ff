#pragma once

#include "engine/device/java.h"
#include "engine/scene/component.h"

namespace GameHost {

/// Takes the Android side's messages; see docs/android.md. Its object is kept across scenes, and has the name that the
/// Android side addresses.
class JavaToHost final : public engine::Component, public engine::JavaReceiver {
public:
    /// Needs no VM.
    bool OnJavaMessage(const std::string& message, const std::string& text) override;

private:
    void Awake() override;
};

/// Has no work; scenes may still carry it.
class IOSManager final : public engine::Component {
public:
    static inline engine::Handle<IOSManager> s_IOSManager;

private:
    void Start() override { s_IOSManager = this; }
};

}  // namespace GameHost
