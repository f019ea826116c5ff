#pragma once

#include <string>

#include "engine/render/camera.h"

namespace GameHost {

/// Films what the main camera sees into numbered PNG files with a transparent background, in a folder named after its
/// object, and then destroys that object.
class toPng final : public engine::Component {
public:
    std::string folder = "PNG_Animations";  ///< From the working directory.
    int frameRate = 20;
    float frameCount = 100;
    engine::Vec3 cameraPosition{0}, cameraRotation{0};  ///< Zero leaves the main camera as it is.

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    engine::Routine CaptureFrame();
    engine::Ref<engine::Texture> RenderAgainst(engine::Color background) const;

    std::string realFolder;
    float originaltimescaleTime = 1;
    int currentIndex = 0;
    engine::Handle<engine::Camera> exportCamera;
    bool timeStopped_ = false;
};

}  // namespace GameHost
