#include "src/world/roles/roles.h"

#include "bindings/bindings.h"
#include "src/world/movers/cameras.h"
#include "src/world/roles/entities.h"

using namespace GameHost;
using engine::Component;

BINDINGS(lua) {
    lua.Class<RoleResController, Component>("RoleResController")
        .Field("spineID", &RoleResController::spineID)
        .Method("InitData", &RoleResController::InitData, {"id"})
        .Method("LoadCharacterRes", &RoleResController::LoadCharacterRes)
        .Method("GetIsLoaded", &RoleResController::GetIsLoaded);

    lua.Class<EntityInfo, Component>("EntityInfo")
        .Field("id", &EntityInfo::id)
        .Field("key", &EntityInfo::key)
        .Field("state", &EntityInfo::state);

    lua.Class<EntityCollision, Component>("EntityCollision")
        .Field("id", &EntityCollision::id)
        .Field("key", &EntityCollision::key)
        .Field("OnCollisionEnterCallback", &EntityCollision::OnCollisionEnterCallback)
        .Field("OnCollisionStayCallback", &EntityCollision::OnCollisionStayCallback)
        .Field("OnCollisionExitCallback", &EntityCollision::OnCollisionExitCallback)
        .Field("OnTriggerEnterCallback", &EntityCollision::OnTriggerEnterCallback)
        .Field("OnTriggerStayCallback", &EntityCollision::OnTriggerStayCallback)
        .Field("OnTriggerExitCallback", &EntityCollision::OnTriggerExitCallback);

    lua.Class<OnShootEvent, Component>("OnShootEvent")
        .StaticField("id", &OnShootEvent::id)
        .Field("mcamera", &OnShootEvent::mcamera)
        .Method("Init", &OnShootEvent::Init, {"funcCB"})
        .Method("OnShoot", &OnShootEvent::OnShoot);

    lua.Class<OnTriggerClickEvent, Component>("OnTriggerClickEvent")
        .Field("cam", &OnTriggerClickEvent::cam)
        .Field("targetingLayerMask", &OnTriggerClickEvent::targetingLayerMask)
        .Method("Init", &OnTriggerClickEvent::Init, {"funcCB"});

    lua.Class<Com_Object, Component>("Com_Object")
        .Field("listObj", &Com_Object::listObj)
        .Method("GetObject", [](Com_Object& self, const std::string& name) { return self.GetObject(name); },
                {"strName"})
        .Method("SetEquip", &Com_Object::SetEquip, {"pos", "key", "obj"})
        .Method("GetEquip", &Com_Object::GetEquip, {"pos"})
        .Method("GetEquipID", &Com_Object::GetEquipID, {"pos"})
        .Method("GetAllEquip", &Com_Object::GetAllEquip);

    lua.Class<PathLine, Component>("PathLine").Field("path", &PathLine::path).Method("GetPath", &PathLine::GetPath);

    lua.Class<BattleConfigTools, engine::Asset>("BattleConfigTools")
        .Constructor()
        .Function("GetConfigData", &BattleConfigTools::GetConfigData)
        .Field("configs", &BattleConfigTools::configs)
        .Field("UserBlessList", &BattleConfigTools::UserBlessList)
        .Field("EnemyBlessList", &BattleConfigTools::EnemyBlessList);

    lua.Class<CameraFollow, Component>("CameraFollow").Field("player", &CameraFollow::player);

    lua.Class<FollowTarget, Component>("FollowTarget")
        .Field("target", &FollowTarget::target)
        .Field("lerpSpeed", &FollowTarget::lerpSpeed)
        .Field("onChangeDir", &FollowTarget::onChangeDir);

    lua.Static("GameHost.Util").Function("AddFreeMovement", &Util::AddFreeMovement, {"camera"});
}
