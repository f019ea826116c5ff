/*
 * Keeps two separate pools of effect instances. Named effects sit in dictUIEffect: the play
 * methods ask FindIdle first, load through ResourceManager when nothing is idle, then place and
 * start the result. Click effects sit in _uiClickEffectList: AddClickEffect fills a slot,
 * PlayUIClickEffect takes an idle one, and Update parks it again once its animator is done. Click
 * effects need the canvas copy that Awake makes, while named effects do without it. Both pools
 * hold handles, so instances destroyed elsewhere read as null and are dropped or replaced.
 */
#include "src/services/effect_manager.h"

#include "engine/animation/particles/particle_system.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/tween/motions.h"
#include "src/core/game_settings.h"
#include "src/resources/resource_manager.h"
#include "src/services/util/animation.h"
#include "src/services/util/ui_layout.h"

namespace GameHost {

using namespace engine;

namespace {

constexpr int kTopmostOrder = 9999;
// Used when the skeleton returns no clip, so PlaySpineAnim2D still has a delay to wait and to
// return.
constexpr float kUnknownAnimationSeconds = 0.5f;

void Play(SceneObject* effect, Vec3 position) {
    if (!effect) return;
    effect->GetTransform().SetPosition(position);
    effect->SetActive(true);
    Util::PlayParticleSystem(*effect);
}

/// Without an animator nothing would ever end it, so it counts as finished.
bool HasFinished(const Animator* animator) {
    // At a normalized time of 0.8 the effect is still running and at 1 it has run through once,
    // but a transition keeps it alive past that.
    return !animator || (animator->NormalizedTime() >= 1 && !animator->IsInTransition());
}

}  // namespace

ENGINE_COMPONENT(EffectManager);

void EffectManager::Awake() {
    // A manager below the canvas is copied with it, and the copy would copy the canvas again, without end.
    static Handle<EffectManager> copier;
    // copier is set just while Instantiate runs below, so a manager that wakes then belongs to the
    // copy and removes itself.
    if (copier) return DestroyNow();

    const SceneObject* rootUI = SceneObject::Find("RootUI");
    const Transform* base = rootUI ? rootUI->GetTransform().Find("CanvasBase") : nullptr;
    if (base && base->GetComponent<Canvas>()) {
        Handle<SceneObject> made;
        copier = this;
        Guarded("EffectManager", [&] { made = &SceneObject::Instantiate(base->GetObject(), base->Parent()); });
        copier = nullptr;
        SceneObject& copy = *made;
        copy.name = "EffectManagerRoot";
        canvas = &copy.Require<Canvas>();
        canvas->sortingOrder = kTopmostOrder;
        // A nested canvas is sorted with its parent unless it overrides that, so the order set
        // above would not count without this.
        if (canvas != &canvas->Root()) canvas->SetOverrideSorting(true);
        root = &canvas->GetUIRect();
        uiCamera = canvas->Root().worldCamera;
    }
    HasRoot();
}

bool EffectManager::HasRoot() {
    if (root && canvas) return true;
    if (!std::exchange(reportedRoot_, true)) LogError("EffectManager: there is no canvas \"RootUI/CanvasBase\"");
    return false;
}

void EffectManager::Update() {
    const Input& input = Input::Get();
    if (input.TouchCount() > 0 && input.WentDown(MouseButton::Left)) {
        if (World::Get().ActiveScene().Name() == "Battle" || !GameSettings::initialize) return;
        PlayClickEffect();
    }
    // By index: hiding an effect can run scripts that add slots.
    for (size_t i = 0; i < _uiClickEffectList.size(); ++i) {
        UIClickEffect& slot = _uiClickEffectList[i];
        if (!slot.isUse || !HasFinished(slot.animator.Get())) continue;
        // The flags are cleared before Park, so scripts that it runs see the slot as idle. The
        // slot is not touched afterwards, because a grown list would leave the reference dangling.
        slot.isUse = slot.isBindTarget = false;
        slot.bindTarget = nullptr;
        if (slot.go) Park(*slot.go);
    }
}

SceneObject* EffectManager::LoadEffect(const std::string& resPath) {
    return ResourceManager::Instance->LoadGameObject(resPath);
}

void EffectManager::LoadEffect_Async(const std::string& resPath, Loaded callBack) {
    ResourceManager::Instance->LoadGameObject_Async(resPath, std::move(callBack));
}

// Returns the first instance that is hidden, has no particle system, or has one that stopped
// playing. Given one playing and one hidden, it returns the hidden one. Nothing is reserved: the
// instance counts as idle until the caller plays it.
SceneObject* EffectManager::FindIdle(const std::string& name) {
    const auto list = dictUIEffect.find(name);
    if (list == dictUIEffect.end()) return nullptr;
    std::erase_if(list->second, [](const auto& entry) { return !entry; });
    for (const auto& entry : list->second) {
        const auto* particles = entry->GetComponentInChildren<ParticleSystem>();
        if (!entry->ActiveSelf() || !particles || !particles->IsPlaying()) return entry.Get();
    }
    return nullptr;
}

SceneObject* EffectManager::FetchUIEffect(const std::string& name, const std::string& path) {
    if (SceneObject* idle = FindIdle(name)) return idle;
    SceneObject* loaded = LoadEffect(path);
    if (loaded) dictUIEffect[name].emplace_back(loaded);
    return loaded;
}

void EffectManager::FetchUIEffect_Async(const std::string& name, const std::string& path, Loaded callBack) {
    if (SceneObject* idle = FindIdle(name)) return callBack(idle);
    // Must be read before the load, since the list may appear while that runs. A first load that
    // arrives late still goes to its caller, just not into the pool; loads begun with a list
    // present are kept.
    const bool hadList = dictUIEffect.contains(name);
    LoadEffect_Async(path, Loaded(this, [=, this](SceneObject* loaded) {
                         // Of several first loads of one name, only the one that arrives first is kept.
                         if (loaded && (hadList || !dictUIEffect.contains(name)))
                             dictUIEffect[name].emplace_back(loaded);
                         callBack(loaded);
                     }));
}

void EffectManager::PlayUIEffect(const std::string& name, Vec3 pos) {
    PlayEffectForPath(name, uiEffectPath + name, pos);
}

void EffectManager::PlayEffectForPath(const std::string& name, const std::string& resPath, Vec3 pos) {
    Play(FetchUIEffect(name, resPath), pos);
}

void EffectManager::PlayEffectForPath_Async(const std::string& name, const std::string& resPath, Vec3 pos,
                                            Loaded callBack) {
    FetchUIEffect_Async(name, resPath, [=](SceneObject* effect) {
        Play(effect, pos);
        callBack(effect);
    });
}

void EffectManager::PlayWareEquipEffect(Vec3 pos) { PlayUIEffect("effect_ui_zhuangbeichuandai", pos); }

void EffectManager::PlayClickEffect() {
    const SceneObject* tagged = SceneObject::FindWithTag("GuiCamera");
    guiCamera = tagged ? tagged->GetComponent<Camera>() : nullptr;
    if (!guiCamera) {
        if (!std::exchange(reportedCamera_, true)) LogError("EffectManager: there is no camera tagged \"GuiCamera\"");
        return;
    }
    const Vec3 point = guiCamera->ScreenToWorldPoint({Input::Get().MousePosition(), 0});
    // The camera's depth is dropped, so the effect lies in the plane z = 0: (1.2, -0.4, -10)
    // becomes (1.2, -0.4, 0).
    PlayUIEffect("effect_ui_pingmudianji", {point.x, point.y, 0});
}

void EffectManager::LoadAndMoveEffect(const std::string& effect_Name, const std::string& effect_Path,
                                      const Transform& startPoint, const Transform& targetPoint, float time,
                                      Callback<void()> callback) {
    const Handle<SceneObject> effect = FetchUIEffect(effect_Name, effect_Path);
    if (!effect) {
        // The game that waits for the arrival goes on without the picture.
        Tween::DelayedCall(time, std::move(callback), false);
        return;
    }
    effect->GetTransform().SetPosition(startPoint.Position());
    effect->SetActive(true);
    // The target's position is read once, here, so the effect does not follow a target that moves
    // meanwhile.
    TweenMove(effect->GetTransform(), Space::World, targetPoint.Position(), time).OnComplete([=] {
        if (!callback) return;
        callback();
        // The handle is tested after the callback, which may have destroyed the effect.
        if (effect) effect->SetActive(false);
    });
}

void EffectManager::LoadUIClickEffect() {
    if (s_ClickEffect.empty() || !HasRoot()) return;
    LoadEffect_Async("Prefab/" + s_ClickEffect, Loaded(this, [this](SceneObject* loaded) {
                         if (loaded) AddClickEffect(*loaded);
                     }));
}

// Refills a slot marked isDestroy, or else appends one. Resetting the slot clears that mark, so
// the next instance does not take it too.
void EffectManager::AddClickEffect(SceneObject& instance) {
    auto& slots = _uiClickEffectList;
    const auto vacant = std::find_if(slots.begin(), slots.end(), [](const auto& slot) { return slot.isDestroy; });
    UIClickEffect& slot = vacant == slots.end() ? slots.emplace_back() : *vacant;
    slot = {};
    slot.go = &instance;
    slot.transform = &instance.GetTransform();
    slot.animator = instance.GetComponent<Animator>();
    Park(instance);
}

void EffectManager::Park(SceneObject& instance) {
    instance.SetActive(false);
    if (root) instance.GetTransform().SetParent(&root->GetTransform(), false);
}

// Takes the first slot not in use. When there is none, or its instance was destroyed, the click
// just asks for a load. Three clicks on an empty pool, before the first load arrives, ask for
// three instances.
void EffectManager::PlayUIClickEffect(Transform* bindTarget, float screenPosX, float screenPosY) {
    if (!HasRoot()) return;
    auto& slots = _uiClickEffectList;
    const auto slot = std::find_if(slots.begin(), slots.end(), [](const auto& each) { return !each.isUse; });
    if (slot == slots.end()) return LoadUIClickEffect();
    if (!slot->go) {
        slot->isDestroy = true;
        return LoadUIClickEffect();
    }
    slot->bindTarget = bindTarget;
    slot->isBindTarget = bindTarget != nullptr;
    // An overlay canvas is drawn straight to the screen, so the conversion must get no camera.
    const Camera* camera = canvas->Root().renderMode == RenderMode::Overlay ? nullptr : uiCamera.Get();
    const Vec2 point = Util::ScreenPointToLocalPointInRectangle(*root, {screenPosX, screenPosY}, camera);
    slot->transform->SetLocalPosition({point, 0});
    slot->transform->SetLocalScale(Vec3(1));
    // Update skips slots without this flag, so the effect would not be parked when it ends.
    slot->isUse = true;
    slot->go->SetActive(true);
}

// A missing object or skeleton returns 0 without calling callBack, so callers cannot count on it
// to go on.
float EffectManager::PlaySpineAnim2D(SceneObject* go, const std::string& name, int trackIndex, bool isLoop,
                                     Callback<void()> callBack, bool isAdd) {
    if (!go) return 0;
    auto* skeleton = go->GetComponent<SkeletonGraphic>();
    if (!skeleton) {
        LogWarning("skeletonAnimation null");
        return 0;
    }
    const SkeletonClip* clip =
        isAdd ? skeleton->AddAnimation(trackIndex, name, isLoop) : skeleton->SetAnimation(trackIndex, name, isLoop);
    const float delay = clip ? clip->duration : kUnknownAnimationSeconds;
    // Called once, after the length of one pass, even when the animation loops.
    if (callBack) Tween::DelayedCall(delay, std::move(callBack), true);
    return delay;
}

}  // namespace GameHost
