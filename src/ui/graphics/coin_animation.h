#pragma once

#include "engine/tween/ease.h"
#include "engine/ui/graphics/image.h"

namespace GameHost {

/// A burst of coins that fly along curves to one point. It plays once, and then destroys its object.
class UICoinAnimation final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> childImgs;
    float spawnDuration = 1;             ///< Coins start within so many seconds.
    engine::Vec2 radiusRange{100, 200};  ///< How far out they swing first.
    float moveDuraiton = 1;
    engine::Ease easeType = engine::Ease::Default;
    bool firstReach = false;  ///< A coin has arrived.

    void SetSprite(engine::Sprite* sprite);
    /// Both positions are in the world.
    void Animate(engine::Sprite* sprite, engine::Vec3 spawnPos, engine::Vec3 destPos);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    engine::Routine Fly(engine::Vec3 spawnPos, engine::Vec3 destPos);
};

}  // namespace GameHost
