/*
 * Implements the components that cast rays from a camera and the one that keeps a role's objects.
 * The shooting ray leaves its result in a static id, while the click ray runs from `Update`. The
 * equipment calls share one list and look slots up through `Find`, whose pointer lasts only until
 * `SetEquip` appends to that list.
 */
#include "src/world/roles/entities.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer/event_system.h"

namespace GameHost {

using engine::SceneObject;

namespace {

const auto kDecoder = engine::AssetDecoder::ForFields<BattleConfigTools>({".asset"});

}  // namespace

ENGINE_COMPONENT(EntityInfo);
ENGINE_COMPONENT(EntityCollision);
ENGINE_COMPONENT(OnShootEvent);
ENGINE_COMPONENT(OnTriggerClickEvent);
ENGINE_COMPONENT(Com_Object);
ENGINE_COMPONENT(PathLine);
ENGINE_COMPONENT(EffectConfig);

void OnShootEvent::OnShoot() const {
    const glm::ivec2 center(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Get().Raycast(mcamera->ScreenPointToRay(center), targetingRayLength);
    // A miss leaves the id of the previous hit in place.
    if (!hit) return;
    const engine::Transform* parent = hit->GetTransform()->Parent();
    const auto* entity = parent ? parent->GetComponent<EntityInfo>() : nullptr;
    id = entity ? entity->id : 0;
    if (entity) engine::LogInfo("-------------------击中-------------{}", id);
}

void OnTriggerClickEvent::Update() {
    const engine::Input& input = engine::Input::Get();
    if (!input.WentDown(engine::MouseButton::Left) || !clickObjFuncCB || !cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(input.MousePosition());
    if (!engine::EventSystem::Get().IsPointerOverUI())
        engine::Physics::Get().Raycast(ray, targetingRayLength, targetingLayerMask);
}

SceneObject* Com_Object::GetObject(const std::string& strName) const {
    auto found = std::find_if(listObj.begin(), listObj.end(),
                              [&](const auto& object) { return object && object->name == strName; });
    return found == listObj.end() ? nullptr : found->Get();
}

const Com_Object::Equip* Com_Object::Find(int pos) const {
    auto found = std::find_if(equips_.begin(), equips_.end(), [pos](const Equip& equip) { return equip.pos == pos; });
    return found == equips_.end() ? nullptr : &*found;
}

void Com_Object::SetEquip(int pos, std::string key, SceneObject* obj) {
    // `Find` gives a const pointer, so its offset serves as the index of the entry to change. A
    // slot keeps its place: filling 3, 1 and then 3 again leaves the order 3, 1.
    Equip& equip = Find(pos) ? equips_[size_t(Find(pos) - equips_.data())] : equips_.emplace_back(Equip{pos});
    // Putting the same object back only changes its key. A null `obj` empties the slot, but its
    // entry and key remain.
    if (equip.obj && equip.obj != obj) equip.obj->Destroy();
    equip = {pos, std::move(key), obj};
}

SceneObject* Com_Object::GetEquip(int pos) const { return Find(pos) ? Find(pos)->obj.Get() : nullptr; }

std::string Com_Object::GetEquipID(int pos) const { return Find(pos) ? Find(pos)->key : ""; }

std::vector<engine::Handle<SceneObject>> Com_Object::GetAllEquip() const {
    std::vector<engine::Handle<SceneObject>> objects;
    for (const Equip& equip : equips_) {
        // An emptied slot still has an entry, so it is passed over here.
        if (equip.obj) objects.push_back(equip.obj);
    }
    return objects;
}

}  // namespace GameHost
