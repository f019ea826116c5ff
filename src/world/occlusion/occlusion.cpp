/*
 * Finds the scenery between camera and player with a ray, and has it faded or hidden until it
 * leaves the line. `OcclusionCheck::Step` does the timing, the ray and the comparison with the
 * previous check; the derived classes decide which hits count as groups and how a group is changed
 * and restored. A group stands in `listShow` while it is changed, so `SetChanged` is called once
 * on entering the line and once on leaving it.
 */
#include "src/world/occlusion/occlusion.h"

#include "src/core/script_route.h"

namespace GameHost {

using engine::Vec3;

namespace {

/// The line begins so far behind the camera, to catch what the camera is inside of.
constexpr float kBehindCamera = 10;

template <class List, class Entry>
bool Has(const List& list, const Entry& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

engine::Ref<engine::Material> TransparentCopy(const engine::Material& material, float alpha) {
    // Works on a copy, so that other renderers using the same material stay opaque.
    engine::Ref<engine::Material> copy = material.Copy();
    copy->SetFloat("_Surface", 1);
    copy->SetFloat("_Blend", 0);
    copy->SetOverrideTag("RenderType", "Transparent");
    copy->SetBlend(engine::BlendFactor::SrcAlpha, engine::BlendFactor::OneMinusSrcAlpha);
    copy->SetInt("_ZWrite", 0);
    copy->DisableKeyword("_ALPHAPREMULTIPLY_ON");
    copy->SetRenderQueue(engine::Material::kTransparentQueue);
    copy->SetColor("_BaseColor", {1, 1, 1, alpha});
    return copy;
}

}  // namespace

ENGINE_COMPONENT(ObstructAlphaObject);
ENGINE_COMPONENT(ObstructObject);
ENGINE_COMPONENT(CaveObject);
ENGINE_COMPONENT(ObstructAlpha);
ENGINE_COMPONENT(RaycastCheck);

void ObstructAlphaObject::Awake() {
    for (const auto& object : listObj)
        list.emplace_back(object ? object->GetComponent<engine::MeshRenderer>() : nullptr);
}

void OcclusionCheck::Step(const engine::SceneObject* camera, const engine::SceneObject* player) {
    // After a check the counter is 10, so the next nine frames see 10 down to 2 and return, and
    // the tenth sees 1 and checks. Without a camera or player the counter stands still.
    if (!camera || !player || checkTime-- >= 2) return;
    checkTime = 10;

    const Vec3 eye = camera->GetTransform().Position(), goal = player->GetTransform().Position();
    // With the camera at the origin and the player at (0, 0, 20), the line starts at (0, 0, -10)
    // and is 30 long.
    const Vec3 start = eye + engine::Normalized(eye - goal) * kBehindCamera;
    const int count =
        engine::Physics::Get().RaycastAll({start, engine::Normalized(goal - start)}, hits_, glm::distance(start, goal));
    // The array is reused, so entries past `count` are left over from earlier checks.
    const auto hits = std::span(hits_).first(size_t(count));
    listShow_2.clear();
    for (const engine::RaycastHit& hit : hits) {
        if (ObstructGroup* group = GroupOf(*hit.GetObject())) listShow_2.emplace_back(group);
    }
    OnChecked(hits);

    // Either change can wake scripts, which may clear the lists.
    for (size_t i = listShow.size(); i-- > 0 && i < listShow.size();) {
        // A copy of the handle, since the entry is erased before the group is restored. Erasing
        // first also means that no iterator is in use when scripts clear the list.
        const engine::Handle<ObstructGroup> group = listShow[i];
        if (group && Has(listShow_2, group)) continue;
        listShow.erase(listShow.begin() + std::ptrdiff_t(i));
        if (group) SetChanged(*group, false);
    }
    for (size_t i = 0; i < listShow_2.size(); ++i) {
        const engine::Handle<ObstructGroup> group = listShow_2[i];
        if (!group || Has(listShow, group)) continue;
        // Entered before the change, so that a group hit through several colliders, and thus
        // listed repeatedly in `listShow_2`, is changed only once.
        listShow.push_back(group);
        SetChanged(*group, true);
    }
}

ObstructGroup* ObstructAlpha::GroupOf(engine::SceneObject& hit) {
    auto* group = hit.GetComponent<ObstructAlphaObject>();
    return group && !group->list.empty() ? group : nullptr;
}

void ObstructAlpha::SetChanged(ObstructGroup& group, bool changed) {
    // The cast holds because `GroupOf` hands out nothing but `ObstructAlphaObject` groups.
    for (const auto& renderer : static_cast<ObstructAlphaObject&>(group).list) {
        if (!renderer || !renderer->SharedMaterial()) continue;
        auto faded = std::find_if(dicShowMat.begin(), dicShowMat.end(),
                                  [&](const Faded& each) { return each.renderer == renderer; });
        if (changed) {
            if (faded == dicShowMat.end()) faded = dicShowMat.insert(faded, {renderer, renderer->SharedMaterial()});
            // For a renderer in two obstructing groups this reaches 2. When one group leaves, it
            // drops to 1 and the renderer stays faded; the second brings it to 0 and restores the
            // material.
            ++faded->groups;
            // Copied from the material before any fading, so overlapping groups don't build on
            // each other's copies; the latest group's `ChangeAlpha` applies.
            if (faded->before) renderer->SetOwnMaterial(TransparentCopy(*faded->before, group.ChangeAlpha));
        } else if (faded != dicShowMat.end() && --faded->groups == 0) {
            renderer->SetSharedMaterial(faded->before);
        }
    }
    // Left until after the loop, which also lets go of entries whose renderer has been destroyed
    // in the meantime.
    std::erase_if(dicShowMat, [](const Faded& faded) { return !faded.renderer || faded.groups == 0; });
}

ObstructGroup* RaycastCheck::GroupOf(engine::SceneObject& hit) {
    auto* group = hit.GetComponent<ObstructObject>();
    return group && !group->listObj.empty() ? group : nullptr;
}

void RaycastCheck::SetChanged(ObstructGroup& group, bool changed) {
    for (const auto& object : group.listObj) {
        if (object) object->SetActive(!changed);
    }
}

void RaycastCheck::OnChecked(std::span<const engine::RaycastHit> hits) {
    bool inCave = false;
    for (const engine::RaycastHit& hit : hits) {
        const engine::SceneObject* object = hit.GetObject();
        const auto* cave = object && object->tag == "Cave" ? object->GetComponent<CaveObject>() : nullptr;
        if (cave) Util::CallMethod("LightSys", "SetState", {2, cave->data});
        // The loop goes on after a cave is found, so the script is called once for each cave hit.
        // An object with the tag but no `CaveObject` does not count as one.
        inCave |= cave != nullptr;
    }
    if (!inCave) Util::CallMethod("LightSys", "SetState", {-1});
}

}  // namespace GameHost
