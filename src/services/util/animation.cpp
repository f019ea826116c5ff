#include "src/services/util/animation.h"

#include "engine/animation/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace GameHost {

using namespace engine;

namespace {

std::vector<ParticleSystem*> SystemsIn(const SceneObject& object) {
    return object.GetComponentsInChildren<ParticleSystem>(true);
}

/// Owns a listener, and ends as it fires, upon which the event drops the listener.
struct OneShot final : Object {
    Callback<void()> function;

    void Fire() {
        Retire();
        std::exchange(function, nullptr)();
    }
};

}  // namespace

void Util::ScaleParticleSystem(SceneObject& gameObj, float scale) {
    const auto systems = SystemsIn(gameObj);
    for (ParticleSystem* system : systems) {
        system->startSize *= scale;
        system->startSpeed *= scale;
        system->startRotation *= scale;
    }
    if (!systems.empty()) gameObj.GetTransform().SetLocalScale({scale, scale, 1});
}

void Util::ParticleSystemSort(SceneObject& gameObj, std::string_view layerName) {
    for (Renderer* renderer : gameObj.GetComponentsInChildren<Renderer>(true)) renderer->sortingLayerName = layerName;
}

void Util::PlayParticleSystem(SceneObject& gameObj) {
    for (ParticleSystem* system : SystemsIn(gameObj)) {
        system->Stop(false);
        system->Play(false);
    }
}

void Util::StopParticleSystem(SceneObject& gameObj) {
    for (ParticleSystem* system : SystemsIn(gameObj)) system->Stop(false);
}

void Util::SetParticleSystemSpeed(SceneObject& gameObj, float speed) {
    if (speed == -1) return;
    for (ParticleSystem* system : SystemsIn(gameObj)) system->startSpeed = speed;
}

Vec3 Util::GetSpineBoneLocalPos(std::optional<std::string> name, const SceneObject& gObj) {
    const auto* skeleton = gObj.GetComponent<SkeletonGraphic>();
    const Bone* bone = name && skeleton ? skeleton->FindBone(*name) : nullptr;
    return bone ? Vec3(Vec2(bone->x, bone->y) * SkeletonGraphic::kPixelsPerUnit, 0) : Vec3(0);
}

void Util::PlaySpine(SkeletonGraphic& spineObj, Callback<void()> func) {
    const auto shot = New<OneShot>();
    shot->function = std::move(func);
    spineObj.onComplete.Add(shot.Get(), [shot](const std::string&, int) { shot->Fire(); });
}

float Util::GetAnimationLength(std::string_view name, const Animator& ani) {
    if (!ani.Controller()) return 0;
    for (const auto& clip : ani.Controller()->Clips()) {
        if (clip && clip->name == name) return clip->Length();
    }
    return 0;
}

}  // namespace GameHost
