/*
 * Merges the meshes of an object's children into a single mesh on that object. Both kinds of merge
 * gather one entry for each sub-mesh, and `Merge` then moves the texture coordinates to wherever
 * the atlas packing put each texture; the skinned kind packs only if asked to. The skinned kind
 * also keeps a table from the merged mesh's bones to the renderer's, which `Rebind` applies once
 * the mesh exists. The asynchronous request first loads its parts below the root, then runs the
 * skinned merge there.
 */
#include "src/world/meshes/mesh_combine.h"

#include "engine/base/threads/main_queue.h"
#include "engine/render/mesh_renderer.h"
#include "src/resources/resource_manager.h"

namespace GameHost {

using engine::Material;
using engine::Mesh;
using engine::New;
using engine::Ref;
using engine::SceneObject;
using engine::Texture;
using engine::Transform;

namespace {

/// One sub-mesh of one part.
struct Entry {
    Ref<Mesh> mesh;
    int subMesh;
    engine::Mat4 matrix{1};
    engine::Rect place{0, 0, 1, 1};  ///< In the atlas.
};

/// The sources stay as they are: the texture coordinates are moved in copies.
Ref<Mesh> Merge(std::vector<Entry> entries, bool mergeSubMeshes) {
    std::vector<Mesh::Piece> pieces;
    for (Entry& entry : entries) {
        // Each entry needs a copy of its own: the sub-meshes of one mesh can have different places
        // in the atlas, and vertices shared between entries would be moved once for each of them.
        entry.mesh = entry.mesh->Copy();
        // For a place with its minimum at (0.5, 0) and a size of (0.5, 0.5), the coordinate (1, 1)
        // becomes (1, 0.5). The default place, from 0 to 1, changes nothing.
        for (engine::Vertex& vertex : entry.mesh->EditVertices())
            vertex.uv = entry.place.Min() + vertex.uv * entry.place.Size();
        pieces.push_back({entry.mesh.Get(), entry.subMesh, entry.matrix});
    }
    return Mesh::Combine(pieces, mergeSubMeshes);
}

/// Packs one texture of each material, and makes the atlas that property of `merged`.
std::vector<engine::Rect> PackInto(Material& merged, const std::string& property,
                                   const std::vector<Ref<Material>>& materials, Ref<Texture> atlas, int padding) {
    std::vector<Ref<Texture>> textures;
    for (const Ref<Material>& material : materials) {
        Texture* texture = material ? material->GetTexture(property) : nullptr;
        // A missing material, a missing texture and a render texture each leave a null instead of
        // a gap, so that `places[i]` still belongs to `materials[i]`.
        textures.emplace_back(dynamic_cast<engine::RenderTexture*>(texture) ? nullptr : texture);
    }
    std::vector<engine::Rect> places = atlas->PackTextures(textures, padding, atlas->Width());
    merged.SetTexture(property, std::move(atlas));
    return places;
}

Ref<Texture> SkinAtlas(int size, const char* name) {
    Ref<Texture> atlas = New<Texture>(size, size, engine::TextureFormat::RGBA32, true);
    atlas->name = name;
    return atlas;
}

/// `places` has, for each bone of the merged mesh, its place in the renderer's list of `count`, or -1.
void Rebind(Mesh& mesh, const std::vector<int>& places, size_t count) {
    std::vector<engine::Mat4> poses(count, engine::Mat4(1));
    std::vector<std::string> names(count);
    for (size_t bone = 0; bone < places.size(); ++bone) {
        if (places[bone] < 0) continue;
        // The sub-meshes of one part share their places, so the same pose can be written here
        // several times.
        poses[size_t(places[bone])] = mesh.bindPoses[bone];
        names[size_t(places[bone])] = mesh.boneNames[bone];
    }
    mesh.bindPoses = std::move(poses);
    mesh.boneNames = std::move(names);
    for (engine::BoneWeights& weights : mesh.boneWeights) {
        // For a single part with two bones and two sub-meshes, `places` is {0, 1, 0, 1}, and a
        // weight on merged bone 3 moves to the renderer's bone 1. This relies on the merged mesh
        // listing the bones piece by piece, in the order of the entries. A bone without a place
        // turns its weights' index into -1.
        for (int& bone : weights.bones) bone = bone < 0 ? -1 : places[size_t(bone)];
    }
}

void Remove(SceneObject& object) {
    // Switched off first, so that the object is out of use at once, whenever the destruction takes
    // effect.
    object.SetActive(false);
    object.Destroy();
}

/// The parts of one asynchronous request. The resource system answers some failed loads by dropping the callback, so
/// the request goes on when the last load has let go of this, not when the last has answered.
struct PartLoads {
    std::shared_ptr<std::vector<engine::Handle<SceneObject>>> parts =
        std::make_shared<std::vector<engine::Handle<SceneObject>>>();
    engine::Completion<> allAnswered;

