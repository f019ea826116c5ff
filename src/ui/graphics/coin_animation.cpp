/*
 * Plays a single burst of coins. Awake hides them; Animate sets their sprite and starts Fly, which
 * moves the object to the start, puts a curved tween for each coin into one sequence, and destroys
 * the object when that ends. Callers can watch firstReach for the first arrival, but must not rely
 * on the component afterwards.
 */
#include "src/ui/graphics/coin_animation.h"

#include "engine/base/random.h"
#include "engine/tween/motions.h"

namespace GameHost {

using engine::Vec3;

ENGINE_COMPONENT(UICoinAnimation);

void UICoinAnimation::Describe(engine::Fields& fields) {
    fields("childImgs", childImgs)("spawnDuration", spawnDuration)("radiusRange", radiusRange);
    fields("moveDuraiton", moveDuraiton)("easeType", easeType);
}

void UICoinAnimation::Awake() {
    for (const auto& coin : childImgs) {
        if (coin) coin->GetObject().SetActive(false);
    }
}

void UICoinAnimation::SetSprite(engine::Sprite* sprite) {
    for (const auto& coin : childImgs) {
        if (coin) coin->SetSprite(sprite);
    }
}

void UICoinAnimation::Animate(engine::Sprite* sprite, Vec3 spawnPos, Vec3 destPos) {
    SetSprite(sprite);
    StartRoutine(Fly(spawnPos, destPos));
}

engine::Routine UICoinAnimation::Fly(Vec3 spawnPos, Vec3 destPos) {
    using engine::Random::Float;
    firstReach = false;
    GetTransform().SetPosition(spawnPos);
    // The paths are local, so the goal has to be converted after the object has moved to the
    // start.
    const Vec3 goal = GetTransform().InverseTransformPoint(destPos);

    engine::Sequence& flight = engine::Sequence::Start(this);
    bool isFirst = true;
    for (const auto& image : childImgs) {
        if (!image) continue;
        engine::SceneObject* coin = &image->GetObject();
        const float start = Float(0, spawnDuration);
        // Turns an upward vector about z: 90 degrees and a radius of 150 give (-150, 0).
        const Vec3 swing =
            engine::AngleAxis(Float(0, 360), {0, 0, 1}) * Vec3(0, Float(radiusRange.x, radiusRange.y), 0);
        coin->GetTransform().SetLocalPosition(Vec3(0));
        engine::Tween& tween = engine::TweenPath(coin->GetTransform(), engine::Space::Local, {Vec3(0), swing, goal},
                                                 moveDuraiton, {.type = engine::PathType::CatmullRom});
        // A coin stays hidden until its own tween starts, so waiting coins do not show at the
        // start point.
        tween.SetEase(easeType).OnStart({coin, [coin] { coin->SetActive(true); }});
        tween.OnComplete({coin, [coin, self = engine::Handle<UICoinAnimation>(this)] {
                              coin->SetActive(false);
                              if (self) self->firstReach = true;
                          }});
        // The first coin ignores its random delay, so the burst begins at once. With the default
        // duration, a later coin with a start of 0.4 lands at 1.4.
        flight.Insert(std::exchange(isFirst, false) ? 0 : start, tween);
    }
    co_await flight.WaitForEnd();
    GetObject().Destroy();
}

}  // namespace GameHost
