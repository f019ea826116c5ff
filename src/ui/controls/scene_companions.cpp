/*
 * Ties scene objects to the screen: one component makes a UI copy follow its object, one rescales
 * its object, and one starts a skeleton animation. They do not call each other; each finds what it
 * needs by tag, path or component when it starts or is enabled.
 */
#include "src/ui/controls/scene_companions.h"

#include "engine/animation/skeleton/world_skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace GameHost {

using engine::SceneObject;
using engine::Vec2;

ENGINE_COMPONENT(UGUIFllowSprite2D);
ENGINE_COMPONENT(SpineAdaptive);
ENGINE_COMPONENT(SpineTool);

void UGUIFllowSprite2D::Start() {
    const SceneObject* canvas = SceneObject::FindWithTag("canvas");
    if (!canvas) throw engine::Error("there is no object tagged \"canvas\"");
    go = &SceneObject::Instantiate(*TextType, &canvas->GetTransform().GetChild(0));
}

void UGUIFllowSprite2D::Update() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !go) return;
    // The screen point is used directly as a position, which suits an overlay canvas because its
    // world units are pixels.
    const engine::Vec3 point = camera->WorldToScreenPoint(GetTransform().Position());
    if (TextType) TextType->GetTransform().SetPosition(point);
    go->GetTransform().SetPosition(point);
}

void SpineAdaptive::Start() {
    const SceneObject* panel = SceneObject::Find("PanelRoot/gamePanel");
    if (!panel) return;
    trans_GamePanel = panel->GetComponent<engine::UIRect>();
    FitScreen();
}

void SpineAdaptive::FitScreen() {
    const Vec2 ratio = engine::Screen::Size() / Vec2(bestWidth, bestHigh);
    float factor = _fitMode == FitMode::Width  ? ratio.x
                   : _fitMode == FitMode::High ? ratio.y
                                               : std::max(ratio.x, ratio.y);
    if (_fitMode == FitMode::HighWidth) {
        // Only the shape counts: how much wider or higher than 9 to 16 it is.
        const Vec2 shape = (trans_GamePanel ? trans_GamePanel->Size() : engine::Screen::Size()) / Vec2(1080, 1920);
        // A panel of 1080 by 2400 has the shape (1, 1.25) and gives 1.25; one of 2160 by 3840
        // gives 1. The two quotients are inverses, so the factor is never below 1.
        factor = std::max(shape.x / shape.y, shape.y / shape.x);
    }
    // Catches a division by zero, as from an empty panel.
    if (!std::isfinite(factor)) throw engine::Error("there is no size to fit");
    // Multiplies the present scale, so a second call to FitScreen scales again.
    GetTransform().SetLocalScale(GetTransform().LocalScale() * factor);
}

void SpineTool::OnEnable() {
    auto* skeleton = GetComponent<engine::WorldSkeleton>();
    if (!skeleton) return;
    skeleton->Initialize(false);
    skeleton->SetAnimation(0, _animationName, skeleton->loop);
}

}  // namespace GameHost