    // Runs when the last load callback and the local pointer in `CombineSkinMesh_Ex` are both
    // gone. With no names to load, that is when the method returns.
    ~PartLoads() { allAnswered(); }
};

}  // namespace

void MeshCombine::CombineMesh(SceneObject& gameObject, const std::string& shaderTextureName) const {
    if (gameObject.GetComponent<engine::MeshFilter>() || gameObject.GetComponent<engine::MeshRenderer>()) {
        throw engine::Error("\"{}\" has a mesh of its own", gameObject.Path());
    }
    const auto renderers = gameObject.GetComponentsInChildren<engine::MeshRenderer>();
    std::vector<Ref<Material>> materials;
    for (const engine::MeshRenderer* renderer : renderers) materials.emplace_back(renderer->SharedMaterial());
    if (materials.empty() || !materials.front())
        throw engine::Error("\"{}\" has no part with a material", gameObject.Path());

    // The first part's material is the pattern for all: the merged mesh takes over its other
    // properties, and only the named texture is replaced.
    const Ref<Material> merged = materials.front()->Copy();
    const auto places = PackInto(*merged, shaderTextureName, materials, New<Texture>(1024, 1024), 10);
    std::vector<Entry> entries;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const auto* filter = renderers[i]->GetComponent<engine::MeshFilter>();
        for (size_t k = 0; filter && filter->sharedMesh && k < filter->sharedMesh->SubMeshes().size(); ++k) {
            entries.push_back({filter->sharedMesh, int(k), filter->GetTransform().WorldMatrix(), places[i]});
        }
    }

    // Added after `renderers` was gathered, so the loop that removes the parts does not meet the
    // new renderer and destroy `gameObject` itself.
    gameObject.AddComponent<engine::MeshRenderer>().SetSharedMaterial(merged);
    gameObject.AddComponent<engine::MeshFilter>().SetOwnMesh(Merge(std::move(entries), true));
    for (const engine::MeshRenderer* renderer : renderers) Remove(renderer->GetObject());
}

