// Components that developers put in their scenes to see how those run. Only scenes name them.

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/label.h"

namespace GameHost {
namespace {

using engine::SceneObject;
using engine::Time;

/// Shows and logs the frames per second.
class PrintFrameCount final : public engine::Component {
public:
    float _updateInterval = 1;  ///< Seconds.

    void Describe(engine::Fields& fields) override { fields("_updateInterval", _updateInterval); }

private:
    void Start() override { _timeLeft = _updateInterval; }

    void Update() override {
        if (!label_) MakeLabel();
        // A frame in which time stands still has no rate.
        if (Time::deltaTime <= 0) return;
        _timeLeft -= Time::deltaTime;
        _accum += Time::Scale() / Time::deltaTime;
        ++_frames;
        if (_timeLeft > 0) return;

        fpsFormat = fmt::format("{:.2f}FPS", _accum / float(_frames));
        engine::LogError("{}", fpsFormat);
        label_->SetText(fpsFormat);
        _accum = 0;
        _frames = 0;
        _timeLeft = _updateInterval;
    }

    void OnDisable() override {
        if (label_) label_->GetTransform().Parent()->GetObject().Destroy();
        label_ = nullptr;
    }

    /// On a canvas of its own, over all others.
    void MakeLabel() {
        SceneObject& overlay = SceneObject::Create("FrameRate");
        overlay.AddComponent<engine::Canvas>().sortingOrder = INT16_MAX;
        label_ = &SceneObject::Create("Label", &overlay.GetTransform()).AddComponent<engine::Text>();
        label_->raycastTarget = false;
        label_->SetText(fpsFormat);

        const engine::Vec2 topLeft(0, 1);
        engine::UIRect& rect = label_->GetUIRect();
        rect.SetAnchorMin(topLeft);
        rect.SetAnchorMax(topLeft);
        rect.SetPivot(topLeft);
        rect.SetAnchoredPosition({100, -100});
        rect.SetSizeDelta({200, 500});
    }

    float _accum = 0, _timeLeft = 0;
    int _frames = 0;
    std::string fpsFormat;
    engine::Handle<engine::Text> label_;
};

/// Gives the window the shape of a phone.
class SettingScreen final : public engine::Component {
    void Start() override { engine::Screen::SetResolution(450, 800, false); }
};

/// Logs where its object is.
class CameraMain final : public engine::Component {
public:
    engine::Handle<SceneObject> sceneCube;  ///< Is there only to build the scene around, and so is hidden.

    void Describe(engine::Fields& fields) override { fields("sceneCube", sceneCube); }

private:
    void Start() override {
        if (sceneCube) sceneCube->SetActive(false);
    }

    void Update() override {
        if (++nFrame < 60) return;
        nFrame = 0;
        const engine::Vec3 position = GetTransform().Position();
        for (int axis = 0; axis < 3; ++axis) engine::LogInfo("位置{} {}", "XYZ"[axis], position[axis]);
    }

    int nFrame = 0;
};

}  // namespace

ENGINE_COMPONENT(PrintFrameCount);
ENGINE_COMPONENT(SettingScreen);
ENGINE_COMPONENT(CameraMain);

}  // namespace GameHost
