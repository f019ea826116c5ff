#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace GameHost {

/// Says which entity of the game an object is.
class EntityInfo final : public engine::Component {
public:
    int id = 0, state = 0;
    std::string key;

    void Describe(engine::Fields& fields) override { fields("id", id)("key", key)("state", state); }
};

/// Hands its object's contacts to scripts.
class EntityCollision final : public engine::Component, public engine::ContactListener {
public:
    int id = 0;
    std::string key;
    engine::Callback<void(engine::Collision&)> OnCollisionEnterCallback, OnCollisionStayCallback,
        OnCollisionExitCallback;
    engine::Callback<void(engine::Collider&)> OnTriggerEnterCallback, OnTriggerStayCallback, OnTriggerExitCallback;

    void Describe(engine::Fields& fields) override { fields("id", id)("key", key); }

    void OnCollisionEnter(engine::Collision& collision) override { OnCollisionEnterCallback(collision); }
    void OnCollisionStay(engine::Collision& collision) override { OnCollisionStayCallback(collision); }
    void OnCollisionExit(engine::Collision& collision) override { OnCollisionExitCallback(collision); }
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerEnterCallback(other); }
    void OnTriggerStay(engine::Collider& other) override { OnTriggerStayCallback(other); }
    void OnTriggerExit(engine::Collider& other) override { OnTriggerExitCallback(other); }
};

/// Shoots through the centre of the screen.
class OnShootEvent final : public engine::Component {
public:
    /// Of the `EntityInfo` on the parent of what was last hit; 0 if that had none.
    static inline int id = 0;

    engine::Handle<engine::Camera> mcamera;

    /// The callback is kept, and never called.
    void Init(engine::Callback<void(const std::string&)> funcCB) { clickObjFuncCB = std::move(funcCB); }
    void OnShoot() const;

    void Describe(engine::Fields& fields) override { fields("mcamera", mcamera); }

private:
    engine::Callback<void(const std::string&)> clickObjFuncCB;
    float targetingRayLength = engine::Physics::kUnlimited;
};

/// Casts a ray for each click into the scene once it has a callback. What it hits is not reported.
class OnTriggerClickEvent final : public engine::Component {
public:
    engine::Handle<engine::Camera> cam;
    int targetingLayerMask = engine::Physics::kAllLayers;

    void Init(engine::Callback<void(const std::string&)> funcCB) { clickObjFuncCB = std::move(funcCB); }

    void Describe(engine::Fields& fields) override { fields("targetingLayerMask", targetingLayerMask); }

private:
    void Start() override { cam = engine::Camera::Main(); }
    void Update() override;

    engine::Callback<void(const std::string&)> clickObjFuncCB;
    float targetingRayLength = engine::Physics::kUnlimited;
};

/// A role's named objects, and its equipment by slot.
class Com_Object final : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> listObj;

    using Component::GetObject;
    engine::SceneObject* GetObject(const std::string& strName) const;

    /// Destroys what was in the slot.
    void SetEquip(int pos, std::string key, engine::SceneObject* obj);
    engine::SceneObject* GetEquip(int pos) const;
    std::string GetEquipID(int pos) const;
    /// Those that still exist, in the order their slots were first filled.
    std::vector<engine::Handle<engine::SceneObject>> GetAllEquip() const;

    void Describe(engine::Fields& fields) override { fields("listObj", listObj); }

private:
    struct Equip {
        int pos;
        std::string key = {};
        engine::Handle<engine::SceneObject> obj = {};
    };

    const Equip* Find(int pos) const;

    std::vector<Equip> equips_;
};

/// A way through the scene.
class PathLine final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> path;

    const std::vector<engine::Handle<engine::Transform>>& GetPath() const { return path; }

    void Describe(engine::Fields& fields) override { fields("path", path); }
};

enum class EAttackType { Witcher = 1, Enermy };
ENGINE_ENUM(EAttackType, Witcher, Enermy)

struct BattleConfig {
    int posId = -1;
    EAttackType type = EAttackType::Witcher;
    std::string character, talent;

    void Describe(engine::Fields& fields) {
        fields("posId", posId)("type", type)("character", character)("talent", talent);
    }
};

/// The set-up of a trial battle: an `.asset` file.
class BattleConfigTools final : public engine::Asset {
public:
    std::vector<BattleConfig> configs;
    std::string UserBlessList, EnemyBlessList;

    static std::string GetConfigData() { return ""; }

    void Describe(engine::Fields& fields) {
        fields("configs", configs)("UserBlessList", UserBlessList)("EnemyBlessList", EnemyBlessList);
    }
};

/// Carries an effect's length; nothing in the host reads it.
class EffectConfig final : public engine::Component {
public:
    float time = 1;

    void Describe(engine::Fields& fields) override { fields("time", time); }
};

}  // namespace GameHost