Ref<Material> MeshCombine::CombineSkinMesh(SceneObject& gameObject, const std::string& shaderName,
                                           const std::string& shaderTextureName, bool combineMaterial) const {
    const std::vector<Transform*> skeleton = gameObject.GetComponentsInChildren<Transform>(true);
    // Destroyed at once, so that the result of an earlier merge is gone before the parts are
    // gathered and the new renderer is added.
    if (auto* own = gameObject.GetComponent<engine::SkinnedMeshRenderer>()) own->DestroyNow();

    std::vector<Entry> entries;
    std::vector<Ref<Material>> materials;  // One for each entry.
    std::vector<engine::Handle<Transform>> bones;
    std::vector<int> bonePlaces;
    for (engine::SkinnedMeshRenderer* part : gameObject.GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        if (!part->sharedMesh) continue;
        // A bone keeps -1 if the skeleton has no transform of its name.
        std::vector<int> places(part->sharedMesh->bindPoses.size(), -1);
        for (size_t bone = 0; bone < places.size() && bone < part->bones.size(); ++bone) {
            auto namesake = std::find_if(skeleton.begin(), skeleton.end(), [&](const Transform* each) {
                return part->bones[bone] && each->Name() == part->bones[bone]->Name();
            });
            if (namesake == skeleton.end()) continue;
            // Bones are not shared between parts, since each part brings its own bind pose. Two
            // parts that each have just the bone "Hip" get the places 0 and 1, both leading to the
            // same transform.
            places[bone] = int(bones.size());
            bones.emplace_back(*namesake);
        }
        const std::vector<Ref<Material>>& own = part->OwnMaterials();
        for (size_t k = 0; k < part->sharedMesh->SubMeshes().size(); ++k) {
            entries.push_back({part->sharedMesh, int(k)});
            materials.push_back(k < own.size() ? own[k] : nullptr);
            // Repeated for each sub-mesh, because each entry becomes a piece of its own and brings
            // the part's whole bone list with it.
            bonePlaces.insert(bonePlaces.end(), places.begin(), places.end());
        }
    }

    Ref<Material> merged;
    if (combineMaterial) {
        merged = New<Material>(ResourceManager::Instance->LoadShader(shaderName));
        const auto places = PackInto(*merged, shaderTextureName, materials, SkinAtlas(1024, "CombineSkinMesh0001"), 0);
        PackInto(*merged, "_Mask", materials, SkinAtlas(512, "CombineSkinMesh0001_mask"), 0);
        for (size_t i = 0; i < entries.size(); ++i) entries[i].place = places[i];
        // Replaced only after both packings have read the list. The entries are then merged into
        // one sub-mesh, which needs this one material; otherwise the list stays parallel to the
        // sub-meshes.
        materials = {merged};
    }

    auto& renderer = gameObject.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.lightProbeUsage = 4;
    renderer.sharedMesh = Merge(std::move(entries), combineMaterial);
    // Has to come before the next statement, which moves `bones` away and with it the count.
    Rebind(*renderer.sharedMesh, bonePlaces, bones.size());
    renderer.bones = std::move(bones);
    renderer.sharedMaterials = std::move(materials);
    return merged;
}

void MeshCombine::CombineSkinMesh_Ex(MeshCombineData& data) const {
    // A copy, because the loads can answer after this method has returned, when the caller may
    // have changed or dropped its data.
    const Ref<MeshCombineData> request = New<MeshCombineData>(data);
    if (!request->rootObj) throw engine::Error("rootObj is not set");

    const auto loads = std::make_shared<PartLoads>();
    // Captures the list and not `loads` itself: a pointer to `loads` kept inside it would hold it
    // alive for good, and its destructor, which starts this step, would never run.
    loads->allAnswered = [request, parts = loads->parts] {
        std::erase_if(*parts, [](const auto& part) { return !part; });
        Ref<Material> merged;
        engine::Guarded("MeshCombine.CombineSkinMesh_Ex", [&] {
            // The root can be destroyed while parts are loading. The callback still runs then,
            // with null, and the loaded parts are still removed.
            if (parts->empty() || !request->rootObj) return;
            merged = MeshCombine().CombineSkinMesh(*request->rootObj, request->shaderName, request->shaderTextureName,
                                                   request->combineMaterial);
        });
        request->callBack(merged.Get());
        for (const auto& part : *parts) {
            // Checked again, because the callback may have destroyed parts itself.
            if (part) Remove(*part);
        }
    };
    for (const std::string& name : request->listObjName) {
        ResourceManager::Instance->LoadGameObject_Async(name, [request, loads](SceneObject* part) {
            if (!part) return;
            // Listed even if the root is gone by now, so that the part gets cleaned up in the end.
            loads->parts->emplace_back(part);
            if (request->rootObj) part->GetTransform().SetParent(&request->rootObj->GetTransform());
            // Comes after the change of parent, so that the part ends up aligned with the root.
            part->GetTransform().SetLocalRotation(engine::kNoRotation);
        });
    }
}

}  // namespace GameHost
